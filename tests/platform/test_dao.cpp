#include "ArchivioInUso.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

using dao::DaoError;
using dao::FieldType;
using testsupport::TempArchive;

namespace {

const char* kSchema = R"(
table Modelli
  Serie     TEXT   key
  Modello   TEXT   key
  Potenza   SINGLE
  Piastre   SHORT
  Codice    LONG
  Prezzo    DOUBLE
  Attivo    BOOLEAN
  Data      DATETIME
  Note      MEMO
  Disegno   BINARY
table Vuota
  Id LONG key
  Nome TEXT
)";

const char* kModelli =
    "Serie,Modello,Potenza,Piastre,Codice,Prezzo,Attivo,Data,Note\n"
    "B,P30,100.5,40,3,1234.5,true,2026-01-02,\"two\nlines\"\n"
    "A,P15,50.25,20,2,,false,,\n"
    "A,P7,20,10,1,500,1,2025-12-31,\"\"\n"
    "b,P15,60,24,4,800,0,,x\n"
    "C,O'Brien,1,2,5,6,0,,\n";

class DaoTest : public ::testing::Test {
protected:
    TempArchive archive{QString::fromUtf8(kSchema), {{QStringLiteral("Modelli"), QString::fromUtf8(kModelli)}}};
    dao::Database db = archive.open();

    static QStringList walk(dao::Recordset& rs) {
        QStringList keys;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            keys << rs.value(QStringLiteral("Serie")).toString() + QLatin1Char('/') + rs.value(QStringLiteral("Modello")).toString();
        return keys;
    }
};

TEST(DaoOpen, WrongPasswordAndMissingFileFailClearly) {
    TempArchive a(QStringLiteral("table T\n  Id LONG key\n"), {{QStringLiteral("T"), QStringLiteral("Id\n1\n")}});
    try {
        dao::Database::open(a.path(), QStringLiteral(";pwd=wrong"));
        FAIL() << "opened with a wrong password";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.code(), dao::ErrNotADatabase);
        EXPECT_TRUE(e.message().contains(QStringLiteral("password"))) << e.what();
    }
    try {
        dao::Database::open(a.path() + QStringLiteral(".none"), testsupport::connect());
        FAIL() << "opened a missing file";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.code(), dao::ErrFileNotFound);
    }
    EXPECT_NO_THROW(a.open());
}

TEST(DaoOpen, DamagedFileIsRefused) {
    TempArchive a(QStringLiteral("table T\n  Id LONG key\n"), {});
    QFile f(a.path());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(100);
    f.write(QByteArray(2000, 'x'));
    f.close();
    EXPECT_THROW(a.open(), DaoError);
}

