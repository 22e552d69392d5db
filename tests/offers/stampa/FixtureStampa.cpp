/*
 * Supports the print tests with a copied program whose offers archive carries a fixed company
 * header, helpers that write a plate offer straight into the archive and read back its description
 * rows, accessories and message boxes, and wrappers around the external tools pdftotext, pdftoppm
 * and soffice. The constructor edits the archive and then opens the program's databases; the
 * destructor closes the offers database and then the program's databases. The PDF helpers read
 * text or word boxes, convert word-processor files to PDF, and flag words clipped by their cell.
 * paroleTagliate builds on parolePdf, so it needs both pdftoppm and pdftotext.
 */
#include "FixtureStampa.h"

#include "offers/Arkoff.h"
#include "shell/Pincipale.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace stampatest {

ProgrammaStampa::ProgrammaStampa(testsupport::CopiedProgram::Offerte esempi) : m_copia(esempi), ctx(m_copia.context()) {
    // The shared fake interface collects the message boxes that messaggi later returns.
    ctx.ui = ui;
    dao::Database db = offerte();
    // The update has no where clause, so every row of the Default table gets the same company name
    // and address.
    db.execute(QStringLiteral("update \"Default\" set RagioneSoc = ?, Indirizzo = ?, Citta = ?, Provincia = ?"),
               {QStringLiteral("Termotecnica Adriatica S.r.l."), QStringLiteral("Via dell'Industria 14"),
                QStringLiteral("35129 Padova"), QStringLiteral("PD")});
    db.close();
    shell::apriDatabase(ctx);  // settings, texts and messages kept open as in a started program
}

ProgrammaStampa::~ProgrammaStampa() {
    offers::chiudiDBOfferte(ctx);
    shell::chiudiDatabase(ctx);
}

// Adds one Offerte row, with Selezione, Data, Valuta and NF fixed, and one posEvaporatoriPT row
// tied to it through the same codice.
void ProgrammaStampa::scriviOfferta(const RigaOfferta& o, const PosizionePiastre& p) const {
    dao::Database db = offerte();
    auto rs = db.openTable(QStringLiteral("Offerte"));
    rs->addNew();
    rs->setValue(QStringLiteral("Codice"), o.codice);
    rs->setValue(QStringLiteral("Data"), QStringLiteral("14/12/26"));
    rs->setValue(QStringLiteral("Cliente"), o.cliente);
    rs->setValue(QStringLiteral("Indirizzo"), o.indirizzo);
    rs->setValue(QStringLiteral("CAP-Città"), o.capCitta);
    rs->setValue(QStringLiteral("attenzione"), o.attenzione);
    rs->setValue(QStringLiteral("Riferimento"), o.riferimento);
    rs->setValue(QStringLiteral("Quantità"), o.quantita);
    rs->setValue(QStringLiteral("Sconto"), o.sconto);
    rs->setValue(QStringLiteral("Trasporto"), o.trasporto);
    rs->setValue(QStringLiteral("TotaleListino"), o.totaleListino);
    rs->setValue(QStringLiteral("TotaleNetto"), o.totaleNetto);
    rs->setValue(QStringLiteral("PrzMak"), o.przMak);
    rs->setValue(QStringLiteral("Selezione"), QStringLiteral("PT"));
    rs->setValue(QStringLiteral("CodDescr"), o.codDescr.isNull() ? QVariant() : QVariant(o.codDescr));
    rs->setValue(QStringLiteral("Valuta"), QStringLiteral("EUR"));
    rs->setValue(QStringLiteral("Lingua"), o.lingua);
    rs->setValue(QStringLiteral("Modello"), o.modello);
    rs->setValue(QStringLiteral("Report"), o.report.isNull() ? QVariant() : QVariant(o.report));
    rs->setValue(QStringLiteral("NF"), QStringLiteral("STAMPA_DATIPT"));
    rs->update();

    auto pos = db.openTable(QStringLiteral("posEvaporatoriPT"));
    pos->addNew();
    // Column names are paired with values so that each one is written by the single loop below.
    // Offerta carries the offer's codice.
    const QList<QPair<const char*, QVariant>> campi = {
        {"Offerta", o.codice}, {"Modello", p.modello}, {"NP", p.piastre}, {"Qt", p.qt}, {"Margine", p.margine},
        {"QW", p.qw}, {"dpw", p.dpw}, {"C", p.c}, {"Peso", p.peso}, {"V1", p.v1}, {"V2", p.v2},
        {"Refrigerante", p.refrigerante}, {"TE", p.te}, {"TEMedia", p.teMedia}, {"TEDew", p.teDew}, {"TC", p.tc},
        {"TCMedia", p.tcMedia}, {"TCBubble", p.tcBubble}, {"DTSurr", p.dtSurr}, {"DTSott", p.dtSott},
        {"Twin", p.twin}, {"Twout", p.twout}, {"FSporc", p.fSporc}, {"Fluido", p.fluido}, {"QtRic", p.qtRic}};
    for (const auto& c : campi) pos->setValue(QLatin1String(c.first), c.second);
    pos->update();
    db.close();
}

