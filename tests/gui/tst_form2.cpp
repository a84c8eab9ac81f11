/*
 * Qt Test suite for the square-loop screen (form2), opened through a shared Navigator and driven
 * by object name through the ScreenTesting helpers: widgets are typed into, clicked or sent Return
 * and Escape, and the result labels and the modal boxes recorded by ModalCatcher are compared with
 * fixed texts. The chart window (frmtb) is found through the same navigator under Screen::Chart,
 * so tests can check that it is reused, rebuilt after closing, and kept when the screen itself
 * goes away. Placement of the chart is checked twice: against the live screen's frame, and through
 * besideWindow on fixed rectangles standing for whole monitors.
 */
#include "app/Navigator.h"
#include "screens/form2.h"
#include "screens/frmtb.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"
#include "support/Windows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

using namespace natcomp;

// The navigator is a member, so it lives across every test function; screens left registered in it
// by one slot would be seen by the next, which is why cleanup runs between them.
class Form2Test : public QObject {
    Q_OBJECT

    Navigator navigator;

    // Every test starts here, so each works on the screen the navigator opens for
    // Screen::SquareLoop rather than on one it builds itself.
    form2* open() { return openScreen<form2>(navigator, Screen::SquareLoop); }

    // qobject_cast yields null when the navigator holds nothing under Screen::Chart or holds
    // another type, so callers can QVERIFY the result directly.
    frmtb* chart() const { return qobject_cast<frmtb*>(navigator.find(Screen::Chart)); }

private slots:
    // Qt Test calls cleanup after each test function, so deleteScreens runs even when a slot fails
    // part way.
    void cleanup() { deleteScreens(); }

    void initialState()
    {
        form2* f = open();
        QCOMPARE(f->windowTitle(), QStringLiteral("方形补偿器推力(弹性力)近似计算"));
        QCOMPARE(f->size(), QSize(538, 550));
        for (QLineEdit* box :
             {control<QLineEdit>(f, "txtl"), control<QLineEdit>(f, "txtl1"), control<QLineEdit>(f, "txtb"),
              control<QLineEdit>(f, "txth"), control<QLineEdit>(f, "txtjw")})
            QCOMPARE(box->text(), QString());
        QCOMPARE(control<QLineEdit>(f, "txtlj")->text(), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>(f, "txthw")->text(), QStringLiteral("20"));
        QCOMPARE(control<QComboBox>(f, "cbowj")->currentText(), QString());
        QCOMPARE(control<QComboBox>(f, "cbowj")->count(), 23);
        QCOMPARE(control<QComboBox>(f, "cbobh")->count(), 13);
        // The material box shows Q235-A as its text while no item is selected (index -1); items 1
        // and 2 are 10 and 20, so the shown value comes from the edit text, not from the list.
        QCOMPARE(control<QComboBox>(f, "cbocz")->currentText(), QStringLiteral("Q235-A"));
        QCOMPARE(control<QComboBox>(f, "cbocz")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(f, "cbocz")->count(), 3);
        QCOMPARE(control<QComboBox>(f, "cbocz")->itemText(1), QStringLiteral("10"));
        QCOMPARE(control<QComboBox>(f, "cbocz")->itemText(2), QStringLiteral("20"));
        QCOMPARE(control<QLabel>(f, "lbljg")->text(), QStringLiteral("0.00"));
        QCOMPARE(control<QLabel>(f, "lblew")->text(), QStringLiteral("自然补偿"));
        QCOMPARE(control<QLabel>(f, "lblmy")->text(), QString());
        QVERIFY(control<QRadioButton>(f, "Option1")->isChecked());
        QVERIFY(control<QPushButton>(f, "Command1")->isDefault());
        QVERIFY(!control<QPushButton>(f, "Command2")->isDefault());
        QCOMPARE(control<QGroupBox>(f, "Frame4")->title(), QStringLiteral("结果"));
        QCOMPARE(control<QLabel>(f, "Label13")->text(), QStringLiteral("导向"));

        // Colours are read through textColour rather than the stylesheet, so these checks hold
        // however the colour was applied.
        QCOMPARE(textColour(control<QGroupBox>(f, "Frame4")), QColor(255, 0, 0));
        QCOMPARE(textColour(control<QLabel>(f, "lbljg")), QColor(192, 0, 192));
        QCOMPARE(textColour(control<QLabel>(f, "Label10")), QColor(0, 0, 255));
        QCOMPARE(textColour(control<QLabel>(f, "Label12")), QColor(0, 0, 255));
        QCOMPARE(textColour(control<QLabel>(f, "lblew")), QColor(0, 0, 255));
        QCOMPARE(textColour(control<QLabel>(f, "lblmy")), QColor(255, 0, 0));
        QCOMPARE(textColour(control<QLabel>(f, "Label13")), QColor(255, 0, 255));

        // Result labels carry their meaning in accessibleDescription and inputs in accessibleName,
        // giving otherwise unnamed values a name to look them up by.
        QCOMPARE(control<QLabel>(f, "lbljg")->accessibleDescription(), QStringLiteral("Fx"));
        QCOMPARE(control<QLabel>(f, "lblew")->accessibleDescription(), QStringLiteral("结论"));
        QCOMPARE(control<QLabel>(f, "lblmy")->accessibleDescription(), QStringLiteral("备注"));
        QCOMPARE(control<QLineEdit>(f, "txtl1")->accessibleName(), QStringLiteral("L1(m)"));
        QCOMPARE(control<QLineEdit>(f, "txtlj")->accessibleName(), QStringLiteral("冷紧系数"));
        QCOMPARE(control<QLineEdit>(f, "txtjw")->accessibleName(), QStringLiteral("介质温度"));
        QCOMPARE(control<QComboBox>(f, "cbowj")->accessibleName(), QStringLiteral("管道外径"));
        QCOMPARE(control<QRadioButton>(f, "Option2")->accessibleName(), QStringLiteral("利用空间补偿校核补偿"));
    }

