// Field readers with their fixed defaults, and the utility object's reader.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "shell/Formato.h"
#include "shell/Letture.h"

using shell::LocaleRegionaleDiProva;

namespace {

// The schema gives table Campi one key and one column of each type that the readers are tried on,
// and the fixture rows below fill those columns with nulls, empty text and out-of-range values.
const char* kSchema = R"(
table Campi
  Id      LONG     key
  Testo   TEXT
  Numero  SINGLE
  Doppio  DOUBLE
  Intero  SHORT
  SiNo    BOOLEAN
  Data    DATETIME
)";

class Letture : public ::testing::Test {
protected:
    // The seeks in riga look up the primary key, so this index must be set before any test
    // positions a row.
    void SetUp() override { rs->setIndex(QStringLiteral("PrimaryKey")); }
    void riga(int id) {
        rs->seek(QStringLiteral("="), id);
        ASSERT_FALSE(rs->noMatch());
    }

    // Row 1 is all null. Row 2 has an empty quoted text and ordinary values. Row 3 has "abc",
    // 1e300 and false. Row 4 has the quoted text "12,5", whose comma must not split the CSV.
    testsupport::TempArchive archivio{
        QString::fromUtf8(kSchema),
        {{QStringLiteral("Campi"), QStringLiteral("Id,Testo,Numero,Doppio,Intero,SiNo,Data\n"
                                                  "1,,,,,,\n"
                                                  "2,\"\",12.5,0.1,7,true,2026-03-07\n"
                                                  "3,abc,-3,1e300,0,false,\n"
                                                  "4,\"12,5\",,,,,\n")}}};
    dao::Database db = archivio.open();
    std::unique_ptr<dao::Recordset> rs = db.openTable(QStringLiteral("Campi"));
    // The Italian region is why numbers come back as "12,5" and "0,1", and why the text "12,5"
    // reads as 12.5.
    LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
};

TEST_F(Letture, NullAndNonNumbersReadAsTheDefaults) {
    riga(1);
    EXPECT_EQ(shell::getCampoTesto(*rs, QStringLiteral("Testo")), QString());
    EXPECT_EQ(shell::getCampoNumero(*rs, QStringLiteral("Numero")), 0.0f);
    EXPECT_EQ(shell::getCampoNumero(*rs, QStringLiteral("Testo")), 0.0f);
    riga(2);
    EXPECT_EQ(shell::getCampoNumero(*rs, QStringLiteral("Testo")), 0.0f);  // an empty text
    EXPECT_EQ(shell::getCampoTesto(*rs, QStringLiteral("Numero")), QStringLiteral("12,5"));
    EXPECT_FLOAT_EQ(shell::getCampoNumero(*rs, QStringLiteral("Numero")), 12.5f);
    // A true boolean reads as -1, not 1.
    EXPECT_EQ(shell::getCampoNumero(*rs, QStringLiteral("SiNo")), -1.0f);
    EXPECT_EQ(shell::getCampoNumero(*rs, QStringLiteral("Data")), 0.0f);
    riga(3);
    EXPECT_EQ(shell::getCampoNumero(*rs, QStringLiteral("Testo")), 0.0f);  // "abc"
    EXPECT_EQ(shell::getCampoNumero(*rs, QStringLiteral("SiNo")), 0.0f);
    // 1e300 does not fit a single, so the read throws instead of returning the 0 default.
    EXPECT_THROW(shell::getCampoNumero(*rs, QStringLiteral("Doppio")), dao::DaoError);  // beyond a single
    riga(4);
    EXPECT_FLOAT_EQ(shell::getCampoNumero(*rs, QStringLiteral("Testo")), 12.5f);  // regional text
    // An unknown column throws too, so only stored content falls back to a default.
    EXPECT_THROW(shell::getCampoTesto(*rs, QStringLiteral("Manca")), dao::DaoError);
}

// The text returned depends on the column's type. A null number or boolean reads as "0", while a
// null text or date reads as an empty string.
TEST_F(Letture, UtilityReaderDefaultsByColumnType) {
    riga(1);
    EXPECT_EQ(shell::getfield(*rs, QStringLiteral("Numero")), QStringLiteral("0"));
    EXPECT_EQ(shell::getfield(*rs, QStringLiteral("SiNo")), QStringLiteral("0"));
    EXPECT_EQ(shell::getfield(*rs, QStringLiteral("Testo")), QString());
    EXPECT_EQ(shell::getfield(*rs, QStringLiteral("Data")), QString());
    riga(2);
    EXPECT_EQ(shell::getfield(*rs, QStringLiteral("SiNo")), QStringLiteral("-1"));
    EXPECT_EQ(shell::getfield(*rs, QStringLiteral("Numero")), QStringLiteral("12,5"));
    EXPECT_EQ(shell::getfield(*rs, QStringLiteral("Doppio")), QStringLiteral("0,1"));
    EXPECT_EQ(shell::getfield(*rs, QStringLiteral("Intero")), QStringLiteral("7"));
    riga(3);
    EXPECT_EQ(shell::getfield(*rs, QStringLiteral("SiNo")), QStringLiteral("0"));
}

// Each field type maps to a fixed integer code, checked here for six types.
TEST(CodiceTipo, DaoNumbering) {
    using dao::FieldType;
    EXPECT_EQ(shell::codiceTipo(FieldType::Boolean), 1);
    EXPECT_EQ(shell::codiceTipo(FieldType::Long), 4);
    EXPECT_EQ(shell::codiceTipo(FieldType::Double), 7);
    EXPECT_EQ(shell::codiceTipo(FieldType::Date), 8);
    EXPECT_EQ(shell::codiceTipo(FieldType::Text), 10);
    EXPECT_EQ(shell::codiceTipo(FieldType::Memo), 12);
}

}  // namespace
