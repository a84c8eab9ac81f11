/*
 * Window tests of the anchor thrust screen, driven as a user would through a shared Navigator. It
 * opens from the menu in the menu's place and Esc brings the menu back; a calculation shows the
 * same figures as calculateAnchorLoad on the same inputs and a matching calculation sheet; each
 * impossible input is refused with a single message naming its field; and the left side's elastic
 * force can be taken from an open L-bend calculator. A ModalCatcher answers the boxes, and cleanup
 * deletes every screen after each test.
 */
#include "app/Form1.h"
#include "app/Navigator.h"
#include "core/roads/anchor/AnchorRoad.h"
#include "core/roads/anchor/AnchorUnits.h"
#include "core/runtime/NumberText.h"
#include "screens/AnchorScreen.h"
#include "screens/AnchorSideBox.h"
#include "screens/Form3.h"
#include "screens/SheetWindow.h"
#include "sheet/SheetOutput.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"
#include "support/Windows.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace natcomp;

class AnchorScreenTest : public QObject {
    Q_OBJECT

    Navigator navigator;

    // Opens the screen from the menu's fifth entry, as a user does.
    AnchorScreen* openFromMenu()
    {
        // The asserts sit in lambdas because QVERIFY returns from its function, which must return
        // void; a failure leaves this function to go on and return what it found, possibly null.
        auto* menu = qobject_cast<Form1*>(navigator.show(Screen::Menu));
        [&] { QVERIFY(QTest::qWaitForWindowActive(menu)); }();
        // Option7 is picked with the mouse, then Return confirms the menu's choice.
        QTest::mouseClick(control<QRadioButton>(menu, "Option7"), Qt::LeftButton);
        QTest::keyClick(menu, Qt::Key_Return);
        // Looked up through the navigator, since the menu, not this code, opened it.
        auto* anchor = qobject_cast<AnchorScreen*>(navigator.find(Screen::Anchor));
        [&] {
            QVERIFY(anchor);
            QVERIFY(QTest::qWaitForWindowActive(anchor));
        }();
        return anchor;
    }

    // The DN200 line: 219 × 6 of grade 20 at 130 °C, water, 1.6 MPa; the
    // left run 50 m on steel supports with the L-bend's elastic force and
    // an unbalanced end; no right run.
    static void typeDn200(AnchorScreen* a)
    {
        // The lists take typed text, not a picked entry. 118.15 is the elastic force the L-bend
        // calculator gives for this same pipe in takesTheElasticForceOfAnOpenLBend.
        typeInto(control<QComboBox>(a, "cboDiameter"), "219");
        typeInto(control<QComboBox>(a, "cboWall"), "6");
        typeInto(control<QComboBox>(a, "cboMaterial"), "20");
        typeInto(control<QLineEdit>(a, "txtMedium"), "130");
        typeInto(control<QLineEdit>(a, "txtPressure"), "1.6");
        typeInto(control<QLineEdit>(a, "txtLeftLength"), "50");
        typeInto(control<QLineEdit>(a, "txtLeftElastic"), "118.15");
        typeInto(control<QLineEdit>(a, "txtLeftLateral"), "8.21");
        control<QRadioButton>(a, "optLeftPressureEnd")->click();
        control<AnchorSideBox>(a, "fraRight")->setChecked(false);
    }

    // Formats as the labels are expected to: kgf with two decimals, kN through kilonewtons with
    // three; the test expects 6586.44 kgf to show as 64.591 kN.
    static QString kgf(double value) { return QString::fromStdString(formatFixed(value, 2)); }
    static QString kn(double value) { return QString::fromStdString(formatFixed(kilonewtons(value), 3)); }

private slots:
    // QtTest calls this after every test function; the navigator itself is kept across tests.
    void cleanup() { deleteScreens(); }

