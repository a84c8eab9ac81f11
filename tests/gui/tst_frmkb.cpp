/*
 * Drives the spatial-compensation screen Frmkb through Qt Test the way a user would, with key
 * clicks, mouse clicks and a clipboard paste, then checks its labels, colours, modal messages and
 * the scratch file my.txt that a calculation writes. Each slot gets a fresh screen from open(),
 * which first deletes the scratch folder under the app-local data location, so a file or folder
 * found later was made by that slot's own clicks. initTestCase turns on QStandardPaths test mode
 * before any slot runs, so that location resolves to a test directory. ModalCatcher records any
 * message box a click raises, so a slot can assert on its text, title and icon.
 */
#include "app/Navigator.h"
#include "screens/Frmkb.h"
#include "shell/DiagramView.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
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

// Holds one Navigator for every slot; open() reopens the screen through it, and the scratch folder
// is the state that has to be reset between slots.
class FrmkbTest : public QObject {
    Q_OBJECT

    Navigator navigator;

    static QString scratchFolder()
    {
        // With test mode on, this resolves under the test data location, so the removeRecursively
        // in open() works only on test data.
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/空间补偿");
    }

    static QByteArray scratchContent()
    {
        QFile file(scratchFolder() + QStringLiteral("/my.txt"));
        // Returns the literal (missing) when the file cannot be opened, so a failing QCOMPARE
        // prints a readable value instead of an empty array; slots that expect no file at all use
        // QFile::exists instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    Frmkb* open()
    {
        // Must come before the screen opens: the QFile::exists checks in enterDoesNotCalculate and
        // aStoppedCheckLeavesThePanel rely on no folder being left over from an earlier slot.
        QDir(scratchFolder()).removeRecursively();
        return openScreen<Frmkb>(navigator, Screen::Spatial);
    }

    // Types the lines into the coordinate box, pressing Enter between them.
    static void typeLines(QPlainTextEdit* box, const QStringList& lines)
    {
        box->setFocus();
        // Clearing first makes the box hold exactly the given lines, even when a slot types into a
        // box it has already used.
        box->clear();
        for (int i = 0; i < lines.size(); ++i) {
            // Return is sent only between lines, so no trailing empty line is typed; for example
            // {a, b, c} gives two Return presses and the plain text a\nb\nc.
            if (i > 0)
                QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, lines[i]);
        }
    }

