/*
 * Builds the small price list that the accessory tests run on. Three CSV texts and the bundled
 * schema are written to a temporary folder, then turned into Archivi/Listino.mdb inside a started
 * copy of the program. ProgrammaAccessori writes that archive in its constructor body, so its run
 * member already exists. messaggio9 reads from that run's open texts database.
 */
#include "AccessoriFixture.h"

#include "platform/ArchiveBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace accessoritest {

// Price rows. Cat is the category an accessory gets when its association row says 0. ISO gets 1
// this way, while FLUX keeps its association's 2 instead of the 5 here.
const char* const kListino =
    "CodiceProdotto,CodDescrizione,Prezzo,Cat\n"
    "X-TEC-P15,TEC,55,6\n"
    "X-ISO-P15,ISO,86,1\n"
    "X-ISO32-P15,ISO32,128,1\n"
    "X-ISO50-P15,ISO50,170,1\n"
    "X-PIEDI-P15,PIEDI,56,2\n"
    "X-FLUX,FLUX,68,5\n"
    "X-SFIATO,SFIATO,26.5,7\n"
    "X-TEC-P7,TEC,36,6\n"
    "X-ISO-P7,ISO,48,1\n"
    "X-ISO32-P7,ISO32,74,1\n"
    "X-ISO50-P7,ISO50,99,1\n"
    "X-PIEDI-P7,PIEDI,34,2\n"
    "X-FILTRO-P7,FILTRO,42,4\n"
    "X-FILTRO-P15,FILTRO,61,4\n";

// Rows out of order on purpose: the list follows NumProgressivo.
const char* const kAssociazioni =
    "Id,CodSerie,CodModello,CodAcc,Cat,NumProgressivo,AccDefault\n"
    "1,E,P15,X-ISO-P15,0,20,true\n"
    "2,E,P15,X-TEC-P15,0,10,true\n"
    "3,E,P15,X-ISO32-P15,0,30,true\n"
    "4,E,P15,X-ISO50-P15,0,35,false\n"
    "5,*,P15,X-PIEDI-P15,0,40,false\n"
    "6,E,*,X-FLUX,2,50,false\n"
    "7,*,*,X-SFIATO,0,60,false\n"
    "8,E,P15,X-MISSING,0,70,false\n"
    "9,E,P7,X-TEC-P7,0,10,true\n"
    "10,E,P7,X-ISO-P7,0,20,false\n"
    "11,E,P7,X-ISO32-P7,0,30,false\n"
    "12,E,P7,X-ISO50-P7,0,35,false\n"
    "13,*,P7,X-PIEDI-P7,0,40,false\n"
    "14,E,P7,X-FILTRO-P7,0,45,false\n"
    "15,C,P15,X-FILTRO-P15,0,5,true\n";

// Lingua 0 holds the Italian texts and 1 the English ones. SFIATO's Sigla is an empty quoted
// field, so choosing it adds no suffix to the model code.
const char* const kTesti =
    "Lingua,CodDescr,Descrizione,accTecnico,Sigla\n"
    "0,TEC,Distributore integrato,true,/D\n"
    "0,ISO,Isolamento 19 mm,false,/I\n"
    "0,ISO32,Isolamento 32 mm,false,/I32\n"
    "0,ISO50,Isolamento 50 mm,false,/I50\n"
    "0,PIEDI,Piedi di appoggio,false,/P\n"
    "0,FLUX,Flussostato,false,/FL\n"
    "0,SFIATO,Valvole di sfiato,false,\"\"\n"
    "0,FILTRO,Filtro acqua,false,/F\n"
    "1,TEC,Integrated distributor,true,/D\n"
    "1,ISO,Insulation 19 mm,false,/I\n"
    "1,ISO32,Insulation 32 mm,false,/I32\n"
    "1,ISO50,Insulation 50 mm,false,/I50\n"
    "1,PIEDI,Support feet,false,/P\n"
    "1,FLUX,Flow switch,false,/FL\n"
    "1,SFIATO,Vent valves,false,\"\"\n"
    "1,FILTRO,Water strainer,false,/F\n";

QString schemaListino() {
    QFile f(QDir(testsupport::sourceDir()).filePath(QStringLiteral("data/archivi/Listino/schema.txt")));
    // A missing schema throws, which aborts the fixture's construction before any archive is
    // built.
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no price-list schema in the source tree");
    return QString::fromUtf8(f.readAll());
}

void scriviListino(const QString& folder, const QString& listino, const QString& associazioni, const QString& testi) {
    // The temporary directory and its four files are deleted when src goes out of scope, which
    // happens after buildArchive has read them.
    QTemporaryDir src;
    testsupport::writeFile(src.filePath(QStringLiteral("schema.txt")), schemaListino());
    testsupport::writeFile(src.filePath(QStringLiteral("Listino.csv")), listino);
    testsupport::writeFile(src.filePath(QStringLiteral("AssociazioneAccessori.csv")), associazioni);
    testsupport::writeFile(src.filePath(QStringLiteral("Testi.csv")), testi);
    const QString out = QDir(folder).filePath(QStringLiteral("Archivi/Listino.mdb"));
    // Deletes the copy's bundled price list first. If there is no file, the failed remove is
    // ignored.
    QFile::remove(out);
    platform::buildArchive(src.path(), out, testsupport::password());
}

// Delegates with the fixture rows as UTF-8 text.
ProgrammaAccessori::ProgrammaAccessori()
    : ProgrammaAccessori(QString::fromUtf8(kListino), QString::fromUtf8(kAssociazioni), QString::fromUtf8(kTesti)) {}

ProgrammaAccessori::ProgrammaAccessori(const QString& listino, const QString& associazioni, const QString& testi) {
    // m_run is initialised before this body runs, so folder() already names the copied program.
    scriviListino(folder(), listino, associazioni, testi);
}

QString ProgrammaAccessori::messaggio9(int lingua) {
    auto rs = ctx().dbTesti.openQuery(
        QStringLiteral("select Messaggio from MessaggiErrore where Codice = '9' and Lingua = ?"), {lingua});
    // If the texts database has no row for that language, this returns an empty string rather than
    // failing.
    return rs->eof() ? QString() : rs->value(0).toString();
}

}  // namespace accessoritest