    void theMenusFifthEntryOpensTheScreenInPlaceOfTheMenu()
    {
        auto* menu = qobject_cast<Form1*>(navigator.show(Screen::Menu));
        QVERIFY(QTest::qWaitForWindowActive(menu));
        // Option7 must sit wholly inside Frame1 and be at least as wide as its text needs.
        QCOMPARE(control<QRadioButton>(menu, "Option7")->text(), QStringLiteral("固定支架推力"));
        QCOMPARE(control<QRadioButton>(menu, "Option7")->parentWidget(), control<QFrame>(menu, "Frame1"));
        QVERIFY(control<QRadioButton>(menu, "Option7")->geometry().bottom() <
                control<QFrame>(menu, "Frame1")->height());
        QVERIFY(control<QRadioButton>(menu, "Option7")->sizeHint().width() <=
                control<QRadioButton>(menu, "Option7")->width());
        // Held in a QPointer to see the menu destroyed once the anchor screen takes its place.
        QPointer<Form1> m = menu;
        AnchorScreen* a = openFromMenu();
        QTRY_VERIFY(m.isNull());
        QCOMPARE(a->windowTitle(), QStringLiteral("固定支架推力计算"));
        // What the screen holds on opening: Command1 as default button, factor 0.7, steel-on-steel
        // supports on the left.
        QVERIFY(control<QPushButton>(a, "Command1")->isDefault());
        QCOMPARE(control<QLineEdit>(a, "txtLeftLength")->accessibleName(), QStringLiteral("滑动长度L(m)："));
        QCOMPARE(control<QLineEdit>(a, "txtFactor")->text(), QStringLiteral("0.7"));
        QCOMPARE(control<QComboBox>(a, "cboLeftSupport")->currentText(), QStringLiteral("滑动支架(钢对钢)"));
        QCOMPARE(control<QLineEdit>(a, "txtRightLength")->objectName(), QStringLiteral("txtRightLength"));

        // Esc is the back button: the menu takes the screen's place.
        QPointer<AnchorScreen> gone = a;
        // Esc in any input leaves; the screen is destroyed and the menu is back.
        QTest::keyClick(control<QLineEdit>(a, "txtMedium"), Qt::Key_Escape);
        QTRY_VERIFY(gone.isNull());
        QVERIFY(navigator.find(Screen::Menu));
    }

    void calculateShowsTheCoresFiguresAndItsSheet()
    {
        AnchorScreen* a = openFromMenu();
        typeDn200(a);
        // Return in a text box is expected to calculate; the labels checked below show that it
        // did.
        QTest::keyClick(control<QLineEdit>(a, "txtLeftLength"), Qt::Key_Return);

        // The expected figures come from the core on the same inputs; those typeDn200 does not
        // type are given as the screen is expected to hold them.
        const AnchorResult r = calculateAnchorLoad({.diameter = "219",
                                                    .wall = "6",
                                                    .material = "20",
                                                    .medium = "130",
                                                    .ambient = "20",
                                                    .pressure = "1.6",
                                                    .fluid = "水",
                                                    .insulation = "0",
                                                    .factor = "0.7",
                                                    .left = {.present = true,
                                                             .length = "50",
                                                             .support = "滑动支架(钢对钢)",
                                                             .compensation = Compensation::Elastic,
                                                             .elastic = "118.15",
                                                             .lateral = "8.21",
                                                             .pressureEnd = true}});
        // An empty message means the core computed.
        QCOMPARE(r.message, std::string());
        QCOMPARE(control<QLabel>(a, "lblLeftFriction")->text(), kgf(r.left->friction));
        // Fixed texts beside the core comparisons catch a change in the core as well as in the
        // screen.
        QCOMPARE(control<QLabel>(a, "lblLeftFriction")->text(), QStringLiteral("977.56"));
        QCOMPARE(control<QLabel>(a, "lblLeftElastic")->text(), QStringLiteral("118.15"));
        QCOMPARE(control<QLabel>(a, "lblLeftPressure")->text(), kgf(r.left->pressureForce));
        QCOMPARE(control<QLabel>(a, "lblLeftTotal")->text(), kgf(r.left->total));
        QCOMPARE(control<QLabel>(a, "lblLeftTotalKn")->text(), kn(r.left->total));
        // The switched-off right side shows a dash instead of figures.
        QCOMPARE(control<QLabel>(a, "lblRightTotal")->text(), QStringLiteral("—"));
        QCOMPARE(control<QLabel>(a, "lblNet")->text(), kgf(r.load.net));
        QCOMPARE(control<QLabel>(a, "lblNet")->text(), QStringLiteral("6586.44"));
        QCOMPARE(control<QLabel>(a, "lblNetKn")->text(), QStringLiteral("64.591"));
        QCOMPARE(control<QLabel>(a, "lblLateral")->text(), QStringLiteral("8.21"));

        // Its sheet builds the load up force by force.
        QVERIFY(a->sheetLink()->isEnabled());
        QTest::mouseClick(a->sheetLink(), Qt::LeftButton);
        auto* sheet = qobject_cast<SheetWindow*>(navigator.find(Screen::Sheet));
        QVERIFY(sheet);
        QCOMPARE(sheet->windowTitle(), QStringLiteral("计算书 — 固定支架推力"));
        // This road has no stress check, so that frame stays hidden.
        QVERIFY(!control<QGroupBox>(sheet, "fraStress")->isVisible());
        const QString text = sheetText(sheet->content());
        // Figures of the build-up: 31.5174 + 33.6535 = 65.1709, and 977.56 + 118.15 + 5490.73 =
        // 6586.44, the net, which is 64.591 in kN.
        for (const QString& part :
             {QStringLiteral("31.5174"), QStringLiteral("33.6535"), QStringLiteral("65.1709"), QStringLiteral("977.56"),
              QStringLiteral("5490.73"), QStringLiteral("6586.44"), QStringLiteral("64.591")})
            QVERIFY2(text.contains(part), qPrintable(part));
        // Changing an input after the sheet was made marks it stale; QTRY_VERIFY lets the change
        // arrive through the event loop.
        QVERIFY(!sheet->stale());
        typeInto(control<QLineEdit>(a, "txtLeftLength"), "40");
        QTRY_VERIFY(sheet->stale());
    }