// The archives' encryption does not read the system's configuration of the cryptographic library:
// one asking for algorithms the library does not offer here (a FIPS-only policy) once kept every
// archive from opening. Run in a new process, where the library starts under that setting.
TEST(DaoOpenDeathTest, SystemCryptographyConfigurationIsNotRead) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString configurazione = cartella.filePath(QStringLiteral("openssl.cnf"));
    QFile f(configurazione);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("openssl_conf = avvio\n[avvio]\nalg_section = algoritmi\n[algoritmi]\ndefault_properties = fips=yes\n");
    f.close();
    EXPECT_EXIT(
        {
            qputenv("OPENSSL_CONF", configurazione.toLocal8Bit());
            TempArchive a(QStringLiteral("table T\n  Id LONG key\n"), {{QStringLiteral("T"), QStringLiteral("Id\n7\n")}});
            auto rs = a.open().openTable(QStringLiteral("T"));
            rs->moveFirst();
            std::exit(rs->value(QStringLiteral("Id")).toInt() == 7 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DaoOpen, KeyIsDerivedOncePerPassword) {
    TempArchive a(QStringLiteral("table T\n  Id LONG key\n"), {});
    a.open();
    const int before = dao::keyDerivations();
    for (int i = 0; i < 5; ++i) a.open().close();
    EXPECT_EQ(dao::keyDerivations(), before);
}

// The archives' key: the published PBKDF2-HMAC-SHA256 vectors (RFC 7914), one over two blocks, and
// a password longer than the hash block, which is hashed first.
TEST(DaoOpen, KeyStretchingIsPbkdf2HmacSha256) {
    struct Caso {
        QByteArray password, salt;
        int rounds, length;
        const char* hex;
    };
    const Caso casi[] = {
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000, 64,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
        {QByteArray(100, 'x'), "selezione-archivi-v1", 20000, 32, "ae1b90f93f7013bf1d1f5587081ef0fb4be3847d4f15a4b253d8f5647dd5bbb5"},
        // No password; a key of exactly one hash block, no salt and a length ending inside a block.
        {"", "selezione-archivi-v1", 3, 20, "eaf3f5cc550bf7e02927819c5edab6d4b7220303"},
        {QByteArray(64, 'x'), "", 2, 40, "ba535c31bdc5b38965436bd250e858323c5112d033c08433f9da94b6da64bcab9dc37ac1d734e5c7"},
        // Text beyond ASCII with the archives' salt and rounds; a key one byte longer than the hash
        // block, a length one byte past a hash.
        {QStringLiteral(u"Schl\u00fcssel \u20ac").toUtf8(), "selezione-archivi-v1", 20000, 32,
         "b1789035d27864522b2dcf90688ac52d58184b893a28f0834f9be91141e5aae3"},
        {QByteArray(65, 'p'), "NaCl", 2, 33, "15a62149f909e904a4d2d790cacbfc839ce3548e72dc0a8030962523daeacd80ee"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(dao::pbkdf2Sha256(c.password, c.salt, c.rounds, c.length).toHex(), QByteArray(c.hex)) << c.password.left(10).constData();
}

TEST_F(DaoTest, TableWalksInKeyOrderWithoutRegardToCase) {
    auto rs = db.openTable(QStringLiteral("modelli"));
    rs->setIndex(QStringLiteral("Primarykey"));
    EXPECT_EQ(walk(*rs), (QStringList{"A/P15", "A/P7", "b/P15", "B/P30", "C/O'Brien"}));
    EXPECT_EQ(rs->recordCount(), 5);
    rs->moveLast();
    EXPECT_EQ(rs->value(QStringLiteral("Serie")).toString(), QStringLiteral("C"));
    rs->movePrevious();
    EXPECT_EQ(rs->value(QStringLiteral("modello")).toString(), QStringLiteral("P30"));
    auto empty = db.openTable(QStringLiteral("Vuota"));
    EXPECT_EQ(empty->recordCount(), 0);
    EXPECT_TRUE(empty->eof());
    EXPECT_TRUE(empty->bof());
    EXPECT_THROW(empty->value(0), DaoError);
}

struct SeekCase {
    const char* op;
    QVariantList keys;
    bool found;
    const char* expect;  // "Serie/Modello" of the row found
};

TEST_F(DaoTest, SeekOnOneAndTwoKeyColumns) {
    const SeekCase cases[] = {
        {"=", {"A", "P7"}, true, "A/P7"},
        {"=", {"a", "p7"}, true, "A/P7"},  // text keys without regard to case
        {"=", {"A", "P8"}, false, ""},
        {"=", {"B"}, true, "b/P15"},       // leading field only: first of the series
        {">=", {"A", "P10"}, true, "A/P15"},
        {">=", {"C", "Z"}, false, ""},
        {">", {"A"}, true, "b/P15"},
        {">", {"B", "P15"}, true, "B/P30"},
        {"<=", {"B", "P20"}, true, "b/P15"},
        {"<=", {"A", "P0"}, false, ""},
        {"<", {"B", "P30"}, true, "b/P15"},
        {"<=", {"Z"}, true, "C/O'Brien"},
    };
    auto rs = db.openTable(QStringLiteral("Modelli"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    for (const auto& c : cases) {
        rs->seek(QString::fromLatin1(c.op), c.keys);
        SCOPED_TRACE(std::string(c.op) + " " + c.keys.value(0).toString().toStdString() + " " + c.keys.value(1).toString().toStdString());
        EXPECT_EQ(rs->noMatch(), !c.found);
        if (c.found) {
            EXPECT_EQ(rs->value(QStringLiteral("Serie")).toString() + QLatin1Char('/') + rs->value(QStringLiteral("Modello")).toString(),
                      QString::fromLatin1(c.expect));
        } else {
            EXPECT_FALSE(rs->hasCurrent());
            EXPECT_THROW(rs->value(0), DaoError);
        }
    }
    // After a Seek the walk goes on in key order.
    rs->seek(QStringLiteral(">="), QVariantList{"B"});
    rs->moveNext();
    EXPECT_EQ(rs->value(QStringLiteral("Modello")).toString(), QStringLiteral("P30"));
    EXPECT_THROW(rs->seek(QStringLiteral("~"), QVariantList{"A"}), DaoError);
}

TEST_F(DaoTest, SeekNeedsTheIndex) {
    auto rs = db.openTable(QStringLiteral("Modelli"));
    EXPECT_THROW(rs->seek(QStringLiteral("="), QVariantList{"A", "P7"}), DaoError);
    EXPECT_THROW(rs->setIndex(QStringLiteral("Other")), DaoError);
}

TEST_F(DaoTest, FieldTypesNullsAndValues) {
    auto rs = db.openTable(QStringLiteral("Modelli"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    const std::pair<const char*, FieldType> types[] = {
        {"Serie", FieldType::Text}, {"Potenza", FieldType::Single}, {"Piastre", FieldType::Integer},
        {"Codice", FieldType::Long}, {"Prezzo", FieldType::Double}, {"Attivo", FieldType::Boolean},
        {"Data", FieldType::Date}, {"Note", FieldType::Memo}, {"Disegno", FieldType::Binary}};
    for (const auto& [name, t] : types) EXPECT_EQ(rs->fieldType(QString::fromLatin1(name)), t) << name;
    EXPECT_EQ(rs->fieldCount(), 10);
    EXPECT_EQ(rs->fieldName(0), QStringLiteral("Serie"));
    EXPECT_THROW(rs->value(QStringLiteral("Nessuno")), DaoError);

    rs->seek(QStringLiteral("="), QVariantList{"A", "P15"});
    EXPECT_TRUE(rs->value(QStringLiteral("Prezzo")).isNull());
    EXPECT_TRUE(rs->value(QStringLiteral("Data")).isNull());
    EXPECT_TRUE(rs->value(QStringLiteral("Note")).isNull());
    EXPECT_EQ(rs->value(QStringLiteral("Potenza")).metaType().id(), QMetaType::Float);
    EXPECT_FLOAT_EQ(rs->value(QStringLiteral("Potenza")).toFloat(), 50.25f);

    rs->seek(QStringLiteral("="), QVariantList{"B", "P30"});
    EXPECT_EQ(rs->value(QStringLiteral("Note")).toString(), QStringLiteral("two\r\nlines"));
    EXPECT_EQ(rs->value(QStringLiteral("Data")).toDateTime().date(), QDate(2026, 1, 2));
    EXPECT_EQ(rs->value(QStringLiteral("Attivo")).toBool(), true);
    rs->seek(QStringLiteral("="), QVariantList{"A", "P7"});
    EXPECT_EQ(rs->value(QStringLiteral("Note")).toString(), QString());
    EXPECT_FALSE(rs->value(QStringLiteral("Note")).isNull());

    // Null written and read back; a blob round trip.
    rs->edit();
    rs->setValue(QStringLiteral("Codice"), QVariant());
    rs->setValue(QStringLiteral("Disegno"), QByteArray("\x00\x01\x02", 3));
    rs->update();
    auto again = db.openTable(QStringLiteral("Modelli"));
    again->setIndex(QStringLiteral("PrimaryKey"));
    again->seek(QStringLiteral("="), QVariantList{"A", "P7"});
    EXPECT_TRUE(again->value(QStringLiteral("Codice")).isNull());
    EXPECT_EQ(again->value(QStringLiteral("Disegno")).toByteArray(), QByteArray("\x00\x01\x02", 3));
}

TEST_F(DaoTest, WritingConvertsToTheColumnType) {
    auto rs = db.openTable(QStringLiteral("Modelli"));
    rs->addNew();
    rs->setValue(QStringLiteral("Serie"), QStringLiteral("D"));
    rs->setValue(QStringLiteral("Modello"), QStringLiteral("X"));
    rs->setValue(QStringLiteral("Piastre"), 2.5);  // half to even
    rs->setValue(QStringLiteral("Codice"), QStringLiteral("3.5"));
    rs->setValue(QStringLiteral("Data"), QStringLiteral("13-12-2026"));
    EXPECT_THROW(rs->setValue(QStringLiteral("Piastre"), 40000), DaoError);
    EXPECT_THROW(rs->setValue(QStringLiteral("Prezzo"), QStringLiteral("abc")), DaoError);
    rs->update();
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), QVariantList{"D", "X"});
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->value(QStringLiteral("Piastre")).toInt(), 2);
    EXPECT_EQ(rs->value(QStringLiteral("Codice")).toInt(), 4);
    EXPECT_EQ(rs->value(QStringLiteral("Data")).toDateTime().date(), QDate(2026, 12, 13));
    EXPECT_THROW(rs->setValue(QStringLiteral("Piastre"), 1), DaoError);  // not editing
    EXPECT_THROW(rs->update(), DaoError);
}

TEST_F(DaoTest, AddEditDeleteAndDuplicateKey) {
    auto rs = db.openTable(QStringLiteral("Modelli"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), QVariantList{"A", "P7"});
    rs->addNew();
    rs->setValue(QStringLiteral("Serie"), QStringLiteral("A"));
    rs->setValue(QStringLiteral("Modello"), QStringLiteral("P1"));
    rs->update();
    // The record current before AddNew stays current.
    EXPECT_EQ(rs->value(QStringLiteral("Modello")).toString(), QStringLiteral("P7"));
    EXPECT_EQ(rs->recordCount(), 6);

    rs->addNew();
    rs->setValue(QStringLiteral("Serie"), QStringLiteral("a"));
    rs->setValue(QStringLiteral("Modello"), QStringLiteral("p1"));
    try {
        rs->update();
        FAIL() << "duplicate key accepted";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.code(), dao::ErrDuplicateKey);
    }
    rs->cancelUpdate();

    rs->seek(QStringLiteral("="), QVariantList{"B", "P30"});
    rs->edit();
    rs->setValue(QStringLiteral("Prezzo"), 99.5);
    rs->update();
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("Prezzo")).toDouble(), 99.5);

    rs->seek(QStringLiteral("="), QVariantList{"b", "P15"});
    rs->remove();
    EXPECT_THROW(rs->value(0), DaoError);
    rs->moveNext();  // the row after the deleted one
    EXPECT_EQ(rs->value(QStringLiteral("Modello")).toString(), QStringLiteral("P30"));
    EXPECT_EQ(db.openQuery(QStringLiteral("select * from Modelli"))->recordCount(), 5);
}

TEST_F(DaoTest, QueryValuesAreBoundNotSpliced) {
    // A value with an apostrophe matches the row that holds it...
    auto q = db.openQuery(QStringLiteral("select * from Modelli where Modello = ?"), {QStringLiteral("O'Brien")});
    ASSERT_FALSE(q->eof());
    EXPECT_EQ(q->value(QStringLiteral("Codice")).toInt(), 5);
    // ...and a value that reads as SQL stays a value.
    auto none = db.openQuery(QStringLiteral("select * from Modelli where Serie = ?"), {QStringLiteral("x' or '1'='1")});
    EXPECT_TRUE(none->eof());
    EXPECT_TRUE(none->bof());
    EXPECT_EQ(db.execute(QStringLiteral("delete from Modelli where Serie = ?"), {QStringLiteral("'; drop table Vuota; --")}), 0);
    EXPECT_TRUE(db.hasTable(QStringLiteral("vuota")));
    // Text comparisons are without regard to case, as the archives always compared them.
    EXPECT_EQ(db.openQuery(QStringLiteral("select * from Modelli where Serie = ? order by Modello"), {QStringLiteral("b")})->recordCount(), 2);
}

TEST_F(DaoTest, QueryOnOneTableIsUpdatable) {
    auto q = db.openQuery(QStringLiteral("select * from Modelli where (Serie = ?) order by Modello"), {QStringLiteral("A")});
    EXPECT_EQ(q->fieldName(0), QStringLiteral("Serie"));
    EXPECT_EQ(q->fieldType(QStringLiteral("Codice")), FieldType::Long);
    q->edit();
    q->setValue(QStringLiteral("Codice"), 42);
    q->update();
    auto t = db.openTable(QStringLiteral("Modelli"));
    t->setIndex(QStringLiteral("PrimaryKey"));
    t->seek(QStringLiteral("="), QVariantList{"A", "P15"});
    EXPECT_EQ(t->value(QStringLiteral("Codice")).toInt(), 42);
    auto join = db.openQuery(QStringLiteral("select count(*) as n from Modelli"));
    EXPECT_EQ(join->value(QStringLiteral("n")).toInt(), 5);
    EXPECT_THROW(join->edit(), DaoError);
}

TEST_F(DaoTest, KeptTableSeesWritesOfOtherConnections) {
    auto kept = db.openTable(QStringLiteral("Modelli"));
    kept->setIndex(QStringLiteral("PrimaryKey"));
    kept->seek(QStringLiteral("="), QVariantList{"A", "P7"});
    {
        dao::Database other = archive.open();
        other.execute(QStringLiteral("update Modelli set Codice = 77 where Modello = ?"), {QStringLiteral("P7")});
        other.close();
    }
    EXPECT_EQ(kept->value(QStringLiteral("Codice")).toInt(), 77);
}

TEST_F(DaoTest, TableAlreadyReadIsTakenOverUntilTheProgramWritesTheFile) {
    auto letto = db.openTable(QStringLiteral("Modelli"));
    letto->setIndex(QStringLiteral("PrimaryKey"));
    dao::Database altro = archive.open();
    auto copia = altro.openTable(QStringLiteral("modelli"), *letto);
    copia->setIndex(QStringLiteral("PrimaryKey"));
    EXPECT_EQ(walk(*copia), (QStringList{"A/P15", "A/P7", "b/P15", "B/P30", "C/O'Brien"}));
    // A cursor and a connection of its own: what it writes reaches the file and the first one.
    copia->seek(QStringLiteral("="), QVariantList{"A", "P7"});
    copia->edit();
    copia->setValue(QStringLiteral("Codice"), 55);
    copia->update();
    letto->seek(QStringLiteral("="), QVariantList{"A", "P7"});
    EXPECT_EQ(letto->value(QStringLiteral("Codice")).toInt(), 55);
    // Rows read before a write of this program are not taken over: the table is read again.
    altro.execute(QStringLiteral("update Modelli set Codice = 78 where Modello = ?"), {QStringLiteral("P30")});
    auto dopo = db.openTable(QStringLiteral("Modelli"), *letto);
    dopo->setIndex(QStringLiteral("PrimaryKey"));
    dopo->seek(QStringLiteral("="), QVariantList{"B", "P30"});
    EXPECT_EQ(dopo->value(QStringLiteral("Codice")).toInt(), 78);
}

// A run's read transaction: reads inside it go on as before, a write of its own connection ends
// it (and is seen), nested guards and a write transaction inside it work, and once it is over
// (or ended by a write) another connection can write the file at once.
TEST_F(DaoTest, ReadTransactionGivesWayToWrites) {
    auto rs = db.openTable(QStringLiteral("Modelli"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    dao::Database other = archive.open();
    auto codice = [&](const char* modello) {
        rs->seek(QStringLiteral("="), QVariantList{"A", modello});
        return rs->noMatch() ? -1 : rs->value(QStringLiteral("Codice")).toInt();
    };
    {
        dao::ReadTransaction lettura(db);
        {
            dao::ReadTransaction interna(db);
            EXPECT_EQ(codice("P7"), 1);
        }
        EXPECT_EQ(codice("P15"), 2);
        EXPECT_EQ(walk(*rs).size(), 5);
        db.execute(QStringLiteral("update Modelli set Codice = 70 where Modello = ?"), {QStringLiteral("P7")});
        EXPECT_EQ(codice("P7"), 70);
        other.execute(QStringLiteral("update Modelli set Codice = 71 where Modello = ?"), {QStringLiteral("P7")});
        EXPECT_EQ(codice("P7"), 71);
    }
    {
        dao::ReadTransaction lettura(db);
        EXPECT_EQ(codice("P15"), 2);
        db.beginTrans();
        db.execute(QStringLiteral("update Modelli set Codice = 20 where Modello = ?"), {QStringLiteral("P15")});
        db.commitTrans();
        EXPECT_EQ(codice("P15"), 20);
        EXPECT_EQ(codice("P7"), 71);
    }
    other.execute(QStringLiteral("update Modelli set Codice = 72 where Modello = ?"), {QStringLiteral("P7")});
    EXPECT_EQ(codice("P7"), 72);
    // A guard whose database handle is closed before it ends.
    dao::Database copia = archive.open();
    {
        dao::ReadTransaction lettura(copia);
        EXPECT_EQ(copia.openQuery(QStringLiteral("select count(*) from Modelli"))->value(0).toInt(), 5);
        copia.close();
    }
    other.execute(QStringLiteral("update Modelli set Codice = 73 where Modello = ?"), {QStringLiteral("P7")});
}

// A record saved again as it stands is not written (no transaction, no disk sync); a value that
// differs, even only in the case of a letter, is.
TEST_F(DaoTest, SavingARecordAsItStandsWritesNothing) {
    auto rs = db.openTable(QStringLiteral("Modelli"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), QVariantList{"A", "P7"});
    dao::Database other = archive.open();
    auto versione = [&] { return other.openQuery(QStringLiteral("PRAGMA data_version"))->value(0).toLongLong(); };
    const qint64 prima = versione();
    rs->edit();
    rs->setValue(QStringLiteral("Potenza"), 20.0);
    rs->setValue(QStringLiteral("Codice"), QStringLiteral("1"));
    rs->setValue(QStringLiteral("Attivo"), true);
    rs->setValue(QStringLiteral("Data"), QDate(2025, 12, 31));
    rs->setValue(QStringLiteral("Disegno"), QVariant());
    rs->update();
    EXPECT_EQ(versione(), prima);
    struct Caso {
        const char* campo;
        QVariant valore;
    };
    for (const Caso& c : {Caso{"Potenza", 20.5}, Caso{"Serie", QStringLiteral("a")}, Caso{"Disegno", QByteArray("x")}}) {
        const qint64 v = versione();
        rs->edit();
        rs->setValue(QStringLiteral("Codice"), 1);
        rs->setValue(QString::fromLatin1(c.campo), c.valore);
        rs->update();
        EXPECT_NE(versione(), v) << c.campo;
        auto letto = other.openQuery(QStringLiteral("select * from Modelli where Modello = 'P7'"));
        EXPECT_EQ(letto->value(QString::fromLatin1(c.campo)), c.valore) << c.campo;
        EXPECT_EQ(letto->value(QStringLiteral("Codice")).toInt(), 1);
    }
}

TEST_F(DaoTest, TransactionRollsBack) {
    db.beginTrans();
    db.execute(QStringLiteral("delete from Modelli"));
    db.rollback();
    EXPECT_EQ(db.openTable(QStringLiteral("Modelli"))->recordCount(), 5);
}

TEST_F(DaoTest, ClosingTwiceRaises) {
    auto rs = db.openTable(QStringLiteral("Modelli"));
    rs->close();
    EXPECT_THROW(rs->close(), DaoError);
    EXPECT_THROW(rs->moveFirst(), DaoError);
    dao::Database copy = db;
    db.close();
    EXPECT_FALSE(copy.isOpen());
    EXPECT_THROW(db.close(), DaoError);
    EXPECT_THROW(db.openTable(QStringLiteral("Modelli")), DaoError);
    dao::Database never;
    EXPECT_THROW(never.close(), DaoError);
}

// An archive released by every handle waits idle for the next open of the same file: what that
// open finds is the file as it is then, never what the idle connection left behind.
TEST(DaoOpen, AnIdleConnectionServesTheNextOpenOnlyAsANewOneWould) {
    TempArchive a(QStringLiteral("table T\n  Id LONG key\n  Nome TEXT\n"), {{QStringLiteral("T"), QStringLiteral("Id,Nome\n1,uno\n")}});
    const auto invecchia = [](const QString& file) {  // unwritten for an hour
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    };
    const auto nomi = [&] {
        QStringList out;
        for (auto rs = a.open().openQuery(QStringLiteral("select Nome from T order by Id")); !rs->eof(); rs->moveNext())
            out << rs->value(0).toString();
        return out;
    };
    invecchia(a.path());
    {
        // A transaction left unfinished is undone, not handed on.
        dao::Database db = a.open();
        db.beginTrans();
        db.execute(QStringLiteral("insert into T (Id, Nome) values (2, 'due')"));
    }
    EXPECT_EQ(nomi(), QStringList{QStringLiteral("uno")});
    {
        dao::Database db = a.open();
        EXPECT_NO_THROW(db.beginTrans());
        db.rollback();
    }
    // The file replaced by another archive: the other archive's rows.
    TempArchive b(QStringLiteral("table T\n  Id LONG key\n  Nome TEXT\n"), {{QStringLiteral("T"), QStringLiteral("Id,Nome\n7,sette\n")}});
    ASSERT_TRUE(QFile::remove(a.path()));
    ASSERT_TRUE(QFile::copy(b.path(), a.path()));
    invecchia(a.path());
    EXPECT_EQ(nomi(), QStringList{QStringLiteral("sette")});
    // Damaged in place: refused as when it was never opened.
    {
        QFile f(a.path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(100);
        f.write(QByteArray(2000, 'x'));
    }
    EXPECT_THROW(nomi(), DaoError);
}

TEST_F(DaoTest, QueryReadForwardGivesEveryRowOnce) {
    db.execute(QStringLiteral("insert into Vuota (Id, Nome) values (1, 'uno'), (2, NULL), (3, 'trè')"));
    db.execute(QStringLiteral("update Vuota set Id = 4.5 where Id = 3"));  // stored as a real number
    auto r = db.readQuery(QStringLiteral("select Id, Nome from Vuota where Id >= ? order by Id"), {2});
    QStringList righe;
    while (r->next())
        righe << QStringLiteral("%1:%2:%3").arg(r->integer(0)).arg(QString::fromUtf8(r->utf8(1))).arg(r->isNull(1));
    EXPECT_EQ(righe, (QStringList{QStringLiteral("2::1"), QStringLiteral("4:trè:0")}));  // 4.5 to even
    EXPECT_FALSE(r->next());
    EXPECT_THROW(db.readQuery(QStringLiteral("select Nessuna from Vuota")), DaoError);
}

TEST_F(DaoTest, UnknownTableIsReported) {
    try {
        db.openTable(QStringLiteral("Nessuna"));
        FAIL();
    } catch (const DaoError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nessuna")));
    }
}

}  // namespace

namespace {

// A table longer than what a Seek or a walk reads at once, with two groups whose names differ
// only by the case of a letter outside ASCII (one group for the key order, the rows then by N and
// by when they were stored): every way through it gives the whole table's key order.
class DaoTabellaLunga : public ::testing::Test {
protected:
    struct Riga {
        QString gruppo;
        int n;
        int inserita;
    };
    std::vector<Riga> attese;  // in key order
    std::unique_ptr<TempArchive> archive;
    dao::Database db;

    void SetUp() override {
        QString csv = QStringLiteral("Gruppo,N,Valore\n");
        auto aggiungi = [&](const QString& g, int n) {
            attese.push_back({g, n, int(attese.size())});
            csv += QStringLiteral("%1,%2,%3\n").arg(g).arg(n).arg(attese.size());
        };
        for (const char* g : {"a", "B", "c", "D", "e"})
            for (int n = 0; n < 150; ++n) aggiungi(QString::fromLatin1(g), n);
        for (int n = 0; n < 5; ++n) aggiungi(QStringLiteral("é"), n);
        for (int n = 0; n < 5; ++n) aggiungi(QStringLiteral("É"), n);
        std::stable_sort(attese.begin(), attese.end(), [](const Riga& x, const Riga& y) {
            const int c = x.gruppo.compare(y.gruppo, Qt::CaseInsensitive);
            return c ? c < 0 : x.n < y.n;
        });
        archive = std::make_unique<TempArchive>(
            QStringLiteral("table Lunga\n  Gruppo TEXT key\n  N LONG key\n  Valore DOUBLE\n"),
            QMap<QString, QString>{{QStringLiteral("Lunga"), csv}});
        db = archive->open();
    }

    static QString chiave(const dao::Recordset& rs) {
        return rs.value(QStringLiteral("Gruppo")).toString() + QLatin1Char('/') + rs.value(QStringLiteral("N")).toString();
    }
    QString attesa(size_t i) const { return attese[i].gruppo + QLatin1Char('/') + QString::number(attese[i].n); }
    // Position of the first expected row not before (g, n).
    size_t primaDa(const QString& g, int n) const {
        size_t i = 0;
        while (i < attese.size() && (attese[i].gruppo.compare(g, Qt::CaseInsensitive) < 0 ||
                                     (attese[i].gruppo.compare(g, Qt::CaseInsensitive) == 0 && attese[i].n < n)))
            ++i;
        return i;
    }
    // The walk from the current row on matches the expected rows from `da`, to the end.
    void camminaDa(dao::Recordset& rs, size_t da) const {
        for (size_t i = da; i < attese.size(); ++i, rs.moveNext()) {
            ASSERT_FALSE(rs.eof()) << i;
            ASSERT_EQ(chiave(rs), attesa(i)) << i;
        }
        EXPECT_TRUE(rs.eof());
        EXPECT_FALSE(rs.hasCurrent());
    }
};

TEST_F(DaoTabellaLunga, WalksAndSeeksFollowTheKeyOrder) {
    auto rs = db.openTable(QStringLiteral("Lunga"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    EXPECT_EQ(rs->recordCount(), int(attese.size()));
    EXPECT_FALSE(rs->bof());
    camminaDa(*rs, 0);
    rs->moveFirst();
    camminaDa(*rs, 0);

    const struct {
        const char* op;
        const char* gruppo;
        int n;
        size_t atteso;  // position in key order; attese.size() for no match
    } casi[] = {
        {">=", "C", 140, primaDa(QStringLiteral("c"), 140)},
        {"=", "d", 0, primaDa(QStringLiteral("D"), 0)},
        {">", "b", 149, primaDa(QStringLiteral("c"), 0)},
        {"<=", "B", 10, primaDa(QStringLiteral("B"), 10)},
        {"<", "c", 0, primaDa(QStringLiteral("B"), 149)},
        {">=", "e", 147, primaDa(QStringLiteral("e"), 147)},  // walks into the groups outside ASCII
        {"=", "É", 2, primaDa(QStringLiteral("é"), 2)},         // their first row by storing order
        {"=", "z", 0, attese.size()},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.op) + " " + c.gruppo + " " + std::to_string(c.n));
        auto t = db.openTable(QStringLiteral("Lunga"));
        t->setIndex(QStringLiteral("PrimaryKey"));
        t->seek(QString::fromLatin1(c.op), QVariantList{QString::fromUtf8(c.gruppo), c.n});
        EXPECT_EQ(t->noMatch(), c.atteso == attese.size());
        camminaDa(*t, c.atteso);
    }
    // After no match: at the end, not at the start; moving back reaches the last row.
    rs->seek(QStringLiteral("="), QVariantList{QStringLiteral("Z")});
    EXPECT_TRUE(rs->eof());
    EXPECT_FALSE(rs->bof());
    rs->movePrevious();
    EXPECT_EQ(chiave(*rs), attesa(attese.size() - 1));
    // A walk that turns back mid-way, and a seek on the leading field only.
    rs->seek(QStringLiteral(">="), QVariantList{QStringLiteral("b")});
    for (int i = 0; i < 20; ++i) rs->moveNext();
    rs->movePrevious();
    EXPECT_EQ(chiave(*rs), attesa(primaDa(QStringLiteral("B"), 19)));
    rs->moveLast();
    EXPECT_EQ(chiave(*rs), attesa(attese.size() - 1));
}

// A recordset kept for the run and sought a row at a time (a window's texts) goes on reading
// through the key however often it is sought, holding only the row found: a row another program
// stored since (here the same file under another name, whose writes this process does not follow)
// is found as stored, where rows read once for the whole table would be shown until a requery().
TEST_F(DaoTabellaLunga, SeekOnlyRecordsetReadsThroughTheKeyHoweverOftenSought) {
    auto rs = db.openTable(QStringLiteral("Lunga"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seekOnly();
    for (size_t i = 0; i < attese.size(); i += 3) {
        if (attese[i].gruppo.at(0).unicode() > 127) continue;  // two groups one key: tried above
        rs->seek(QStringLiteral("="), QVariantList{attese[i].gruppo, attese[i].n});
        ASSERT_EQ(chiave(*rs), attesa(i));
    }
    const QString altroNome = archive->path() + QStringLiteral(".altro");
    ASSERT_TRUE(QFile::link(archive->path(), altroNome));
    dao::Database altro = dao::Database::open(altroNome, testsupport::connect());
    altro.execute(QStringLiteral("update Lunga set Valore = -1 where Gruppo = 'c' and N = 7"));
    rs->seek(QStringLiteral("="), QVariantList{QStringLiteral("c"), 7});
    EXPECT_EQ(rs->value(QStringLiteral("Valore")).toDouble(), -1.0);
    rs->moveNext();
    EXPECT_EQ(chiave(*rs), QStringLiteral("c/8"));
}

TEST_F(DaoTabellaLunga, SoughtRowFollowsWritesAndIsWritable) {
    auto rs = db.openTable(QStringLiteral("Lunga"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), QVariantList{QStringLiteral("c"), 7});
    dao::Database altro = archive->open();
    altro.execute(QStringLiteral("update Lunga set Valore = -1 where Gruppo = 'c' and N = 7"));
    EXPECT_EQ(rs->value(QStringLiteral("Valore")).toDouble(), -1.0);
    rs->edit();
    rs->setValue(QStringLiteral("Valore"), 5.5);
    rs->update();
    rs->moveNext();
    EXPECT_EQ(chiave(*rs), QStringLiteral("c/8"));
    auto t = altro.openTable(QStringLiteral("Lunga"));
    t->setIndex(QStringLiteral("PrimaryKey"));
    t->seek(QStringLiteral("="), QVariantList{QStringLiteral("C"), 7});
    EXPECT_EQ(t->value(QStringLiteral("Valore")).toDouble(), 5.5);
}

}  // namespace

namespace {

// A file in use, as another program writing it leaves it (an exclusive transaction on a connection
// of its own) or as a folder whose filesystem takes no file locks does: the open waits for it, and
// then it, and any later read or write that meets the file in use, says so naming the file, never
// that the password is wrong or the file is damaged.

const char* kSchemaInUso = "table T\n  Id LONG key\n  Nome TEXT\n";

QByteArray contenuto(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DaoInUso, TheOpenWaitsTheProgramsFiveSecondsForAFileInUse) {
    ASSERT_EQ(dao::busyWait(), dao::kBusyWaitMs);
    TempArchive a(QString::fromLatin1(kSchemaInUso), {{QStringLiteral("T"), QStringLiteral("Id,Nome\n1,uno\n")}});
    testsupport::ArchivioTenuto tenuto(a.path());
    QElapsedTimer tempo;
    tempo.start();
    try {
        a.open();
        FAIL() << "opened a file held by another connection";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.code(), dao::ErrLocked) << e.what();
        EXPECT_EQ(e.file(), a.path());
    }
    EXPECT_GE(tempo.elapsed(), dao::kBusyWaitMs - 100);
    // Let go a second into the wait: the open goes on and reads the file.
    std::thread lascia([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        tenuto.rilascia();
    });
    tempo.restart();
    EXPECT_NO_THROW(EXPECT_EQ(a.open().openQuery(QStringLiteral("select Nome from T"))->value(0).toString(), QStringLiteral("uno")));
    lascia.join();
    EXPECT_LT(tempo.elapsed(), dao::kBusyWaitMs - 1000);
}

// What a handle opened before the file was taken does with it: each fails in use, naming the file.
struct UsoDiUnFileTenuto {
    const char* nome;
    void (*usa)(const dao::Database& db, dao::Recordset& giaAperto);
};

class DaoInUsoDopoLApertura : public ::testing::TestWithParam<UsoDiUnFileTenuto> {};

TEST_P(DaoInUsoDopoLApertura, ReadsAndWritesSayTheFileIsInUseAndWriteNothing) {
    const testsupport::AttesaBreve attesa(200);
    TempArchive a(QString::fromLatin1(kSchemaInUso), {{QStringLiteral("T"), QStringLiteral("Id,Nome\n1,uno\n2,due\n")}});
    dao::Database db = a.open();
    auto giaAperto = db.openTable(QStringLiteral("T"));
    giaAperto->setIndex(QStringLiteral("PrimaryKey"));
    const QByteArray prima = contenuto(a.path());
    {
        testsupport::ArchivioTenuto tenuto(a.path());
        try {
            GetParam().usa(db, *giaAperto);
            FAIL() << "the file in use was used";
        } catch (const DaoError& e) {
            EXPECT_EQ(e.code(), dao::ErrLocked) << e.what();
            EXPECT_EQ(e.file(), a.path());
        }
    }
    EXPECT_EQ(contenuto(a.path()), prima);
    // Free again: the same handle reads and writes it.
    EXPECT_TRUE(db.hasTable(QStringLiteral("T")));
    EXPECT_EQ(db.execute(QStringLiteral("insert into T (Id, Nome) values (3, 'tre')")), 1);
    giaAperto->requery();
    EXPECT_EQ(giaAperto->recordCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DaoInUsoDopoLApertura,
    ::testing::Values(
        // Not "no such table": the schema could not be read.
        UsoDiUnFileTenuto{"HasTable", [](const dao::Database& db, dao::Recordset&) { db.hasTable(QStringLiteral("T")); }},
        UsoDiUnFileTenuto{"TableNames", [](const dao::Database& db, dao::Recordset&) { db.tableNames(); }},
        UsoDiUnFileTenuto{"OpenTable", [](const dao::Database& db, dao::Recordset&) { db.openTable(QStringLiteral("T"))->eof(); }},
        UsoDiUnFileTenuto{"Walk", [](const dao::Database&, dao::Recordset& rs) { rs.moveFirst(); rs.eof(); }},
        UsoDiUnFileTenuto{"Seek", [](const dao::Database&, dao::Recordset& rs) { rs.seek(QStringLiteral("="), 2); }},
        UsoDiUnFileTenuto{"Query", [](const dao::Database& db, dao::Recordset&) { db.openQuery(QStringLiteral("select * from T")); }},
        UsoDiUnFileTenuto{"ReadForward", [](const dao::Database& db, dao::Recordset&) { db.readQuery(QStringLiteral("select Id from T"))->next(); }},
        UsoDiUnFileTenuto{"Insert", [](const dao::Database& db, dao::Recordset&) { db.execute(QStringLiteral("insert into T (Id) values (9)")); }},
        UsoDiUnFileTenuto{"Transaction", [](const dao::Database& db, dao::Recordset&) { db.beginTrans(); }},
        UsoDiUnFileTenuto{"AddNew", [](const dao::Database&, dao::Recordset& rs) {
                              rs.addNew();
                              rs.setValue(QStringLiteral("Id"), 9);
                              rs.update();
                          }}),
    [](const auto& info) { return std::string(info.param.nome); });

// The open of a file that does not open, by why: in use (held, or in a folder that takes no
// locks) is told apart from a wrong password and a damaged file.
struct AperturaFallita {
    const char* nome;
    int atteso;
};

class DaoAperturaFallita : public ::testing::TestWithParam<AperturaFallita> {};

TEST_P(DaoAperturaFallita, SaysWhyTheFileDidNotOpen) {
    const testsupport::AttesaBreve attesa(200);
    TempArchive a(QString::fromLatin1(kSchemaInUso), {{QStringLiteral("T"), QStringLiteral("Id,Nome\n1,uno\n")}});
    const std::string caso = GetParam().nome;
    QString connessione = testsupport::connect();
    std::optional<testsupport::ArchivioTenuto> tenuto;
    std::optional<testsupport::CartellaSenzaBlocchi> senzaBlocchi;
    if (caso == "Held") tenuto.emplace(a.path());
    if (caso == "FolderWithoutLocks") senzaBlocchi.emplace(QFileInfo(a.path()).path());
    if (caso == "WrongPassword") connessione = QStringLiteral(";pwd=sbagliata");
    if (caso == "Damaged") {
        QFile f(a.path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(100);
        f.write(QByteArray(2000, 'x'));
    }
    const int rifiutati = testsupport::CartellaSenzaBlocchi::rifiutati();
    try {
        dao::Database::open(a.path(), connessione);
        FAIL() << "opened";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.code(), GetParam().atteso) << e.what();
        EXPECT_EQ(e.file(), a.path());
        EXPECT_EQ(e.message().contains(QStringLiteral("in use")), GetParam().atteso == dao::ErrLocked) << e.what();
    }
    // The folder's refusals are what SQLite met (ENOLCK), not a stand-in for them.
    if (senzaBlocchi) {
        EXPECT_GT(testsupport::CartellaSenzaBlocchi::rifiutati(), rifiutati);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, DaoAperturaFallita,
                         ::testing::Values(AperturaFallita{"Held", dao::ErrLocked}, AperturaFallita{"FolderWithoutLocks", dao::ErrLocked},
                                           AperturaFallita{"WrongPassword", dao::ErrNotADatabase},
                                           AperturaFallita{"Damaged", dao::ErrNotADatabase}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A page that does not read once the file opened with its password is damage, named with the
// file, whichever read meets it: never "wrong password" (the password opened it) nor a failed
// statement without a file. The reads that do not reach it go on.
struct UsoDiUnaPaginaDanneggiata {
    const char* nome;
    const char* albero;  // the table or index whose page is damaged
    void (*usa)(const dao::Database& db);
};

class DaoPaginaDanneggiata : public ::testing::TestWithParam<UsoDiUnaPaginaDanneggiata> {};

TEST_P(DaoPaginaDanneggiata, ReadsThatMeetItSayTheFileIsDamaged) {
    TempArchive a(QString::fromLatin1(kSchemaInUso), {{QStringLiteral("T"), QStringLiteral("Id,Nome\n1,uno\n2,due\n")}});
    testsupport::danneggiaPagina(a.path(), QString::fromLatin1(GetParam().albero));
    dao::Database db = a.open();
    EXPECT_TRUE(db.hasTable(QStringLiteral("T")));  // the schema's page is sound
    try {
        GetParam().usa(db);
        FAIL() << "a damaged page was read";
    } catch (const DaoError& e) {
        EXPECT_EQ(e.code(), dao::ErrDamaged) << e.what();
        EXPECT_EQ(e.file(), a.path());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DaoPaginaDanneggiata,
    ::testing::Values(
        UsoDiUnaPaginaDanneggiata{"Query", "T", [](const dao::Database& db) { db.openQuery(QStringLiteral("select * from T")); }},
        UsoDiUnaPaginaDanneggiata{"ReadForward", "T", [](const dao::Database& db) { db.readQuery(QStringLiteral("select Nome from T"))->next(); }},
        UsoDiUnaPaginaDanneggiata{"Walk", "T", [](const dao::Database& db) {
                                      auto rs = db.openTable(QStringLiteral("T"));
                                      rs->moveFirst();
                                      rs->eof();
                                  }},
        UsoDiUnaPaginaDanneggiata{"KeyedQuery", "sqlite_autoindex_T_1",
                                  [](const dao::Database& db) { db.openQuery(QStringLiteral("select Nome from T where Id = ?"), {2}); }},
        UsoDiUnaPaginaDanneggiata{"Write", "T", [](const dao::Database& db) { db.execute(QStringLiteral("update T set Nome = 'x'")); }}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
