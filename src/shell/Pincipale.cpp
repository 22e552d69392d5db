#include "Pincipale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "Formato.h"
#include "Impostazioni.h"
#include "Letture.h"

namespace shell {

ErroreAvvio::ErroreAvvio(const QString& file, const QString& cosa)
    : std::runtime_error((file + QStringLiteral(": ") + cosa).toStdString()), m_file(file), m_cosa(cosa) {}

QString ErroreAvvio::testo() const {
    return QStringLiteral("Il programma non può partire.\nThe program cannot start.\n\n%1\n%2")
        .arg(QDir::toNativeSeparators(m_file), m_cosa);
}

namespace {

const QString kOfferte = QStringLiteral("Offerte2000.mdb");

// A file another program holds, or whose folder takes no file locks: nothing of it was read, so
// nothing is known against the file or the password. The language is read from the offers
// archive, which may be the file: every language says it, Italian and English first as in the
// other start-up texts.
const QString kInUso = QStringLiteral(
    "Il file è in uso da parte di un altro programma, oppure la sua cartella non accetta i blocchi dei file.\n"
    "The file is in use by another program, or its folder takes no file locks.\n"
    "Le fichier est utilisé par un autre programme, ou son dossier n'accepte pas le verrouillage des fichiers.\n"
    "El fichero está en uso por otro programa, o su carpeta no admite bloqueos de archivos.\n"
    "Die Datei wird von einem anderen Programm verwendet, oder ihr Ordner erlaubt keine Dateisperren.\n"
    "O ficheiro está a ser usado por outro programa, ou a sua pasta não aceita bloqueios de ficheiros.");

// A file whose pages do not read although it opened, or that does not open with a password that
// opens the other archives.
const QString kDanneggiato = QStringLiteral(
    "Il file è danneggiato o non è un archivio del programma.\n"
    "The file is damaged or is not an archive of the program.\n"
    "Le fichier est endommagé ou n'est pas une archive du programme.\n"
    "El fichero está dañado o no es un archivo del programa.\n"
    "Die Datei ist beschädigt oder kein Archiv des Programms.\n"
    "O ficheiro está danificado ou não é um arquivo do programa.");

// A file that does not open with the settings' password while every other archive that could
// prove the password is in use (%1, their names): neither the file nor the password is known to
// be at fault.
const QString kPasswordNonVerificata = QStringLiteral(
    "Il file non si apre con la password degli archivi, e la password non può essere verificata: gli altri archivi "
    "(%1) sono in uso da parte di un altro programma. Riprovare quando l'altro programma li ha rilasciati.\n"
    "The file does not open with the archives' password, and the password cannot be checked: the other archives "
    "(%1) are in use by another program. Try again once the other program has released them.\n"
    "Le fichier ne s'ouvre pas avec le mot de passe des archives, et le mot de passe ne peut pas être vérifié : les "
    "autres archives (%1) sont utilisées par un autre programme. Réessayez lorsque l'autre programme les aura libérées.\n"
    "El fichero no se abre con la contraseña de los archivos, y la contraseña no se puede comprobar: los demás "
    "archivos (%1) están en uso por otro programa. Vuelva a intentarlo cuando el otro programa los haya liberado.\n"
    "Die Datei lässt sich mit dem Passwort der Archive nicht öffnen, und das Passwort kann nicht geprüft werden: die "
    "anderen Archive (%1) werden von einem anderen Programm verwendet. Erneut versuchen, sobald das andere Programm sie "
    "freigegeben hat.\n"
    "O ficheiro não abre com a palavra-passe dos arquivos, e a palavra-passe não pode ser verificada: os outros "
    "arquivos (%1) estão a ser usados por outro programa. Tente novamente quando o outro programa os tiver libertado.");

// Any other refusal of the engine while the start reads an archive.
const QString kRifiutato = QStringLiteral(
    "L'archivio ha rifiutato la lettura: riprovare; se si ripete, ripristinare il file da una copia di sicurezza.\n"
    "The archive refused to be read: try again; if it happens again, restore the file from a backup copy.\n"
    "L'archive a refusé la lecture : réessayez ; si cela se reproduit, restaurez le fichier à partir d'une copie de "
    "sauvegarde.\n"
    "El archivo ha rechazado la lectura: inténtelo de nuevo; si se repite, restaure el fichero desde una copia de "
    "seguridad.\n"
    "Das Archiv hat das Lesen abgelehnt: erneut versuchen; wenn es sich wiederholt, die Datei aus einer "
    "Sicherungskopie wiederherstellen.\n"
    "O arquivo recusou a leitura: tente novamente; se se repetir, reponha o ficheiro a partir de uma cópia de segurança.");

// What the other archives of the data folder than `percorso` say of the settings' password: one
// opens with it, or none does and these (their names) could not be read because they are in use.
struct ProvaPassword {
    bool altroSiApre = false;
    QStringList inUso;
};

ProvaPassword provaPassword(const platform::AppContext& ctx, const QString& percorso) {
    ProvaPassword prova;
    for (const QString& nome : {kOfferte, QStringLiteral("Testi2000.mdb")}) {
        const QString altro = ctx.dataFile(nome);
        if (QFileInfo(altro) == QFileInfo(percorso) || !QFileInfo(altro).isFile()) continue;
        try {
            dao::Database::open(altro, ctx.connectString()).close();
            prova.altroSiApre = true;
            return prova;
        } catch (const dao::DaoError& e) {
            if (e.code() == dao::ErrLocked) prova.inUso << QFileInfo(altro).fileName();
        }
    }
    return prova;
}

void primoRecord(const dao::Database& db, dao::Recordset& rs, const QString& tabella) {
    rs.moveFirst();
    if (rs.eof())
        throw ErroreAvvio(db.path(),
                          QStringLiteral("La tabella %1 non ha record.\nThe table %1 has no record.").arg(tabella));
}

// A column the start-up reads: its absence is a fault of the file, named like the others.
void richiediCampo(const dao::Database& db, const dao::Recordset& rs, const QString& tabella, const QString& campo) {
    if (rs.fieldIndex(campo) < 0)
        throw ErroreAvvio(db.path(),
                          QStringLiteral("Manca la colonna %1.%2.\nThe column %1.%2 is missing.").arg(tabella, campo));
}

QDateTime adesso(const platform::AppContext& ctx) { return ctx.ui ? ctx.ui->now() : QDateTime::currentDateTime(); }

template <class F>
void ignoraErrori(F f) {
    try {
        f();
    } catch (const dao::DaoError&) {
    }
}

// The offers archive for a read at start-up: the run's kept connection when it is open (its
// schema is read once), else one of its own, closed by the caller (`proprio`).
dao::Database archivioOfferte(const platform::AppContext& ctx, bool* proprio) {
    *proprio = !ctx.dbOfferte.isOpen();
    return *proprio ? apriArchivioAvvio(ctx, kOfferte) : ctx.dbOfferte;
}

// A file that is not there: when its folder is missing too (a data folder not installed), the
// folder is named, the first one missing on the way to the file, not a file inside it.
ErroreAvvio fileMancante(const QString& percorso) {
    QString cartella = QFileInfo(percorso).absolutePath();
    if (QFileInfo(cartella).isDir())
        return ErroreAvvio(percorso, QStringLiteral("Il file manca.\nThe file is missing."));
    for (QString sopra = QFileInfo(cartella).absolutePath(); sopra != cartella && !QFileInfo(sopra).isDir();
         sopra = QFileInfo(sopra).absolutePath())
        cartella = sopra;
    return ErroreAvvio(cartella, QStringLiteral("La cartella manca.\nThe folder is missing."));
}

}  // namespace

ErroreAvvio erroreArchivio(const platform::AppContext& ctx, const dao::DaoError& e, const QString& archivio) {
    const QString percorso = archivio.isEmpty() ? e.file() : archivio;
    if (percorso.isEmpty()) return ErroreAvvio(ctx.dataFolder, kRifiutato);
    if (e.code() == dao::ErrLocked) return ErroreAvvio(percorso, kInUso);
    if (e.code() == dao::ErrFileNotFound && !QFileInfo(percorso).isFile()) return fileMancante(percorso);
    // Opened with the password, then a page did not read: the file is at fault.
    if (e.code() == dao::ErrDamaged) return ErroreAvvio(percorso, kDanneggiato);
    if (e.code() != dao::ErrNotADatabase) return ErroreAvvio(percorso, kRifiutato);
    // The same password opens the other archives: this file is at fault. It opens none: the
    // password is, and the settings file is named with its setting; unless the others could not
    // be read at all, being in use: then nothing is known against either.
    const ProvaPassword prova = provaPassword(ctx, percorso);
    if (prova.altroSiApre) return ErroreAvvio(percorso, kDanneggiato);
    if (!prova.inUso.isEmpty()) return ErroreAvvio(percorso, kPasswordNonVerificata.arg(prova.inUso.join(QStringLiteral(", "))));
    const QString chiave = QLatin1String(platform::Settings::DatabasePassword);
    const qsizetype barra = chiave.indexOf(QLatin1Char('/'));
    const QString sezione = chiave.left(barra), nome = chiave.mid(barra + 1);
    const QString impostazioni =
        ctx.settings.file().isEmpty() ? QDir(ctx.programFolder).filePath(platform::Settings::fileName()) : ctx.settings.file();
    return ErroreAvvio(impostazioni, QStringLiteral("La password degli archivi (%1 nella sezione [%2]) è errata: non apre %3.\n"
                                                    "The archives' password (%1 in section [%2]) is wrong: it does not open %3.")
                                         .arg(nome, sezione, QFileInfo(percorso).fileName()));
}

dao::Database apriArchivioAvvio(const platform::AppContext& ctx, const QString& nome) {
    const QString percorso = ctx.dataFile(nome);
    if (!QFileInfo(percorso).isFile()) throw fileMancante(percorso);
    try {
        return dao::Database::open(percorso, ctx.connectString());
    } catch (const dao::DaoError& e) {
        throw erroreArchivio(ctx, e, percorso);
    }
}

std::shared_ptr<dao::Recordset> apriTabellaAvvio(const dao::Database& db, const QString& tabella,
                                            const dao::Recordset* letto) {
    if (!db.hasTable(tabella))
        throw ErroreAvvio(db.path(), QStringLiteral("Manca la tabella %1.\nThe table %1 is missing.").arg(tabella));
    std::shared_ptr<dao::Recordset> rs = letto ? db.openTable(tabella, *letto) : db.openTable(tabella);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

void apriArchivioOfferte(platform::AppContext& ctx) {
    if (!ctx.dbOfferte.isOpen()) ctx.dbOfferte = apriArchivioAvvio(ctx, kOfferte);
}

void rilasciaOggetti(platform::AppContext& ctx) {
    ctx.objSel.reset();
    ctx.objFreon.reset();  // its clean-up closes the refrigerant database
    ctx.objUtilities.reset();
}

namespace {
const char* const kCampiAzienda[4] = {"RagioneSoc", "Indirizzo", "Citta", "Provincia"};
}  // namespace

DatiAzienda leggiDatiAzienda(const platform::AppContext& ctx) {
    dao::Database db = ctx.openArchive(kOfferte);
    DatiAzienda dati;
    {
        const Impostazioni impostazioni(db);
        for (int i = 0; i < 4; ++i) dati[size_t(i)] = impostazioni.testo(QString::fromLatin1(kCampiAzienda[i]));
    }
    db.close();
    return dati;
}

void salvaDatiAzienda(const platform::AppContext& ctx, const DatiAzienda& dati) {
    dao::Database db = ctx.openArchive(kOfferte);
    {
        std::vector<std::pair<QString, QVariant>> valori;
        for (int i = 0; i < 4; ++i) {
            const QString& t = dati[size_t(i)];
            valori.emplace_back(QString::fromLatin1(kCampiAzienda[i]), t.isEmpty() ? QVariant() : QVariant(t));
        }
        Impostazioni(db).scrivi(valori);
    }
    db.close();
}

void verificaImpostazioni(const platform::AppContext& ctx) {
    using Stato = platform::Settings::Stato;
    const platform::Settings& s = ctx.settings;
    const QString file = s.file().isEmpty() ? QDir(ctx.programFolder).filePath(platform::Settings::fileName()) : s.file();
    switch (s.stato()) {
    case Stato::Mancante: throw ErroreAvvio(file, QStringLiteral("Il file delle impostazioni manca.\nThe settings file is missing."));
    case Stato::NonLeggibile:
        throw ErroreAvvio(file, QStringLiteral("Il file delle impostazioni non si può leggere.\nThe settings file cannot be read."));
    case Stato::Vuoto: throw ErroreAvvio(file, QStringLiteral("Il file delle impostazioni è vuoto.\nThe settings file is empty."));
    case Stato::Danneggiato:
        throw ErroreAvvio(file, QStringLiteral("Il file delle impostazioni è danneggiato: non è un testo di impostazioni.\n"
                                               "The settings file is damaged: it is not a settings text."));
    case Stato::Letto: break;
    }
    const QString chiave = QLatin1String(platform::Settings::DatabasePassword);
    if (s.text(chiave).isEmpty()) {
        const qsizetype barra = chiave.indexOf(QLatin1Char('/'));
        const QString sezione = chiave.left(barra), nome = chiave.mid(barra + 1);
        throw ErroreAvvio(file, QStringLiteral("Manca la password degli archivi (%1 nella sezione [%2]).\n"
                                               "The archives' password is missing (%1 in section [%2]).")
                                    .arg(nome, sezione));
    }
}

void verificaTabella(const platform::AppContext& ctx, const QString& file, const QString& tabella) {
    const dao::Database db = apriArchivioAvvio(ctx, file);
    apriTabellaAvvio(db, tabella);
}

void calcolaAvvisoAggiornamento(platform::AppContext& ctx) {
    bool proprio = false;
    dao::Database db = archivioOfferte(ctx, &proprio);
    auto rs = apriTabellaAvvio(db, QStringLiteral("Aggiornamenti"));
    primoRecord(db, *rs, QStringLiteral("Aggiornamenti"));
    richiediCampo(db, *rs, QStringLiteral("Aggiornamenti"), QStringLiteral("dataUA"));
    richiediCampo(db, *rs, QStringLiteral("Aggiornamenti"), QStringLiteral("Interval"));
    const QVariant ultimo = rs->value(QStringLiteral("dataUA"));
    if (ultimo.isNull() || !ultimo.isValid()) {
        ctx.avvisoAggiornamento = true;  // no download recorded yet
    } else {
        const float trascorsi = float(double(ultimo.toDateTime().msecsTo(adesso(ctx))) / 86400000.0);
        const float intervallo = getCampoNumero(*rs, QStringLiteral("Interval"));
        ctx.avvisoAggiornamento = trascorsi > intervallo;
    }
    rs->close();
    if (proprio) db.close();
}

void caricaCambioValuta(platform::AppContext& ctx) {
    ctx.cambio = 0;
    bool proprio = false;
    dao::Database db = archivioOfferte(ctx, &proprio);
    auto def = apriTabellaAvvio(db, Impostazioni::tabella());
    primoRecord(db, *def, Impostazioni::tabella());
    richiediCampo(db, *def, Impostazioni::tabella(), QStringLiteral("Valuta"));
    const QString valuta = Impostazioni(*def).valuta();
    auto valute = apriTabellaAvvio(db, QStringLiteral("Valute"));
    valute->seek(QStringLiteral("="), valuta);
    if (!valute->noMatch()) ctx.cambio = double(getCampoNumero(*valute, QStringLiteral("Cambio")));
    valute->close();
    def->close();
    if (proprio) db.close();
}

void apriDatabase(platform::AppContext& ctx, const dao::Recordset* testiVideo) {
    apriRecordOfferteTesti(ctx, testiVideo);
    apriTraduzioni(ctx);
}

void apriRecordOfferteTesti(platform::AppContext& ctx, const dao::Recordset* testiVideo) {
    apriArchivioOfferte(ctx);
    ctx.rsDefault = apriTabellaAvvio(ctx.dbOfferte, Impostazioni::tabella());
    primoRecord(ctx.dbOfferte, *ctx.rsDefault, Impostazioni::tabella());
    richiediCampo(ctx.dbOfferte, *ctx.rsDefault, Impostazioni::tabella(), QStringLiteral("Lingua"));

    // A language outside the six (or a value no 16-bit number holds) starts in Italian.
    int lingua = 0;
    try {
        lingua = interoArrotondato(Impostazioni(*ctx.rsDefault).lingua());
    } catch (const dao::DaoError&) {
        lingua = 0;
    }
    ctx.lingua = lingua >= 0 && lingua <= 5 ? lingua : 0;
    ctx.linguaOfferta = ctx.lingua;

    ctx.dbTesti = apriArchivioAvvio(ctx, QStringLiteral("Testi2000.mdb"));
    const dao::ReadTransaction lettura(ctx.dbTesti);
    ctx.rsTestiVideo = apriTabellaAvvio(ctx.dbTesti, QStringLiteral("TestiVideo"), testiVideo);
    ctx.rsTestiVideo->seekOnly();  // one row at each opening of a window, for the whole run
    if (!ctx.dbTesti.hasTable(QStringLiteral("MessaggiErrore")))
        throw ErroreAvvio(ctx.dbTesti.path(),
                          QStringLiteral("Manca la tabella MessaggiErrore.\nThe table MessaggiErrore is missing."));
}

void apriTraduzioni(platform::AppContext& ctx) {
    ctx.dbTraduz = apriArchivioAvvio(ctx, QStringLiteral("Traduz2000.mdb"));
    const dao::ReadTransaction lettura(ctx.dbTraduz);  // the three tables' reads take the file's lock once
    ctx.rsDescrizioni = apriTabellaAvvio(ctx.dbTraduz, QStringLiteral("Descrizioni"));
    ctx.rsErrore = apriTabellaAvvio(ctx.dbTraduz, QStringLiteral("Errore"));
    ctx.rsCompressori = apriTabellaAvvio(ctx.dbTraduz, QStringLiteral("Compressori"));
}

void chiudiDatabase(platform::AppContext& ctx) {
    auto chiudiDb = [](dao::Database& db) {
        ignoraErrori([&] { db.close(); });
        db = dao::Database();
    };
    auto chiudiRs = [](std::shared_ptr<dao::Recordset>& rs) {
        if (rs) ignoraErrori([&] { rs->close(); });
        rs.reset();
    };
    chiudiDb(ctx.dbTesti);
    chiudiRs(ctx.rsDescrizioni);
    chiudiRs(ctx.rsErrore);
    chiudiRs(ctx.rsCompressori);
    chiudiRs(ctx.rsTestiVideo);
    chiudiDb(ctx.dbTraduz);
    if (ctx.famiglie) ctx.famiglie->chiudi();
    chiudiRs(ctx.rsDefault);
    chiudiDb(ctx.dbOfferte);
}

void chiudiProgramma(platform::AppContext& ctx) {
    chiudiDatabase(ctx);
    rilasciaOggetti(ctx);
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
}

void registraAggiornamento(platform::AppContext& ctx) {
    dao::Database db = ctx.openArchive(kOfferte);
    auto rs = db.openTable(QStringLiteral("Aggiornamenti"));
    rs->moveFirst();
    rs->edit();
    rs->setValue(QStringLiteral("dataUA"), adesso(ctx));
    rs->update();
    rs->close();
    db.close();
}

}  // namespace shell
