#include "modStampa.h"

#include <QBuffer>

#include "ReportData.h"
#include "offers/Arkoff.h"
#include "offers/accessori/ClsAccessori.h"
#include "platform/AppContext.h"
#include "platform/HeldNames.h"
#include "shell/Impostazioni.h"
#include "shell/Messaggi.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QUuid>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace stampa {

namespace {

const QString kOfferte = QStringLiteral("Offerte2000.mdb");

void aggiungiRiga(dao::Recordset& righe, const QVariant& codDescr, const QVariant& prezzo, int lingua, const QVariant& offerta,
                  const QString& stampa) {
    righe.addNew();
    righe.setValue(QStringLiteral("CodDescr"), codDescr);
    righe.setValue(QStringLiteral("Prezzo"), prezzo);
    righe.setValue(QStringLiteral("Lingua"), lingua);
    righe.setValue(QStringLiteral("Offerta"), offerta);
    righe.setValue(QStringLiteral("Stampa"), stampa);
    righe.update();
}

// A new print of this run: its name, unique among every program's prints on the archive.
QString nuovaStampa(offers::ARKOFF& a) {
    if (a.esecuzione.isEmpty()) a.esecuzione = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return a.esecuzione + QLatin1Char('/') + QString::number(++a.stampeFatte);
}

// Before the lines of a new print of `offerta`: this run's earlier prints are over, and lines that
// belong to no print (written before prints had names) are nobody's. The lines of other programs'
// prints stay: they may be reading them at this moment.
void liberaRighe(const dao::Database& db, const offers::ARKOFF& a, qint32 offerta) {
    if (!a.esecuzione.isEmpty())
        db.execute(QStringLiteral("delete from tabellaDescrizioni where Stampa like ?"), {a.esecuzione + QStringLiteral("/%")});
    db.execute(QStringLiteral("delete from tabellaDescrizioni where Offerta = ? and Stampa is null"), {offerta});
}

// Ends the transaction of `db` and closes it: committed when `conferma`, else rolled back. The
// error when the commit failed (and nothing was kept).
std::optional<dao::DaoError> chiudiTransazione(dao::Database& db, bool conferma) {
    std::optional<dao::DaoError> errore;
    try {
        if (conferma) db.commitTrans();
        else db.rollback();
    } catch (const dao::DaoError& e) {
        if (conferma) errore = e;
        try {
            db.rollback();
        } catch (const dao::DaoError&) {
        }
    }
    if (db.isOpen()) db.close();
    return errore;
}

// Runs `scrivi` on a connection of its own in one transaction: all of it or nothing.
void inTransazione(const platform::AppContext& ctx, const std::function<void(const dao::Database&)>& scrivi) {
    dao::Database db = ctx.openArchive(kOfferte);
    db.beginTrans();
    try {
        scrivi(db);
    } catch (...) {
        chiudiTransazione(db, false);
        throw;
    }
    if (std::optional<dao::DaoError> errore = chiudiTransazione(db, true)) throw *errore;
}

// The language and the offer shown last, in the settings record, written on the print's own
// connection inside its transaction: one commit, with its waits for the disk, for the print lines
// and the record. Nothing reads them back during the run, so a refused write does not stop the
// data sheet. The record as the archive holds it now decides: when it already has both (the same
// offer printed again, or the offer just opened), it is not written at all.
void salvaLinguaECurOffer(const dao::Database& db, int lingua, qint32 offerta) {
    try {
        shell::Impostazioni archiviate(db);
        if (!archiviate.vuoto())
            archiviate.scriviSeCambiati({{QStringLiteral("Lingua"), lingua}, {QStringLiteral("curOffer"), offerta}});
    } catch (const dao::DaoError&) {
    }
}

}  // namespace

