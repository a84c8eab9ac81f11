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
        auto* menu = qobject_cast<Form1*>(navigator.show(Screen::Menu));
        [&] { QVERIFY(QTest::qWaitForWindowActive(menu)); }();
        QTest::mouseClick(menu->Option7, Qt::LeftButton);
        QTest::keyClick(menu, Qt::Key_Return);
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
        typeInto(a->cboDiameter, "219");
        typeInto(a->cboWall, "6");
        typeInto(a->cboMaterial, "20");
        typeInto(a->txtMedium, "130");
        typeInto(a->txtPressure, "1.6");
        typeInto(a->fraLeft->txtLength, "50");
        typeInto(a->fraLeft->txtElastic, "118.15");
        typeInto(a->fraLeft->txtLateral, "8.21");
        a->fraLeft->optPressureEnd->click();
        a->fraRight->setChecked(false);
    }

    static QString kgf(double value) { return QString::fromStdString(formatFixed(value, 2)); }
    static QString kn(double value) { return QString::fromStdString(formatFixed(kilonewtons(value), 3)); }

private slots:
    void cleanup() { deleteScreens(); }

    void theMenusFifthEntryOpensTheScreenInPlaceOfTheMenu()
    {
        auto* menu = qobject_cast<Form1*>(navigator.show(Screen::Menu));
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QCOMPARE(menu->Option7->text(), QStringLiteral("固定支架推力"));
        QCOMPARE(menu->Option7->parentWidget(), menu->Frame1);
        QVERIFY(menu->Option7->geometry().bottom() < menu->Frame1->height());
        QVERIFY(menu->Option7->sizeHint().width() <= menu->Option7->width());
        QPointer<Form1> m = menu;
        AnchorScreen* a = openFromMenu();
        QTRY_VERIFY(m.isNull());
        QCOMPARE(a->windowTitle(), QStringLiteral("固定支架推力计算"));
        QVERIFY(a->Command1->isDefault());
        QCOMPARE(a->fraLeft->txtLength->accessibleName(), QStringLiteral("滑动长度L(m)："));
        QCOMPARE(a->txtFactor->text(), QStringLiteral("0.7"));
        QCOMPARE(a->fraLeft->cboSupport->currentText(), QStringLiteral("滑动支架(钢对钢)"));
        QCOMPARE(a->fraRight->txtLength->objectName(), QStringLiteral("txtRightLength"));

        // Esc is the back button: the menu takes the screen's place.
        QPointer<AnchorScreen> gone = a;
        QTest::keyClick(a->txtMedium, Qt::Key_Escape);
        QTRY_VERIFY(gone.isNull());
        QVERIFY(navigator.find(Screen::Menu));
    }

    void calculateShowsTheCoresFiguresAndItsSheet()
    {
        AnchorScreen* a = openFromMenu();
        typeDn200(a);
        QTest::keyClick(a->fraLeft->txtLength, Qt::Key_Return);

        const AnchorResult r = calculateAnchorLoad(
            {"219",
             "6",
             "20",
             "130",
             "20",
             "1.6",
             "水",
             "0",
             "0.7",
             {true, "50", "滑动支架(钢对钢)", Compensation::Elastic, "118.15", "8.21", "", "", "", true},
             {}});
        QCOMPARE(r.message, std::string());
        QCOMPARE(a->fraLeft->lblFriction->text(), kgf(r.left->friction));
        QCOMPARE(a->fraLeft->lblFriction->text(), QStringLiteral("977.56"));
        QCOMPARE(a->fraLeft->lblElastic->text(), QStringLiteral("118.15"));
        QCOMPARE(a->fraLeft->lblPressure->text(), kgf(r.left->pressureForce));
        QCOMPARE(a->fraLeft->lblTotal->text(), kgf(r.left->total));
        QCOMPARE(a->fraLeft->lblTotalKn->text(), kn(r.left->total));
        QCOMPARE(a->fraRight->lblTotal->text(), QStringLiteral("—"));
        QCOMPARE(a->lblNet->text(), kgf(r.load.net));
        QCOMPARE(a->lblNet->text(), QStringLiteral("6586.44"));
        QCOMPARE(a->lblNetKn->text(), QStringLiteral("64.591"));
        QCOMPARE(a->lblLateral->text(), QStringLiteral("8.21"));

        // Its sheet builds the load up force by force.
        QVERIFY(a->sheetLink()->isEnabled());
        QTest::mouseClick(a->sheetLink(), Qt::LeftButton);
        auto* sheet = qobject_cast<SheetWindow*>(navigator.find(Screen::Sheet));
        QVERIFY(sheet);
        QCOMPARE(sheet->windowTitle(), QStringLiteral("计算书 — 固定支架推力"));
        QVERIFY(!sheet->fraStress->isVisible());
        const QString text = sheetText(sheet->content());
        for (const QString& part :
             {QStringLiteral("31.5174"), QStringLiteral("33.6535"), QStringLiteral("65.1709"), QStringLiteral("977.56"),
              QStringLiteral("5490.73"), QStringLiteral("6586.44"), QStringLiteral("64.591")})
            QVERIFY2(text.contains(part), qPrintable(part));
        QVERIFY(!sheet->stale());
        typeInto(a->fraLeft->txtLength, "40");
        QTRY_VERIFY(sheet->stale());
    }

    void everyImpossibleInputNamesItsField_data()
    {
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
        a->fraRight->setChecked(true);
        typeInto(a->fraRight->txtLength, "30");
        typeInto(a->fraRight->txtElastic, "50");
        auto* input = a->findChild<QWidget*>(field);
        QVERIFY2(input, qPrintable(field));
        typeInto(input, text);
        {
            ModalCatcher catcher;
            QTest::mouseClick(a->Command1, Qt::LeftButton);
            QCOMPARE(catcher.texts(), QStringList{message});
        }
        QCOMPARE(a->lblNet->text(), QStringLiteral("0.00"));
        QVERIFY(!a->sheetLink()->isEnabled());

        // Both sides unticked: the core's own message.
        a->fraLeft->setChecked(false);
        a->fraRight->setChecked(false);
        ModalCatcher catcher;
        QTest::mouseClick(a->Command1, Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList{QStringLiteral("左右两侧均无管段")});
    }

    // "取自…" offers the last result of an open L-bend calculator; a closed
    // one it offers to open beside the anchor screen.
    void takesTheElasticForceOfAnOpenLBend()
    {
        AnchorScreen* a = openFromMenu();
        QTest::mouseClick(a->fraLeft->cmdTake, Qt::LeftButton);
        QMenu* menu = a->offerMenu();
        QVERIFY(menu);
        QStringList entries;
        for (QAction* action : menu->actions())
            entries << action->text();
        QCOMPARE(entries, (QStringList{QStringLiteral("打开L型补偿计算…"), QStringLiteral("打开Z型补偿计算…"),
                                       QStringLiteral("打开方形补偿计算…")}));
        menu->actions().at(0)->trigger();
        auto* bend = qobject_cast<Form3*>(navigator.find(Screen::LBend));
        QVERIFY(bend);
        QVERIFY(navigator.find(Screen::Anchor));  // it stays open beside

        typeInto(bend->txtjw1, "130");
        typeInto(bend->txtl1, "10");
        typeInto(bend->txtl2, "50");
        typeInto(bend->cbowj1, "219");
        typeInto(bend->cbobh1, "6");
        typeInto(bend->cbocz1, "20");
        QTest::mouseClick(bend->Command1, Qt::LeftButton);
        QCOMPARE(bend->lbljgx->text(), QStringLiteral("118.15"));

        a->fraLeft->optNone->click();
        QVERIFY(!a->fraLeft->cmdTake->isEnabled());
        a->fraLeft->optElastic->click();
        QTest::mouseClick(a->fraLeft->cmdTake, Qt::LeftButton);
        menu = a->offerMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 4);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("L型补偿 L2端固定支架：Fe = 118.15 Kgf，Fy = 8.21 Kgf"));
        menu->actions().at(1)->trigger();  // the anchor at the end of L1: Fy along, Fx across
        QCOMPARE(a->fraLeft->txtElastic->text(), QStringLiteral("8.21"));
        QCOMPARE(a->fraLeft->txtLateral->text(), QStringLiteral("118.15"));
        QVERIFY(a->fraLeft->offer());

        // Its source reaches the sheet, with the pipe that differs named.
        typeInto(a->cboDiameter, "273");
        typeInto(a->cboWall, "6");
        typeInto(a->txtMedium, "130");
        typeInto(a->cboMaterial, "20");
        typeInto(a->fraLeft->txtLength, "10");
        a->fraRight->setChecked(false);
        QTest::mouseClick(a->Command1, Qt::LeftButton);
        QVERIFY(a->fraLeft->lblSource->text().contains(QStringLiteral("管道外径D")));
        a->sheetAction()->trigger();
        auto* sheet = qobject_cast<SheetWindow*>(navigator.find(Screen::Sheet));
        QVERIFY(sheet);
        const QString text = sheetText(sheet->content());
        QVERIFY(text.contains(QStringLiteral("L型补偿 L1端固定支架")));
        QVERIFY(text.contains(QStringLiteral("注意：该计算的管道外径D与本计算不同")));

        // A typed figure is no longer the taken one.
        typeInto(a->fraLeft->txtElastic, "9");
        QVERIFY(!a->fraLeft->offer());
        QCOMPARE(a->fraLeft->lblSource->text(), QString());
    }
};

NATCOMP_SCREEN_TEST_MAIN(AnchorScreenTest)
#include "tst_anchor.moc"
