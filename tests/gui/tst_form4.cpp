/*
 * Qt Test suite for the Z-bend screen (Form4), opened through a member Navigator and driven by
 * object name with the ScreenTesting helpers. It checks the start-up state, including the loaded
 * diagram, label fonts and colours, a tooltip and the first focus, then the tab order, typed
 * calculations into lbljgx, lbljgy, lbljgduanbi and lblhg, and the error messages caught by
 * ModalCatcher. Each test closes its screen itself except escapeLeavesTheScreen, which leaves that
 * to checkEscapeLeaves.
 */
#include "app/Navigator.h"
#include "screens/Form4.h"
#include "shell/DiagramView.h"
#include "shell/Fonts.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace natcomp;

class Form4Test : public QObject {
    Q_OBJECT

    Navigator navigator;

    // Each test opens the screen the navigator registers under Screen::ZBend.
    Form4* open() { return openScreen<Form4>(navigator, Screen::ZBend); }

private slots:
    void initialState()
    {
        Form4* f = open();
        QCOMPARE(f->windowTitle(), QStringLiteral("Z型补偿推力(弹性力)近似计算"));
        QCOMPARE(f->size(), QSize(435, 519));
        // The Picture1 diagram has to report valid, so the screen's drawing actually loaded.
        QVERIFY(control<DiagramView>(f, "Picture1")->isValid());
        QCOMPARE(control<QLineEdit>(f, "txthw")->text(), QStringLiteral("20"));
        QCOMPARE(control<QLineEdit>(f, "txtjw")->text(), QString());
        QCOMPARE(control<QComboBox>(f, "cbowj2")->count(), 23);
        QCOMPARE(control<QComboBox>(f, "cbobh2")->count(), 13);
        QCOMPARE(control<QComboBox>(f, "cbocz2")->currentText(), QStringLiteral("Q235-A"));
        QCOMPARE(control<QComboBox>(f, "cbocz2")->currentIndex(), -1);
        // The three materials are read in list order, 20, Q235-A, 10, while the current index is
        // -1, so Q235-A is shown as edit text rather than as a selected item.
        const QStringList materials = {control<QComboBox>(f, "cbocz2")->itemText(0),
                                       control<QComboBox>(f, "cbocz2")->itemText(1),
                                       control<QComboBox>(f, "cbocz2")->itemText(2)};
        QCOMPARE(materials, (QStringList{"20", "Q235-A", "10"}));
        // All three result labels start as 0.00 in magenta (255, 0, 255).
        for (QLabel* value :
             {control<QLabel>(f, "lbljgx"), control<QLabel>(f, "lbljgy"), control<QLabel>(f, "lbljgduanbi")}) {
            QCOMPARE(value->text(), QStringLiteral("0.00"));
            QCOMPARE(textColour(value), QColor(255, 0, 255));
        }
        QCOMPARE(control<QLabel>(f, "lblhg")->text(), QStringLiteral("合格"));
        QCOMPARE(textColour(control<QLabel>(f, "lblhg")), QColor(0, 64, 0));
        QCOMPARE(control<QLabel>(f, "Label17")->text(), QStringLiteral("l2max= "));
        QCOMPARE(control<QLabel>(f, "Label15")->text(), QStringLiteral("自然补偿："));
        QCOMPARE(control<QLabel>(f, "Label15")->toolTip(), QStringLiteral("有毛病不能用！！"));
        QCOMPARE(textColour(control<QLabel>(f, "Label15")), QColor(0, 0, 255));
        // The font is compared with what forText builds from kaiti(10.5) for this label's own
        // text, and the point size is checked on its own, so the label stays at 10.5 points.
        QCOMPARE(control<QLabel>(f, "Label15")->font(), forText(kaiti(10.5), control<QLabel>(f, "Label15")->text()));
        QCOMPARE(control<QLabel>(f, "Label15")->font().pointSizeF(), 10.5);
        QCOMPARE(control<QLineEdit>(f, "txtl3")->accessibleName(), QStringLiteral("L3 (m)"));
        QCOMPARE(control<QLineEdit>(f, "txtjw")->accessibleName(), QStringLiteral("介质温度℃"));
        QCOMPARE(control<QComboBox>(f, "cbobh2")->accessibleName(), QStringLiteral("管道壁厚"));
        QCOMPARE(control<QLabel>(f, "lbljgduanbi")->accessibleDescription(), QStringLiteral("l2max"));
        QCOMPARE(control<QLabel>(f, "lblhg")->accessibleDescription(), QStringLiteral("结论"));
        QVERIFY(control<QPushButton>(f, "Command1")->isDefault());
        // Focus starts on L1, the first entry of the tab order checked below.
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(f, "txtl1"));
        f->close();
    }

    void focusOrderFollowsTheInputs()
    {
        Form4* f = open();
        const QList<QWidget*> order = {control<QLineEdit>(f, "txtl1"),      control<QLineEdit>(f, "txtl2"),
                                       control<QLineEdit>(f, "txtl3"),      control<QComboBox>(f, "cbowj2"),
                                       control<QComboBox>(f, "cbobh2"),     control<QComboBox>(f, "cbocz2"),
                                       control<QLineEdit>(f, "txtjw"),      control<QLineEdit>(f, "txthw"),
                                       control<QPushButton>(f, "Command1"), control<QPushButton>(f, "Command2")};
        checkTabOrder(order);
        f->close();
    }

    // Worked inputs: L1=2, L2=1, L3=20, outside diameter 108, wall 4 and 100 degrees give 510.05,
    // 12.47 and l2max 1.08, judged failed in red; L1=4, L2=3, L3=6 give 46.65, 21.19 and 0.83,
    // judged passed in dark green.
    void typedTextsReachTheCalculationAndEnterCalculates()
    {
        Form4* f = open();
        typeInto(control<QLineEdit>(f, "txtl1"), "2");
        typeInto(control<QLineEdit>(f, "txtl2"), "1");
        typeInto(control<QLineEdit>(f, "txtl3"), "20");
        typeInto(control<QComboBox>(f, "cbowj2"), "108");
        typeInto(control<QComboBox>(f, "cbobh2"), "4");
        typeInto(control<QLineEdit>(f, "txtjw"), "100");
        // Return in the temperature box calculates, just as the Command1 click does below.
        QTest::keyClick(control<QLineEdit>(f, "txtjw"), Qt::Key_Return);
        QCOMPARE(control<QLabel>(f, "lbljgx")->text(), QStringLiteral("510.05"));
        QCOMPARE(control<QLabel>(f, "lbljgy")->text(), QStringLiteral("12.47"));
        QCOMPARE(control<QLabel>(f, "lbljgduanbi")->text(), QStringLiteral("1.08"));
        QCOMPARE(control<QLabel>(f, "lblhg")->text(), QStringLiteral("不合格"));
        QCOMPARE(textColour(control<QLabel>(f, "lblhg")), QColor(255, 0, 0));

        typeInto(control<QLineEdit>(f, "txtl1"), "4");
        typeInto(control<QLineEdit>(f, "txtl2"), "3");
        typeInto(control<QLineEdit>(f, "txtl3"), "6");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(f, "lbljgx")->text(), QStringLiteral("46.65"));
        QCOMPARE(control<QLabel>(f, "lbljgy")->text(), QStringLiteral("21.19"));
        QCOMPARE(control<QLabel>(f, "lbljgduanbi")->text(), QStringLiteral("0.83"));
        QCOMPARE(control<QLabel>(f, "lblhg")->text(), QStringLiteral("合格"));
        QCOMPARE(textColour(control<QLabel>(f, "lblhg")), QColor(0, 64, 0));

        ModalCatcher catcher;
        // Emptying the box that starts at 20 is enough for the general data error, and the earlier
        // results stay on screen.
        typeInto(control<QLineEdit>(f, "txthw"), "");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        QCOMPARE(catcher.seen[0].title, QStringLiteral("自然补偿"));
        QVERIFY(!catcher.seen[0].hasIcon);
        QCOMPARE(control<QLabel>(f, "lbljgx")->text(), QStringLiteral("46.65"));
        QCOMPARE(control<QLabel>(f, "lbljgduanbi")->text(), QStringLiteral("0.83"));

        typeInto(control<QLineEdit>(f, "txthw"), "20");
        // Material 10 at 80 degrees has no temperature data, giving its own message.
        typeInto(control<QComboBox>(f, "cbocz2"), "10");
        typeInto(control<QLineEdit>(f, "txtjw"), "80");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("未有对应温度数据"));

        typeInto(control<QLineEdit>(f, "txtjw"), "100");
        // A zero L2 brings the length error while lbljgy and the verdict keep their last good
        // values.
        typeInto(control<QLineEdit>(f, "txtl2"), "0");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("长度数据有误"));
        QCOMPARE(control<QLabel>(f, "lbljgy")->text(), QStringLiteral("21.19"));
        QCOMPARE(control<QLabel>(f, "lblhg")->text(), QStringLiteral("合格"));
        f->close();
    }

    void escapeLeavesTheScreen()
    {
        Form4* f = open();
        // Escape is sent from L2, so it leaves the screen from inside an input box.
        checkEscapeLeaves(navigator, Screen::ZBend, control<QLineEdit>(f, "txtl2"));
    }
};

NATCOMP_SCREEN_TEST_MAIN(Form4Test)

#include "tst_form4.moc"
