#include "FixtureStampa.h"

#include "offers/Arkoff.h"
#include "shell/Pincipale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace stampatest {

ProgrammaStampa::ProgrammaStampa() : ctx(m_copia.context()) {
    ctx.ui = ui;
    dao::Database db = offerte();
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

QStringList ProgrammaStampa::righeStampa() const {
    QStringList out;
    auto rs = offerte().openTable(QStringLiteral("tabellaDescrizioni"));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(rs->value(QStringLiteral("CodDescr")).toString(), rs->value(QStringLiteral("Prezzo")).toString(),
                        rs->value(QStringLiteral("Lingua")).toString(), rs->value(QStringLiteral("Offerta")).toString());
    return out;
}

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

QString testoPdf(const QString& file) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool strumentiObbligatori() {
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QString testoWord(const QString& file, const QString& cartella, QString* motivo, bool* mancante) {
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
    p.start(office, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo).toString(),
                     QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                     QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), cartella, file});
    // A first start builds the profile: on a busy machine that alone can take most of a minute.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        *motivo = QStringLiteral("the word processor did not convert the file within 120 s");
        return {};
    }
    QFile txt(QDir(cartella).absoluteFilePath(QFileInfo(file).completeBaseName() + QStringLiteral(".txt")));
    if (p.exitCode() != 0 || !txt.open(QIODevice::ReadOnly)) {
        *motivo = QStringLiteral("the word processor could not convert the file (exit %1): %2")
                      .arg(p.exitCode())
                      .arg(QString::fromLocal8Bit(p.readAll()));
        return {};
    }
    return QString::fromUtf8(txt.readAll());
}

}  // namespace stampatest
