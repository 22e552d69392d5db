// Numbers and dates between text and value: patterns, regional reading, price rule, file test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <vector>

#include "TestSupport.h"
#include "platform/Dao.h"
#include "shell/Formato.h"
#include "shell/Importo.h"
#include "shell/Letture.h"

using shell::LocaleRegionaleDiProva;

namespace {

const QLocale kVirgola(QLocale::Italian, QLocale::Italy);  // "," decimal, "." thousands
const QLocale kPunto(QLocale::English, QLocale::UnitedStates);

struct CasoFormato {
    double valore;
    const char* pattern;
    const char* virgola;
    const char* punto;
};

TEST(Formatta, PatternsUnderBothLocales) {
    const CasoFormato casi[] = {
        {12.6, "#", "13", "13"},
        {0, "#", "", ""},
        {0.4, "#", "", ""},
        {0, "0", "0", "0"},
        {2.5, "0", "3", "3"},  // halves away from zero on display
        {-2.5, "0", "-3", "-3"},
        {-0.4, "0", "0", "0"},  // no negative zero
        {1.25, "0.0", "1,3", "1.3"},
        {1.005, "0.00", "1,01", "1.01"},  // on the 15-digit form, as shown to the user
        {12.5, "0.00", "12,50", "12.50"},
        {0.05, "0.0", "0,1", "0.1"},
        {1e-20, "0.00", "0,00", "0.00"},
        {3.14159265, "0.000000", "3,141593", "3.141593"},
        {1234567.891, "#,##0", "1.234.568", "1,234,568"},
        {999.5, "#,##0", "1.000", "1,000"},
        {0, "#,##0", "0", "0"},
        {-1234.5, "#,##0", "-1.235", "-1,235"},
        {1234.5, "#,##0.00", "1.234,50", "1,234.50"},
        {123456789012.0, "0", "123456789012", "123456789012"},
        {double(12.6f), "#", "13", "13"},
        {5, "€ #,##0", "€ 5", "€ 5"},
        {7.5, "0.0 kW", "7,5 kW", "7.5 kW"},
        {2.5, "0.##", "2,5", "2.5"},
    };
    for (const auto& c : casi) {
        {
            LocaleRegionaleDiProva l(kVirgola);
            EXPECT_EQ(shell::formatta(c.valore, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.virgola))
                << c.valore << " " << c.pattern;
        }
        LocaleRegionaleDiProva l(kPunto);
        EXPECT_EQ(shell::formatta(c.valore, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.punto))
            << c.valore << " " << c.pattern;
    }
}

// Significant digits (the fouling factors of the data sheets): no trailing zeros, no exponent.
TEST(Formatta, SignificantDigits) {
    const CasoFormato casi[] = {
        {0.000043, "3", "0,000043", "0.000043"},
        {double(0.000043f), "3", "0,000043", "0.000043"},  // as a single-precision column holds it
        {0.0001, "3", "0,0001", "0.0001"},
        {0.0000172, "3", "0,0000172", "0.0000172"},
        {0.00034449, "3", "0,000344", "0.000344"},
        {0.00099996, "3", "0,001", "0.001"},
        {0, "3", "0", "0"},
        {12345, "3", "12345", "12345"},
        {-0.5, "2", "-0,5", "-0.5"},
    };
    for (const auto& c : casi) {
        const int cifre = QByteArray(c.pattern).toInt();
        {
            LocaleRegionaleDiProva l(kVirgola);
            EXPECT_EQ(shell::formattaCifre(c.valore, cifre), QString::fromUtf8(c.virgola)) << c.valore;
        }
        LocaleRegionaleDiProva l(kPunto);
        EXPECT_EQ(shell::formattaCifre(c.valore, cifre), QString::fromUtf8(c.punto)) << c.valore;
    }
}

TEST(Formatta, DatesAndTheSingleEntry) {
    const QDateTime d(QDate(2026, 3, 7), QTime(14, 5, 9));
    EXPECT_EQ(shell::formattaData(d, QStringLiteral("dd-mm-yyyy")), QStringLiteral("07-03-2026"));
    EXPECT_EQ(shell::formattaData(d, QStringLiteral("dd/mm/yy")), QStringLiteral("07/03/26"));
    EXPECT_EQ(shell::formattaData(d, QStringLiteral("d-m-yyyy")), QStringLiteral("7-3-2026"));
    EXPECT_EQ(shell::formattaData(d, QStringLiteral("dd-mm-yyyy hh:nn:ss")), QStringLiteral("07-03-2026 14:05:09"));
    EXPECT_EQ(shell::formattaData(d, QStringLiteral("hh:mm")), QStringLiteral("14:05"));  // minutes after an hour

    LocaleRegionaleDiProva l(kVirgola);
    EXPECT_EQ(shell::formatta(QVariant(d), QStringLiteral("dd-mm-yyyy")), QStringLiteral("07-03-2026"));
    EXPECT_EQ(shell::formatta(QVariant(12.25f), QStringLiteral("0.0")), QStringLiteral("12,3"));
    EXPECT_EQ(shell::formatta(QVariant(), QStringLiteral("0.0")), QString());
    EXPECT_EQ(shell::formatta(QVariant(true), QStringLiteral("0")), QStringLiteral("-1"));
}

TEST(LeggiNumero, RegionalSeparators) {
    struct Caso {
        const char* testo;
        bool ok;
        double valore;
    };
    const Caso virgola[] = {{"2,5", true, 2.5},   {"1.234,5", true, 1234.5}, {" 12 ", true, 12},  {"-3,5", true, -3.5},
                            {"1E40", true, 1e40}, {"2.5", true, 2.5},        {"12abc", false, 0}, {"", false, 0},
                            {"abc", false, 0},    {"1,2,3", false, 0},       {"1e999", false, 0}, {"inf", false, 0}};
    const Caso punto[] = {{"2.5", true, 2.5}, {"1,234.5", true, 1234.5}, {"2,5", true, 2.5}, {"+4", true, 4}, {"1.2.3", false, 0}};
    double v = -1;
    {
        LocaleRegionaleDiProva l(kVirgola);
        for (const auto& c : virgola) {
            EXPECT_EQ(shell::leggiNumero(QString::fromUtf8(c.testo), &v), c.ok) << c.testo;
            EXPECT_DOUBLE_EQ(v, c.valore) << c.testo;
        }
        EXPECT_EQ(shell::testoNumero(12.5f), QStringLiteral("12,5"));
        EXPECT_EQ(shell::testoNumero(1.0f / 3.0f), QStringLiteral("0,3333333"));
        EXPECT_EQ(shell::testoNumero(12345678.0f), QStringLiteral("1,234568E+07"));
        EXPECT_EQ(shell::testoNumero(1234567.0, 15), QStringLiteral("1234567"));  // never grouped
    }
    LocaleRegionaleDiProva l(kPunto);
    for (const auto& c : punto) {
        EXPECT_EQ(shell::leggiNumero(QString::fromUtf8(c.testo), &v), c.ok) << c.testo;
        EXPECT_DOUBLE_EQ(v, c.valore) << c.testo;
    }
    EXPECT_EQ(shell::testoNumero(0.1, 15), QStringLiteral("0.1"));
}

// Whatever the regional settings, a price the program wrote with "#,##0" reads back as the same
// number: Spanish, Portuguese and Polish settings group from five digits on in Qt, yet the pattern
// groups from four. A separator out of place is still refused.
TEST(LeggiNumero, ReadsBackWhatThePriceFormatWroteUnderEveryLocale) {
    const QLocale locali[] = {QLocale(QLocale::Spanish, QLocale::Spain),   QLocale(QLocale::Portuguese, QLocale::Portugal),
                              QLocale(QLocale::Polish, QLocale::Poland),   QLocale(QLocale::German, QLocale::Germany),
                              QLocale(QLocale::French, QLocale::France),   kVirgola,
                              kPunto,                                      QLocale::c()};
    const double prezzi[] = {999, 1272, 2500, 9361, 12500, 1234567, -4321};
    for (const QLocale& locale : locali) {
        LocaleRegionaleDiProva l(locale);
        for (double prezzo : prezzi) {
            const QString testo = shell::formatta(prezzo, QStringLiteral("#,##0"));
            double v = 0;
            EXPECT_TRUE(shell::leggiNumero(testo, &v)) << locale.name().toStdString() << " " << testo.toStdString();
            EXPECT_DOUBLE_EQ(v, prezzo) << locale.name().toStdString() << " " << testo.toStdString();
            const QString decimali = shell::formatta(prezzo + 0.25, QStringLiteral("#,##0.00"));
            EXPECT_TRUE(shell::leggiNumero(decimali, &v)) << locale.name().toStdString() << " " << decimali.toStdString();
            EXPECT_DOUBLE_EQ(v, prezzo + 0.25) << decimali.toStdString();
        }
        // A separator out of place groups nothing: where it is "," or "." it may only be the
        // decimal sign, elsewhere the text is refused.
        const QString g = locale.groupSeparator();
        const bool segnoDecimale = g == QLatin1String(".") || g == QLatin1String(",");
        const QString uno = QStringLiteral("1");
        for (const QString& storto : {uno + g + QStringLiteral("23"), uno + g + QStringLiteral("2345")}) {
            double v = -1;
            EXPECT_EQ(shell::leggiNumero(storto, &v), segnoDecimale) << locale.name().toStdString() << " " << storto.toStdString();
            EXPECT_LT(v, 2) << locale.name().toStdString() << " " << storto.toStdString();
        }
        for (const QString& storto : {uno + g + g + QStringLiteral("234"), uno + g + QStringLiteral("234") + g + QStringLiteral("56")}) {
            double v = -1;
            EXPECT_FALSE(shell::leggiNumero(storto, &v)) << locale.name().toStdString() << " " << storto.toStdString();
        }
    }
}

// One table of regional settings: a typed text reads as the setting writes it first ("1.000" a
// thousand where "." groups, "1,000" where "," does), else with the other of "," and "." as the
// decimal sign, unless it would then read two ways (a whole number grouped by that sign: "1.000"
// where "," is the decimal sign and a blank groups); the rest is refused. And every number the program writes under the setting (its
// patterns, its plain text, the setting's own digits, signs and grouping) reads back as itself.
enum class Scrittura { Punto, PuntoApostrofo, VirgolaPunto, VirgolaSpazio, Araba };

struct LocaleDiTabella {
    const char* nome;
    Scrittura scrittura;
};

const LocaleDiTabella kLocali[] = {
    {"C", Scrittura::Punto},               {"en_US", Scrittura::Punto},         {"hi_IN", Scrittura::Punto},
    {"de_CH", Scrittura::PuntoApostrofo},  {"it_IT", Scrittura::VirgolaPunto},  {"de_DE", Scrittura::VirgolaPunto},
    {"es_ES", Scrittura::VirgolaPunto},    {"fr_FR", Scrittura::VirgolaSpazio}, {"pt_PT", Scrittura::VirgolaSpazio},
    {"pl_PL", Scrittura::VirgolaSpazio},   {"ru_RU", Scrittura::VirgolaSpazio}, {"fr_CH", Scrittura::VirgolaSpazio},
    {"fr_CA", Scrittura::VirgolaSpazio},   {"uk_UA", Scrittura::VirgolaSpazio}, {"sv_SE", Scrittura::VirgolaSpazio},
    {"nb_NO", Scrittura::VirgolaSpazio},   {"cs_CZ", Scrittura::VirgolaSpazio}, {"fi_FI", Scrittura::VirgolaSpazio},
    {"de_AT", Scrittura::VirgolaSpazio},   {"ar_EG", Scrittura::Araba},         {"ar_SA", Scrittura::Araba},
    {"fa_IR", Scrittura::Araba},           {"pt_BR", Scrittura::VirgolaPunto},  {"nl_NL", Scrittura::VirgolaPunto},
    {"da_DK", Scrittura::VirgolaPunto},    {"tr_TR", Scrittura::VirgolaPunto},  {"el_GR", Scrittura::VirgolaPunto},
    {"es_AR", Scrittura::VirgolaPunto},    {"en_GB", Scrittura::Punto},         {"ja_JP", Scrittura::Punto},
    {"zh_CN", Scrittura::Punto},           {"ko_KR", Scrittura::Punto},         {"he_IL", Scrittura::Punto},
    {"th_TH", Scrittura::Punto},           {"en_AU", Scrittura::Punto},         {"es_MX", Scrittura::Punto}};

QLocale localeDi(const char* nome) {
    return std::strcmp(nome, "C") == 0 ? QLocale::c() : QLocale(QString::fromLatin1(nome));
}

TEST(LeggiNumero, TypedTextsUnderEveryRegionalSetting) {
    constexpr double no = -1;  // refused
    struct Caso {
        const char* testo;
        double punto, apostrofo, virgolaPunto, virgolaSpazio, araba;
    };
    const Caso casi[] = {
        {"1.000", 1, 1, 1000, no, no},        {"1,000", 1000, no, 1, 1, no},    {"2,5", 2.5, 2.5, 2.5, 2.5, 2.5},
        {"2.5", 2.5, 2.5, 2.5, 2.5, 2.5},     {"39.6", 39.6, 39.6, 39.6, 39.6, 39.6},
        {"12.500", 12.5, 12.5, 12500, no, no}, {"-12.500", -12.5, -12.5, -12500, no, no},
        {"1000.5", 1000.5, 1000.5, 1000.5, 1000.5, 1000.5},
        // No setting groups a number below a thousand: a first group of "0" is the other notation.
        {"0.125", 0.125, 0.125, 0.125, 0.125, 0.125}, {"0.750", 0.75, 0.75, 0.75, 0.75, 0.75},
        {"0,750", 0.75, 0.75, 0.75, 0.75, 0.75},      {"-0,750", -0.75, -0.75, -0.75, -0.75, -0.75},
        {"00.125", 0.125, 0.125, 0.125, 0.125, 0.125}, {"01.000", 1, 1, 1, 1, 1}, {"0,000.5", no, no, no, no, no},
        {"1.234,5", no, no, 1234.5, no, no},  {"1,234.5", 1234.5, no, no, no, no},
        {"2,500", 2500, no, 2.5, 2.5, no},    {"12,5,0", no, no, no, no, no},  {"1 000", no, no, no, 1000, no},
        {"1'000", no, 1000, no, no, no},      {"1.000.000", no, no, 1000000, no, no}, {"1’000’000", no, 1000000, no, no, no}};
    for (const auto& l : kLocali) {
        LocaleRegionaleDiProva regionale(localeDi(l.nome));
        for (const Caso& c : casi) {
            const double attesi[] = {c.punto, c.apostrofo, c.virgolaPunto, c.virgolaSpazio, c.araba};
            const double atteso = attesi[int(l.scrittura)];
            double v = -1;
            const bool letto = shell::leggiNumero(QString::fromUtf8(c.testo), &v);
            EXPECT_EQ(letto, atteso != no) << l.nome << " " << c.testo;
            EXPECT_DOUBLE_EQ(v, letto ? atteso : 0) << l.nome << " " << c.testo;
        }
    }
}

TEST(LeggiNumero, WhatTheProgramWritesReadsBackUnderEveryRegionalSetting) {
    const std::pair<double, const char*> formattati[] = {{12, "0.0"},         {-4.5, "0.0"},        {1272, "#,##0"},
                                                         {2500, "#,##0"},     {1234567.25, "#,##0.00"}, {10, "0.00"},
                                                         {0.000043, "0.000000"}, {-12345.5, "#,##0.0"}};
    for (const auto& l : kLocali) {
        const QLocale locale = localeDi(l.nome);
        LocaleRegionaleDiProva regionale(locale);
        std::vector<std::pair<QString, double>> scritti;
        for (const auto& [valore, pattern] : formattati)
            scritti.emplace_back(shell::formatta(valore, QString::fromLatin1(pattern)), valore);
        for (const double v : {12.5, -0.75, 12345678.0, 1.0 / 3.0})
            scritti.emplace_back(shell::testoNumero(float(v)), double(float(v)));
        scritti.emplace_back(shell::formattaCifre(0.0000172, 3), 0.0000172);
        // The setting's own writing: its digits, minus sign, exponent and grouping (lakhs).
        scritti.emplace_back(locale.toString(1234567.25, 'f', 2), 1234567.25);
        scritti.emplace_back(locale.toString(-12.0, 'f', 1), -12.0);
        scritti.emplace_back(locale.toString(12345678.0, 'g', 7), 12345680.0);
        scritti.emplace_back(locale.toString(qlonglong(1234567890)), 1234567890.0);
        for (const auto& [testo, valore] : scritti) {
            double v = 0;
            EXPECT_TRUE(shell::leggiNumero(testo, &v)) << l.nome << " " << testo.toStdString();
            EXPECT_FLOAT_EQ(float(v), float(valore)) << l.nome << " " << testo.toStdString();
        }
    }
}

TEST(Arrotondamento, WholeNumbersHalfToEven) {
    EXPECT_EQ(shell::interoArrotondato(2.5), 2);
    EXPECT_EQ(shell::interoArrotondato(3.5), 4);
    EXPECT_EQ(shell::interoArrotondato(-2.5), -2);
    EXPECT_EQ(shell::interoArrotondato(32767.4), 32767);
    EXPECT_THROW(shell::interoArrotondato(32768), dao::DaoError);
    EXPECT_EQ(shell::lungoArrotondato(40000.5), 40000);
}

TEST(FormattaPrezzo, RoundsToPowersOfTenHalfToEvenAndKeepsTheRoundedPrice) {
    struct Caso {
        int a;
        float prezzo, atteso;
    };
    const Caso casi[] = {{0, 122.5f, 122}, {0, 123.5f, 124}, {1, 125, 120}, {1, 135, 140}, {1, 234.56f, 230},
                         {2, 650, 600},    {2, 750, 800},    {0, 2.5f, 2},  {0, 3.5f, 4},  {-1, 1.25f, 1.2f}};
    LocaleRegionaleDiProva l(kVirgola);
    for (const auto& c : casi) {
        float p = c.prezzo;
        shell::formattaPrezzo(p, c.a, QStringLiteral("0.0"));
        EXPECT_FLOAT_EQ(p, c.atteso) << c.a << " " << c.prezzo;
    }
    float p = 123456.5f;
    EXPECT_EQ(shell::formattaPrezzo(p, 0, QStringLiteral("#,##0")), QStringLiteral("123.456"));
    EXPECT_FLOAT_EQ(p, 123456.0f);
    float grande = 3e9f;
    EXPECT_THROW(shell::formattaPrezzo(grande, 0, QStringLiteral("#")), dao::DaoError);
}

// Amounts of money to the cent at any size, where single precision loses them: from 16,777,216 on
// it holds only even units (5,936 + 1,000,000,000 gives 1,000,005,952), and its sums of cents
// drift. Each figure is what the decimal text of its terms gives.
TEST(Importo, SumsAndProductsToTheCentAtAnySize) {
    struct Caso {
        double netto, quantita, trasporto;
        qint64 centesimi;
    };
    const Caso casi[] = {
        {5936, 1, 1e9, 100000593600},
        {16777216, 1, 1, 1677721700},
        {45663, 999, 1e9, 104561733700},
        {1234.56, 999, 999999999.99, 100123332543},
        {0.1, 3, 0.2, 50},
        {0.01, 100000000, 0, 100000000},
    };
    for (const auto& c : casi) {
        const shell::Importo importo = shell::Importo::daValore(c.netto).per(c.quantita) + shell::Importo::daValore(c.trasporto);
        EXPECT_EQ(importo.centesimi(), c.centesimi) << c.netto << " x " << c.quantita << " + " << c.trasporto;
        EXPECT_EQ(shell::Importo::daValore(importo.valore()), importo);  // as a number and back, unchanged
    }
    // To the cent as the figure is written: halves away from zero, a binary fraction just below a
    // half cent included; a single's figure as its seven digits give it.
    const std::pair<double, qint64> arrotondati[] = {
        {1.005, 101}, {-2.675, -268}, {double(12.345f), 1235}, {double(0.1f), 10}, {2.5e-3, 0}, {std::nan(""), 0}};
    for (const auto& [valore, centesimi] : arrotondati) EXPECT_EQ(shell::Importo::daValore(valore).centesimi(), centesimi) << valore;
}

TEST(Importo, DiscountAndPriceRuleOnTheExactFigure) {
    struct Sconto {
        double listino, sconto;
        qint64 centesimi;
    };
    const Sconto sconti[] = {{1000, 10, 90000},          {2000, 12.5, 175000},    {20000001, 10, 1800000090},
                             {333.33, 33.33, 22223},     {1000005936, 0, 100000593600}, {0.05, 50, 3}};
    for (const auto& c : sconti)
        EXPECT_EQ(shell::scontato(shell::Importo::daValore(c.listino), c.sconto).centesimi(), c.centesimi) << c.listino << " - " << c.sconto << " %";

    struct Regola {
        int a;
        double prezzo, atteso;
    };
    // The price rule's own examples, then figures a single cannot hold.
    const Regola regole[] = {{0, 122.5, 122},  {0, 123.5, 124},  {1, 125, 120},   {1, 135, 140},   {1, 234.56, 230},
                             {2, 650, 600},    {2, 750, 800},    {0, 2.5, 2},     {0, 3.5, 4},     {-1, 1.25, 1.2},
                             {-2, 12.34, 12.34}, {-3, 12.34, 12.34}, {0, 18000000.9, 18000001}, {0, 1000005936.5, 1000005936},
                             {0, -2.5, -2},    {3, 1000005936, 1000006000}};
    for (const auto& c : regole)
        EXPECT_EQ(shell::arrotondaPrezzo(shell::Importo::daValore(c.prezzo), c.a), shell::Importo::daValore(c.atteso)) << c.a << " " << c.prezzo;
    EXPECT_THROW(shell::arrotondaPrezzo(shell::Importo::daValore(3e9), 0), dao::DaoError);  // a quotient past 32 bits
    EXPECT_EQ(shell::arrotondaPrezzo(shell::Importo::daValore(3e9), 1), shell::Importo::daValore(3e9));
}

TEST(ValoreDecimale, EitherSeparatorUnderEitherLocale) {
    {
        LocaleRegionaleDiProva l(kVirgola);
        QString t = QStringLiteral("2,5");
        EXPECT_FLOAT_EQ(shell::valoreDecimale(t), 2.5f);
        EXPECT_EQ(t, QStringLiteral("2,5"));
        t = QStringLiteral("2.5");
        EXPECT_FLOAT_EQ(shell::valoreDecimale(t), 2.5f);  // a point is read as the decimal separator too
        EXPECT_EQ(t, QStringLiteral("2,5"));
    }
    LocaleRegionaleDiProva l(kPunto);
    QString t = QStringLiteral("2,5");
    EXPECT_FLOAT_EQ(shell::valoreDecimale(t), 2.5f);
    EXPECT_EQ(t, QStringLiteral("2.5"));  // the caller's text carries the replacement
    t = QStringLiteral("2.5");
    EXPECT_FLOAT_EQ(shell::valoreDecimale(t), 2.5f);
    t = QStringLiteral("12");
    EXPECT_FLOAT_EQ(shell::valoreDecimale(t), 12.0f);
    t = QStringLiteral("x");
    EXPECT_THROW(shell::valoreDecimale(t), dao::DaoError);
}

TEST(FiltroPunto, OnlyThePointBecomesAComma) {
    EXPECT_EQ(shell::filtroPunto(46), 44);
    for (int k : {44, 48, 53, 57, 8, 13}) EXPECT_EQ(shell::filtroPunto(k), k);
}

TEST(EsisteFile, MissingFileOrFolderOnlyAreFalse) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Word.txt"));
    testsupport::writeFile(file, QString());
    EXPECT_TRUE(shell::esisteFile(file));
    EXPECT_TRUE(shell::esisteFile(dir.filePath(QStringLiteral("WORD.TXT"))));  // names without regard to case
    EXPECT_FALSE(shell::esisteFile(dir.filePath(QStringLiteral("Pwd.txt"))));
    EXPECT_FALSE(shell::esisteFile(dir.filePath(QStringLiteral("manca/Word.txt"))));
    EXPECT_FALSE(shell::esisteFile(QString()));
    // A file the program may not open is there all the same.
    const QString chiuso = dir.filePath(QStringLiteral("chiuso.txt"));
    testsupport::writeFile(chiuso, QStringLiteral("x"));
    QFile::setPermissions(chiuso, QFileDevice::Permissions());
    EXPECT_TRUE(shell::esisteFile(chiuso));
}

}  // namespace