bool preparaStampa(platform::AppContext& ctx, qint32 offerta, const QString& codDescr, double prezzo) {
    offers::ARKOFF& ark = offers::arkoff(ctx);
    const QString stampa = nuovaStampa(ark);
    try {
        inTransazione(ctx, [&](const dao::Database& db) {
            // Only this run's lines: another program on the same shared archive may be printing
            // from the table at this moment, this very offer too.
            liberaRighe(db, ark, offerta);
            db.execute(QStringLiteral("delete from Accessori where Offerta = ?"), {offerta});
            auto righe = db.openTable(QStringLiteral("tabellaDescrizioni"));
            auto accessori = db.openTable(QStringLiteral("Accessori"));
            aggiungiRiga(*righe, codDescr, prezzo, ctx.lingua, offerta, stampa);
            if (!ctx.objAccessori) return;
            const offers::ClsAccessori& sel = *ctx.objAccessori;
            for (int i = 0; i < sel.NumAcc(); ++i) {
                const offers::Accessorio& a = sel.getAccessori(i);
                if (!a.selezionato) continue;
                aggiungiRiga(*righe, a.codDescrizione, a.prezzo, ctx.lingua, offerta, stampa);
                accessori->addNew();
                accessori->setValue(QStringLiteral("Offerta"), offerta);
                accessori->setValue(QStringLiteral("CodDescrAccessorio"), a.codDescrizione);
                accessori->setValue(QStringLiteral("Prezzo"), a.prezzo);
                accessori->update();
            }
        });
    } catch (const dao::DaoError& e) {
        mostraErroreStampa(ctx, MsgTabelleStampa, shell::testoErroreArchivio(ctx, e, ctx.dataFile(kOfferte)));
        return false;
    }
    ark.stampaPreparata = stampa;
    ark.offertaPreparata = offerta;
    return true;
}

namespace {

// The rows of an archived offer's print written in the transaction begun on `db`: its product line
// and a line per stored accessory, and the settings record's language and offer. False, with
// nothing written, when there is no such offer; its template's name in `report`.
bool scriviStampaOfferta(platform::AppContext& ctx, const dao::Database& db, qint32 offerta, const QString& stampa, QString& report) {
    const offers::ARKOFF& a = offers::arkoff(ctx);
    auto off = db.openQuery(QStringLiteral("select * from Offerte where Codice = ?"), {offerta});
    if (off->eof()) return false;
    report = off->value(QStringLiteral("Report")).toString();
    QString codice = off->value(QStringLiteral("CodDescr")).toString();
    if (codice.isEmpty()) codice = QStringLiteral("noCod");
    liberaRighe(db, a, offerta);
    auto righe = db.openTable(QStringLiteral("tabellaDescrizioni"));
    aggiungiRiga(*righe, codice, off->value(QStringLiteral("PrzMak")), ctx.lingua, off->value(QStringLiteral("Codice")), stampa);
    auto acc = db.openQuery(QStringLiteral("select * from Accessori where Offerta = ?"), {offerta});
    for (; !acc->eof(); acc->moveNext())
        aggiungiRiga(*righe, acc->value(QStringLiteral("CodDescrAccessorio")), acc->value(QStringLiteral("Prezzo")), ctx.lingua,
                     acc->value(QStringLiteral("Offerta")), stampa);
    salvaLinguaECurOffer(db, ctx.lingua, offerta);
    return true;
}

}  // namespace

// The data sheet of an archived offer read and laid out by its preparation, for the report that
// follows it on the same template and formula.
struct SchedaPronta {
    QString fileReport, formula;
    ReportAperto report;
};