// Returns every row of tabellaDescrizioni in table order as "CodDescr|Prezzo|Lingua|Offerta".
QStringList ProgrammaStampa::righeStampa() const {
    QStringList out;
    auto rs = offerte().openTable(QStringLiteral("tabellaDescrizioni"));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(rs->value(QStringLiteral("CodDescr")).toString(), rs->value(QStringLiteral("Prezzo")).toString(),
                        rs->value(QStringLiteral("Lingua")).toString(), rs->value(QStringLiteral("Offerta")).toString());
    return out;
}

// Returns the accessories of one offer as "CodDescrAccessorio|Prezzo", in query order; an offer
// without accessories gives an empty list.
QStringList ProgrammaStampa::righeAccessori(qint32 offerta) const {
    QStringList out;
    auto rs = offerte().openQuery(QStringLiteral("select * from Accessori where Offerta = ?"), {offerta});
    for (; !rs->eof(); rs->moveNext())
        out << rs->value(QStringLiteral("CodDescrAccessorio")).toString() + QLatin1Char('|') + rs->value(QStringLiteral("Prezzo")).toString();
    return out;
}

QStringList ProgrammaStampa::messaggi() const {
    QStringList out;
    for (const auto& b : ui->boxes) out << b.text;
    return out;
}

// Returns the page text with its layout kept. It returns an empty string when pdftotext is not on
// the path, and whatever was read if the process has not finished within 30 s.
QString testoPdf(const QString& file) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// True only when the CI variable is "true" in any letter case.
bool strumentiObbligatori() {
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Converts all files in one run into cartella and returns the PDF paths in the order of files. On
// failure it returns an empty list and sets motivo; mancante is set only when neither soffice nor
// libreoffice is found.
QStringList convertiWord(const QStringList& files, const QString& cartella, QString* motivo, bool* mancante) {
    *mancante = false;
    QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty()) {
        *mancante = true;
        *motivo = QStringLiteral("the headless word processor (soffice) is not installed");
        return {};
    }
    // A profile of its own: no clash with a running instance or a user's settings, no first-run
    // dialogs.
    const QString profilo = QDir(cartella).absoluteFilePath(QStringLiteral("profilo-office"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(office, QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo).toString(),
                                QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                                QStringLiteral("pdf"), QStringLiteral("--outdir"), cartella} +
                        files);
    // A first start builds the profile: on a busy machine that alone can take most of a minute.
    const int attesa = 120 + 30 * int(files.size());
    // On timeout the process is killed and given 5 s to end, so that no converter is left running.
    if (!p.waitForFinished(attesa * 1000)) {
        p.kill();
        p.waitForFinished(5000);
        *motivo = QStringLiteral("the word processor did not convert the files within %1 s").arg(attesa);
        return {};
    }
    QStringList uscite;
    // The expected output is named from the complete base name, so "offerta.v2.docx" must yield
    // "offerta.v2.pdf". A non-zero exit code fails on the first file, reporting the merged output.
    for (const QString& file : files) {
        const QString uscita = QDir(cartella).absoluteFilePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
        if (p.exitCode() != 0 || !QFileInfo::exists(uscita)) {
            *motivo = QStringLiteral("the word processor could not convert %1 (exit %2): %3")
                          .arg(QFileInfo(file).fileName())
                          .arg(p.exitCode())
                          .arg(QString::fromLocal8Bit(p.readAll()));
            return {};
        }
        uscite << uscita;
    }
    return uscite;
}

