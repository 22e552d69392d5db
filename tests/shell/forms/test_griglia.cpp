// The result grid and the window and grid routines.

#include "shell/forms/Griglia.h"
#include "shell/forms/RoutineGriglia.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QTest>

using shell::Griglia;

namespace {
// A window with title labels of the given widths (twips) above a grid.
struct Finestra {
    QWidget w;
    Griglia* g;
    explicit Finestra(const QList<int>& titoli) {
        int x = 0;
        for (int i = 0; i < titoli.size(); ++i) {
            auto* l = new QLabel(&w);
            l->setObjectName(QStringLiteral("Titolo_%1").arg(i));
            l->setGeometry(x, 0, titoli[i] / 15, 20);
            x += titoli[i] / 15 - 1;
        }
        g = new Griglia(&w);
    }
};

void riempi(Griglia& g, int rows, int cols) {
    g.setCols(cols);
    g.setRows(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            g.setRow(r);
            g.setCol(c);
            g.setText(QStringLiteral("r%1c%2").arg(r).arg(c));
        }
}
}  // namespace

class TestGriglia : public QObject {
    Q_OBJECT

private slots:
    void currentCellAndSelection() {
        Griglia g;
        riempi(g, 3, 4);
        g.setRow(1);
        g.setCol(2);
        QCOMPARE(g.text(), QStringLiteral("r1c2"));
        // Moving the current cell collapses the selection onto it.
        QCOMPARE(g.rowSel(), 1);
        QCOMPARE(g.colSel(), 2);
        g.setRowSel(2);
        g.setColSel(3);
        QCOMPARE(g.clip(), QStringLiteral("r1c2\tr1c3\rr2c2\tr2c3"));
        // A selection corner before the current cell gives the same block.
        g.setRow(2);
        g.setCol(3);
        g.setRowSel(1);
        g.setColSel(2);
        QCOMPARE(g.clip(), QStringLiteral("r1c2\tr1c3\rr2c2\tr2c3"));
        QCOMPARE(g.selectedItems().size(), 4);
        g.setHighlight(false);
        QCOMPARE(g.selectedItems().size(), 0);
        QCOMPARE(g.clip(), QStringLiteral("r1c2\tr1c3\rr2c2\tr2c3"));
    }

    void rowsKeepTextsAndAddRemove() {
        Griglia g;
        riempi(g, 3, 2);
        g.setRow(2);
        g.setRows(2);
        QCOMPARE(g.row(), 1);  // the current row moves inside the grid
        g.setRow(0);
        g.setCol(0);
        QCOMPARE(g.text(), QStringLiteral("r0c0"));
        g.addItem(QStringLiteral("a\tb"));
        QCOMPARE(g.rows(), 3);
        g.setRow(2);
        g.setCol(1);
        QCOMPARE(g.text(), QStringLiteral("b"));
        g.removeItem(0);
        QCOMPARE(g.rows(), 2);
        g.setRow(0);
        g.setCol(0);
        QCOMPARE(g.text(), QStringLiteral("r1c0"));
        QVERIFY_THROWS_EXCEPTION(shell::GrigliaError, g.setRow(2));
        QVERIFY_THROWS_EXCEPTION(shell::GrigliaError, g.setCol(-1));
    }

