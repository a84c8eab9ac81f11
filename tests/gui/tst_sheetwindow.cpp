#include "app/Navigator.h"
#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Frmkb.h"
#include "screens/SheetView.h"
#include "screens/SheetWindow.h"
#include "screens/form2.h"
#include "sheet/SheetOutput.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"
#include "support/Windows.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace natcomp;

class SheetWindowTest : public QObject {
    Q_OBJECT

    Navigator navigator;

    SheetWindow* sheet() const { return qobject_cast<SheetWindow*>(navigator.find(Screen::Sheet)); }

    static QString sheetCopy(const SheetWindow* window) { return sheetText(window->content()); }

    // Types Chinese text the way an input method commits it.
    static void commitText(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->clear();
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }

    // The L-bend of the worked example, calculated with Enter.
    Form3* calculatedLBend()
    {
        auto* f = openScreen<Form3>(navigator, Screen::LBend);
        typeInto(f->txtjw1, "100");
        typeInto(f->txtl1, "4");
        typeInto(f->txtl2, "6");
        typeInto(f->cbowj1, "108");
        typeInto(f->cbobh1, "4");
        QTest::keyClick(f->cbobh1, Qt::Key_Return);
        return f;
    }

    // The square loop of the worked example (L 20, L1 5, B 3, H 2, 108 × 4,
    // 100 °C), typed but not calculated.
    form2* typedLoop()
    {
        auto* loop = openScreen<form2>(navigator, Screen::SquareLoop);
        typeWorkedLoop(loop);
        return loop;
    }

    // The link lies in free space: it covers no other control of its frame.
    static void checkLinkCoversNothing(CalculatorWindow* calculator)
    {
        QPushButton* link = calculator->sheetLink();
        QVERIFY(link);
        QVERIFY(link->parentWidget()->rect().contains(link->geometry()));
        for (QObject* child : link->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(child);
            if (sibling && sibling != link && !sibling->isWindow())
                QVERIFY2(!sibling->geometry().intersects(link->geometry()), qPrintable(sibling->objectName()));
        }
    }

private slots:
    void cleanup() { deleteScreens(); }