bool preparaStampaOfferta(platform::AppContext& ctx, qint32 offerta) {
    offers::ARKOFF& a = offers::arkoff(ctx);
    a.schedaPronta.reset();
    a.formulaSelezione = offers::formulaOfferta(offerta);
    const QString stampa = nuovaStampa(a);
    QString report;
    dao::Database db;
    bool trovata = false;
    try {
        db = ctx.openArchive(kOfferte);
        db.beginTrans();
        trovata = scriviStampaOfferta(ctx, db, offerta, stampa, report);
    } catch (const dao::DaoError& e) {
        if (db.isOpen()) chiudiTransazione(db, false);
        a.fileReport.clear();
        mostraErroreStampa(ctx, MsgTabelleStampa, shell::testoErroreArchivio(ctx, e, ctx.dataFile(kOfferte)));
        return false;
    }
    if (!trovata) {
        chiudiTransazione(db, false);  // nothing was written
        a.fileReport.clear();
        mostraErroreStampa(ctx, MsgOffertaInesistente, QString::number(offerta));
        return false;
    }
    a.stampaPreparata = stampa;
    a.offertaPreparata = offerta;
    // The name comes from a stored record: only a plain file name of the data folder is taken. An
    // offer without one (or with a path) yields the data folder itself, which the output refuses.
    static const QRegularExpression nomeFile(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_ .-]*$"));
    const bool valido = nomeFile.match(report).hasMatch() && !report.contains(QLatin1String(".."));
    const QString fileReport = valido ? ctx.dataFile(report) : ctx.dataFolder;

    // The sheet is read through the connection that wrote its lines, before the commit, and laid
    // out while the commit waits for the disk: the commit's waits (its syncs of the journal, the
    // folder and the archive) no longer add to the sheet's. A template or data the sheet cannot
    // read is left to the report, which tells what is wrong.
    auto pronta = std::make_shared<SchedaPronta>();
    pronta->fileReport = fileReport;
    pronta->formula = a.formulaSelezione;
    std::unique_ptr<ReportTemplate> modello;
    std::optional<ReportData> dati;
    try {
        modello = std::make_unique<ReportTemplate>(ReportTemplate::load(fileReport));
        dati = readReportData(ctx, *modello, offerta, &db);
    } catch (const ReportError&) {
    }
    auto commit = std::async(std::launch::async, [db = std::move(db)]() mutable { return chiudiTransazione(db, true); });
    if (dati) {
        pronta->report.report = std::make_unique<ReportDocument>(*modello, *dati);
        pronta->report.appReport = std::move(modello);
    }
    if (const std::optional<dao::DaoError> errore = commit.get()) {
        a.stampaPreparata.clear();
        a.fileReport.clear();
        mostraErroreStampa(ctx, MsgTabelleStampa, errore->message());
        return false;
    }
    a.fileReport = fileReport;
    if (pronta->report.report) a.schedaPronta = std::move(pronta);
    return true;
}

ReportAperto apriReport(const platform::AppContext& ctx, const QString& fileReport, const QString& formula) {
    if (ctx.arkoff && ctx.arkoff->schedaPronta) {
        const std::shared_ptr<SchedaPronta> pronta = std::move(ctx.arkoff->schedaPronta);
        if (pronta->fileReport == fileReport && pronta->formula == formula) return std::move(pronta->report);
    }
    ReportAperto r;
    r.appReport = std::make_unique<ReportTemplate>(ReportTemplate::load(fileReport));
    const auto offerta = parseSelectionFormula(formula);
    if (!offerta) throw ReportError(ReportError::FormulaInvalid, formula);
    const ReportData dati = readReportData(ctx, *r.appReport, *offerta);
    r.report = std::make_unique<ReportDocument>(*r.appReport, dati);
    return r;
}

void rilasciaReport(ReportAperto& r) {
    r.report.reset();
    r.appReport.reset();
}

namespace {

// Data for every marker of `nodi`: a text of the letters, digits and signs a sheet writes where
// the field shows a text, a number where it has a display pattern; a list gets one row.
void riempiCampione(const std::vector<TemplateNode>& nodi, ReportData& d, ReportRecord& accessorio, ReportRecord& riga) {
    static const QString testo =
        QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
                       "\u00e0\u00e1\u00e8\u00e9\u00ec\u00ed\u00f2\u00f3\u00f9\u00fa\u00f1\u00e7\u00e4\u00f6\u00fc\u00df"
                       "\u00c0\u00c8\u00c9\u00d1\u00c4\u00d6\u00dc\u00b0\u00b2\u00b3\u00b5\u00b1\u00f8\u00d8\u00bd\u20ac");
    for (const TemplateNode& n : nodi) {
        if (n.type == TemplateNode::Field || (n.type == TemplateNode::Section && n.list.isEmpty())) {
            const QVariant v = n.pattern.isEmpty() ? QVariant(testo) : QVariant(-1234567.891);
            if (n.field.alias.compare(QLatin1String(ReportTemplate::kAccessoryAlias), Qt::CaseInsensitive) == 0)
                accessorio.set(n.field.column, v);
            else if (d.rowLists.contains(n.field.alias.toLower()))
                riga.set(n.field.column, v);
            else
                d.records[n.field.alias.toLower()].set(n.field.column, v);
        } else if (n.type == TemplateNode::Section && n.list != QLatin1String(ReportTemplate::kAccessoryList)) {
            d.rowLists.insert(n.list.toLower(), {});
        }
        riempiCampione(n.children, d, accessorio, riga);
    }
}

}  // namespace

