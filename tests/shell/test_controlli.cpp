// The control model, the control reader under both regional conventions, the screen adaptation
// and the message-box styles.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include "FakeUi.h"
#include "TestSupport.h"
#include "shell/forms/Controls.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/forms/WidgetUi.h"
#include "shell/forms/clsUtilities.h"

using shell::ControlKind;

// Qt Test cases for the shell's control helpers, read through both a context-taking and a
// context-free reader, for screen scaling and for message boxes.
class TestControlli : public QObject {
    Q_OBJECT

private slots:
    // The controls here differ only in widget class and settings: a label with a pixmap counts as
    // a Picture, a checkable auto-exclusive tool button as an OptionButton, and a plain tool
    // button as a CommandButton.
    void tipiENomi() {
        QWidget form;
        auto titolo2 = new QLabel(QStringLiteral("b"), &form);
        // The object name carries the array name and, after the underscore, the index: Titolo_2
        // gives the name Titolo and the index 2, while the frame has no such suffix and so gets
        // index -1.
        titolo2->setObjectName(QStringLiteral("Titolo_2"));
        auto cornice = new QGroupBox(&form);
        auto titolo0 = new QLabel(QStringLiteral("a"), cornice);  // nested in a frame
        titolo0->setObjectName(QStringLiteral("Titolo_0"));
        auto immagine = new QLabel(&form);
        immagine->setPixmap(QPixmap(4, 4));
        auto linea = new QFrame(&form);
        linea->setFrameShape(QFrame::HLine);
        auto opzione = new QToolButton(&form);
        opzione->setCheckable(true);
        opzione->setAutoExclusive(true);

        QCOMPARE(shell::kindOf(titolo2), ControlKind::Label);
        QCOMPARE(shell::kindOf(immagine), ControlKind::Picture);
        QCOMPARE(shell::kindOf(linea), ControlKind::Line);
        QCOMPARE(shell::kindOf(cornice), ControlKind::Frame);
        QCOMPARE(shell::kindOf(opzione), ControlKind::OptionButton);
        QCOMPARE(shell::kindOf(new QToolButton(&form)), ControlKind::CommandButton);
        QCOMPARE(shell::kindOf(new QPlainTextEdit(&form)), ControlKind::TextBox);
        QCOMPARE(shell::kindOf(new QTableWidget(&form)), ControlKind::Grid);

        QCOMPARE(shell::controlName(titolo2), QStringLiteral("Titolo"));
        QCOMPARE(shell::controlIndex(titolo2), 2);
        QCOMPARE(shell::controlIndex(cornice), -1);
        // The search reaches into the frame, so a control nested in a group box is still found by
        // name and index.
        QCOMPARE(shell::findControl(&form, QStringLiteral("Titolo"), 0), titolo0);
        // The array is ordered by index, not by creation: Titolo_0 was created after Titolo_2 yet
        // comes first.
        const auto titoli = shell::controlArray(&form, QStringLiteral("Titolo"));
        QCOMPARE(titoli.size(), 2);
        QCOMPARE(titoli[0], titolo0);
        QCOMPARE(titoli[1], titolo2);
        shell::setTag(titolo0, QStringLiteral("Peso:0"));
        QCOMPARE(shell::tagOf(titolo0), QStringLiteral("Peso:0"));
    }