    // Fills the temperature, diameter, node count and six relative nodes, and leaves txthw and
    // cbocz at their defaults. The diameter is a parameter because the same six nodes give a pass
    // at 100 and a failure at 500 in calculationPassesTheScratchFileAndSwitchesColours.
    static void typeExample(Frmkb* f, const QString& diameter)
    {
        typeInto(control<QLineEdit>(f, "txtjw"), "200");
        typeInto(control<QComboBox>(f, "cbodn"), diameter);
        typeInto(control<QLineEdit>(f, "txtjs"), "6");
        typeLines(control<QPlainTextEdit>(f, "txtxs"), {"5,0,0", "0,3,0", "0,0,2", "4,0,0", "0,-3,0", "6,0,0"});
    }

private slots:
    // Runs once before any slot, so every open() already sees the test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void initialState()
    {
        Frmkb* f = open();
        QCOMPARE(f->windowTitle(), QStringLiteral("空间补偿近似计算"));
        QVERIFY(control<DiagramView>(f, "Picture1")->isValid());
        QCOMPARE(control<DiagramView>(f, "Picture1")->toolTip(), QStringLiteral("注意方向性！！！！"));
        QCOMPARE(control<QLineEdit>(f, "txtjw")->text(), QString());
        QCOMPARE(control<QLineEdit>(f, "txthw")->text(), QStringLiteral("20"));
        QCOMPARE(control<QLineEdit>(f, "txtjs")->text(), QString());
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->toPlainText(), QString());
        QCOMPARE(control<QComboBox>(f, "cbodn")->count(), 23);
        QCOMPARE(control<QComboBox>(f, "cbodn")->itemText(0), QStringLiteral("25"));
        QCOMPARE(control<QComboBox>(f, "cbodn")->itemText(22), QStringLiteral("1200"));
        // An index of -1 together with a current text of 20 shows that the editable combo starts
        // with text that is not one of its 23 items.
        QCOMPARE(control<QComboBox>(f, "cbodn")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(f, "cbodn")->currentText(), QStringLiteral("20"));
        QCOMPARE(control<QComboBox>(f, "cbocz")->count(), 3);
        QCOMPARE(control<QComboBox>(f, "cbocz")->itemText(0), QStringLiteral("Q235-A"));
        QCOMPARE(control<QComboBox>(f, "cbocz")->itemText(2), QStringLiteral("20"));
        QCOMPARE(control<QComboBox>(f, "cbocz")->currentText(), QStringLiteral("Q235-A"));
        QCOMPARE(control<QLabel>(f, "Label8")->text(),
                 QStringLiteral("2.输入节点坐标（相对于前一点，认为前一点坐标为0，0，0）"));
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->toolTip(), QStringLiteral("节点相对坐标"));
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(control<QGroupBox>(f, "Frame4")->title(), QStringLiteral("使用条件"));
        QCOMPARE(control<QFrame>(f, "Frame5")->toolTip(), QStringLiteral("未进行推力计算！！！"));

        // The result panel before any calculation; later slots compare against these texts and
        // colours to tell whether a calculation ran.
        QCOMPARE(control<QLabel>(f, "lbljg1")->text(), QStringLiteral("结 果"));
        QCOMPARE(textColour(control<QLabel>(f, "lbljg1")), QColor(0, 0, 255));
        QCOMPARE(control<QLabel>(f, "lblfh")->text(), QStringLiteral(">"));
        QCOMPARE(textColour(control<QLabel>(f, "lblfh")), QColor(0, 0, 255));
        QCOMPARE(control<QLabel>(f, "Label12")->text(), QStringLiteral("20.8"));
        QCOMPARE(control<QLabel>(f, "lbljg2")->text(), QStringLiteral("不合格"));
        QCOMPARE(textColour(control<QLabel>(f, "lbljg2")), QColor(255, 0, 0));
        QCOMPARE(control<QLabel>(f, "lblxs")->text(), QString());
        // lblxs starts empty but already has the colour 192,0,192; the first check in the
        // calculation slot expects that colour to survive a passing result.
        QCOMPARE(textColour(control<QLabel>(f, "lblxs")), QColor(192, 0, 192));

        QCOMPARE(control<QLineEdit>(f, "txtjw")->accessibleName(), QStringLiteral("介质温度"));
        QCOMPARE(control<QComboBox>(f, "cbodn")->accessibleName(), QStringLiteral("公称直径"));
        QCOMPARE(control<QLineEdit>(f, "txtjs")->accessibleName(), QStringLiteral("节点个数"));
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->accessibleName(), QStringLiteral("节点相对坐标"));
        // The four result labels are told apart for assistive tools only by these descriptions,
        // checked together in one list.
        const QStringList descriptions = {control<QLabel>(f, "lbljg1")->accessibleDescription(),
                                          control<QLabel>(f, "lblfh")->accessibleDescription(),
                                          control<QLabel>(f, "lbljg2")->accessibleDescription(),
                                          control<QLabel>(f, "lblxs")->accessibleDescription()};
        QCOMPARE(descriptions, (QStringList{"R", "比较", "结论", "备注"}));
        // Neither button is the default, which is why enterDoesNotCalculate expects Return in the
        // single-line inputs to do nothing.
        QVERIFY(!control<QPushButton>(f, "Command1")->isDefault());
        QVERIFY(!control<QPushButton>(f, "Command2")->isDefault());
        f->close();
    }

    void focusOrderFollowsTheInputs()
    {
        Frmkb* f = open();
        const QList<QWidget*> order = {control<QLineEdit>(f, "txtjw"),      control<QLineEdit>(f, "txthw"),
                                       control<QComboBox>(f, "cbodn"),      control<QComboBox>(f, "cbocz"),
                                       control<QLineEdit>(f, "txtjs"),      control<QPlainTextEdit>(f, "txtxs"),
                                       control<QPushButton>(f, "Command1"), control<QPushButton>(f, "Command2")};
        // The list runs in the same order as the inputs are filled in, from temperature through
        // the coordinate box to the two buttons.
        checkTabOrder(order);
        f->close();
    }

    void enterDoesNotCalculate()
    {
        Frmkb* f = open();
        // Created before any key press, so a dialog raised by Return would be recorded in
        // catcher.seen.
        ModalCatcher catcher;
        typeExample(f, "500");
        // Confirms typeLines produced six lines joined by \n before Return is pressed anywhere
        // else.
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->toPlainText(),
                 QStringLiteral("5,0,0\n0,3,0\n0,0,2\n4,0,0\n0,-3,0\n6,0,0"));
        // txtxs is left out because Return there only inserts a line break; each other input gets
        // focus and then Return.
        for (QWidget* w : QList<QWidget*>{control<QLineEdit>(f, "txtjw"), control<QLineEdit>(f, "txthw"),
                                          control<QComboBox>(f, "cbodn"), control<QComboBox>(f, "cbocz"),
                                          control<QLineEdit>(f, "txtjs")}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
        }
        // Lets queued events run, so a calculation started late by one of the Return presses would
        // still show in the checks below.
        QTest::qWait(50);
        // Four separate signs that no calculation ran: the placeholder result, no message, no
        // scratch folder, and the screen still open.
        QCOMPARE(control<QLabel>(f, "lbljg1")->text(), QStringLiteral("结 果"));
        QVERIFY(catcher.seen.isEmpty());
        QVERIFY(!QFile::exists(scratchFolder()));
        QVERIFY(f->isVisible());
        f->close();
    }

    void calculationPassesTheScratchFileAndSwitchesColours()
    {
        Frmkb* f = open();
        typeExample(f, "100");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        // The scratch file holds the typed lines with \r\n after each one, the last included,
        // while the box itself uses \n; six nodes give six terminated lines.
        QCOMPARE(scratchContent(), QByteArray("5,0,0\r\n0,3,0\r\n0,0,2\r\n4,0,0\r\n0,-3,0\r\n6,0,0\r\n"));
        QCOMPARE(control<QLabel>(f, "lbljg1")->text(), QStringLiteral("5.72"));
        QCOMPARE(control<QLabel>(f, "lblfh")->text(), QStringLiteral("≤"));
        QCOMPARE(control<QLabel>(f, "lbljg2")->text(), QStringLiteral("补偿合格"));
        QCOMPARE(textColour(control<QLabel>(f, "lbljg2")), QColor(0, 64, 0));
        QCOMPARE(control<QLabel>(f, "lblxs")->text(), QStringLiteral("推力未算"));
        QCOMPARE(textColour(control<QLabel>(f, "lblxs")), QColor(192, 0, 192));  // an adequate verdict sets no colour

        // Only the diameter changes; 500 turns the same nodes into a failure, and lblxs turns red
        // with it.
        typeInto(control<QComboBox>(f, "cbodn"), "500");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(f, "lbljg1")->text(), QStringLiteral("28.61"));
        QCOMPARE(control<QLabel>(f, "lblfh")->text(), QStringLiteral(">"));
        QCOMPARE(control<QLabel>(f, "lbljg2")->text(), QStringLiteral("自然补偿"));
        QCOMPARE(textColour(control<QLabel>(f, "lbljg2")), QColor(255, 0, 0));
        QCOMPARE(control<QLabel>(f, "lblxs")->text(), QStringLiteral("不合格 "));
        QCOMPARE(textColour(control<QLabel>(f, "lblxs")), QColor(255, 0, 0));

        // Back at 100, lbljg2 returns to its passing colour, but lblxs stays red: a passing
        // verdict sets no colour on it, so it keeps the last one set.
        typeInto(control<QComboBox>(f, "cbodn"), "100");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(f, "lbljg2")->text(), QStringLiteral("补偿合格"));
        QCOMPARE(textColour(control<QLabel>(f, "lbljg2")), QColor(0, 64, 0));
        QCOMPARE(control<QLabel>(f, "lblxs")->text(), QStringLiteral("推力未算"));
        QCOMPARE(textColour(control<QLabel>(f, "lblxs")), QColor(255, 0, 0));
        f->close();
    }

    void aStoppedCheckLeavesThePanel()
    {
        Frmkb* f = open();
        ModalCatcher catcher;
        // A click with every input empty gives exactly one message, with a title and no icon, and
        // no scratch folder, so this check stops before anything is written.
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        QCOMPARE(catcher.seen[0].title, QStringLiteral("自然补偿"));
        QVERIFY(!catcher.seen[0].hasIcon);
        QVERIFY(!QFile::exists(scratchFolder()));

        typeInto(control<QLineEdit>(f, "txtjw"), "200");
        typeInto(control<QLineEdit>(f, "txtjs"), "2");
        typeLines(control<QPlainTextEdit>(f, "txtxs"), {"5,0,0", "3,0,0"});
        // Two nodes on one line: unlike the empty case, the scratch file is written with both
        // lines before the message appears, yet the result labels keep their placeholders.
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts().last(), QStringLiteral("不能计算一条直线"));
        QCOMPARE(scratchContent(), QByteArray("5,0,0\r\n3,0,0\r\n"));
        QCOMPARE(control<QLabel>(f, "lbljg1")->text(), QStringLiteral("结 果"));
        QCOMPARE(control<QLabel>(f, "lbljg2")->text(), QStringLiteral("不合格"));
        f->close();
    }

    // A spreadsheet row pasted as one long line arrives as one node per
    // line; nothing but line breaks is added.
    void aLongPastedRowArrivesOneNodePerLine()
    {
        Frmkb* f = open();
        // Each repetition of the 20-character pattern holds six numbers, that is two nodes of
        // three, so 1000 repetitions carry 2000 nodes on one pasted line.
        const QString row = QStringLiteral("12.5,0,0,0,-3.75,0,").repeated(1000);
        const QString pasted = QStringLiteral("1,2,3\n") + row + QStringLiteral("\n4,5,6");
        QGuiApplication::clipboard()->setText(pasted);
        control<QPlainTextEdit>(f, "txtxs")->setFocus();
        QTest::keyClick(control<QPlainTextEdit>(f, "txtxs"), Qt::Key_V, Qt::ControlModifier);
        // A 7 typed right after the paste lands at the end of the last line, which shows the
        // cursor ends after the pasted text.
        QTest::keyClick(control<QPlainTextEdit>(f, "txtxs"), Qt::Key_7);
        // The blocks are 1,2,3, the 2000 nodes and 4,5,67, that is 2 + 2000; each node block keeps
        // its trailing comma, as the next two checks show.
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->document()->blockCount(), 2 + 2000);
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->document()->findBlockByNumber(1).text(),
                 QStringLiteral("12.5,0,0,"));
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->document()->findBlockByNumber(2).text(),
                 QStringLiteral("0,-3.75,0,"));
        // With every \n removed the two texts match, so the split only added line breaks and lost
        // or moved no character.
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->toPlainText().remove(QLatin1Char('\n')),
                 QString(pasted + QStringLiteral("7")).remove(QLatin1Char('\n')));

        typeInto(control<QLineEdit>(f, "txtjw"), "200");
        // 2002 matches the node count: the first line, the 2000 split nodes and 4,5,67.
        typeInto(control<QLineEdit>(f, "txtjs"), "2002");
        ModalCatcher catcher;
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        QCOMPARE(catcher.texts(), QStringList());
        QCOMPARE(control<QLabel>(f, "lbljg2")->text(), QStringLiteral("补偿合格"));
        f->close();
    }

    // A long line that cannot be broken keeps its shaped glyphs and
    // scrolls sideways.
    void aLongUnbrokenLineKeepsItsGlyphsAndScrollsSideways()
    {
        Frmkb* f = open();
        // 19000 digits with no comma leave nowhere to split into nodes, so this line stays one
        // block of the three.
        const QString digits(19000, QLatin1Char('9'));
        QGuiApplication::clipboard()->setText(QStringLiteral("1,2,3\n") + digits + QStringLiteral("\n4,5,6"));
        control<QPlainTextEdit>(f, "txtxs")->setFocus();
        QTest::keyClick(control<QPlainTextEdit>(f, "txtxs"), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(control<QPlainTextEdit>(f, "txtxs"), Qt::Key_7);
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->document()->blockCount(), 3);
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->document()->findBlockByNumber(1).text(), digits);
        // Only the long block has its layout cache enabled; the short block after it does not.
        QVERIFY(control<QPlainTextEdit>(f, "txtxs")->document()->findBlockByNumber(1).layout()->cacheEnabled());
        QVERIFY(!control<QPlainTextEdit>(f, "txtxs")->document()->findBlockByNumber(2).layout()->cacheEnabled());
        // The box does not wrap, so the long line gives the horizontal scroll bar a range above
        // zero.
        QVERIFY(control<QPlainTextEdit>(f, "txtxs")->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->toPlainText(),
                 QStringLiteral("1,2,3\n") + digits + QStringLiteral("\n4,5,67"));
        f->close();
    }

    void escapeLeavesTheScreen()
    {
        Frmkb* f = open();
        // checkEscapeLeaves is given txtxs, the box where Return inserts line breaks, as the
        // widget it works from.
        checkEscapeLeaves(navigator, Screen::Spatial, control<QPlainTextEdit>(f, "txtxs"));
    }
};

NATCOMP_SCREEN_TEST_MAIN(FrmkbTest)

#include "tst_frmkb.moc"
