#include "app/Navigator.h"
#include "screens/Frmkb.h"
#include "shell/DiagramView.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using namespace natcomp;

class FrmkbTest : public QObject {
    Q_OBJECT

    Navigator navigator;

    static QString scratchFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/空间补偿");
    }

    static QByteArray scratchContent()
    {
        QFile file(scratchFolder() + QStringLiteral("/my.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    Frmkb* open()
    {
        QDir(scratchFolder()).removeRecursively();
        return openScreen<Frmkb>(navigator, Screen::Spatial);
    }

    // Types the lines into the coordinate box, pressing Enter between them.
    static void typeLines(QPlainTextEdit* box, const QStringList& lines)
    {
        box->setFocus();
        box->clear();
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, lines[i]);
        }
    }

    static void typeExample(Frmkb* f, const QString& diameter)
    {
        typeInto(f->txtjw, "200");
        typeInto(f->cbodn, diameter);
        typeInto(f->txtjs, "6");
        typeLines(f->txtxs, {"5,0,0", "0,3,0", "0,0,2", "4,0,0", "0,-3,0", "6,0,0"});
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void initialState()
    {
        Frmkb* f = open();
        QCOMPARE(f->windowTitle(), QStringLiteral("空间补偿近似计算"));
        QVERIFY(f->Picture1->isValid());
        QCOMPARE(f->Picture1->toolTip(), QStringLiteral("注意方向性！！！！"));
        QCOMPARE(f->txtjw->text(), QString());
        QCOMPARE(f->txthw->text(), QStringLiteral("20"));
        QCOMPARE(f->txtjs->text(), QString());
        QCOMPARE(f->txtxs->toPlainText(), QString());
        QCOMPARE(f->cbodn->count(), 23);
        QCOMPARE(f->cbodn->itemText(0), QStringLiteral("25"));
        QCOMPARE(f->cbodn->itemText(22), QStringLiteral("1200"));
        QCOMPARE(f->cbodn->currentIndex(), -1);
        QCOMPARE(f->cbodn->currentText(), QStringLiteral("20"));
        QCOMPARE(f->cbocz->count(), 3);
        QCOMPARE(f->cbocz->itemText(0), QStringLiteral("Q235-A"));
        QCOMPARE(f->cbocz->itemText(2), QStringLiteral("20"));
        QCOMPARE(f->cbocz->currentText(), QStringLiteral("Q235-A"));
        QCOMPARE(f->Label8->text(), QStringLiteral("2.输入节点坐标（相对于前一点，认为前一点坐标为0，0，0）"));
        QCOMPARE(f->txtxs->toolTip(), QStringLiteral("节点相对坐标"));
        QCOMPARE(f->txtxs->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(f->txtxs->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(f->txtxs->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(f->Frame4->title(), QStringLiteral("使用条件"));
        QCOMPARE(f->Frame5->toolTip(), QStringLiteral("未进行推力计算！！！"));

        QCOMPARE(f->lbljg1->text(), QStringLiteral("结 果"));
        QCOMPARE(textColour(f->lbljg1), QColor(0, 0, 255));
        QCOMPARE(f->lblfh->text(), QStringLiteral(">"));
        QCOMPARE(textColour(f->lblfh), QColor(0, 0, 255));
        QCOMPARE(f->Label12->text(), QStringLiteral("20.8"));
        QCOMPARE(f->lbljg2->text(), QStringLiteral("不合格"));
        QCOMPARE(textColour(f->lbljg2), QColor(255, 0, 0));
        QCOMPARE(f->lblxs->text(), QString());
        QCOMPARE(textColour(f->lblxs), QColor(192, 0, 192));

        QCOMPARE(f->txtjw->accessibleName(), QStringLiteral("介质温度"));
        QCOMPARE(f->cbodn->accessibleName(), QStringLiteral("公称直径"));
        QCOMPARE(f->txtjs->accessibleName(), QStringLiteral("节点个数"));
        QCOMPARE(f->txtxs->accessibleName(), QStringLiteral("节点相对坐标"));
        const QStringList descriptions = {f->lbljg1->accessibleDescription(), f->lblfh->accessibleDescription(),
                                          f->lbljg2->accessibleDescription(), f->lblxs->accessibleDescription()};
        QCOMPARE(descriptions, (QStringList{"R", "比较", "结论", "备注"}));
        QVERIFY(!f->Command1->isDefault());
        QVERIFY(!f->Command2->isDefault());
        f->close();
    }

    void focusOrderFollowsTheInputs()
    {
        Frmkb* f = open();
        const QList<QWidget*> order = {f->txtjw, f->txthw, f->cbodn,    f->cbocz,
                                       f->txtjs, f->txtxs, f->Command1, f->Command2};
        checkTabOrder(order);
        f->close();
    }

    void enterDoesNotCalculate()
    {
        Frmkb* f = open();
        ModalCatcher catcher;
        typeExample(f, "500");
        QCOMPARE(f->txtxs->toPlainText(), QStringLiteral("5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0"));
        for (QWidget* w : QList<QWidget*>{f->txtjw, f->txthw, f->cbodn, f->cbocz, f->txtjs}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
        }
        QTest::qWait(50);
        QCOMPARE(f->lbljg1->text(), QStringLiteral("结 果"));
        QVERIFY(catcher.seen.isEmpty());
        QVERIFY(!QFile::exists(scratchFolder()));
        QVERIFY(f->isVisible());
        f->close();
    }

    void calculationPassesTheScratchFileAndSwitchesColours()
    {
        Frmkb* f = open();
        typeExample(f, "100");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(scratchContent(), QByteArray("5,0,0\r\n0,3,0\r\n0,0,2\r\n4,0,0\r\n0,-3,0\r\n6,0,0\r\n"));
        QCOMPARE(f->lbljg1->text(), QStringLiteral("5.72"));
        QCOMPARE(f->lblfh->text(), QStringLiteral("≤"));
        QCOMPARE(f->lbljg2->text(), QStringLiteral("补偿合格"));
        QCOMPARE(textColour(f->lbljg2), QColor(0, 64, 0));
        QCOMPARE(f->lblxs->text(), QStringLiteral("推力未算"));
        QCOMPARE(textColour(f->lblxs), QColor(192, 0, 192));  // an adequate verdict sets no colour

        typeInto(f->cbodn, "500");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(f->lbljg1->text(), QStringLiteral("28.61"));
        QCOMPARE(f->lblfh->text(), QStringLiteral(">"));
        QCOMPARE(f->lbljg2->text(), QStringLiteral("自然补偿"));
        QCOMPARE(textColour(f->lbljg2), QColor(255, 0, 0));
        QCOMPARE(f->lblxs->text(), QStringLiteral("不合格 "));
        QCOMPARE(textColour(f->lblxs), QColor(255, 0, 0));

        typeInto(f->cbodn, "100");
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(f->lbljg2->text(), QStringLiteral("补偿合格"));
        QCOMPARE(textColour(f->lbljg2), QColor(0, 64, 0));
        QCOMPARE(f->lblxs->text(), QStringLiteral("推力未算"));
        QCOMPARE(textColour(f->lblxs), QColor(255, 0, 0));
        f->close();
    }

    void aStoppedCheckLeavesThePanel()
    {
        Frmkb* f = open();
        ModalCatcher catcher;
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        QCOMPARE(catcher.seen[0].title, QStringLiteral("自然补偿"));
        QVERIFY(!catcher.seen[0].hasIcon);
        QVERIFY(!QFile::exists(scratchFolder()));

        typeInto(f->txtjw, "200");
        typeInto(f->txtjs, "2");
        typeLines(f->txtxs, {"5,0,0", "3,0,0"});
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("不能计算一条直线"));
        QCOMPARE(scratchContent(), QByteArray("5,0,0\r\n3,0,0\r\n"));
        QCOMPARE(f->lbljg1->text(), QStringLiteral("结 果"));
        QCOMPARE(f->lbljg2->text(), QStringLiteral("不合格"));
        f->close();
    }

    // A spreadsheet row pasted as one long line arrives as one node per
    // line; nothing but line breaks is added.
    void aLongPastedRowArrivesOneNodePerLine()
    {
        Frmkb* f = open();
        const QString row = QStringLiteral("12.5,0,0,0,-3.75,0,").repeated(1000);
        const QString pasted = QStringLiteral("1,2,3\n") + row + QStringLiteral("\n4,5,6");
        QGuiApplication::clipboard()->setText(pasted);
        f->txtxs->setFocus();
        QTest::keyClick(f->txtxs, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(f->txtxs, Qt::Key_7);
        QCOMPARE(f->txtxs->document()->blockCount(), 2 + 2000);
        QCOMPARE(f->txtxs->document()->findBlockByNumber(1).text(), QStringLiteral("12.5,0,0,"));
        QCOMPARE(f->txtxs->document()->findBlockByNumber(2).text(), QStringLiteral("0,-3.75,0,"));
        QCOMPARE(f->txtxs->toPlainText().remove(QLatin1Char('\n')),
                 QString(pasted + QStringLiteral("7")).remove(QLatin1Char('\n')));

        typeInto(f->txtjw, "200");
        typeInto(f->txtjs, "2002");
        ModalCatcher catcher;
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList());
        QCOMPARE(f->lbljg2->text(), QStringLiteral("补偿合格"));
        f->close();
    }

    // A long line that cannot be broken keeps its shaped glyphs and
    // scrolls sideways.
    void aLongUnbrokenLineKeepsItsGlyphsAndScrollsSideways()
    {
        Frmkb* f = open();
        const QString digits(19000, QLatin1Char('9'));
        QGuiApplication::clipboard()->setText(QStringLiteral("1,2,3\n") + digits + QStringLiteral("\n4,5,6"));
        f->txtxs->setFocus();
        QTest::keyClick(f->txtxs, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(f->txtxs, Qt::Key_7);
        QCOMPARE(f->txtxs->document()->blockCount(), 3);
        QCOMPARE(f->txtxs->document()->findBlockByNumber(1).text(), digits);
        QVERIFY(f->txtxs->document()->findBlockByNumber(1).layout()->cacheEnabled());
        QVERIFY(!f->txtxs->document()->findBlockByNumber(2).layout()->cacheEnabled());
        QVERIFY(f->txtxs->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(f->txtxs->toPlainText(), QStringLiteral("1,2,3\n") + digits + QStringLiteral("\n4,5,67"));
        f->close();
    }

    void escapeLeavesTheScreen()
    {
        Frmkb* f = open();
        checkEscapeLeaves(navigator, Screen::Spatial, f->txtxs);
    }
};

NATCOMP_SCREEN_TEST_MAIN(FrmkbTest)

#include "tst_frmkb.moc"
