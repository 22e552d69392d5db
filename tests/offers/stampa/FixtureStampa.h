#pragma once
// A copy of the program with the archives of this build, a context on it with a recording message
// fake and the records the start-up keeps open, the company data filled in, and helpers that
// write plate offers as the print step does.

#include "FakeUi.h"
#include "TestSupport.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

namespace stampatest {

/** A plate evaporator position as the plate print step stores it. */
struct PosizionePiastre {
    QString modello = QStringLiteral("W-P15");
    int piastre = 40;
    float qt = 52.3f, margine = 6.2f, qw = 8.99f, dpw = 28.0f;
    float c = 109.0f, peso = 21.2f, v1 = 3.23f, v2 = 3.4f;
    QString refrigerante = QStringLiteral("R407C");
    float te = 2.0f, teMedia = 0.4f, teDew = 2.0f, tc = 45.0f, tcMedia = 42.6f, tcBubble = 40.2f;
    float dtSurr = 5.0f, dtSott = 3.0f, twin = 12.0f, twout = 7.0f, fSporc = 0.000043f;
    QString fluido = QStringLiteral("Acqua");
    QVariant qtRic = 50.0f;
};

/** An Offerte row as the offer window and the print step complete it. */
struct RigaOfferta {
    qint32 codice = 12;
    QString cliente = QStringLiteral("Frigoimpianti Bassi S.p.A.");
    QString indirizzo = QStringLiteral("Via Emilia Ovest 221");
    QString capCitta = QStringLiteral("41123 Modena");
    QString attenzione = QStringLiteral("Ing. Marta Ferri");
    QString riferimento = QStringLiteral("Rich. 2031/B");
    float quantita = 2, sconto = 10, trasporto = 80;
    float totaleListino = 1477, totaleNetto = 1329, przMak = 1329;
    QString codDescr = QStringLiteral("PT");
    QString modello = QStringLiteral("P15-40/D/I/F");
    QString report = QStringLiteral("7_PT.rpt");
    int lingua = 0;
};

class ProgrammaStampa {
    testsupport::CopiedProgram m_copia;  // first: the context is made on it

public:
    /** On a copy of the program folder whose offers archive is empty, or holds the bundled example
     *  offers (one of every kind, with positions and accessories). */
    explicit ProgrammaStampa(testsupport::CopiedProgram::Offerte esempi = testsupport::CopiedProgram::Offerte::Vuote);
    ~ProgrammaStampa();
    ProgrammaStampa(const ProgrammaStampa&) = delete;
    ProgrammaStampa& operator=(const ProgrammaStampa&) = delete;

    platform::AppContext ctx;
    std::shared_ptr<testsupport::FakeUi> ui = std::make_shared<testsupport::FakeUi>();

    QString folder() const { return m_copia.folder(); }
    dao::Database offerte() const { return ctx.openArchive(QStringLiteral("Offerte2000.mdb")); }

    void scriviOfferta(const RigaOfferta& o, const PosizionePiastre& p = {}) const;
    /** tabellaDescrizioni as "CodDescr|Prezzo|Lingua|Offerta" lines in table order. */
    QStringList righeStampa() const;
    /** Accessori rows of an offer as "CodDescrAccessorio|Prezzo". */
    QStringList righeAccessori(qint32 offerta) const;
    /** Texts of the message boxes shown so far. */
    QStringList messaggi() const;
};

/** The text of a PDF (pdftotext -layout), empty when pdftotext is missing. */
QString testoPdf(const QString& file);

/** Whether an outside tool a test needs must be there: on CI (CI=true) its absence fails the
 *  test, elsewhere the test is skipped. */
bool strumentiObbligatori();

/** Word-processor files converted to PDF by one start of the headless word processor (a start
 *  costs seconds; each file little more), in `cartella` with a private user profile there, within a
 *  time-out: the PDFs' paths in the order of `files`. Empty, with the reason in `*motivo`, when the
 *  word processor is missing or the conversion fails; `*mancante` tells the first case. */
QStringList convertiWord(const QStringList& files, const QString& cartella, QString* motivo, bool* mancante);

/** A word of a PDF page as pdftotext -bbox places it, in points from the page's top left. */
struct ParolaPdf {
    QString testo;
    int pagina;  // from 1
    QRectF riquadro;
    double larghezzaPagina;
};
/** The words of every page of a PDF (pdftotext -bbox); empty when pdftotext is missing. */
QList<ParolaPdf> parolePdf(const QString& file);

/** The words of a PDF that run out of their table cell (the word processor cuts them at its edge)
 *  or off the page: on the pages rendered by pdftoppm, the colour just above a word differs
 *  between its two ends, and so does the colour just below it. Empty, with the reason in
 *  `*motivo`, when pdftoppm is missing. */
QStringList paroleTagliate(const QString& pdf, const QString& cartella, QString* motivo);

}  // namespace stampatest
