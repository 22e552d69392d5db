// The blend boxes' focus handler while a form is destroyed: the focused box loses the focus from
// QWidget's destructor, when it is no longer a text box. This program is built with the
// undefined-behaviour checker on the boxes' code (see CMakeLists.txt), which stops it at any
// downcast of such a box; the boxes still alive keep what they held.
#include "famiglia/forms/Caselle.h"

#include "properties/clsFreon.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

class TestCaselleDistrutte : public QObject {
    Q_OBJECT
private slots:
    void boxDestroyedWithFocus() {
        properties::clsFreon freon{dao::Database()};
        QWidget finestra;
        auto* layout = new QVBoxLayout(&finestra);
        famiglia::CaselleTemperatura c;
        c.Te = new QLineEdit(QStringLiteral("-5"), &finestra);
        c.TeMedia = new QLineEdit(QStringLiteral("2"), &finestra);
        c.TeDew = new QLineEdit(QStringLiteral("5,1"), &finestra);
        c.Tc = new QLineEdit(QStringLiteral("40"), &finestra);
        for (QLineEdit* b : {c.Te, c.TeMedia, c.TeDew, c.Tc}) layout->addWidget(b);
        auto* miscela = new famiglia::MiscelaForm(&finestra, c, freon, true);
        finestra.show();
        finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        c.TeDew->setFocus();
        QTRY_VERIFY(c.TeDew->hasFocus());
        c.TeDew->setText(QStringLiteral("7"));
        // Synchronisation on: a box left changed would be read and its followers written.
        miscela->setAttiva(true);
        delete c.TeDew;
        QCOMPARE(c.Te->text(), QStringLiteral("-5"));
        QCOMPARE(c.TeMedia->text(), QStringLiteral("2"));
        QCOMPARE(c.Tc->text(), QStringLiteral("40"));
    }
};

QTEST_MAIN(TestCaselleDistrutte)
#include "test_caselle_distrutte.moc"
