// The check tool that writes an offers archive field by field: two builds' archives compare with
// diff only if every value is written exactly, rows come in one order whatever order they were
// written in, and the date and print-run fields are left out.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {

// scrivi runs the DUMPOFFERTE tool with the program folder and the archive path and returns its
// standard output. A nonzero exit code fails the test and attaches the tool's standard error. The
// output is still returned, so the comparison below shows what was written.
std::string scrivi(const QString& archivio) {
    QProcess tool;
    tool.start(QStringLiteral(DUMPOFFERTE), {testsupport::programDir(), archivio});
    // The wait is capped at 60 seconds, so a tool that never ends cannot hold the test run
    // forever.
    tool.waitForFinished(60000);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return tool.readAllStandardOutput().toStdString();
}

// This test checks three things at once: the exact value of every field, the order of the rows,
// and the fields that are left out.
TEST(DumpOfferte, WritesEveryFieldExactlyInKeyOrderWithoutDatesAndRuns) {
    // Every table's rows are written out of key order (2 before 1, and VT, ISO, AE), so the
    // expected output shows that the tool sorts them. Offerte's row 1 has an empty Cliente and
    // Sconto, which must come out as NULL. The CSV's doubled quotes in "Rossi ""Nord""" must come
    // back escaped with backslashes.
    const testsupport::TempArchive a(
        QStringLiteral("table Offerte\n  Codice LONG key\n  Data TEXT\n  Cliente TEXT\n  Sconto SINGLE\n"
                       "table posProva\n  Offerta LONG key\n  Qt SINGLE\n  Dp DOUBLE\n"
                       "table tabellaDescrizioni\n  CodDescr TEXT\n  Prezzo SINGLE\n  Offerta LONG\n  Stampa TEXT\n"),
        {{QStringLiteral("Offerte"), QStringLiteral("Codice,Data,Cliente,Sconto\n"
                                                    "2,14/12/26,\"Rossi \"\"Nord\"\"\",12.3\n"
                                                    "1,13/12/26,,\n")},
         {QStringLiteral("posProva"), QStringLiteral("Offerta,Qt,Dp\n2,0.1,0.1\n1,-7.5,2.675\n")},
         {QStringLiteral("tabellaDescrizioni"), QStringLiteral("CodDescr,Prezzo,Offerta,Stampa\n"
                                                               "VT,120,2,run-b/1\nISO,85,2,run-a/7\nAE,1000,1,run-a/1\n")}});
    // SINGLE values are written at double precision, so 12.3 reads 12.300000190734863 and 0.1
    // reads 0.10000000149011612, while -7.5 stays exact. The DOUBLE 2.675 shows as
    // 2.6749999999999998. tabellaDescrizioni has no key, so rows are named by Offerta and a row
    // number: under Offerta 2, ISO is #1 and VT is #2 although VT was written first. The header
    // lines name Data and Stampa as left out.
    EXPECT_EQ(scrivi(a.path()),
              std::string("# table Offerte (key Codice); left out: Data\n"
                             "Offerte[Codice=1].Codice = 1\n"
                             "Offerte[Codice=1].Cliente = NULL\n"
                             "Offerte[Codice=1].Sconto = NULL\n"
                             "Offerte[Codice=2].Codice = 2\n"
                             "Offerte[Codice=2].Cliente = \"Rossi \\\"Nord\\\"\"\n"
                             "Offerte[Codice=2].Sconto = 12.300000190734863\n"
                             "# 2 rows\n"
                             "# table posProva (key Offerta)\n"
                             "posProva[Offerta=1].Offerta = 1\n"
                             "posProva[Offerta=1].Qt = -7.5\n"
                             "posProva[Offerta=1].Dp = 2.6749999999999998\n"
                             "posProva[Offerta=2].Offerta = 2\n"
                             "posProva[Offerta=2].Qt = 0.10000000149011612\n"
                             "posProva[Offerta=2].Dp = 0.10000000000000001\n"
                             "# 2 rows\n"
                             "# table tabellaDescrizioni (key none: Offerta and row number); left out: Stampa\n"
                             "tabellaDescrizioni[Offerta=1 #1].CodDescr = \"AE\"\n"
                             "tabellaDescrizioni[Offerta=1 #1].Prezzo = 1000\n"
                             "tabellaDescrizioni[Offerta=1 #1].Offerta = 1\n"
                             "tabellaDescrizioni[Offerta=2 #1].CodDescr = \"ISO\"\n"
                             "tabellaDescrizioni[Offerta=2 #1].Prezzo = 85\n"
                             "tabellaDescrizioni[Offerta=2 #1].Offerta = 2\n"
                             "tabellaDescrizioni[Offerta=2 #2].CodDescr = \"VT\"\n"
                             "tabellaDescrizioni[Offerta=2 #2].Prezzo = 120\n"
                             "tabellaDescrizioni[Offerta=2 #2].Offerta = 2\n"
                             "# 3 rows\n"));
}

}  // namespace