    // The expected order ends with the buttons, then txtlj, then Option1, so the cold-spring box
    // and the options come after the main inputs.
    void focusOrderFollowsTheInputs()
    {
        form2* f = open();
        const QList<QWidget*> order = {
            control<QComboBox>(f, "cbowj"),      control<QComboBox>(f, "cbobh"),      control<QComboBox>(f, "cbocz"),
            control<QLineEdit>(f, "txtl"),       control<QLineEdit>(f, "txtl1"),      control<QLineEdit>(f, "txtb"),
            control<QLineEdit>(f, "txth"),       control<QLineEdit>(f, "txtjw"),      control<QLineEdit>(f, "txthw"),
            control<QPushButton>(f, "Command1"), control<QPushButton>(f, "Command2"), control<QLineEdit>(f, "txtlj"),
            control<QRadioButton>(f, "Option1")};
        QWidget* focus = QApplication::focusWidget();
        // An editable combo box may pass focus to its inner line edit, so either the combo or its
        // direct child counts as the first focus.
        QVERIFY(focus == control<QComboBox>(f, "cbowj") || focus->parentWidget() == control<QComboBox>(f, "cbowj"));
        checkTabOrder(order);
    }

    // Failed calculations show a message and leave the last good results in place: after the
    // length, temperature (80) and zero-length errors, the labels still read the 60.19… result
    // from the first Return.
    void enterCalculatesAndMessagesLeaveTheLabels()
    {
        form2* f = open();
        ModalCatcher catcher;
        // Return on the empty screen calculates at once, so the first box is the general data
        // error, titled as the conclusion label's default text and shown without an icon.
        QTest::keyClick(control<QComboBox>(f, "cbowj"), Qt::Key_Return);
        QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        QCOMPARE(catcher.seen[0].title, QStringLiteral("自然补偿"));
        QVERIFY(!catcher.seen[0].hasIcon);

        typeWorkedLoop(f);
        QTest::keyClick(control<QLineEdit>(f, "txtjw"), Qt::Key_Return);
        QCOMPARE(control<QLabel>(f, "lbljg")->text(), QStringLiteral("60.1904916072227"));
        QCOMPARE(control<QLabel>(f, "lblew")->text(), QStringLiteral("未校核补偿！！"));
        QCOMPARE(control<QLabel>(f, "lblmy")->text(), QStringLiteral(" "));

        // A length of 12.9 with a coefficient of 0.5 is refused with an L-specific message, unlike
        // the general data error above.
        typeInto(control<QLineEdit>(f, "txtl"), "12.9");
        typeInto(control<QLineEdit>(f, "txtlj"), "0.5");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("L 数据有误"));
        typeInto(control<QLineEdit>(f, "txtl"), "20");
        typeInto(control<QLineEdit>(f, "txtjw"), "80");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("未有对应温度数据"));
        typeInto(control<QLineEdit>(f, "txtjw"), "100");
        typeInto(control<QLineEdit>(f, "txth"), "0");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("长度数据有误"));
        QCOMPARE(control<QLabel>(f, "lbljg")->text(), QStringLiteral("60.1904916072227"));
        QCOMPARE(control<QLabel>(f, "lblew")->text(), QStringLiteral("未校核补偿！！"));
    }

    // With Option2 the calculation asks for Dn in an input box until it gets an acceptable value:
    // the cancel, "abc" and "0" answers each bring the retry prompt, 108.5 brings the too-large
    // prompt, and 100 is accepted, giving five prompts for five queued answers.
    void nominalDiameterIsAskedUntilAccepted()
    {
        form2* f = open();
        typeWorkedLoop(f);
        control<QRadioButton>(f, "Option2")->click();
        ModalCatcher catcher;
        catcher.queueInput(std::nullopt);  // cancelled
        catcher.queueInput(QStringLiteral("abc"));
        catcher.queueInput(QStringLiteral("0"));
        catcher.queueInput(QStringLiteral("108.5"));
        catcher.queueInput(QStringLiteral("100"));
        // What the screen shows while the box waits.
        QStringList whileAsking;
        // A zero-interval timer fires on every pass of the event loop, including the nested loop
        // of the modal input box, so it can read the labels while the box is still open; it stores
        // them only on the first such pass.
        QTimer probe;
        connect(&probe, &QTimer::timeout, &probe, [&] {
            if (whileAsking.isEmpty() && qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
                whileAsking = QStringList{control<QLabel>(f, "lbljg")->text(), control<QLabel>(f, "lblew")->text()};
        });
        probe.start(0);
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        // mouseClick returns only after the whole chain of modal prompts has ended, so the probe
        // can be stopped here.
        probe.stop();

        // While Dn is being asked, the force result is already shown but the conclusion is blank,
        // so the result is written before the check that needs Dn.
        QCOMPARE(whileAsking, (QStringList{QStringLiteral("60.1904916072227"), QStringLiteral(" ")}));
        QCOMPARE(catcher.texts(),
                 (QStringList{QStringLiteral("管道公称直径"), QStringLiteral("数据有误，重新输入"),
                              QStringLiteral("数据有误，重新输入"), QStringLiteral("数据有误，重新输入"),
                              QStringLiteral("Dn 太大，重新输入")}));
        // Every prompt, first and retry alike, is an input box titled Dn whose default text is 20.
        for (const ModalCatcher::Seen& seen : catcher.seen) {
            QCOMPARE(seen.kind, QStringLiteral("input"));
            QCOMPARE(seen.title, QStringLiteral("Dn"));
            QCOMPARE(seen.defaultText, QStringLiteral("20"));
        }
        QCOMPARE(control<QLabel>(f, "lblew")->text(), QStringLiteral("补偿合格"));
        QCOMPARE(control<QLabel>(f, "lblmy")->text(), QStringLiteral("(注意：有限位支架)"));

        typeInto(control<QLineEdit>(f, "txth"), "1");
        // 108 is accepted though 108.5 was refused, so a value equal to the outside diameter
        // passes the size check.
        catcher.queueInput(QStringLiteral("108"));  // equal to the outside diameter
        QTest::keyClick(control<QLineEdit>(f, "txth"), Qt::Key_Return);
        // The single extra record shows 108 was taken on the first prompt.
        QCOMPARE(catcher.seen.size(), 6);
        QCOMPARE(control<QLabel>(f, "lblew")->text(), QStringLiteral("补偿不合格"));
        QCOMPARE(control<QLabel>(f, "lblmy")->text(), QStringLiteral("52.70>20.8"));
    }

    // With Option3 the result points to the chart, which opens as a separate top-level window
    // beside the screen; a second calculation only raises the open chart without changing it, and
    // only after the chart is closed does a calculation build a new one with new figures.
    void chartOpensBesideAndStaysAsItWasComputed()
    {
        form2* f = open();
        typeWorkedLoop(f);
        typeInto(control<QLineEdit>(f, "txtjw"), "200");
        control<QRadioButton>(f, "Option3")->click();
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(f, "lblew")->text(), QStringLiteral("参看表格"));
        frmtb* first = chart();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(first->windowTitle(), QStringLiteral("方形补偿器补偿能力"));
        QVERIFY(first->parentWidget() == nullptr);
        QCOMPARE(control<QLabel>(first, "lbldwrs")->text(), QStringLiteral("2.34"));
        QCOMPARE(control<QLabel>(first, "lbldwrs")->accessibleDescription(), QStringLiteral("单位管长热伸长量"));
        // It lies over nothing of the screen but its picture.
        const int band = f->geometry().top() - f->frameGeometry().top() + f->pictureBand();
        QVERIFY(!first->frameGeometry().intersects(f->frameGeometry().adjusted(0, band, 0, 0)));

        // A second calculation only brings the open chart forward.
        f->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f);
        typeInto(control<QLineEdit>(f, "txtjw"), "100");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        // The same object comes back and still shows 2.34 from the 200-degree run, although the
        // temperature is now 100.
        QCOMPARE(chart(), first);
        QCOMPARE(control<QLabel>(first, "lbldwrs")->text(), QStringLiteral("2.34"));
        QTRY_COMPARE(QApplication::activeWindow(), first);

        QPointer<frmtb> closed(first);
        first->close();
        // Closing the chart deletes it, so the QPointer turns null; the next calculation therefore
        // has to create a fresh chart.
        QTRY_VERIFY(closed.isNull());
        typeInto(control<QLineEdit>(f, "txtlj"), "0.5");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QVERIFY(chart());
        QCOMPARE(control<QLabel>(chart(), "lbldwrs")->text(), QStringLiteral("0.488"));
    }

    // Each row gives the screen's frame, the chart size and the expected top-left corners on a
    // 1024x768 area: on the right the chart goes at x=542, flush with the screen's edge; on the
    // left, 500+542+400=1442 overflows the right side, so the chart goes at 500-400=100; in the
    // last row neither side fits (742+400=1142, 200-400<0), but 542+400=942 fits, so the screen
    // moves left by the 118-pixel overflow to x=82 and the chart follows at 82+542=624.
    void chartGoesBesideTheScreen_data()
    {
        QTest::addColumn<QRect>("other");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("chart");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("right") << QRect(0, 0, 542, 554) << QSize(400, 620) << QPoint(542, 0) << QPoint(0, 0);
        QTest::newRow("left") << QRect(500, 100, 542, 554) << QSize(400, 620) << QPoint(100, 100) << QPoint(500, 100);
        QTest::newRow("room for both once moved")
            << QRect(200, 100, 542, 554) << QSize(400, 620) << QPoint(624, 100) << QPoint(82, 100);
    }

    void chartGoesBesideTheScreen()
    {
        QFETCH(QRect, other);
        QFETCH(QSize, size);
        QFETCH(QPoint, chart);
        QFETCH(QPoint, moved);
        // 280 is passed where chartNeverCoversTheScreen passes the title bar plus picture band,
        // the top strip of the screen the chart may cover.
        const WindowPair place = besideWindow(other, 280, size, QRect(0, 0, 1024, 768));
        QCOMPARE(place.chart, chart);
        QCOMPARE(place.other, moved);
    }

    // On the usual screens, with the screen centred as a new window is and
    // a window frame of a 24-pixel title bar and 1-pixel borders: the chart
    // never covers an input, a result, an option or a button of the
    // screen, and both are wholly visible wherever the screen is wide
    // enough for both side by side or tall enough for the chart above.
    void chartNeverCoversTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("chartWhole");
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << false;
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << true;
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << true;
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << true;
        QTest::newRow("1920x1080 with a panel") << QRect(0, 32, 1920, 1048) << true;
    }

    void chartNeverCoversTheScreen()
    {
        QFETCH(QRect, area);
        QFETCH(bool, chartWhole);
        // The assumed frame: 1 pixel at the sides and bottom, 24 at the top.
        const QMargins frame(1, 24, 1, 1);
        form2* f = open();
        // The chart is built from an empty ChartInput with no parent only to learn its size, which
        // grownBy turns into the outer frame size.
        const frmtb table(ChartInput{}, nullptr, 0);
        QRect other({}, f->size().grownBy(frame));
        other.moveCenter(area.center());
        const QSize size = table.size().grownBy(frame);

        const WindowPair place = besideWindow(other, frame.top() + f->pictureBand(), size, area);
        const QRect moved(place.other, other.size());
        const QRect chart(place.chart, size);
        QVERIFY(area.contains(moved));
        // Only the top band (title bar plus picture band) of the moved screen may lie under the
        // chart.
        QVERIFY(!chart.intersects(moved.adjusted(0, frame.top() + f->pictureBand(), 0, 0)));
        QCOMPARE(area.contains(chart), chartWhole);
        if (!chartWhole)  // its figure line, at its left, stays in sight
            QVERIFY(area.contains(QRect(chart.topLeft(), QSize(420, size.height()))));
    }

    // The back button closes and deletes the screen while the chart stays open with its 0.976
    // result; reopening gives a fresh screen with empty and default inputs, yet the navigator
    // still finds the same chart, and Escape removes the screen again without touching the chart.
    void chartSurvivesTheBackButton()
    {
        form2* f = open();
        typeWorkedLoop(f);
        control<QRadioButton>(f, "Option3")->click();
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QPointer<frmtb> shown(chart());
        QVERIFY(shown);
        QPointer<form2> guard(f);
        QTest::mouseClick(control<QPushButton>(f, "Command2"), Qt::LeftButton);
        QTRY_VERIFY(guard.isNull());
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(control<QLabel>(shown, "lbldwrs")->text(), QStringLiteral("0.976"));

        form2* again = open();
        QCOMPARE(control<QLineEdit>(again, "txtjw")->text(), QString());
        QVERIFY(control<QRadioButton>(again, "Option1")->isChecked());
        QCOMPARE(chart(), shown.data());
        QTest::keyClick(control<QLineEdit>(again, "txtl"), Qt::Key_Escape);
        QVERIFY(navigator.find(Screen::SquareLoop) == nullptr);
        QVERIFY(shown);
    }
};

NATCOMP_SCREEN_TEST_MAIN(Form2Test)

#include "tst_form2.moc"
