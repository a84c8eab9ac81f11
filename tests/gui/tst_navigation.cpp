/*
 * Checks how the Navigator moves between top-level windows. The menu Form1 opens the chosen
 * calculator in its own place, Back and Esc return to a menu reset to its defaults, and a
 * calculator's close box ends everything. One slot runs the whole program inside
 * QApplication::exec, which must end only when the last window closes. navigator.find(Screen)
 * shows which screen is current, and QPointer shows that a replaced window has really been
 * deleted; cleanup() calls deleteScreens() after each slot.
 */
#include "app/Form1.h"
#include "app/Navigator.h"
#include "app/frmSplash.h"
#include "screens/Form3.h"
#include "screens/form2.h"
#include "support/ScreenTesting.h"
#include "support/Windows.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace natcomp;

// Lets Screen be used as a QTest data column with addColumn and QFETCH.
Q_DECLARE_METATYPE(natcomp::Screen)

class NavigationTest : public QObject {
    Q_OBJECT

    Navigator navigator;

    Form1* openMenu()
    {
        // navigator.show returns a QWidget, so a failed qobject_cast gives a null menu, which the
        // check below reports.
        auto* menu = qobject_cast<Form1*>(navigator.show(Screen::Menu));
        // QVERIFY returns from the function it is in and so cannot be used in one returning
        // Form1*; the void lambda takes that return, marks the slot failed, and the possibly null
        // menu is still returned.
        [&] {
            QVERIFY(menu);
            QVERIFY(QTest::qWaitForWindowActive(menu));
        }();
        return menu;
    }

    // Chooses an option and presses Enter, as a user does.
    static void choose(Form1* menu, QRadioButton* option)
    {
        QTest::mouseClick(option, Qt::LeftButton);
        // Return goes to the menu itself, which relies on Command1 being the default button, as
        // freshMenu checks.
        QTest::keyClick(menu, Qt::Key_Return);
    }

    static int openWindows()
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += w->isVisible() ? 1 : 0;
        return count;
    }

