/*
 * Checks platform::buildArchive, which reads a source folder of schema text files and CSV files
 * and writes an archive opened with a password. A parameterised suite writes one broken schema or
 * CSV per case and expects a platform::SourceError naming the file and line, with neither the
 * output nor its ".part" file left behind. Other tests cover a CSV with no matching table, a
 * table's columns and rows spread over several files, names with parentheses and blanks, and
 * opening every bundled archive, one per source folder found under data/archivi among them.
 */
#include "TestSupport.h"

#include "platform/ArchiveBuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// One failing source: the case name used in messages, the schema text, the content of T.csv or
// null to write no CSV, and the file and line the error must report.
struct BadSource {
    const char* what;
    const char* schema;
    const char* csv;     // T.csv
    const char* file;    // file the error must name
    int line;
};

class ArchiveBuilderBad : public ::testing::TestWithParam<BadSource> {};

TEST_P(ArchiveBuilderBad, NamesFileAndLine) {
    const BadSource& c = GetParam();
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src"));
    testsupport::writeFile(src + QStringLiteral("/schema.txt"), QString::fromUtf8(c.schema));
    if (c.csv) testsupport::writeFile(src + QStringLiteral("/T.csv"), QString::fromUtf8(c.csv));
    const QString out = dir.filePath(QStringLiteral("out.mdb"));
    try {
        platform::buildArchive(src, out, QStringLiteral("pw"));
        // Reached only when the build returns, so a broken source that is accepted fails the case.
        FAIL() << c.what << ": accepted";
    } catch (const platform::SourceError& e) {
        // Only the end of the path is compared, so the error may give the file with its folder.
        EXPECT_TRUE(e.file().endsWith(QString::fromUtf8(c.file))) << c.what << ": " << e.what();
        EXPECT_EQ(e.line(), c.line) << c.what << ": " << e.what();
    }
    // Runs after the catch too: a refused build must leave neither the archive nor the .part file.
    EXPECT_FALSE(QFileInfo::exists(out)) << "a half-made archive was left";
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral(".part")));
}

const char* kGood = "table T\n  Id LONG key\n  Nome TEXT\n  Valore DOUBLE\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveBuilderBad,
    ::testing::Values(
        BadSource{"too few cells", kGood, "Id,Nome,Valore\n1,a,1.5\n2,b\n", "T.csv", 3},
        BadSource{"too many cells", kGood, "Id,Nome,Valore\n1,a,1.5,9\n", "T.csv", 2},
        BadSource{"not a number", kGood, "Id,Nome,Valore\n1,a,1.5\n\n2,b,x1\n", "T.csv", 4},
        BadSource{"line after a multi-line cell", kGood, "Id,Nome,Valore\n1,\"a\nb\",1\n2,c,zz\n", "T.csv", 4},
        BadSource{"duplicate key", kGood, "Id,Nome,Valore\n1,a,1\n1,b,2\n", "T.csv", 3},
        BadSource{"unknown column", kGood, "Id,Nome,Altro\n", "T.csv", 1},
        BadSource{"unclosed quote", kGood, "Id,Nome,Valore\n1,\"a,1\n", "T.csv", 2},
        BadSource{"integer overflow", "table T\n  Id SHORT key\n", "Id\n70000\n", "T.csv", 2},
        BadSource{"unknown type", "table T\n  Id LONG key\n  X FLOAT\n", nullptr, "schema.txt", 3},
        BadSource{"column before table", "  Id LONG\n", nullptr, "schema.txt", 1},
        BadSource{"unclosed quoted column", "table T\n  Id LONG key\n  \"Portata aria DOUBLE\n", nullptr, "schema.txt", 3}));

TEST(ArchiveBuilder, CsvWithoutTableIsRefused) {
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath(QStringLiteral("src/schema.txt")), QString::fromUtf8(kGood));
    testsupport::writeFile(dir.filePath(QStringLiteral("src/Other.csv")), QStringLiteral("A\n1\n"));
    EXPECT_THROW(platform::buildArchive(dir.filePath(QStringLiteral("src")), dir.filePath(QStringLiteral("o.mdb")), QStringLiteral("pw")),
                 platform::SourceError);
}