    // Each text is tried under a comma-decimal and a point-decimal locale, with the value expected
    // and whether the read must set the error flag.
    void letturaControlli_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<float>("valore");
        QTest::addColumn<bool>("errore");
        for (const char* l : {"it_IT", "en_US"}) {
            const QString loc = QString::fromLatin1(l);
            const bool virgola = loc == QLatin1String("it_IT");
            // Not the regional notation: the other of "," and "." is the decimal sign.
            QTest::addRow("%s vuoto", l) << loc << QString() << 0.0f << false;
            QTest::addRow("%s abc", l) << loc << QStringLiteral("abc") << 0.0f << false;
            QTest::addRow("%s 12abc", l) << loc << QStringLiteral("12abc") << 0.0f << false;
            // 1E40 is past the float range, so it reads as 0 and sets the flag to -1, whereas text
            // that is not a number also reads as 0 but sets no flag.
            QTest::addRow("%s 1E40", l) << loc << QStringLiteral("1E40") << 0.0f << true;
            QTest::addRow("%s blanks", l) << loc << QStringLiteral(" 12 ") << 12.0f << false;
            QTest::addRow("%s comma", l) << loc << QStringLiteral("2,5") << 2.5f << false;
            QTest::addRow("%s point", l) << loc << QStringLiteral("2.5") << 2.5f << false;
            // Each locale's own thousands separator groups the digits: 1.000 under it_IT and 1,000
            // under en_US both read as a thousand.
            QTest::addRow("%s thousand", l) << loc << (virgola ? QStringLiteral("1.000") : QStringLiteral("1,000")) << 1000.0f << false;
        }
    }

    void letturaControlli() {
        QFETCH(QString, locale);
        QFETCH(QString, testo);
        QFETCH(float, valore);
        QFETCH(bool, errore);
        shell::LocaleRegionaleDiProva l{QLocale(locale)};
        platform::AppContext ctx;
        QLineEdit casella(testo);
        // getValoreControllo reports trouble through ctx.erroreLettura, and valoreControllo, which
        // takes no context, must return the same value.
        QCOMPARE(shell::getValoreControllo(ctx, &casella), valore);
        QCOMPARE(ctx.erroreLettura, errore ? -1 : 0);
        QCOMPARE(shell::valoreControllo(&casella), valore);
        // The flag stays once set: later good reads do not clear it.
        casella.setText(QStringLiteral("3"));
        shell::getValoreControllo(ctx, &casella);
        QCOMPARE(ctx.erroreLettura, errore ? -1 : 0);
    }

    // Each kind of control has its own main value: a tristate check box that is partially checked
    // gives 2, a checked option button -1, a label its text, a combo box its current item with the
    // leading blank ignored, and an empty list 0.
    void valoriPrincipali() {
        platform::AppContext ctx;
        QCheckBox chk;
        chk.setTristate(true);
        chk.setCheckState(Qt::PartiallyChecked);
        QCOMPARE(shell::getValoreControllo(ctx, &chk), 2.0f);
        QRadioButton opt;
        opt.setChecked(true);
        QCOMPARE(shell::getValoreControllo(ctx, &opt), -1.0f);
        QLabel lbl(QStringLiteral("42"));
        QCOMPARE(shell::getValoreControllo(ctx, &lbl), 42.0f);
        QComboBox cmb;
        cmb.addItems({QStringLiteral(" 5"), QStringLiteral("10")});
        QCOMPARE(shell::getValoreControllo(ctx, &cmb), 5.0f);
        QListWidget lst;
        QCOMPARE(shell::getValoreControllo(ctx, &lst), 0.0f);
        // A check box rejects both an empty text and -1 as its main value by throwing DaoError.
        QVERIFY_THROWS_EXCEPTION(dao::DaoError, shell::setMainValue(&chk, QString()));
        QVERIFY_THROWS_EXCEPTION(dao::DaoError, shell::setMainValue(&chk, QStringLiteral("-1")));
    }

    void adattamentoAlloSchermo() {
        const auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
        shell::clsUtilities u(ctx);
        QWidget form;
        form.resize(800, 600);  // 12000 x 9000 twips
        auto txt = new QLineEdit(&form);
        txt->setGeometry(500 / 15, 300 / 15, 1005 / 15, 300 / 15);  // 33, 20, 67, 20 pixels
        auto cmb = new QComboBox(&form);
        cmb->setGeometry(10, 10, 100, 22);
        auto fermo = new QLineEdit(&form);
        fermo->setGeometry(5, 5, 50, 20);
        // The NoZoom tag exempts this box from scaling, as the later check of its unchanged
        // geometry shows.
        shell::setTag(fermo, QStringLiteral("NoZoom"));

        u.adeguaControlli(&form, QSize(12000, 9000));  // the design screen: nothing changes
        QCOMPARE(txt->geometry(), QRect(33, 20, 67, 20));
        QCOMPARE(form.size(), QSize(800, 600));

        // 15360/12000 and 11520/9000 both give 1.28, so the text box's 33, 20, 67, 20 become 42,
        // 26, 86, 26, and the form grows from 800 x 600 to 1024 x 768.
        u.adeguaControlli(&form, QSize(15360, 11520));  // both factors 1.28
        QCOMPARE(txt->geometry(), QRect(42, 26, 86, 26));
        QCOMPARE(cmb->geometry(), QRect(13, 13, 128, 22));  // moved and widened, same height
        QCOMPARE(fermo->geometry(), QRect(5, 5, 50, 20));
        QCOMPARE(form.size(), QSize(1024, 768));
        auto sel = new QLineEdit(QStringLiteral("12,5"), &form);
        // SelTestoInt selects the whole text, the decimal comma included.
        u.SelTestoInt(sel);
        QCOMPARE(sel->selectedText(), QStringLiteral("12,5"));
    }

    // aspettoMessaggio splits the platform's summed flags into buttons, icon and default button,
    // and rispostaPiattaforma maps the button pressed back to the platform's answer code.
    void stiliDeiMessaggi() {
        using B = QMessageBox;
        auto a = shell::aspettoMessaggio(platform::vbOKCancel + platform::vbExclamation);
        QCOMPARE(a.pulsanti, (QList<B::StandardButton>{B::Ok, B::Cancel}));
        QCOMPARE(a.icona, B::Warning);
        QCOMPARE(a.predefinito, B::Ok);
        a = shell::aspettoMessaggio(platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
        QCOMPARE(a.pulsanti, (QList<B::StandardButton>{B::Yes, B::No}));
        QCOMPARE(a.icona, B::Question);
        QCOMPARE(a.predefinito, B::No);
        a = shell::aspettoMessaggio(platform::vbYesNoCancel + platform::vbInformation + platform::vbDefaultButton3);
        QCOMPARE(a.predefinito, B::Cancel);
        QCOMPARE(a.icona, B::Information);
        a = shell::aspettoMessaggio(platform::vbCritical);
        QCOMPARE(a.pulsanti, (QList<B::StandardButton>{B::Ok}));
        QCOMPARE(a.icona, B::Critical);
        // With only two buttons, asking for the third as default falls back to the first, Retry.
        a = shell::aspettoMessaggio(platform::vbRetryCancel + platform::vbDefaultButton3);  // no third button
        QCOMPARE(a.predefinito, B::Retry);
        QCOMPARE(shell::aspettoMessaggio(0).icona, B::NoIcon);
        QCOMPARE(shell::rispostaPiattaforma(B::Yes), int(platform::vbYes));
        QCOMPARE(shell::rispostaPiattaforma(B::No), int(platform::vbNo));
        QCOMPARE(shell::rispostaPiattaforma(B::Ok), int(platform::vbOK));
        QCOMPARE(shell::rispostaPiattaforma(B::Cancel), int(platform::vbCancel));
    }

    // Where an export went, told over the window that exported while another modal window lies
    // under it: the box takes Enter at once, keeps that window from input meanwhile, and does not
    // outlive it.
    void laNotiziaStaSullaFinestraCheEsporta() {
        shell::WidgetUi ui;
        QDialog form;  // the input form, modal under the exporting window
        form.setObjectName(QStringLiteral("form"));
        // open() shows the dialog window-modal and returns at once, so the test goes on while both
        // dialogs stay up.
        form.open();
        auto* finestra = new QDialog(&form);
        finestra->open();
        QVERIFY(QTest::qWaitForWindowActive(finestra));
        ui.informa(QStringLiteral("saved"), finestra);
        // informa returns without waiting and parents the box to the given window, which is why
        // findChild can reach it.
        QPointer<QMessageBox> box = finestra->findChild<QMessageBox*>();
        QVERIFY(box);
        QVERIFY(box->isModal());
        QVERIFY(QTest::qWaitForWindowActive(box));
        // The box, not the exporting window, is the active modal widget, so the window takes no
        // input until the box closes.
        QCOMPARE(QApplication::activeModalWidget(), box.data());
        QTest::keyClick(box, Qt::Key_Return);
        // The QPointer turns null once the box is deleted, so closing the box with Return must
        // also destroy it.
        QTRY_VERIFY(!box);
        QVERIFY(finestra->isVisible());

        ui.informa(QStringLiteral("saved"), finestra);
        box = finestra->findChild<QMessageBox*>();
        QVERIFY(box);
        // Deleting the window while the box is still open must take the box with it, since the box
        // is the window's child.
        delete finestra;
        QVERIFY(!box);
    }

    // msgBox runs a real modal box; the zero-delay timer fires inside that box's event loop and
    // clicks its default button, which is No because of vbDefaultButton2.
    void laScatolaRisponde() {
        // A real box, answered by pressing its default button as soon as it shows.
        shell::WidgetUi ui;
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto box = qobject_cast<QMessageBox*>(w)) box->defaultButton()->click();
        });
        QCOMPARE(ui.msgBox(QStringLiteral("?"), platform::vbYesNo + platform::vbDefaultButton2, QStringLiteral(" ")),
                 int(platform::vbNo));
        // Two calls with true are undone by two calls with false, after which no override cursor
        // remains.
        ui.setBusy(true);
        ui.setBusy(true);
        QVERIFY(QGuiApplication::overrideCursor());
        ui.setBusy(false);
        ui.setBusy(false);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

// QTEST_MAIN provides the QApplication that the widgets and message boxes created here need.
QTEST_MAIN(TestControlli)
#include "test_controlli.moc"