// Parses pdftotext's bounding-box output line by line. Each page tag raises the page counter,
// starting at 1, and records the page width. Each word takes the current page number, its box in
// points and that width. An empty list means pdftotext is missing.
QList<ParolaPdf> parolePdf(const QString& file) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pagina(QStringLiteral("<page width=\"([0-9.]+)\""));
    static const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<ParolaPdf> out;
    double larghezza = 0;
    int n = 0;
    for (const QString& riga : html.split(QLatin1Char('\n'))) {
        if (const auto m = pagina.match(riga); m.hasMatch()) {
            larghezza = m.captured(1).toDouble();
            ++n;
        }
        if (const auto m = parola.match(riga); m.hasMatch())
            out << ParolaPdf{m.captured(5), n,
                             QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                             larghezza};
    }
    return out;
}

QStringList paroleTagliate(const QString& pdf, const QString& cartella, QString* motivo) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        *motivo = QStringLiteral("pdftoppm is not installed");
        return {};
    }
    // Pages are rendered at 150 dpi.
    constexpr int kDpi = 150;
    const QString radice = QDir(cartella).filePath(QStringLiteral("pagina"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi), pdf, radice});
    p.waitForFinished(60000);
    QStringList out;
    QMap<int, QImage> pagine;
    for (const ParolaPdf& w : parolePdf(pdf)) {
        if (!pagine.contains(w.pagina)) {
            QDir d(cartella);
            // The wildcard accepts page numbers padded with zeros. Each page's image is loaded
            // once; a missing file stores a null image, so that page's words are skipped.
            const QStringList file = d.entryList({QStringLiteral("pagina-*%1.png").arg(w.pagina)}, QDir::Files, QDir::Name);
            pagine[w.pagina] = file.isEmpty() ? QImage() : QImage(d.filePath(file.first())).convertToFormat(QImage::Format_RGB32);
        }
        const QImage& img = pagine[w.pagina];
        if (img.isNull()) continue;
        // The colour just above and just below the word at both its ends: a word that runs out of
        // its cell has its cell's colour at one end and what lies beyond the cell at the other,
        // above as below, and the word processor cuts it there. (In a paragraph of small print the
        // lines' boxes overlap: a letter of the line above, or below, may touch one end.)
        const double s = kDpi / 72.0;
        const QRect px = QRectF(w.riquadro.topLeft() * s, w.riquadro.bottomRight() * s).toAlignedRect();
        // A box not wholly inside the rendered page is reported rather than sampled.
        if (!img.rect().contains(px)) {
            out << QStringLiteral("%1 (off the page)").arg(w.testo);
            continue;
        }
        // Compares the grey levels one pixel inside the box's left and right edges on row y. A
        // difference of up to 60 counts as one field, so 240 against 100 (a difference of 140)
        // does not.
        auto unCampo = [&](int y) {
            return std::abs(qGray(img.pixel(px.left() + 1, y)) - qGray(img.pixel(px.right() - 1, y))) <= 60;
        };
        // The rows just outside the box are clamped to the image. A word is reported, with its
        // right edge in points, only when both the row above and the row below differ at its two
        // ends.
        if (!unCampo(std::max(0, px.top() - 1)) && !unCampo(std::min(img.height() - 1, px.bottom() + 1)))
            out << QStringLiteral("%1 at %2 pt").arg(w.testo).arg(w.riquadro.right());
    }
    return out;
}

}  // namespace stampatest
