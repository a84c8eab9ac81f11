/*
 * Qt Test suite for the L-bend screen (Form3), opened through a member Navigator and driven by
 * object name with the ScreenTesting helpers. It checks the starting texts, colours and accessible
 * names, the tab order, and typed calculations whose results land in the lbljgx, lbljgy, lbldb and
 * lbljg3 labels. Message boxes are recorded by a ModalCatcher. No cleanup slot is defined, so each
 * test closes its own screen; escapeLeavesTheScreen hands that to checkEscapeLeaves instead.
 */
#include "app/Navigator.h"
#include "screens/Form3.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace natcomp;

class Form3Test : public QObject {
    Q_OBJECT

    Navigator navigator;

    // Each test opens the screen the navigator registers under Screen::LBend.
    Form3* open() { return openScreen<Form3>(navigator, Screen::LBend); }

private slots:
    void initialState()
    {
        Form3* f = open();
        QCOMPARE(f->windowTitle(), QStringLiteral("L型补偿推力(弹性力)近似计算"));
        QCOMPARE(control<QLineEdit>(f, "txthw1")->text(), QStringLiteral("20"));
        // The material box shows Q235-A while no item is selected (index -1) and its first item is
        // 20, so the shown value comes from the edit text.
        QCOMPARE(control<QComboBox>(f, "cbocz1")->currentText(), QStringLiteral("Q235-A"));
        QCOMPARE(control<QComboBox>(f, "cbocz1")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(f, "cbowj1")->count(), 23);
        QCOMPARE(control<QComboBox>(f, "cbobh1")->count(), 13);
        QCOMPARE(control<QComboBox>(f, "cbocz1")->itemText(0), QStringLiteral("20"));
        QCOMPARE(control<QLabel>(f, "lbljgx")->text(), QStringLiteral("0.00"));
        QCOMPARE(control<QLabel>(f, "lbldb")->text(), QString());
        // The conclusion starts as the pass text in dark green (0, 64, 0), before anything is
        // calculated.
        QCOMPARE(control<QLabel>(f, "lbljg3")->text(), QStringLiteral("合格"));
        QCOMPARE(textColour(control<QLabel>(f, "lbljg3")), QColor(0, 64, 0));
        QCOMPARE(control<QLineEdit>(f, "txtl1")->accessibleName(), QStringLiteral("L1 (m)"));
        QCOMPARE(control<QLabel>(f, "lbldb")->accessibleDescription(), QStringLiteral("短臂长"));
        QVERIFY(control<QPushButton>(f, "Command1")->isDefault());
        // Closing here stands in for a cleanup slot, so the next test opens a new screen.
        f->close();
    }

    void focusOrderFollowsTheInputs()
    {
        Form3* f = open();
        const QList<QWidget*> order = {
            control<QLineEdit>(f, "txtjw1"), control<QLineEdit>(f, "txthw1"),     control<QLineEdit>(f, "txtl1"),
            control<QLineEdit>(f, "txtl2"),  control<QComboBox>(f, "cbowj1"),     control<QComboBox>(f, "cbobh1"),
            control<QComboBox>(f, "cbocz1"), control<QPushButton>(f, "Command1"), control<QPushButton>(f, "Command2")};
        checkTabOrder(order);
        f->close();
    }

    // Worked inputs: 100 degrees, L1=1, L2=30, outside diameter 108 and wall 4 give 3402.15,
    // -10.02 and a short arm of 3.57, judged failed in red; with L1=4 and L2=6 the same pipe gives
    // 26.49, -13.12 and 1.60, judged passed in dark green.
    void typedTextsReachTheCalculationAndEnterCalculates()
    {
        Form3* f = open();
        typeInto(control<QLineEdit>(f, "txtjw1"), "100");
        typeInto(control<QLineEdit>(f, "txtl1"), "1");
        typeInto(control<QLineEdit>(f, "txtl2"), "30");
        // Combo values are typed as text, not picked from the list, so the calculation has to read
        // the typed text.
        typeInto(control<QComboBox>(f, "cbowj1"), "108");
        typeInto(control<QComboBox>(f, "cbobh1"), "4");
        QTest::keyClick(control<QComboBox>(f, "cbobh1"), Qt::Key_Return);
        QCOMPARE(control<QLabel>(f, "lbljgx")->text(), QStringLiteral("3402.15"));
        QCOMPARE(control<QLabel>(f, "lbljgy")->text(), QStringLiteral("-10.02"));
        QCOMPARE(control<QLabel>(f, "lbldb")->text(), QStringLiteral("3.57"));
        QCOMPARE(control<QLabel>(f, "lbljg3")->text(), QStringLiteral("不合格"));
        QCOMPARE(textColour(control<QLabel>(f, "lbljg3")), QColor(255, 0, 0));
        QCOMPARE(control<QComboBox>(f, "cbobh1")->count(), 13);  // typed texts are not added to the list

        typeInto(control<QLineEdit>(f, "txtl1"), "4");
        typeInto(control<QLineEdit>(f, "txtl2"), "6");
        QTest::keyClick(control<QLineEdit>(f, "txtl2"), Qt::Key_Return);
        QCOMPARE(control<QLabel>(f, "lbljgx")->text(), QStringLiteral("26.49"));
        QCOMPARE(control<QLabel>(f, "lbljgy")->text(), QStringLiteral("-13.12"));
        QCOMPARE(control<QLabel>(f, "lbldb")->text(), QStringLiteral("1.60"));
        QCOMPARE(control<QLabel>(f, "lbljg3")->text(), QStringLiteral("合格"));
        QCOMPARE(textColour(control<QLabel>(f, "lbljg3")), QColor(0, 64, 0));

        // A bad L1 brings one general data-error box, titled as in form2 and without an icon, and
        // the results from the last good run stay.
        ModalCatcher catcher;
        typeInto(control<QLineEdit>(f, "txtl1"), "abc");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        QCOMPARE(catcher.seen[0].title, QStringLiteral("自然补偿"));
        QVERIFY(!catcher.seen[0].hasIcon);
        QCOMPARE(control<QLabel>(f, "lbljgx")->text(), QStringLiteral("26.49"));
        QCOMPARE(control<QLabel>(f, "lbldb")->text(), QStringLiteral("1.60"));

        typeInto(control<QLineEdit>(f, "txtl1"), "4");
        typeInto(control<QLineEdit>(f, "txtjw1"), "80");
        // At 80 degrees no temperature data exist, so a separate message comes up and lbljgx keeps
        // 26.49.
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("未有对应温度数据"));
        QCOMPARE(control<QLabel>(f, "lbljgx")->text(), QStringLiteral("26.49"));
        f->close();
    }

    void escapeLeavesTheScreen()
    {
        Form3* f = open();
        // Escape is sent from L1, so it leaves the screen from inside an input box.
        checkEscapeLeaves(navigator, Screen::LBend, control<QLineEdit>(f, "txtl1"));
    }
};

NATCOMP_SCREEN_TEST_MAIN(Form3Test)

#include "tst_form3.moc"