// Table T gets A from schema.txt and B from schema.extra.txt; T.more.csv lists its columns in
// another order and has no A, so its row holds A as null.
TEST(ArchiveBuilder, RowsAndColumnsFromSeveralFiles) {
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src"));
    testsupport::writeFile(src + QStringLiteral("/schema.txt"), QStringLiteral("table T\n  Id LONG key\n  A TEXT\n"));
    testsupport::writeFile(src + QStringLiteral("/schema.extra.txt"), QStringLiteral("table T\n  B DOUBLE\ntable U\n  X TEXT key\n"));
    testsupport::writeFile(src + QStringLiteral("/T.csv"), QStringLiteral("Id,A\n1,uno\n"));
    testsupport::writeFile(src + QStringLiteral("/T.more.csv"), QStringLiteral("B,Id\n2.5,2\n"));
    const QString out = dir.filePath(QStringLiteral("o.mdb"));
    platform::buildArchive(src, out, QStringLiteral("pw"));
    auto db = dao::Database::open(out, QStringLiteral(";pwd=pw"));
    auto rs = db.openTable(QStringLiteral("T"));
    ASSERT_EQ(rs->recordCount(), 2);
    rs->moveLast();
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("B")).toDouble(), 2.5);
    EXPECT_TRUE(rs->value(QStringLiteral("A")).isNull());
    EXPECT_TRUE(db.hasTable(QStringLiteral("U")));

    // A third schema file that gives A another type clashes with the first, and the rebuild
    // throws.
    testsupport::writeFile(src + QStringLiteral("/schema.clash.txt"), QStringLiteral("table T\n  A LONG\n"));
    EXPECT_THROW(platform::buildArchive(src, out, QStringLiteral("pw")), platform::SourceError);
}

// A key of type DOUBLE sought with "<=" 9.0 finds the row keyed 8, and the column is then read by
// its name in lower case.
TEST(ArchiveBuilder, NamesWithParenthesesAndBlanks) {
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src"));
    testsupport::writeFile(src + QStringLiteral("/schema.txt"),
                           QStringLiteral("table Tab2(BRINE)\n  \"dT1(K)\" DOUBLE key\n  \"Portata aria\"  DOUBLE  # m3/h\n"));
    testsupport::writeFile(src + QStringLiteral("/Tab2(BRINE).csv"), QStringLiteral("dT1(K),Portata aria\n0,-5\n8,1.25\n"));
    const QString out = dir.filePath(QStringLiteral("o.mdb"));
    platform::buildArchive(src, out, QStringLiteral("pw"));
    auto rs = dao::Database::open(out, QStringLiteral(";pwd=pw")).openTable(QStringLiteral("Tab2(BRINE)"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("<="), 9.0);
    ASSERT_FALSE(rs->noMatch());
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("portata aria")).toDouble(), 1.25);
}

// The archives named here, and one of every source folder of data/archivi/ (a new family's among
// them).
TEST(ArchiveBuilder, BundledArchivesOpenWithTheSettingsPassword) {
    QStringList names = {"Offerte2000.mdb", "Anagrafe2000.mdb", "Testi2000.mdb", "Traduz2000.mdb", "Listino.mdb",
                         "Refrigeranti2000.mdb", "Fluidi2000.mdb", "Piastre.mdb", "EvaporatoriFT2000.mdb",
                         "CondensatoriFT2000.mdb", "CNDAssiali2000.mdb", "DryCoolers2000.mdb", "Aeroevaporatori2000.mdb"};
    const QDir sorgenti(testsupport::sourceDir() + QStringLiteral("/data/archivi"));
    ASSERT_TRUE(sorgenti.exists()) << sorgenti.path().toStdString();
    // Adds an archive name for each folder of data/archivi not yet listed, so a new source folder
    // is checked without editing the list.
    for (const QString& d : sorgenti.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!names.contains(d + QStringLiteral(".mdb"))) names << d + QStringLiteral(".mdb");
    for (const QString& n : names) {
        EXPECT_NO_THROW(testsupport::openBundled(n.toUpper())) << n.toStdString();  // names without regard to case
    }
}

}  // namespace
