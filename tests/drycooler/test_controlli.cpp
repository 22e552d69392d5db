// The input checks of the dry-cooler form: which numbered messages fail, in which order, and the
// text of the one box.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "ProgrammaAvviato.h"
#include "drycooler/ControlliDC.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"

using namespace drycooler;

// Each case starts from the good inputs and changes only what it names. With distances 1 to 100 m
// and maxTwin 65, controlliDC must return exactly the listed message numbers, in ascending order;
// an empty list means the inputs pass.
TEST(ControlliDC, Casi) {
    // distances 1..100 m as the bundled table, maxTwin 65 degC
    const IngressiControlliDC buoni{45, 40, 32, 10, 100, 0};
    struct Caso {
        const char* nome;
        IngressiControlliDC v;
        QList<int> attesi;
    };
    // Copies the good inputs, lets the lambda change the copy and returns it, so a case never
    // alters the shared baseline.
    auto con = [&](auto f) {
        IngressiControlliDC v = buoni;
        f(v);
        return v;
    };
    const Caso casi[] = {
        {"good", buoni, {}},
        {"flow only", con([](auto& v) { v.capacita = 0, v.portata = 12; }), {}},
        {"outlet equal to air", con([](auto& v) { v.Two = v.Ta; }), {10}},
        // check 10 refuses an outlet at or below the air, and nothing above it
        {"outlet 0.1 K above the air", con([](auto& v) { v.Two = 25.1f, v.Ta = 25; }), {}},
        {"outlet 2.9 K above the air", con([](auto& v) { v.Two = 37.9f, v.Ta = 35; }), {}},
        {"outlet below the air", con([](auto& v) { v.Two = 30; }), {10}},
        {"inlet equal to outlet", con([](auto& v) { v.Twi = v.Two; }), {11}},
        {"neither capacity nor flow", con([](auto& v) { v.capacita = 0, v.portata = 0; }), {12}},
        {"negative capacity, no flow", con([](auto& v) { v.capacita = -5; }), {12}},
        {"distance at the table's ends", con([](auto& v) { v.distanza = 1; }), {}},
        {"distance 100", con([](auto& v) { v.distanza = 100; }), {}},
        {"distance below", con([](auto& v) { v.distanza = 0.5f; }), {14}},
        {"distance above", con([](auto& v) { v.distanza = 100.5f; }), {14}},
        {"inlet at maxTwin", con([](auto& v) { v.Twi = 65; }), {}},
        {"inlet above maxTwin", con([](auto& v) { v.Twi = 70; }), {20}},
        {"everything at once", IngressiControlliDC{70, 20, 25, 0, 0, 0}, {10, 12, 14, 20}},
        {"inverted temperatures", IngressiControlliDC{30, 35, 32, 10, 0, 5}, {11}},
    };
    // QList equality checks order and count, so a duplicated or reordered message number fails the
    // case.
    for (const Caso& k : casi) EXPECT_EQ(controlliDC(k.v, 1, 100, 65), k.attesi) << k.nome;
}

TEST(ControlliDC, TestoDelBox) {
    testsupport::ProgrammaAvviato p(false, 0);
    // An Italian locale makes the temperature print with a decimal comma, as in "55,0".
    shell::LocaleRegionaleDiProva it(QLocale(QLocale::Italian, QLocale::Italy));
    const QString t = testoControlliDC(p.ctx(), {11, 20}, 55);
    // Each message line ends with CR LF, so splitting two lines yields three parts, the last one
    // empty.
    const QStringList righe = t.split(QStringLiteral("\r\n"));
    ASSERT_EQ(righe.size(), 3) << qPrintable(t);  // two lines, each closed by CR LF
    EXPECT_EQ(righe[0], shell::messaggioNumerato(p.ctx(), 11).testo);
    // Only message 20 carries the value, the 55 passed in, written with one decimal and its unit.
    EXPECT_EQ(righe[1], shell::messaggioNumerato(p.ctx(), 20).testo + QStringLiteral(" (55,0 °C)"));
    EXPECT_TRUE(righe[2].isEmpty());
    for (int lingua = 0; lingua < 6; ++lingua) {
        p.ctx().lingua = lingua;
        // Every listed number must be found, with a non-empty text and title, in each of the six
        // languages.
        for (int n : {9, 10, 11, 12, 14, 20, 30, 31}) {
            const shell::MessaggioNumerato m = shell::messaggioNumerato(p.ctx(), n);
            EXPECT_TRUE(m.trovato && !m.testo.isEmpty() && !m.titolo.isEmpty()) << n << " language " << lingua;
        }
        // Message 10 says its own condition, the outlet above the air, and names no other limit.
        const QString dieci = shell::messaggioNumerato(p.ctx(), 10).testo;
        EXPECT_NE(dieci, shell::messaggioNumerato(p.ctx(), 11).testo) << lingua;
        // A digit in message 10 would mean its text embeds a numeric limit.
        EXPECT_FALSE(dieci.contains(QRegularExpression(QStringLiteral("\\d")))) << qPrintable(dieci);
    }
    // Language 1 must give the English wording exactly.
    p.ctx().lingua = 1;
    EXPECT_EQ(shell::messaggioNumerato(p.ctx(), 10).testo,
              QStringLiteral("The fluid outlet temperature must be above the air inlet temperature."));
}
