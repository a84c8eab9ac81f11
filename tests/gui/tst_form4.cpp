#include "app/Navigator.h"
#include "screens/Form4.h"
#include "shell/Fonts.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"

#include "shell/DiagramView.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace natcomp;

class Form4Test : public QObject {
    Q_OBJECT

    Navigator navigator;

    Form4* open() { return openScreen<Form4>(navigator, Screen::ZBend); }

private slots:
    void initialState()
    {
        Form4* f = open();
        QCOMPARE(f->windowTitle(), QStringLiteral("Z型补偿推力(弹性力)近似计算"));
        QCOMPARE(f->size(), QSize(435, 519));
        QVERIFY(f->Picture1->isValid());
        QCOMPARE(f->txthw->text(), QStringLiteral("20"));
        QCOMPARE(f->txtjw->text(), QString());
        QCOMPARE(f->cbowj2->count(), 23);
        QCOMPARE(f->cbobh2->count(), 13);
        QCOMPARE(f->cbocz2->currentText(), QStringLiteral("Q235-A"));
        QCOMPARE(f->cbocz2->currentIndex(), -1);
        const QStringList materials = {f->cbocz2->itemText(0), f->cbocz2->itemText(1), f->cbocz2->itemText(2)};
        QCOMPARE(materials, (QStringList{"20", "Q235-A", "10"}));
        for (QLabel* value : {f->lbljgx, f->lbljgy, f->lbljgduanbi}) {
            QCOMPARE(value->text(), QStringLiteral("0.00"));
            QCOMPARE(textColour(value), QColor(255, 0, 255));
        }
        QCOMPARE(f->lblhg->text(), QStringLiteral("合格"));
        QCOMPARE(textColour(f->lblhg), QColor(0, 64, 0));
        QCOMPARE(f->Label17->text(), QStringLiteral("l2max= "));
        QCOMPARE(f->Label15->text(), QStringLiteral("自然补偿："));
        QCOMPARE(f->Label15->toolTip(), QStringLiteral("有毛病不能用！！"));
        QCOMPARE(textColour(f->Label15), QColor(0, 0, 255));
        QCOMPARE(f->Label15->font(), forText(kaiti(10.5), f->Label15->text()));
        QCOMPARE(f->Label15->font().pointSizeF(), 10.5);
        QCOMPARE(f->txtl3->accessibleName(), QStringLiteral("L3 (m)"));
        QCOMPARE(f->txtjw->accessibleName(), QStringLiteral("介质温度℃"));
        QCOMPARE(f->cbobh2->accessibleName(), QStringLiteral("管道壁厚"));
        QCOMPARE(f->lbljgduanbi->accessibleDescription(), QStringLiteral("l2max"));
        QCOMPARE(f->lblhg->accessibleDescription(), QStringLiteral("结论"));
        QVERIFY(f->Command1->isDefault());
        QCOMPARE(QApplication::focusWidget(), f->txtl1);
        f->close();
    }

    void focusOrderFollowsTheInputs()
    {
        Form4* f = open();
        const QList<QWidget*> order = {f->txtl1,  f->txtl2, f->txtl3, f->cbowj2,   f->cbobh2,
                                       f->cbocz2, f->txtjw, f->txthw, f->Command1, f->Command2};
        checkTabOrder(order);
        f->close();
    }

    void typedTextsReachTheCalculationAndEnterCalculates()
    {
        Form4* f = open();
        typeInto(f->txtl1, "2");
        typeInto(f->txtl2, "1");
        typeInto(f->txtl3, "20");
        typeInto(f->cbowj2, "108");
        typeInto(f->cbobh2, "4");
        typeInto(f->txtjw, "100");
        QTest::keyClick(f->txtjw, Qt::Key_Return);
        QCOMPARE(f->lbljgx->text(), QStringLiteral("510.05"));
        QCOMPARE(f->lbljgy->text(), QStringLiteral("12.47"));
        QCOMPARE(f->lbljgduanbi->text(), QStringLiteral("1.08"));
        QCOMPARE(f->lblhg->text(), QStringLiteral("不合格"));
        QCOMPARE(textColour(f->lblhg), QColor(255, 0, 0));

        typeInto(f->txtl1, "4");
        typeInto(f->txtl2, "3");
        typeInto(f->txtl3, "6");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(f->lbljgx->text(), QStringLiteral("46.65"));
        QCOMPARE(f->lbljgy->text(), QStringLiteral("21.19"));
        QCOMPARE(f->lbljgduanbi->text(), QStringLiteral("0.83"));
        QCOMPARE(f->lblhg->text(), QStringLiteral("合格"));
        QCOMPARE(textColour(f->lblhg), QColor(0, 64, 0));

        ModalCatcher catcher;
        typeInto(f->txthw, "");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        QCOMPARE(catcher.seen[0].title, QStringLiteral("自然补偿"));
        QVERIFY(!catcher.seen[0].hasIcon);
        QCOMPARE(f->lbljgx->text(), QStringLiteral("46.65"));
        QCOMPARE(f->lbljgduanbi->text(), QStringLiteral("0.83"));

        typeInto(f->txthw, "20");
        typeInto(f->cbocz2, "10");
        typeInto(f->txtjw, "80");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("未有对应温度数据"));

        typeInto(f->txtjw, "100");
        typeInto(f->txtl2, "0");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("长度数据有误"));
        QCOMPARE(f->lbljgy->text(), QStringLiteral("21.19"));
        QCOMPARE(f->lblhg->text(), QStringLiteral("合格"));
        f->close();
    }

    void escapeLeavesTheScreen()
    {
        Form4* f = open();
        checkEscapeLeaves(navigator, Screen::ZBend, f->txtl2);
    }
};

NATCOMP_SCREEN_TEST_MAIN(Form4Test)

#include "tst_form4.moc"