    void everyImpossibleInputNamesItsField_data()
    {
        // Each row: a control by object name, the text typed into it, and the one message
        // expected.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("negative length") << "txtLeftLength"
                                         << "-1"
                                         << "左侧滑动长度L不能为负";
        QTest::newRow("letters for μ") << "cboRightSupport"
                                       << "abc"
                                       << "右侧支架或摩擦系数μ数据有误";
        QTest::newRow("factor above 1") << "txtFactor"
                                        << "1.5"
                                        << "抵消系数应在0至1之间";
        QTest::newRow("huge elastic force") << "txtLeftElastic"
                                            << "1e300"
                                            << "左侧弹性力Fe数值超出范围";
        QTest::newRow("wall too thick") << "cboWall"
                                        << "200"
                                        << "管道尺寸有误";
        QTest::newRow("empty pressure") << "txtPressure"
                                        << ""
                                        << "设计压力P数据有误";
    }

    void everyImpossibleInputNamesItsField()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        AnchorScreen* a = openFromMenu();
        typeDn200(a);
        // The right side is switched on and filled so that its own fields, such as
        // cboRightSupport, are checked as well.
        control<AnchorSideBox>(a, "fraRight")->setChecked(true);
        typeInto(control<QLineEdit>(a, "txtRightLength"), "30");
        typeInto(control<QLineEdit>(a, "txtRightElastic"), "50");
        // Looked up as a plain QWidget, since a row's control may be a list or a text box, both of
        // which typeInto handles.
        auto* input = a->findChild<QWidget*>(field);
        QVERIFY2(input, qPrintable(field));
        typeInto(input, text);
        {
            ModalCatcher catcher;
            QTest::mouseClick(control<QPushButton>(a, "Command1"), Qt::LeftButton);
            // Exactly one box, with exactly this text.
            QCOMPARE(catcher.texts(), QStringList{message});
        }
        // A refused input leaves the net at zero and the sheet link disabled.
        QCOMPARE(control<QLabel>(a, "lblNet")->text(), QStringLiteral("0.00"));
        QVERIFY(!a->sheetLink()->isEnabled());

        // Both sides unticked: the core's own message.
        control<AnchorSideBox>(a, "fraLeft")->setChecked(false);
        control<AnchorSideBox>(a, "fraRight")->setChecked(false);
        ModalCatcher catcher;
        QTest::mouseClick(control<QPushButton>(a, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList{QStringLiteral("左右两侧均无管段")});
    }