    void widthsAlignmentsAndColour() {
        Griglia g;
        g.setCols(3);
        g.setColWidth(0, 720);
        g.setColWidth(1, 1);
        QCOMPARE(g.colWidth(0), 720);
        QCOMPARE(g.columnWidth(0), 48);
        QCOMPARE(g.colWidth(1), 1);
        QCOMPARE(g.columnWidth(1), 0);  // a 1-twip column is out of sight
        g.setRow(0);
        g.setCol(2);
        g.setText(QStringLiteral("x"));
        g.setColAlignment(2, Griglia::Centro);
        QCOMPARE(g.colAlignment(2), 4);
        QCOMPARE(g.item(0, 2)->textAlignment(), int(Qt::AlignCenter));
        g.setForeColor(255);
        QCOMPARE(g.palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(g.foreColor(), 255);
    }

    void clickMakesTheCellCurrent() {
        Griglia g;
        riempi(g, 3, 3);
        g.resize(400, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        int clicks = 0;
        connect(&g, &Griglia::click, this, [&] {
            ++clicks;
            shell::selezionaRiga(g, g.row());
        });
        const QRect r = g.visualRect(g.model()->index(2, 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(clicks, 1);
        QCOMPARE(g.row(), 2);
        QCOMPARE(g.col(), 0);
        QCOMPARE(g.colSel(), 2);
        QCOMPARE(g.selectedItems().size(), 3);
    }

    void centring() {
        QCOMPARE(shell::posizioneCentrata({800, 600}, {400, 300}), QPoint(200, 150));
        QCOMPARE(shell::posizioneCentrata({800, 600}, {1000, 300}), QPoint(-100, 150));
        QWidget w;
        w.resize(6000 / 15, 200);  // 6000 twips on the 12000-twip offscreen screen
        shell::centraForm(w);
        const QRect s = w.screen()->geometry();
        QCOMPARE(w.x() - s.x(), (s.width() - 400) / 2);
    }

    void columnLayoutFromTitles() {
        Finestra f({735, 855, 735});
        f.g->setCols(3);
        shell::impostaGriglia(*f.g, f.w);
        QCOMPARE(f.g->colWidth(0), 720);
        QCOMPARE(f.g->colWidth(1), 840);
        QCOMPARE(f.g->colWidth(2), 720);
        QCOMPARE(f.g->colAlignment(0), 0);
        QCOMPARE(f.g->colAlignment(1), 4);
        QCOMPARE(f.g->colAlignment(2), 4);
        // A column without its title label fails there, the columns before it already set.
        f.g->setCols(4);
        f.g->setColWidth(0, 100);
        QVERIFY_THROWS_EXCEPTION(shell::GrigliaError, shell::impostaGriglia(*f.g, f.w));
        QCOMPARE(f.g->colWidth(0), 720);
    }

    void dryCoolerLayout() {
        Finestra f({1200, 900, 900, 900, 900, 900, 900});
        f.g->setCols(10);
        f.g->setColAlignment(8, 4);
        shell::impostaGrigliaDC(*f.g, f.w);
        QCOMPARE(f.g->colWidth(0), 1185);
        QCOMPARE(f.g->colAlignment(0), 0);
        QCOMPARE(f.g->colAlignment(6), 4);
        for (int c = 7; c < 10; ++c) QCOMPARE(f.g->colWidth(c), 1);
        QCOMPARE(f.g->colAlignment(8), 4);  // unchanged
        QCOMPARE(f.g->colAlignment(9), 0);
        Finestra five({900, 900, 900, 900, 900});
        five.g->setCols(5);
        shell::impostaGrigliaDC(*five.g, five.w);
        QCOMPARE(five.g->colWidth(4), 885);
    }

    void emptying() {
        Griglia g;
        riempi(g, 4, 3);
        shell::pulisciGriglia(g);
        QCOMPARE(g.rows(), 1);
        for (int c = 0; c < 3; ++c) QCOMPARE(g.item(0, c)->text(), QString());
        QCOMPARE(g.row(), 0);
        QCOMPARE(g.col(), 2);
    }

    void rowHighlight() {
        Griglia g;
        riempi(g, 5, 3);
        g.setRow(1);
        g.setCol(1);
        shell::selezionaRiga(g, 5);  // no such row: nothing
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), 1);
        shell::selezionaRiga(g, 4);
        QCOMPARE(g.row(), 4);
        QCOMPARE(g.col(), 0);
        QCOMPARE(g.rowSel(), 4);
        QCOMPARE(g.colSel(), 2);
        QVERIFY_THROWS_EXCEPTION(shell::GrigliaError, shell::selezionaRiga(g, -1));
    }

    // The copy as a spreadsheet or a text editor reads it: the grid's data rows only, with no title
    // line even where the window has its titles over the columns, one line per grid row, each
    // ended by the platform's newline; the row that was current is highlighted again.
    void copy() {
#ifdef Q_OS_WIN
        const QString nl = QStringLiteral("\r\n");
#else
        const QString nl = QStringLiteral("\n");
#endif
        Finestra f({900, 900, 900, 900});
        const char* titoli[] = {"Modello", "Mw [m³/\nh]", "Dp [kPa]", "Listino [EUR]"};
        for (int i = 0; i < 4; ++i)
            f.w.findChild<QLabel*>(QStringLiteral("Titolo_%1").arg(i))->setText(QString::fromUtf8(titoli[i]));
        Griglia& g = *f.g;
        riempi(g, 3, 4);
        struct Caso {
            int ultimaColonna;
            QStringList righe;
        };
        const Caso casi[] = {
            {3, {"r0c0\tr0c1\tr0c2\tr0c3", "r1c0\tr1c1\tr1c2\tr1c3", "r2c0\tr2c1\tr2c2\tr2c3"}},
            {1, {"r0c0\tr0c1", "r1c0\tr1c1", "r2c0\tr2c1"}},  // a last column short of the grid
        };
        for (const Caso& c : casi) {
            g.setRow(1);
            QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
            shell::copiaGriglia(g, c.ultimaColonna);
            QCOMPARE(QGuiApplication::clipboard()->text(), c.righe.join(nl) + nl);
            QCOMPARE(g.row(), 1);
            QCOMPARE(g.rowSel(), 1);
            QCOMPARE(g.colSel(), 3);
        }
        // No bare carriage return: every line is one line here.
        QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\r')), nl.size() == 2 ? 3 : 0);
    }
};

QTEST_MAIN(TestGriglia)
#include "test_griglia.moc"