void preparaScheda(const QString& fileReport) {
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    try {
        const ReportTemplate t = ReportTemplate::load(fileReport);
        {
            const ReportDocument vuota(t, ReportData{});
            vuota.writePdf(memoria);
        }
        // Every field filled, so that every section is laid out and the glyphs of each of its
        // fonts are measured: the fonts keep them for the sheets of the run.
        ReportData campione;
        for (const RowList& l : t.rowLists()) campione.rowLists.insert(l.alias.toLower(), {});
        ReportRecord accessorio, riga;
        riempiCampione(t.body(), campione, accessorio, riga);
        riempiCampione(t.footer(), campione, accessorio, riga);
        campione.accessories.push_back(accessorio);
        for (auto& righe : campione.rowLists) righe.push_back(riga);
        const ReportDocument scheda(t, campione);
        memoria.seek(0);
        scheda.writePdf(memoria);
        scheda.rtf();
    } catch (const ReportError&) {
        // The sheet that needs the template says what is wrong with it.
    }
    // A sheet with no offer shows no picture: the picture formats are found (their plug-ins
    // loaded, as a stored drawing's unknown format makes the reader try them), a drawing rendered
    // with the fonts the catalogues' drawings write their dimensions in, and a picture written as
    // the word file writes it, on pictures of a few pixels.
    QImage punto;
    punto.loadFromData(QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
        "<text font-family=\"Arial\" font-size=\"24\">A 0123456789 mm</text>"
        "<text font-family=\"Arial\" font-size=\"24\" font-weight=\"bold\">A 0123456789 mm</text>"
        "<text font-family=\"sans-serif\" font-size=\"14\">A 0123456789 mm</text>"
        "<text font-size=\"13\" font-weight=\"bold\">A 0123456789 mm</text>"
        "<text font-size=\"12\">A 0123456789 mm</text></svg>"));
    QByteArray png;
    QBuffer scritta(&png);
    scritta.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&scritta, "PNG");
    punto.loadFromData(png);
}

QString fileEsportazione(const platform::AppContext& ctx, int modo) {
    const QString nome = nomeEsportazione(modo);
    return nome.isEmpty() ? QString() : ctx.programFile(nome);
}

QString nomeEsportazione(int modo) {
    switch (modo) {
    case UscitaWord: return QStringLiteral("word_report.doc");
    case UscitaPdf: return QStringLiteral("pdf_report.pdf");
    default: return {};
    }
}

QString cartellaDocumenti() {
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (cartella.isEmpty()) cartella = QDir::homePath();
    return cartella;
}