private slots:
    void cleanup() { deleteScreens(); }

    void freshMenu()
    {
        Form1* m = openMenu();
        QCOMPARE(m->windowTitle(), QStringLiteral("自然补偿"));
        // Together with equal minimum and maximum sizes, this pins the menu to one fixed size.
        QCOMPARE(m->size(), QSize(131, 265));
        QCOMPARE(m->minimumSize(), m->maximumSize());
        QCOMPARE(control<QLabel>(m, "lbl1")->text(), QStringLiteral("补偿或推力计算"));
        QCOMPARE(textColour(control<QLabel>(m, "lbl1")), QColor(192, 0, 192));
        const QList<QRadioButton*> options = {control<QRadioButton>(m, "Option1"), control<QRadioButton>(m, "Option2"),
                                              control<QRadioButton>(m, "Option3"), control<QRadioButton>(m, "Option6"),
                                              control<QRadioButton>(m, "Option7")};
        const QStringList captions = {QStringLiteral("方形补偿"), QStringLiteral("L型补偿"), QStringLiteral("Z型补偿"),
                                      QStringLiteral("空间补偿"), QStringLiteral("固定支架推力")};
        for (int i = 0; i < options.size(); ++i) {
            QCOMPARE(options[i]->text(), captions[i]);
            QCOMPARE(options[i]->parentWidget(), control<QFrame>(m, "Frame1"));
            // Each caption's size hint must fit the button's actual width, so no caption is cut
            // off; on failure the caption is printed.
            QVERIFY2(options[i]->sizeHint().width() <= options[i]->width(), qPrintable(captions[i]));
        }
        QVERIFY(control<QRadioButton>(m, "Option1")->isChecked());
        QCOMPARE(control<QPushButton>(m, "Command1")->text(), QStringLiteral("确定"));
        QCOMPARE(control<QPushButton>(m, "Command1")->parentWidget(), control<QFrame>(m, "Frame2"));
        QVERIFY(control<QPushButton>(m, "Command1")->isDefault());
        QCOMPARE(control<QPushButton>(m, "Command1")->toolTip(), QStringLiteral("请仔细核对，错误概不负责！！！！"));
        // Focus starts on Command1, and Tab moves on to the first option.
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(m, "Command1"));
        QTest::keyClick(control<QPushButton>(m, "Command1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QRadioButton>(m, "Option1"));
        const QFontMetrics heading(control<QLabel>(m, "lbl1")->font());
        // The heading's text, measured in its own font, must fit the label's width.
        QVERIFY(heading.horizontalAdvance(control<QLabel>(m, "lbl1")->text()) <= control<QLabel>(m, "lbl1")->width());
        QVERIFY(control<QPushButton>(m, "Command1")->sizeHint().width() <=
                control<QPushButton>(m, "Command1")->width());

        // One group: choosing another option clears the first.
        QTest::mouseClick(control<QRadioButton>(m, "Option6"), Qt::LeftButton);
        QVERIFY(control<QRadioButton>(m, "Option6")->isChecked());
        QVERIFY(!control<QRadioButton>(m, "Option1")->isChecked());

        // The menu has no cancel button: Esc leaves it open.
        QTest::keyClick(m, Qt::Key_Escape);
        QVERIFY(m->isVisible());
    }

    void enterOpensTheChosenScreenInPlaceOfTheMenu_data()
    {
        QTest::addColumn<QByteArray>("option");
        QTest::addColumn<Screen>("screen");
        // Each row pairs an option's object name with the screen it must open; the row names are
        // the option captions.
        QTest::newRow("方形补偿") << QByteArray("Option1") << Screen::SquareLoop;
        QTest::newRow("L型补偿") << QByteArray("Option2") << Screen::LBend;
        QTest::newRow("Z型补偿") << QByteArray("Option3") << Screen::ZBend;
        QTest::newRow("空间补偿") << QByteArray("Option6") << Screen::Spatial;
        QTest::newRow("固定支架推力") << QByteArray("Option7") << Screen::Anchor;
    }

    void enterOpensTheChosenScreenInPlaceOfTheMenu()
    {
        QFETCH(QByteArray, option);
        QFETCH(Screen, screen);
        QPointer<Form1> m = openMenu();
        choose(m, control<QRadioButton>(m, option.constData()));
        // The chosen screen is registered and the menu already is not, but the menu is deleted
        // later, so QTRY_VERIFY waits for the QPointer to clear before one visible window is
        // counted.
        QVERIFY(navigator.find(screen));
        QVERIFY(navigator.find(Screen::Menu) == nullptr);
        QTRY_VERIFY(m.isNull());
        QCOMPARE(openWindows(), 1);
    }

    // While the menu waits, the chosen calculator is built out of sight; Enter
    // shows that very window, fresh, and it is the only one of its screen.
    void theMenuReadiesTheChosenCalculator()
    {
        Form1* m = openMenu();
        QTest::mouseClick(control<QRadioButton>(m, "Option2"), Qt::LeftButton);
        // Lets the click's follow-up events run so a readied calculator exists before the
        // top-level windows are searched.
        QCoreApplication::processEvents();
        QPointer<Form3> ready;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form3*>(w))
                ready = f;
        QVERIFY(ready);
        // The readied calculator is hidden and is not yet what find returns for LBend.
        QVERIFY(!ready->isVisible());
        QVERIFY(navigator.find(Screen::LBend) == nullptr);
        QTest::mouseClick(control<QRadioButton>(m, "Option3"), Qt::LeftButton);
        QTRY_VERIFY(ready.isNull());  // only one is kept ready
        QTest::mouseClick(control<QRadioButton>(m, "Option2"), Qt::LeftButton);
        // After Enter, the shown calculator has its default inputs, and exactly one Form3 exists
        // among all top-level windows, so Enter did not build a second one.
        QTest::keyClick(m, Qt::Key_Return);
        auto* shown = qobject_cast<Form3*>(navigator.find(Screen::LBend));
        QVERIFY(shown);
        QCOMPARE(control<QLineEdit>(shown, "txthw1")->text(), QStringLiteral("20"));
        QCOMPARE(control<QLineEdit>(shown, "txtl1")->text(), QString());
        int form3s = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            form3s += qobject_cast<Form3*>(w) ? 1 : 0;
        QCOMPARE(form3s, 1);
    }

    void enterOnAFreshMenuOpensTheSquareLoop()
    {
        QPointer<Form1> m = openMenu();
        // Nothing is chosen: Option1 is checked from the start, so Return opens the square loop,
        // form2.
        QTest::keyClick(control<QPushButton>(m, "Command1"), Qt::Key_Return);
        QVERIFY(qobject_cast<form2*>(navigator.find(Screen::SquareLoop)));
        QTRY_VERIFY(m.isNull());
        QCOMPARE(openWindows(), 1);
    }

    void backReturnsToAFreshMenu_data()
    {
        // The same check runs once through the 返回 button and once through Esc.
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("返回") << false;
        QTest::newRow("Esc") << true;
    }

    void backReturnsToAFreshMenu()
    {
        QFETCH(bool, byEscape);
        Form1* first = openMenu();
        choose(first, control<QRadioButton>(first, "Option2"));
        QPointer<Form3> screen = qobject_cast<Form3*>(navigator.find(Screen::LBend));
        QVERIFY(QTest::qWaitForWindowActive(screen));
        // These typed values must not survive the trip back to the menu.
        QTest::keyClicks(control<QLineEdit>(screen, "txtl1"), "12");
        QTest::keyClicks(control<QLineEdit>(screen, "txthw1"), "5");

        if (byEscape)
            QTest::keyClick(control<QLineEdit>(screen, "txtl1"), Qt::Key_Escape);
        else
            QTest::mouseClick(control<QPushButton>(screen, "Command2"), Qt::LeftButton);

        auto* menu = qobject_cast<Form1*>(navigator.find(Screen::Menu));
        QVERIFY(menu);
        QVERIFY(navigator.find(Screen::LBend) == nullptr);
        // The menu is registered at once, but the old calculator goes away later, hence
        // QTRY_VERIFY.
        QTRY_VERIFY(screen.isNull());
        QVERIFY(QTest::qWaitForWindowActive(menu));
        // The menu is a reset one: Option1 is checked again and focus is on Command1, whichever
        // option led away from it.
        QVERIFY(control<QRadioButton>(menu, "Option1")->isChecked());
        QVERIFY(!control<QRadioButton>(menu, "Option2")->isChecked());
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(menu, "Command1"));
        QCOMPARE(openWindows(), 1);

        // The screen opens again as new, with nothing of what was typed.
        choose(menu, control<QRadioButton>(menu, "Option2"));
        auto* again = qobject_cast<Form3*>(navigator.find(Screen::LBend));
        QVERIFY(again);
        QCOMPARE(control<QLineEdit>(again, "txtl1")->text(), QString());
        QCOMPARE(control<QLineEdit>(again, "txthw1")->text(), QStringLiteral("20"));
    }

    // Closing a calculator by its close box does not bring the menu back, so no visible window
    // remains.
    void closeBoxOfACalculatorOnlyClosesIt()
    {
        Form1* m = openMenu();
        choose(m, control<QRadioButton>(m, "Option2"));
        QPointer<QWidget> screen = navigator.find(Screen::LBend);
        QVERIFY(QTest::qWaitForWindowActive(screen));
        pressCloseBox(screen);
        QTRY_VERIFY(screen.isNull());
        QVERIFY(navigator.find(Screen::Menu) == nullptr);
        QCOMPARE(openWindows(), 0);
    }

    void theProgramEndsWithItsLastWindow_data()
    {
        QTest::addColumn<bool>("fromTheMenu");
        QTest::newRow("menu's close box") << true;
        QTest::newRow("calculator's close box") << false;
    }

    // A whole run, in the program's own event loop, ending when the last
    // window closes and not before.
    void theProgramEndsWithItsLastWindow()
    {
        QFETCH(bool, fromTheMenu);
        QStringList steps;
        const QMetaObject::Connection ended =
            connect(qApp, &QGuiApplication::lastWindowClosed, this, [&] { steps << QStringLiteral("ended"); });
        // A zero-delay timer runs the steps once exec has started, so everything happens inside
        // the program's own event loop; each qWait lets that loop deliver the windows' events.
        QTimer::singleShot(0, this, [&] {
            navigator.start();
            QTest::qWait(100);
            steps << QStringLiteral("key");
            QTest::keyClick(navigator.find(Screen::Splash), Qt::Key_Space);
            QTest::qWait(100);
            steps << QStringLiteral("confirm");
            auto* menu = qobject_cast<Form1*>(navigator.find(Screen::Menu));
            choose(menu, control<QRadioButton>(menu, "Option2"));
            QTest::qWait(100);
            steps << QStringLiteral("back");
            // Esc on the calculator goes back to the menu, so one window is still open and the
            // program must not end here.
            QTest::keyClick(navigator.find(Screen::LBend), Qt::Key_Escape);
            QTest::qWait(100);
            if (!fromTheMenu) {
                steps << QStringLiteral("confirm");
                menu = qobject_cast<Form1*>(navigator.find(Screen::Menu));
                choose(menu, control<QRadioButton>(menu, "Option2"));
                QTest::qWait(100);
            }
            steps << QStringLiteral("close box");
            pressCloseBox(navigator.find(fromTheMenu ? Screen::Menu : Screen::LBend));
        });
        // A watchdog: if the last window never closes, exec ends after ten seconds with code 1 and
        // the exitCode check fails instead of hanging.
        QTimer::singleShot(10000, this, [] { QApplication::exit(1); });

        // Quitting on the last closed window is switched on only around exec, so the windows other
        // slots close do not end the test run.
        QApplication::setQuitOnLastWindowClosed(true);
        const int exitCode = QApplication::exec();
        QApplication::setQuitOnLastWindowClosed(false);
        disconnect(ended);

        QCOMPARE(exitCode, 0);
        // ended must come after close box: lastWindowClosed did not fire when the calculator
        // replaced the menu or the menu replaced the calculator.
        QStringList expected = {"key", "confirm", "back"};
        if (!fromTheMenu)
            expected << "confirm";
        expected << "close box"
                 << "ended";
        QCOMPARE(steps, expected);
        QCOMPARE(openWindows(), 0);
    }
};

NATCOMP_SCREEN_TEST_MAIN(NavigationTest)

#include "tst_navigation.moc"
