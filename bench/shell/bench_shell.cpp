// Costs of the shell services every window pays: translating a window of 60 controls, loading and
// saving 40 tagged controls, sorting a full selection list, formatting numbers.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FakeUi.h"
#include "TestSupport.h"
#include "shell/forms/Controls.h"
#include "shell/Formato.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"

namespace {

// Number of single-precision columns c0..c39 in the Posizione table, and the number of field names
// the line-edit tags cycle through.
constexpr int kColonne = 40;

// Builds the text schema of the test archive. TestiVideo is keyed by Lingua and Form and has MEMO
// columns d70 plus d0..d50, which is 51 columns from the inclusive loop. Posizione is keyed by
// Offerta and has c0..c39.
QString schema() {
    QString s = QStringLiteral("table TestiVideo\n  Lingua SHORT key\n  Form TEXT key\n  d70 MEMO\n");
    for (int i = 0; i <= 50; ++i) s += QStringLiteral("  d%1 MEMO\n").arg(i);
    s += QStringLiteral("table Posizione\n  Offerta LONG key\n");
    for (int i = 0; i < kColonne; ++i) s += QStringLiteral("  c%1 SINGLE\n").arg(i);
    return s;
}

// Returns a CSV header and one row for language 1 and form frmBench. Every column whose index ends
// in 9 (d9, d19 … d49) holds a quoted three-line value with CRLF breaks. The others hold "Text i".
QString righeTesti() {
    QString h = QStringLiteral("Lingua,Form,d70"), r = QStringLiteral("1,frmBench,Bench");
    for (int i = 0; i <= 50; ++i) {
        h += QStringLiteral(",d%1").arg(i);
        r += i % 10 == 9 ? QStringLiteral(",\"One\r\nTwo\r\nThree\"") : QStringLiteral(",Text %1").arg(i);
    }
    return h + QLatin1Char('\n') + r + QLatin1Char('\n');
}

// Returns one Posizione row for offer 1, where column ci holds i*1.25, e.g. c3 = 3.75.
QString righePosizione() {
    QString h = QStringLiteral("Offerta"), r = QStringLiteral("1");
    for (int i = 0; i < kColonne; ++i) {
        h += QStringLiteral(",c%1").arg(i);
        r += QStringLiteral(",%1").arg(i * 1.25);
    }
    return h + QLatin1Char('\n') + r + QLatin1Char('\n');
}

// The archive is created and opened once and shared by all benchmarks. The form's object name
// matches the Form key of the TestiVideo row.
struct Fixture {
    testsupport::TempArchive archivio{
        schema(), {{QStringLiteral("TestiVideo"), righeTesti()}, {QStringLiteral("Posizione"), righePosizione()}}};
    dao::Database db = archivio.open();
    std::shared_ptr<testsupport::FakeUi> ui = std::make_shared<testsupport::FakeUi>();
    platform::AppContext ctx;
    QWidget form;

    Fixture() {
        ctx.ui = ui;
        form.setObjectName(QStringLiteral("frmBench"));
        // The loop gives 6 combo boxes (i = 9, 19 … 59), 18 push buttons (the multiples of 3 not
        // ending in 9) and 36 line edits. Keys are d(i%50), so i = 50..59 reuse d0..d9. With
        // kColonne 40 the limit 60 covers every line edit, and i = 41 gets tag c1.
        for (int i = 0; i < 60; ++i) {
            const QString k = QStringLiteral("d%1").arg(i % 50);
            if (i % 10 == 9) {
                auto c = new QComboBox(&form);
                c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
                shell::setDataField(c, k);
            } else if (i % 3 == 0) {
                auto b = new QPushButton(QStringLiteral("x"), &form);
                shell::setTag(b, k);
            } else {
                auto l = new QLineEdit(&form);
                shell::setDataField(l, k);
                if (i < kColonne * 3 / 2) shell::setTag(l, QStringLiteral("c%1:0.00").arg(i % kColonne));
            }
        }
    }
};

// The fixture is a function-local static built on first use. This happens after main has created
// the QApplication, which must exist before any QWidget is constructed.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Translates all 60 controls of the form from the language-1 row on every iteration.
void BM_TraduciForm60Controlli(benchmark::State& state) {
    auto testi = fixture().db.openTable(QStringLiteral("TestiVideo"));
    for (auto _ : state) benchmark::DoNotOptimize(shell::traduciForm(*testi, fixture().ui.get(), 1, &fixture().form));
}
BENCHMARK(BM_TraduciForm60Controlli)->Unit(benchmark::kMicrosecond);

// Positions the recordset on offer 1 once, outside the timed loop. Each iteration then loads that
// record into the tagged controls and saves it back.
void BM_CaricaESalvaForm(benchmark::State& state) {
    auto rs = fixture().db.openTable(QStringLiteral("Posizione"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), 1);
    for (auto _ : state) {
        shell::caricaForm(fixture().ctx, *rs, &fixture().form);
        benchmark::DoNotOptimize(shell::salvaForm(fixture().ctx, *rs, &fixture().form));
    }
}
BENCHMARK(BM_CaricaESalvaForm)->Unit(benchmark::kMicrosecond);

// The list is refilled with paused timing on every iteration, so only ordinaVettore is measured
// and it never gets input that an earlier pass has already sorted. Values are (i*7919)%1009, in
// 0..1008, e.g. i = 1 gives 856.
void BM_OrdinaVettore501(benchmark::State& state) {
    shell::clsSel s;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < shell::clsSel::kRighe; ++i) {
            s.CurIndex = i;
            s.oListino(float((i * 7919) % 1009));
        }
        s.nSel = shell::clsSel::kRighe;
        state.ResumeTiming();
        s.ordinaVettore();
    }
}
BENCHMARK(BM_OrdinaVettore501)->Unit(benchmark::kMicrosecond);

// The object l is constructed from an Italian QLocale and lives for the whole loop. The input
// grows by 0.01 on each pass.
void BM_Formatta(benchmark::State& state) {
    shell::LocaleRegionaleDiProva l{QLocale(QLocale::Italian, QLocale::Italy)};
    double v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(shell::formatta(1234.5678 + v, QStringLiteral("#,##0.00")));
        v += 0.01;
    }
}
BENCHMARK(BM_Formatta);

}  // namespace

// The offscreen platform is set before QApplication is constructed, so the widgets need no
// display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