namespace {

constexpr int kNomiPerCartella = 100;  // pdf_report.pdf, pdf_report-2.pdf ... pdf_report-100.pdf

// The n-th name of an export: the plain name first, then "pdf_report-2.pdf", "pdf_report-3.pdf"...
QString nomeNumerato(const QString& nome, int n) {
    if (n == 1) return nome;
    const QFileInfo f(nome);
    return QStringLiteral("%1-%2.%3").arg(f.completeBaseName()).arg(n).arg(f.suffix());
}

// Whether two lock files are one by their names: a link at another name's lock that leads to
// this run's own is someone else's (QFileInfo's comparison would follow it).
bool stessoBlocco(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The export file of a kind for this run: in the program folder, under the plain name while no
// other running program holds it (two programs on one shared folder would otherwise show each
// other's sheets), else the first numbered name nobody holds; in the user's documents folder when
// the program folder cannot be written (a system-wide install).
QString destinazioneEsportazione(platform::AppContext& ctx, const QString& nome) {
    offers::ARKOFF& a = offers::arkoff(ctx);
    std::shared_ptr<platform::HeldName>& tenuta = a.esportazioniTenute[nome];
    for (const QString& cartella : {ctx.programFolder, cartellaDocumenti()}) {
        if (cartella.isEmpty() || !QDir().mkpath(cartella)) continue;
        const QDir dir(cartella);
        for (int n = 1; n <= kNomiPerCartella; ++n) {
            const QString file = dir.filePath(nomeNumerato(nome, n));
            if (tenuta && stessoBlocco(tenuta->fileName(), platform::lockFileOf(dir, QFileInfo(file).fileName())))
                return file;  // this run's own name: replaced by every export of the kind
            std::shared_ptr<platform::HeldName> nuova;
            const platform::NameHold p = platform::holdName(file, nuova);
            if (p == platform::NameHold::Taken) {
                tenuta = std::move(nuova);
                return file;
            }
            if (p == platform::NameHold::FolderNotWritable) break;
        }
    }
    throw ReportError(ReportError::ExportFailed, QDir(ctx.programFolder).filePath(nome));
}

// The export name whose file `nome` is while it is being written (the export's name followed by
// "." and 8 hexadecimal digits, see ReportDocument), or empty for any other file.
QString esportazioneInScrittura(const QString& nome) {
    static const QRegularExpression provvisorio(QStringLiteral("^(.+)\\.[0-9a-f]{8}$"));
    static const QSet<QString> nomi = [] {
        QSet<QString> n;
        for (const int modo : {UscitaWord, UscitaPdf})
            for (int i = 1; i <= kNomiPerCartella; ++i) n.insert(nomeNumerato(nomeEsportazione(modo), i));
        return n;
    }();
    const QRegularExpressionMatch m = provvisorio.match(nome);
    return m.hasMatch() && nomi.contains(m.captured(1)) ? m.captured(1) : QString();
}

// Removes from `cartella` the files exports were being written to when their program was killed:
// those of a name that no running program holds. A name another running program holds is left
// alone (its file may be the one it writes now); this run's own names have no file in writing,
// each export being written whole before the next.
void rimuoviRestiEsportazioni(platform::AppContext& ctx, const QDir& cartella) {
    const offers::ARKOFF& a = offers::arkoff(ctx);
    platform::removeLeftovers(cartella, esportazioneInScrittura, [&a](const QString& blocco) {
        return std::any_of(a.esportazioniTenute.begin(), a.esportazioniTenute.end(), [&](const auto& t) {
            return t.second && stessoBlocco(t.second->fileName(), blocco);
        });
    });
}

}  // namespace

QString esportaReport(platform::AppContext& ctx, const ReportDocument& report, int modo) {
    const QString nome = nomeEsportazione(modo);
    if (nome.isEmpty()) throw ReportError(ReportError::ExportFailed, QStringLiteral("output mode %1").arg(modo));
    const QString file = destinazioneEsportazione(ctx, nome);
    rimuoviRestiEsportazioni(ctx, QFileInfo(file).absoluteDir());
    if (modo == UscitaWord) report.writeWord(file);
    else report.writePdf(file);
    return file;
}

void mostraErroreStampa(platform::AppContext& ctx, const QString& codice, const QString& dettaglio) {
    // An export that no program can show was still written: that is news, not a failure.
    const int icona = codice == MsgNessunProgramma ? platform::vbInformation : platform::vbCritical;
    shell::Riquadro r{platform::vbOKOnly + icona, QString()};
    if (!dettaglio.isEmpty()) r.coda = QStringLiteral("\r\n\r\n") + dettaglio;
    r.riserva = codice;  // the texts database is not open: the code still tells which failure it was
    shell::mostraMessaggio(ctx, codice, r);
}

void informaEsportazione(platform::AppContext& ctx, const QString& file, QObject* finestra) {
    int stile = 1;
    QString testo;
    try {
        testo = shell::getMessaggio(ctx, stile, MsgEsportato);
    } catch (const dao::DaoError&) {
    }
    if (ctx.ui) ctx.ui->informa((testo.isEmpty() ? QString() : testo + QLatin1Char(' ')) + QDir::toNativeSeparators(file), finestra);
}

void mostraErroreReport(platform::AppContext& ctx, const ReportError& e) {
    QString codice;
    switch (e.kind()) {
    case ReportError::TemplateMissing: codice = MsgModelloMancante; break;
    case ReportError::TemplateInvalid: codice = MsgModelloErrato; break;
    case ReportError::TemplateDamaged: codice = MsgModelloDanneggiato; break;
    case ReportError::FormulaInvalid: codice = MsgFormulaErrata; break;
    case ReportError::OfferNotFound: codice = MsgOffertaInesistente; break;
    case ReportError::DatabaseFailed: codice = MsgArchivio; break;
    case ReportError::ExportFailed: codice = MsgFileBloccato; break;
    }
    // What happened to an archive is told in the user's language, naming it.
    if (e.erroreArchivio()) return mostraErroreStampa(ctx, codice, shell::testoErroreArchivio(ctx, *e.erroreArchivio()));
    mostraErroreStampa(ctx, codice, QDir::toNativeSeparators(e.detail()));
}

}  // namespace stampa
