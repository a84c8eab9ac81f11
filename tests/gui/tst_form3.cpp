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

    Form3* open() { return openScreen<Form3>(navigator, Screen::LBend); }

private slots:
    void initialState()
    {
        Form3* f = open();
        QCOMPARE(f->windowTitle(), QStringLiteral("L型补偿推力(弹性力)近似计算"));
        QCOMPARE(f->txthw1->text(), QStringLiteral("20"));
        QCOMPARE(f->cbocz1->currentText(), QStringLiteral("Q235-A"));
        QCOMPARE(f->cbocz1->currentIndex(), -1);
        QCOMPARE(f->cbowj1->count(), 23);
        QCOMPARE(f->cbobh1->count(), 13);
        QCOMPARE(f->cbocz1->itemText(0), QStringLiteral("20"));
        QCOMPARE(f->lbljgx->text(), QStringLiteral("0.00"));
        QCOMPARE(f->lbldb->text(), QString());
        QCOMPARE(f->lbljg3->text(), QStringLiteral("合格"));
        QCOMPARE(textColour(f->lbljg3), QColor(0, 64, 0));
        QCOMPARE(f->txtl1->accessibleName(), QStringLiteral("L1 (m)"));
        QCOMPARE(f->lbldb->accessibleDescription(), QStringLiteral("短臂长"));
        QVERIFY(f->Command1->isDefault());
        f->close();
    }

    void focusOrderFollowsTheInputs()
    {
        Form3* f = open();
        const QList<QWidget*> order = {f->txtjw1, f->txthw1, f->txtl1,    f->txtl2,   f->cbowj1,
                                       f->cbobh1, f->cbocz1, f->Command1, f->Command2};
        checkTabOrder(order);
        f->close();
    }

    void typedTextsReachTheCalculationAndEnterCalculates()
    {
        Form3* f = open();
        typeInto(f->txtjw1, "100");
        typeInto(f->txtl1, "1");
        typeInto(f->txtl2, "30");
        typeInto(f->cbowj1, "108");
        typeInto(f->cbobh1, "4");
        QTest::keyClick(f->cbobh1, Qt::Key_Return);
        QCOMPARE(f->lbljgx->text(), QStringLiteral("3402.15"));
        QCOMPARE(f->lbljgy->text(), QStringLiteral("-10.02"));
        QCOMPARE(f->lbldb->text(), QStringLiteral("3.57"));
        QCOMPARE(f->lbljg3->text(), QStringLiteral("不合格"));
        QCOMPARE(textColour(f->lbljg3), QColor(255, 0, 0));
        QCOMPARE(f->cbobh1->count(), 13);  // typed texts are not added to the list

        typeInto(f->txtl1, "4");
        typeInto(f->txtl2, "6");
        QTest::keyClick(f->txtl2, Qt::Key_Return);
        QCOMPARE(f->lbljgx->text(), QStringLiteral("26.49"));
        QCOMPARE(f->lbljgy->text(), QStringLiteral("-13.12"));
        QCOMPARE(f->lbldb->text(), QStringLiteral("1.60"));
        QCOMPARE(f->lbljg3->text(), QStringLiteral("合格"));
        QCOMPARE(textColour(f->lbljg3), QColor(0, 64, 0));

        ModalCatcher catcher;
        typeInto(f->txtl1, "abc");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        QCOMPARE(catcher.seen[0].title, QStringLiteral("自然补偿"));
        QVERIFY(!catcher.seen[0].hasIcon);
        QCOMPARE(f->lbljgx->text(), QStringLiteral("26.49"));
        QCOMPARE(f->lbldb->text(), QStringLiteral("1.60"));

        typeInto(f->txtl1, "4");
        typeInto(f->txtjw1, "80");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("未有对应温度数据"));
        QCOMPARE(f->lbljgx->text(), QStringLiteral("26.49"));
        f->close();
    }

    void escapeLeavesTheScreen()
    {
        Form3* f = open();
        checkEscapeLeaves(navigator, Screen::LBend, f->txtl1);
    }
};

NATCOMP_SCREEN_TEST_MAIN(Form3Test)

#include "tst_form3.moc"