    // "取自…" offers the last result of an open L-bend calculator; a closed
    // one it offers to open beside the anchor screen.
    void takesTheElasticForceOfAnOpenLBend()
    {
        AnchorScreen* a = openFromMenu();
        // With no bend calculator open, the menu only offers to open each of the three.
        QTest::mouseClick(control<QPushButton>(a, "cmdLeftTake"), Qt::LeftButton);
        QMenu* menu = a->offerMenu();
        QVERIFY(menu);
        QStringList entries;
        for (QAction* action : menu->actions())
            entries << action->text();
        QCOMPARE(entries, (QStringList{QStringLiteral("打开L型补偿计算…"), QStringLiteral("打开Z型补偿计算…"),
                                       QStringLiteral("打开方形补偿计算…")}));
        // Opening the L-bend calculator leaves the anchor screen open.
        menu->actions().at(0)->trigger();
        auto* bend = qobject_cast<Form3*>(navigator.find(Screen::LBend));
        QVERIFY(bend);
        QVERIFY(navigator.find(Screen::Anchor));  // it stays open beside

        // The same pipe as typeDn200: 219 × 6 of grade 20 at 130 °C, with L1 10 and L2 50; the
        // bend's result is 118.15.
        typeInto(control<QLineEdit>(bend, "txtjw1"), "130");
        typeInto(control<QLineEdit>(bend, "txtl1"), "10");
        typeInto(control<QLineEdit>(bend, "txtl2"), "50");
        typeInto(control<QComboBox>(bend, "cbowj1"), "219");
        typeInto(control<QComboBox>(bend, "cbobh1"), "6");
        typeInto(control<QComboBox>(bend, "cbocz1"), "20");
        QTest::mouseClick(control<QPushButton>(bend, "Command1"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(bend, "lbljgx")->text(), QStringLiteral("118.15"));

        // No compensation disables taking; elastic compensation enables it again.
        control<QRadioButton>(a, "optLeftNone")->click();
        QVERIFY(!control<QPushButton>(a, "cmdLeftTake")->isEnabled());
        control<QRadioButton>(a, "optLeftElastic")->click();
        QTest::mouseClick(control<QPushButton>(a, "cmdLeftTake"), Qt::LeftButton);
        menu = a->offerMenu();
        QVERIFY(menu);
        // With a result to offer the menu has four entries; the first takes the anchor at the L2
        // end.
        QCOMPARE(menu->actions().size(), 4);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("L型补偿 L2端固定支架：Fe = 118.15 Kgf，Fy = 8.21 Kgf"));
        menu->actions().at(1)->trigger();  // the anchor at the end of L1: Fy along, Fx across
        // Taken for the L1 end the two figures swap: 8.21 becomes the elastic force and 118.15 the
        // lateral one.
        QCOMPARE(control<QLineEdit>(a, "txtLeftElastic")->text(), QStringLiteral("8.21"));
        QCOMPARE(control<QLineEdit>(a, "txtLeftLateral")->text(), QStringLiteral("118.15"));
        // offer() holds while the fields keep a taken figure.
        QVERIFY(control<AnchorSideBox>(a, "fraLeft")->offer());

        // Its source reaches the sheet, with the pipe that differs named.
        typeInto(control<QComboBox>(a, "cboDiameter"), "273");
        typeInto(control<QComboBox>(a, "cboWall"), "6");
        typeInto(control<QLineEdit>(a, "txtMedium"), "130");
        typeInto(control<QComboBox>(a, "cboMaterial"), "20");
        typeInto(control<QLineEdit>(a, "txtLeftLength"), "10");
        control<AnchorSideBox>(a, "fraRight")->setChecked(false);
        QTest::mouseClick(control<QPushButton>(a, "Command1"), Qt::LeftButton);
        QVERIFY(control<QLabel>(a, "lblLeftSource")->text().contains(QStringLiteral("管道外径D")));
        a->sheetAction()->trigger();
        auto* sheet = qobject_cast<SheetWindow*>(navigator.find(Screen::Sheet));
        QVERIFY(sheet);
        const QString text = sheetText(sheet->content());
        QVERIFY(text.contains(QStringLiteral("L型补偿 L1端固定支架")));
        QVERIFY(text.contains(QStringLiteral("注意：该计算的管道外径D与本计算不同")));

        // A typed figure is no longer the taken one.
        typeInto(control<QLineEdit>(a, "txtLeftElastic"), "9");
        // A typed figure drops the offer and empties the source label.
        QVERIFY(!control<AnchorSideBox>(a, "fraLeft")->offer());
        QCOMPARE(control<QLabel>(a, "lblLeftSource")->text(), QString());
    }
};

// Gives main: a PrivateHome before the QApplication, then this test run through runScreenTest.
NATCOMP_SCREEN_TEST_MAIN(AnchorScreenTest)
#include "tst_anchor.moc"