    void opensOnlyAfterASuccessfulCalculation()
    {
        auto* f = openScreen<Form3>(navigator, Screen::LBend);
        QVERIFY(!f->sheetAction()->isEnabled());
        QVERIFY(!f->sheetLink()->isEnabled());
        QCOMPARE(f->sheetAction()->text(), QStringLiteral("计算书…"));
        QVERIFY(f->actions().contains(f->sheetAction()));  // the window's context menu
        QCOMPARE(f->contextMenuPolicy(), Qt::ActionsContextMenu);
        QTest::keyClick(f->txtjw1, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!sheet());

        {
            ModalCatcher catcher;
            QTest::mouseClick(f->Command1, Qt::LeftButton);  // empty inputs: 数据有误
            QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        }
        QVERIFY(!f->sheetLink()->isEnabled());
        f->close();

        f = calculatedLBend();
        QVERIFY(f->sheetLink()->isEnabled());
        QTest::keyClick(f->txtl2, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(sheet());
        QVERIFY(QTest::qWaitForWindowExposed(sheet()));
        QCOMPARE(sheet()->windowTitle(), QStringLiteral("计算书 — L型补偿"));

        // The screen's own figures, and the moments of the example.
        const QString text = sheetCopy(sheet());
        for (const QLabel* label : {f->lbljgx, f->lbljgy, f->lbldb, f->lbljg3})
            QVERIFY2(text.contains(label->text()), qPrintable(label->text()));
        for (const char* figure : {"26.49 Kgf", "-13.12 Kgf", "61.17", "-46.12", "33.89", "32.71", "未校核应力"})
            QVERIFY2(text.contains(QString::fromUtf8(figure)), figure);

        // A later failure keeps the sheet of the last success on offer.
        sheet()->close();
        ModalCatcher catcher;
        typeInto(f->txtl1, "abc");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QVERIFY(f->sheetLink()->isEnabled());
        QTest::mouseClick(f->sheetLink(), Qt::LeftButton);
        QVERIFY(sheet());
        QVERIFY(sheetCopy(sheet()).contains(QStringLiteral("61.17")));
    }

    void stressInputsRecomputeAtOnceAndBadFieldsAreNamed()
    {
        calculatedLBend()->sheetAction()->trigger();
        SheetWindow* s = sheet();
        QVERIFY(s);
        QVERIFY(s->fraStress->isVisible());
        QCOMPARE(s->txtRadius->placeholderText(), QStringLiteral("默认 1.5·D = 162"));

        typeInto(s->txtAllowCold, "125");
        QVERIFY(sheetCopy(s).contains(QStringLiteral("未校核应力")));
        typeInto(s->txtAllowHot, "125");
        QVERIFY(sheetCopy(s).contains(QStringLiteral("应力合格")));
        QVERIFY(sheetCopy(s).contains(QStringLiteral("187.50")));
        typeInto(s->txtAllowHot, "10");
        typeInto(s->txtAllowCold, "10");
        QVERIFY(sheetCopy(s).contains(QStringLiteral("应力不合格")));

        typeInto(s->txtRadius, "50");
        QCOMPARE(s->lblProblem->text(), QStringLiteral("弯管半径R不能小于管道外径的一半"));
        QVERIFY(!s->cmdPdf->isEnabled());
        QVERIFY(!s->cmdCopy->isEnabled());
        QVERIFY(!sheetCopy(s).contains(QStringLiteral("应力不合格")));
        typeInto(s->txtRadius, "");
        typeInto(s->txtCycles, "abc");
        QCOMPARE(s->lblProblem->text(), QStringLiteral("循环次数N数据有误"));
        typeInto(s->txtCycles, "100000");  // f = 0.6
        QCOMPARE(s->lblProblem->text(), QString());
        QVERIFY(s->cmdPdf->isEnabled());
        QVERIFY(sheetCopy(s).contains(QStringLiteral("0.600")));
    }

    void headerAndAllowablesAreKeptForTheNextSheet()
    {
        calculatedLBend()->sheetAction()->trigger();
        SheetWindow* s = sheet();
        QVERIFY(QDate::fromString(s->txtDate->text(), QStringLiteral("yyyy-MM-dd")).isValid());
        commitText(s->txtProject, QStringLiteral("热力管网改造"));
        typeInto(s->txtLine, "HW-101");
        commitText(s->txtAuthor, QStringLiteral("张工"));
        typeInto(s->txtAllowCold, "125");
        typeInto(s->txtAllowHot, "118");
        QVERIFY(sheetCopy(s).contains(QStringLiteral("热力管网改造")));
        s->resize(700, 640);
        s->close();
        deleteScreens();

        calculatedLBend()->sheetAction()->trigger();
        s = sheet();
        QCOMPARE(s->txtProject->text(), QStringLiteral("热力管网改造"));
        QCOMPARE(s->txtLine->text(), QStringLiteral("HW-101"));
        QCOMPARE(s->txtAuthor->text(), QStringLiteral("张工"));
        QCOMPARE(s->txtAllowCold->text(), QStringLiteral("125"));  // Q235-A at 20 °C
        QCOMPARE(s->txtAllowHot->text(), QStringLiteral("118"));   // Q235-A at 100 °C
        QCOMPARE(s->size(), QSize(700, 640));
        QVERIFY(sheetCopy(s).contains(QStringLiteral("应力合格")));

        // Another medium temperature has no allowable of its own yet.
        auto* f = qobject_cast<Form3*>(navigator.find(Screen::LBend));
        typeInto(f->txtjw1, "150");
        QTest::keyClick(f->txtjw1, Qt::Key_Return);
        f->sheetAction()->trigger();
        QCOMPARE(s->txtAllowCold->text(), QStringLiteral("125"));
        QCOMPARE(s->txtAllowHot->text(), QString());
        QVERIFY(sheetCopy(s).contains(QStringLiteral("未校核应力")));
    }

    void exportsCopiesAndReportsAFileItCannotWrite()
    {
        calculatedLBend()->sheetAction()->trigger();
        SheetWindow* s = sheet();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("计算书.pdf"));
        QVERIFY(s->exportTo(path));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));

        ModalCatcher catcher;
        QVERIFY(!s->exportTo(folder.filePath(QStringLiteral("none/计算书.pdf"))));
        QCOMPARE(catcher.texts().size(), 1);
        QVERIFY(catcher.texts().first().startsWith(QStringLiteral("无法写入文件：")));

        QTest::mouseClick(s->cmdCopy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), sheetCopy(s));
    }

    void everyCalculatorOffersItsSheet()
    {
        auto* z = openScreen<Form4>(navigator, Screen::ZBend);
        QVERIFY(!z->sheetLink()->isEnabled());
        checkLinkCoversNothing(z);
        typeInto(z->txtl1, "4");
        typeInto(z->txtl2, "3");
        typeInto(z->txtl3, "6");
        typeInto(z->cbowj2, "108");
        typeInto(z->cbobh2, "4");
        typeInto(z->txtjw, "100");
        QTest::keyClick(z->txtjw, Qt::Key_Return);
        QTest::keyClick(z->txtjw, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(sheet());
        QString text = sheetCopy(sheet());
        for (const QLabel* label : {z->lbljgx, z->lbljgy, z->lbljgduanbi, z->lblhg})
            QVERIFY2(text.contains(label->text()), qPrintable(label->text()));
        QCOMPARE(sheet()->windowTitle(), QStringLiteral("计算书 — Z型补偿"));

        auto* loop = typedLoop();
        QVERIFY(!loop->sheetLink()->isEnabled());
        checkLinkCoversNothing(loop);
        loop->Option2->click();
        {
            ModalCatcher catcher;
            catcher.queueInput(QStringLiteral("100"));
            QTest::mouseClick(loop->Command1, Qt::LeftButton);
        }
        QVERIFY(loop->sheetLink()->isEnabled());
        QTest::mouseClick(loop->sheetLink(), Qt::LeftButton);
        text = sheetCopy(sheet());
        for (const QLabel* label : {loop->lbljg, loop->lblew, loop->lblmy})
            QVERIFY2(text.contains(label->text()), qPrintable(label->text()));
        QVERIFY(text.contains(QStringLiteral("管道公称直径 Dn\t100")));

        auto* spatial = openScreen<Frmkb>(navigator, Screen::Spatial);
        QVERIFY(!spatial->sheetLink()->isEnabled());
        checkLinkCoversNothing(spatial);
        typeInto(spatial->txtjw, "200");
        typeInto(spatial->cbodn, "100");
        typeInto(spatial->txtjs, "2");
        spatial->txtxs->setPlainText(QStringLiteral("3,0,0\n0,4,0"));
        QTest::mouseClick(spatial->Command1, Qt::LeftButton);
        spatial->sheetAction()->trigger();
        QVERIFY(!sheet()->fraStress->isVisible());
        text = sheetCopy(sheet());
        for (const QLabel* label : {spatial->lbljg1, spatial->lbljg2, spatial->lblxs})
            QVERIFY2(text.contains(label->text()), qPrintable(label->text()));
        QVERIFY(text.contains(QStringLiteral("U\t5\tm")));
        QVERIFY(text.contains(QStringLiteral("L − U\t2\tm")));
    }

    // The loop sized on its sheet goes back into the square-loop screen,
    // whose own calculation at that size then shows the sheet's stress.
    void copyBackFillsTheLoopScreensHeightAndWidth()
    {
        auto* loop = typedLoop();
        QTest::mouseClick(loop->Command1, Qt::LeftButton);
        QTest::mouseClick(loop->sheetLink(), Qt::LeftButton);
        SheetWindow* s = sheet();
        QVERIFY(s);
        QVERIFY(s->fraSizing->isVisible());
        QCOMPARE(s->fraSizing->title(), QStringLiteral("按许用应力确定尺寸"));
        typeInto(s->txtAllowHot, "");  // another test may have left one in the settings
        QCOMPARE(s->lblSizing->text(), QStringLiteral("未校核应力（须输入 [σ]c 与 [σ]h）"));
        QVERIFY(!s->cmdCopyBack->isEnabled());

        typeInto(s->txtAllowCold, "125");
        typeInto(s->txtAllowHot, "125");
        QCOMPARE(s->lblSizing->text(), QStringLiteral("H = 1.53 m，B = 0.765 m：σ = 187.13 MPa（C2），σ/σA = 99.8 %"));
        QVERIFY(sheetCopy(s).contains(QStringLiteral("补偿器高 H\t1.53\tm")));
        QVERIFY(s->cmdCopyBack->isEnabled());

        // A ratio out of bounds is told beside it and leaves nothing to copy.
        typeInto(s->txtRatio, "3");
        QCOMPARE(s->lblSizing->text(), QStringLiteral("宽高比B/H应在0.25至2之间"));
        QVERIFY(!s->lblProblem->isVisible());
        QVERIFY(!s->cmdCopyBack->isEnabled());
        typeInto(s->txtRatio, "");

        QTest::mouseClick(s->cmdCopyBack, Qt::LeftButton);
        QCOMPARE(loop->txth->text(), QStringLiteral("1.53"));
        QCOMPARE(loop->txtb->text(), QStringLiteral("0.765"));
        QCOMPARE(loop->txtl1->text(), QStringLiteral("5"));
        QTRY_VERIFY(loop->isActiveWindow());

        QTest::mouseClick(loop->Command1, Qt::LeftButton);
        QTest::mouseClick(loop->sheetLink(), Qt::LeftButton);
        const QString text = sheetCopy(s);
        QVERIFY(text.contains(QStringLiteral("187.13")));
        QVERIFY(text.contains(QStringLiteral("应力合格")));
        QVERIFY(text.contains(QStringLiteral("推力 Fx\t%1\tKgf").arg(loop->lbljg->text())));

        // Closed, the screen takes no size.
        loop->close();
        QTRY_VERIFY(!s->cmdCopyBack->isEnabled());
        s->activateWindow();
        QTest::mouseClick(s->cmdCopyBack, Qt::LeftButton);  // disabled: nothing happens

        // Reopened, it takes it again.
        loop = openScreen<form2>(navigator, Screen::SquareLoop);
        QVERIFY(s->cmdCopyBack->isEnabled());
        QTest::mouseClick(s->cmdCopyBack, Qt::LeftButton);
        QCOMPARE(loop->txth->text(), QStringLiteral("1.53"));
        QCOMPARE(loop->txtb->text(), QStringLiteral("0.765"));

        // Another layout's sheet has no sizing.
        calculatedLBend()->sheetAction()->trigger();
        QVERIFY(!s->fraSizing->isVisible());
    }

    void linkOfTheLBendCoversNothing() { checkLinkCoversNothing(openScreen<Form3>(navigator, Screen::LBend)); }
};

NATCOMP_SCREEN_TEST_MAIN(SheetWindowTest)

#include "tst_sheetwindow.moc"
