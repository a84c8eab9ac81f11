// What every calculator screen shares: pasting, the editable lists, keys on
// buttons, message and input boxes, the accessible names of the lists and
// result labels that never show a cut figure; and every screen's controls
// carry their names.
#include "app/Form1.h"
#include "app/Navigator.h"
#include "app/frmSplash.h"
#include "core/roads/LBendRoad.h"
#include "core/roads/LoopChartRoad.h"
#include "screens/AnchorScreen.h"
#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Frmkb.h"
#include "screens/SheetWindow.h"
#include "screens/form2.h"
#include "screens/frmtb.h"
#include "shell/Fonts.h"
#include "shell/ResultLabel.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"
#include "support/Windows.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyleFactory>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace natcomp;

// Registers Screen with Qt's meta-type system so it can be a column type in the QTest data tables
// below (addColumn<Screen>, QFETCH(Screen, ...)).
Q_DECLARE_METATYPE(natcomp::Screen)

namespace {

// A screen made as the navigator makes it, not shown.
std::unique_ptr<QWidget> makeScreen(Screen screen, Navigator& navigator)
{
    // Each calculator screen is built with no arguments; the splash and the menu take the
    // navigator, and the chart screen gets an empty ChartInput, a null pointer and 0.
    switch (screen) {
    case Screen::Splash:
        return std::make_unique<frmSplash>(navigator);
    case Screen::Menu:
        return std::make_unique<Form1>(navigator);
    case Screen::SquareLoop:
        return std::make_unique<form2>();
    case Screen::LBend:
        return std::make_unique<Form3>();
    case Screen::ZBend:
        return std::make_unique<Form4>();
    case Screen::Spatial:
        return std::make_unique<Frmkb>();
    case Screen::Anchor:
        return std::make_unique<AnchorScreen>();
    case Screen::Chart:
        return std::make_unique<frmtb>(ChartInput{}, nullptr, 0);
    case Screen::Sheet:
        // Sheet breaks out of the switch to the return below, which also catches any Screen value
        // the switch does not list.
        break;
    }
    // Reached for Screen::Sheet and for any value the switch does not return from, so every call
    // yields a widget.
    return std::make_unique<SheetWindow>();
}

// Whether an object is one of the controls a screen makes itself: not the
// inside of a list or of a scrolling box, and not a layout.
bool isOwnControl(const QObject* object)
{
    // The walk starts at the parent, so a QComboBox or scroll area counts as a control itself, but
    // anything below one (a list's own line edit, a scroll area's viewport and scroll bars) is
    // skipped.
    for (const QObject* up = object->parent(); up; up = up->parent())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractScrollArea*>(up))
            return false;
    // Layouts and other plain QObjects fail both casts and are left out; a QAction does too, so
    // actions are only checked where a test names them.
    return qobject_cast<const QWidget*>(object) || qobject_cast<const QTimer*>(object);
}

// Gathers every QLineEdit and then every QPlainTextEdit under the window. findChildren searches
// recursively, so the line edits inside editable lists are gathered as well.
QList<QWidget*> textInputs(QWidget* window)
{
    QList<QWidget*> inputs;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        inputs << box;
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        inputs << box;
    return inputs;
}

QString textOf(QWidget* input)
{
    // Only QLineEdit and QPlainTextEdit are expected, the two kinds textInputs gathers; any other
    // widget would reach the QPlainTextEdit cast below as a null pointer.
    if (auto* line = qobject_cast<QLineEdit*>(input))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(input)->toPlainText();
}

void setTextOf(QWidget* input, const QString& text)
{
    // Same two-kind rule as textOf: a QLineEdit gets setText, anything else is taken to be a
    // QPlainTextEdit.
    if (auto* line = qobject_cast<QLineEdit*>(input))
        line->setText(text);
    else
        qobject_cast<QPlainTextEdit*>(input)->setPlainText(text);
}

void sendWheel(QWidget* widget)
{
    // The wheel is aimed at the widget's centre, in local and in global coordinates.
    const QPointF at = widget->rect().center();
    // An angle delta of (0, -120) is one standard notch of 15 degrees turned toward the user, with
    // no pixel delta, buttons or modifiers.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent delivers straight to the widget and returns after it is handled, so the check that
    // follows sees the result without waiting on the event loop.
    QApplication::sendEvent(widget, &wheel);
}

// A desktop theme whose dialog buttons carry icons, as some do.
class IconButtonsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Only the button-icon hint is overridden; every other hint is answered by the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The family of each run of glyphs that a text is drawn with.
QStringList facesOf(const QFont& font, const QString& text)
{
    // One line is laid out with the font so that the layout picks a real font for each script,
    // including any fallback faces.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // The runs come grouped by face in no fixed order: put them in the
    // order of the text.
    QList<QGlyphRun> runs = layout.glyphRuns();
    std::sort(runs.begin(), runs.end(), [](const QGlyphRun& a, const QGlyphRun& b) {
        // Runs are ordered by the x of their first glyph. value(0) gives (0, 0) for a run with no
        // positions, so such a run sorts first. For "L1 (m)管道" the Latin run starts at 0 and the
        // Chinese run after it.
        return a.positions().value(0).x() < b.positions().value(0).x();
    });
    QStringList families;
    for (const QGlyphRun& run : runs)
        families << run.rawFont().familyName();
    return families;
}

}  // namespace

// The tests share one navigator across all functions. Screens opened through it are removed in
// cleanup after each test, so every test begins with no screens and an empty clipboard.
class ControlsTest : public QObject {
    Q_OBJECT

    Navigator navigator;

    QWidget* open(Screen screen)
    {
        // The navigator both makes and shows the screen, so the window is active and can take key
        // clicks once the wait below succeeds.
        QWidget* window = navigator.show(screen);
        // QVERIFY returns from the function it sits in, and that only compiles in a void function.
        // The lambda gives it one, so a failed wait records a failure and open still returns the
        // window.
        [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
        return window;
    }

    // The four calculator screens, as one Screen column shared by the data functions that test all
    // four alike.
    static void addCalculators()
    {
        QTest::addColumn<Screen>("screen");
        QTest::newRow("form2") << Screen::SquareLoop;
        QTest::newRow("Form3") << Screen::LBend;
        QTest::newRow("Form4") << Screen::ZBend;
        QTest::newRow("Frmkb") << Screen::Spatial;
    }

private slots:
    void cleanup()
    {
        // deleteScreens comes from the test support headers and runs after every test function and
        // every data row.
        deleteScreens();
        // The clipboard is emptied so that no test's paste data reaches the next.
        QApplication::clipboard()->clear();
    }

    // Qt's own texts (context menus, standard buttons, the file and print
    // dialogs) are in Chinese like the program's.
    void qtsOwnTextsAreChinese()
    {
        // A local QLineEdit is enough to reach Qt's own translated texts; no screen is opened.
        QLineEdit box;
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        // The first action of the standard context menu is undo. Its text holds the mnemonic and,
        // after a tab, the shortcut, and both are compared exactly.
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("撤消(&U)\tCtrl+Z"));
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }

    void pasteOfNothingChangesNothing_data() { addCalculators(); }

    // For each calculator, every text input is tried against clipboards that carry no plain text.
    void pasteOfNothingChangesNothing()
    {
        QFETCH(Screen, screen);
        QWidget* window = open(screen);
        const QList<QWidget*> inputs = textInputs(window);
        // At least six inputs are required, so a screen that has lost its fields cannot pass by
        // having nothing to check.
        QVERIFY(inputs.size() >= 6);
        for (QWidget* input : inputs) {
            // Each input first holds "7", so a paste that cleared or replaced the text would show
            // in the final compare.
            setTextOf(input, QStringLiteral("7"));
            input->setFocus();
            // An empty clipboard as a desktop hands it over, then one with
            // only a picture's worth of HTML and no text.
            QApplication::clipboard()->setMimeData(new QMimeData);
            QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
            // Shift+Insert is the second paste shortcut and is given the same empty data as
            // Ctrl+V.
            QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier);
            auto* html = new QMimeData;
            html->setHtml(QStringLiteral("<img src=\"x.png\">"));
            QApplication::clipboard()->setMimeData(html);
            QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
            // One compare covers all three pastes, because every one of them must leave the "7"
            // alone.
            QCOMPARE(textOf(input), QStringLiteral("7"));
        }
    }

    void pasteInsertsPlainText()
    {
        // The spatial screen's txtxs is the one multi-line input, so it can show how line ends are
        // pasted.
        auto* f = qobject_cast<Frmkb*>(open(Screen::Spatial));
        control<QPlainTextEdit>(f, "txtxs")->setFocus();
        // A spreadsheet's cells: tabs between them, CR LF after each row.
        QApplication::clipboard()->setText(QStringLiteral("5\t0\t0\r\n0\t3\t0\r\n"));
        QTest::keyClick(control<QPlainTextEdit>(f, "txtxs"), Qt::Key_V, Qt::ControlModifier);
        // Tabs are kept and each CR LF becomes a single newline, so the cells stay in rows and
        // columns.
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->toPlainText(), QStringLiteral("5\t0\t0\n0\t3\t0\n"));
        auto* rich = new QMimeData;
        rich->setHtml(QStringLiteral("<b>4</b>,<i>0</i>,0"));
        rich->setText(QStringLiteral("4,0,0"));
        QApplication::clipboard()->setMimeData(rich);
        // The cursor sits after the first paste, so the second paste appends. The rich data
        // carries both HTML and text, and only the plain text may be inserted.
        QTest::keyClick(control<QPlainTextEdit>(f, "txtxs"), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(control<QPlainTextEdit>(f, "txtxs")->toPlainText(), QStringLiteral("5\t0\t0\n0\t3\t0\n4,0,0"));
        QTextCursor end(control<QPlainTextEdit>(f, "txtxs")->document());
        end.movePosition(QTextCursor::End);
        // A cursor at the end reports the format of the last character. If the HTML's bold had
        // been pasted, the final "0" would read bold here.
        QVERIFY(!end.charFormat().font().bold());
    }

    void listsKeepWhatIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        // The list column indexes cbowj, cbobh and cbocz in the test below, in that order.
        QTest::addColumn<int>("list");  // 0 outside diameter, 1 wall, 2 material
        QTest::newRow("wall 2") << "2" << 1;
        QTest::newRow("wall 1") << "1" << 1;
        QTest::newRow("diameter 1") << "1" << 0;
        QTest::newRow("diameter 11") << "11" << 0;
        QTest::newRow("material 1") << "1" << 2;
        // Short texts such as "1" or "2" may be the start of longer entries, and the lowercase
        // material differs from an entry only in case; any completion would change what was typed.
        QTest::newRow("material in small letters") << "q235-a" << 2;
    }

    void listsKeepWhatIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, list);
        auto* f = qobject_cast<form2*>(open(Screen::SquareLoop));
        // The list is picked by the row's index from the three lists in the order named in the
        // data function.
        QComboBox* box = QList<QComboBox*>{control<QComboBox>(f, "cbowj"), control<QComboBox>(f, "cbobh"),
                                           control<QComboBox>(f, "cbocz")}[list];
        typeInto(box, typed);
        // Tab must keep the text exactly as typed and must also move focus away, so the list does
        // not swallow the key.
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->currentText(), typed);
        QVERIFY(!box->hasFocus());
    }

    // Return pressed in a list must run the calculation there and then, using the text just typed,
    // and must not complete it to a longer entry.
    void enterInAListCalculatesAtOnceWithTheTypedText()
    {
        auto* f = qobject_cast<Form3*>(open(Screen::LBend));
        typeInto(control<QLineEdit>(f, "txtjw1"), "100");
        typeInto(control<QLineEdit>(f, "txtl1"), "4");
        typeInto(control<QLineEdit>(f, "txtl2"), "6");
        typeInto(control<QComboBox>(f, "cbowj1"), "108");
        typeInto(control<QComboBox>(f, "cbobh1"), "2");  // an entry "2.5" begins alike
        QTest::keyClick(control<QComboBox>(f, "cbobh1"), Qt::Key_Return);
        // The expected call also passes "20" and "Q235-A" for the two fields left untouched, so
        // the result matches only if the screen uses those for them.
        const LBendResult expected = calculateLBend({"100", "20", "4", "6", "108", "2", "Q235-A"});
        QCOMPARE(control<QLabel>(f, "lbljgx")->text(), QString::fromStdString(expected.fx));
        // Checked after the calculation, because "2" must not have been completed to "2.5" when
        // Return was pressed.
        QCOMPARE(control<QComboBox>(f, "cbobh1")->currentText(), QStringLiteral("2"));
    }

    void wheelChangesAListOnlyWithTheFocus()
    {
        auto* f = qobject_cast<Form4*>(open(Screen::ZBend));
        // Focus is moved to a line edit first, so that the list under the wheel does not have the
        // focus.
        control<QLineEdit>(f, "txtl1")->setFocus();
        sendWheel(control<QComboBox>(f, "cbowj2"));
        // Without focus, the wheel must leave the list empty with no entry chosen, index -1.
        QCOMPARE(control<QComboBox>(f, "cbowj2")->currentText(), QString());
        QCOMPARE(control<QComboBox>(f, "cbowj2")->currentIndex(), -1);
        control<QComboBox>(f, "cbowj2")->setFocus();
        sendWheel(control<QComboBox>(f, "cbowj2"));
        // With focus, the same notch must choose an entry.
        QVERIFY(control<QComboBox>(f, "cbowj2")->currentIndex() >= 0);
    }

    void enterOrSpaceOnAFocusedButtonPressesIt_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("key");
        const QList<QPair<const char*, Screen>> screens = {{"form2", Screen::SquareLoop},
                                                           {"Form3", Screen::LBend},
                                                           {"Form4", Screen::ZBend},
                                                           {"Frmkb", Screen::Spatial}};
        // Four screens, two captions and three keys give 24 rows, named for example "Form3
        // calculate keypad Enter".
        for (const auto& [name, screen] : screens)
            for (const QString& caption : {QStringLiteral("计算"), QStringLiteral("返回")})
                for (const auto& [keyName, key] : QList<QPair<const char*, int>>{
                         {"Enter", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}})
                    QTest::addRow("%s %s %s", name, caption == QStringLiteral("计算") ? "calculate" : "back", keyName)
                        << screen << caption << key;
    }

    void enterOrSpaceOnAFocusedButtonPressesIt()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, caption);
        QFETCH(int, key);
        QWidget* window = open(screen);
        QPushButton* button = nullptr;
        // The button is found by caption, not by name. With no break, the last button bearing the
        // caption is the one used.
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text() == caption)
                button = b;
        QVERIFY(button);
        button->setFocus();
        // The catcher is set up before the key click, so any box the click raises is recorded
        // instead of waiting for a user.
        ModalCatcher catcher;
        QTest::keyClick(button, Qt::Key(key));
        if (caption == QStringLiteral("计算")) {
            // With every field empty, pressing calculate must raise exactly one box, with that
            // single error text.
            QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        } else {
            // The back button must close this screen in the navigator and leave the menu open.
            QVERIFY(navigator.find(screen) == nullptr);
            QVERIFY(navigator.find(Screen::Menu) != nullptr);
        }
    }

    void boxesShowTheirTitleAndNoButtonIcons()
    {
        // The current style's name is kept, so the same style can be wrapped now and restored
        // afterward.
        const QString styleName = QApplication::style()->name();
        // setApplication style takes ownership of the new proxy, which wraps a fresh instance of
        // the current style that now claims dialog buttons carry icons.
        QApplication::setStyle(new IconButtonsStyle(QStyleFactory::create(styleName)));
        auto* f = qobject_cast<form2*>(open(Screen::SquareLoop));
        ModalCatcher catcher;
        // The first click, with the fields empty, gives the error box.
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);  // 数据有误
        typeWorkedLoop(f);
        control<QRadioButton>(f, "Option2")->click();
        // The answer is queued before the click that asks for it, so the input box raised with
        // Option2 chosen is answered with "100".
        catcher.queueInput(QStringLiteral("100"));
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
        // The style is restored before any check, because a failed QCOMPARE returns early and
        // would otherwise leave the icon style in place for later tests.
        QApplication::setStyle(styleName);
        // Two boxes are expected: the error message and the input box.
        QCOMPARE(catcher.seen.size(), 2);
        for (const ModalCatcher::Seen& box : catcher.seen) {
            // Title bars need room for the title and their own buttons.
            QVERIFY2(box.width >= 200, qPrintable(QString::number(box.width)));
            QVERIFY(!box.buttonIcons);
        }
    }

    void listsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QStringList>("captions");
        const QStringList pipe = {QStringLiteral("管道外径"), QStringLiteral("管道壁厚"), QStringLiteral("管道材质")};
        QTest::newRow("form2") << Screen::SquareLoop << pipe;
        QTest::newRow("Form3") << Screen::LBend << pipe;
        QTest::newRow("Form4") << Screen::ZBend << pipe;
        QTest::newRow("Frmkb") << Screen::Spatial
                               << QStringList{QStringLiteral("公称直径"), QStringLiteral("管道材质")};
    }

    // The lists are compared with the captions in the order findChildren returns them, so the
    // count must match exactly.
    void listsAreNamedByTheirCaptions()
    {
        QFETCH(Screen, screen);
        QFETCH(QStringList, captions);
        QWidget* window = open(screen);
        const QList<QComboBox*> lists = window->findChildren<QComboBox*>();
        QCOMPARE(lists.size(), captions.size());
        for (int i = 0; i < lists.size(); ++i) {
            // Typing "108" gives the list a value, so the accessible value can be checked
            // alongside the name.
            typeInto(lists[i], QStringLiteral("108"));
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(lists[i]);
            QVERIFY(list);
            QCOMPARE(list->role(), QAccessible::ComboBox);
            QCOMPARE(list->text(QAccessible::Name), captions[i]);
            QCOMPARE(list->text(QAccessible::Value), QStringLiteral("108"));
            // The list's own editor must carry the same name, and the list's accessible interface
            // must hold the editor as one of its children.
            QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(lists[i]->lineEdit());
            QCOMPARE(edit->text(QAccessible::Name), captions[i]);
            QVERIFY(list->indexOfChild(edit) >= 0);
        }
    }

    // Latin letters and digits come from a face in which l and 1, O and 0
    // differ; Chinese from a Song face for 宋体 and a Kai face for the
    // others, also where a Song and a Kai font of one size meet.
    void facesReadClearly()
    {
        // Any one of these four families counts as legible for Latin letters and digits.
        const QStringList legibleLatin = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                          QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
        // Five fonts with three Latin samples make fifteen checks, each on the face of the first
        // run. On failure the message lists every face the text was drawn with.
        for (const QFont& font : {songti(10.5), songti(12), kaiti(12), xingkai(21.75), lishu(15.75)})
            for (const QString& latin : {QStringLiteral("l2max= "), QStringLiteral("welcome"), QStringLiteral("O0")})
                QVERIFY2(legibleLatin.contains(facesOf(font, latin).value(0)),
                         qPrintable(facesOf(font, latin).join(',')));
        const QString song = QStringLiteral("AR PL UMing CN");
        const QString kai = QStringLiteral("AR PL UKai CN");
        QCOMPARE(facesOf(songti(12), QStringLiteral("管道外径")), QStringList{song});
        QCOMPARE(facesOf(kaiti(12), QStringLiteral("管道外径")), QStringList{kai});
        // The font forText returns for kaiti(12) and this text must still draw it in the Kai face
        // alone.
        QCOMPARE(facesOf(forText(kaiti(12), QStringLiteral("环境温度")), QStringLiteral("环境温度")), QStringList{kai});
        // These three fonts must all fall back to the Kai face for Chinese text.
        for (const QFont& font : {xingkai(12), lishu(15.75), caiyun(18)})
            QCOMPARE(facesOf(font, QStringLiteral("自然补偿")), QStringList{kai});
        // In a mixed caption the leading Latin run must use a legible face, and the Chinese part
        // must be Song with no Kai at all.
        const QStringList mixed = facesOf(songti(12), QStringLiteral("L1 (m)管道"));
        QVERIFY(legibleLatin.contains(mixed.first()));
        QVERIFY(mixed.contains(song) && !mixed.contains(kai));
    }

    // Each screen's controls carry the names of its members for them (the
    // names of docs/names.md), each name once and with its kind of control;
    // on the screens written in full, no control of its own is unnamed.
    void everyControlCarriesItsName_data()
    {
        // Each row gives a screen, its expected controls as "name Type" strings, and whether every
        // control of the screen's own must be on the list.
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QStringList>("controls");  // "name Type"
        QTest::addColumn<bool>("everyOneNamed");
        // The trailing space lets this string be appended to the others; without it "cmdSheet"
        // would run into the next word.
        const QString calculate = QStringLiteral("QPushButton Command1 QPushButton Command2 QPushButton cmdSheet ");
        // Turns "Type name Type name ..." into "name Type" entries. For example, "QLabel lbl1
        // QFrame Frame1" gives {"lbl1 QLabel", "Frame1 QFrame"}. An odd trailing word is dropped
        // by the loop bound, and SkipEmptyParts absorbs doubled spaces.
        const auto list = [](const QString& pairs) {
            const QStringList words = pairs.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QStringList controls;
            for (int i = 0; i + 1 < words.size(); i += 2)
                controls << words[i + 1] + QLatin1Char(' ') + words[i];
            return controls;
        };
        QTest::newRow("frmSplash") << Screen::Splash
                                   << list(
                                          QStringLiteral("QFrame Frame1 QTimer Timer1 QLabel lblProductName "
                                                         "QLabel lblCompanyProduct QLabel Label5 QLabel Label4 "
                                                         "QLabel Label1 QLabel Label2 QLabel Label3 QLabel lblWarning"))
                                   << true;
        QTest::newRow("Form1") << Screen::Menu
                               << list(QStringLiteral("QLabel lbl1 QFrame Frame1 QRadioButton Option1 "
                                                      "QRadioButton Option2 QRadioButton Option3 QRadioButton Option6 "
                                                      "QRadioButton Option7 QFrame Frame2 QPushButton Command1"))
                               << true;
        // Each string that is followed by calculate ends in a space, for the same reason as
        // calculate's own trailing space.
        QTest::newRow("form2") << Screen::SquareLoop
                               << list(QStringLiteral("natcomp::DiagramView Picture1 QLabel Label13 "
                                                      "natcomp::StraightLine Line1 natcomp::StraightLine Line2 "
                                                      "QFrame Frame2 QLabel Label1 QLineEdit txtl QLabel Label2 "
                                                      "QLineEdit txtl1 QLabel Label3 QLineEdit txtb QLabel Label4 "
                                                      "QLineEdit txth QLabel Label5 QLineEdit txtlj QFrame Frame3 "
                                                      "QLabel Label6 QLineEdit txtjw QLabel Label7 QLineEdit txthw "
                                                      "QGroupBox Frame4 QLabel Label10 QLabel lbljg QLabel Label12 "
                                                      "QLabel lblew QLabel lblmy QFrame Frame1 QLabel Label8 "
                                                      "QComboBox cbowj QLabel Label9 QComboBox cbobh QLabel Label11 "
                                                      "QComboBox cbocz QRadioButton Option1 QRadioButton Option2 "
                                                      "QRadioButton Option3 ") +
                                       calculate)
                               << true;
        QTest::newRow("Form3") << Screen::LBend
                               << list(QStringLiteral("natcomp::DiagramView Picture1 QLabel Label1 QLineEdit txtjw1 "
                                                      "QLabel Label2 QLineEdit txthw1 QFrame Frame1 QLabel Label3 "
                                                      "QLineEdit txtl1 QLabel Label4 QLineEdit txtl2 QFrame Frame2 "
                                                      "QLabel lblwj QComboBox cbowj1 QLabel Label5 QComboBox cbobh1 "
                                                      "QLabel Label6 QComboBox cbocz1 QFrame Frame3 QLabel Label7 "
                                                      "QLabel lbljgx QLabel Label11 QLabel Label8 QLabel lbljgy "
                                                      "QLabel Label12 QLabel Label9 QLabel lbldb QLabel lbljg3 "
                                                      "QFrame Frame4 ") +
                                       calculate)
                               << true;
        QTest::newRow("Form4") << Screen::ZBend
                               << list(QStringLiteral("natcomp::DiagramView Picture1 QFrame Frame1 QLabel Label1 "
                                                      "QLineEdit txtl1 QLabel Label2 QLineEdit txtl2 QLabel Label3 "
                                                      "QLineEdit txtl3 QFrame Frame3 QLabel Label4 QComboBox cbowj2 "
                                                      "QLabel Label5 QComboBox cbobh2 QLabel Label6 QComboBox cbocz2 "
                                                      "QFrame Frame2 QLabel Label9 QLabel lbljgx QLabel Label11 "
                                                      "QLabel Label12 QLabel lbljgy QLabel Label14 QLabel Label15 "
                                                      "QLabel lblhg QLabel Label17 QLabel lbljgduanbi QLabel Label19 "
                                                      "QLabel Label7 QLineEdit txtjw QLabel Label8 QLineEdit txthw "
                                                      "QFrame Frame4 ") +
                                       calculate)
                               << true;
        QTest::newRow("Frmkb") << Screen::Spatial
                               << list(QStringLiteral("natcomp::DiagramView Picture1 QFrame Frame1 QLabel Label1 "
                                                      "QLineEdit txtjw QLabel Label2 QLabel Label3 QLineEdit txthw "
                                                      "QLabel Label4 QLabel Label5 QComboBox cbodn QLabel Label10 "
                                                      "QComboBox cbocz QFrame Frame2 QLabel Label6 QLineEdit txtjs "
                                                      "QFrame Frame3 QLabel Label7 QLabel Label8 "
                                                      "QPlainTextEdit txtxs QGroupBox Frame4 QLabel Label9 "
                                                      "QFrame Frame6 QFrame Frame5 QLabel lbljg1 QLabel lblfh "
                                                      "QLabel Label12 QLabel lbljg2 QLabel lblxs ") +
                                       calculate)
                               << true;
        QTest::newRow("frmtb") << Screen::Chart
                               << list(QStringLiteral("natcomp::LoopChartPicture Picture1 QLabel Label1 "
                                                      "QLabel lbldwrs QLabel Label3"))
                               << true;
        QStringList anchor = list(
            QStringLiteral(
                "natcomp::DiagramView Picture1 QGroupBox fraLine QComboBox cboDiameter QComboBox cboWall "
                "QComboBox cboMaterial QLineEdit txtMedium QLineEdit txtAmbient QLineEdit txtPressure QComboBox cboFluid "
                "QLineEdit txtInsulation QLineEdit txtFactor QLabel lblDiameterCaption QLabel lblWallCaption "
                "QLabel lblMaterialCaption QLabel lblMediumCaption QLabel lblAmbientCaption QLabel lblPressureCaption "
                "QLabel lblFluidCaption QLabel lblInsulationCaption QLabel lblFactorCaption QGroupBox fraResult "
                "QLabel lblNetCaption QLabel lblNet QLabel lblNetUnit QLabel lblNetKn QLabel lblNetKnUnit "
                "QLabel lblLateralCaption QLabel lblLateral QLabel lblLateralUnit QLabel lblLateralKn "
                "QLabel lblLateralKnUnit QLabel lblNetSense QLabel lblFactor QFrame fraButtons ") +
            calculate);
        // Both side boxes of the anchor screen are checked against one set of names in which '*'
        // marks the side.
        for (const QString& side : {QStringLiteral("Left"), QStringLiteral("Right")})
            anchor << list(QStringLiteral("natcomp::AnchorSideBox fra* QLabel lbl*LengthCaption QLineEdit txt*Length "
                                          "QLabel lbl*SupportCaption QComboBox cbo*Support QRadioButton opt*Elastic "
                                          "QRadioButton opt*Axial QRadioButton opt*None QLabel lbl*ElasticCaption "
                                          "QLineEdit txt*Elastic QPushButton cmd*Take QLabel lbl*LateralCaption "
                                          "QLineEdit txt*Lateral QLabel lbl*Source QLabel lbl*StiffnessCaption "
                                          "QLineEdit txt*Stiffness QLabel lbl*MovementCaption QLineEdit txt*Movement "
                                          "QLabel lbl*AreaCaption QLineEdit txt*Area QRadioButton opt*Continuous "
                                          "QRadioButton opt*PressureEnd QLabel lbl*KgfUnit QLabel lbl*KnUnit "
                                          "QLabel lbl*FrictionHead QLabel lbl*Friction QLabel lbl*FrictionKn "
                                          "QLabel lbl*ElasticHead QLabel lbl*Elastic QLabel lbl*ElasticKn "
                                          "QLabel lbl*PressureHead QLabel lbl*Pressure QLabel lbl*PressureKn "
                                          "QLabel lbl*TotalHead QLabel lbl*Total QLabel lbl*TotalKn QLabel lbl*Sense")
                               .replace(QLatin1Char('*'), side));
        QTest::newRow("AnchorScreen") << Screen::Anchor << anchor << true;
        // The sheet's captions and its scrolling page go unnamed.
        QTest::newRow("SheetWindow") << Screen::Sheet
                                     << list(QStringLiteral(
                                            "QLineEdit txtProject QLineEdit txtLine QLineEdit txtAuthor "
                                            "QLineEdit txtChecker QLineEdit txtApprover QLineEdit txtRevision "
                                            "QLineEdit txtDate QGroupBox fraStress QLineEdit txtRadius "
                                            "QLineEdit txtCycles QLineEdit txtAllowCold QLineEdit txtAllowHot "
                                            "QLineEdit txtAllowSource QLabel lblProblem QGroupBox fraRoute "
                                            "QComboBox cboDiameter QComboBox cboWall QCheckBox chkFlexible "
                                            "QLineEdit txtGuides QLineEdit txtRests QLineEdit txtAnchors "
                                            "QLabel lblRoute QGroupBox fraSizing QLineEdit txtRatio QLabel lblSizing "
                                            "QPushButton cmdCopyBack QLabel lblStale natcomp::SheetView view "
                                            "QPushButton cmdPdf QPushButton cmdPrint QPushButton cmdCopy "
                                            "QLabel lblStatus QAction exportAction"))
                                     << false;
    }

    void everyControlCarriesItsName()
    {
        QFETCH(Screen, screen);
        QFETCH(QStringList, controls);
        QFETCH(bool, everyOneNamed);
        // The screen is built without the navigator showing it, and the unique_ptr destroys it
        // when the test ends. No window or focus is needed just to read object names.
        const std::unique_ptr<QWidget> window = makeScreen(screen, navigator);
        QStringList names;
        for (const QString& control : controls) {
            const QString name = control.section(QLatin1Char(' '), 0, 0);
            const QString type = control.section(QLatin1Char(' '), 1, 1);
            // Searched by name among all descendants, so a name given twice, or given to the
            // inside of a list, shows up as a count other than one.
            const QList<QObject*> found = window->findChildren<QObject*>(name);
            QVERIFY2(found.size() == 1, qPrintable(name + QStringLiteral(": %1 found").arg(found.size())));
            // inherits compares against the full class name, so namespaced types are written as in
            // the lists, for example "natcomp::DiagramView".
            QVERIFY2(found.first()->inherits(type.toLatin1().constData()),
                     qPrintable(name + QStringLiteral(" is a ") + found.first()->metaObject()->className()));
            names << name;
        }
        if (!everyOneNamed)
            return;
        // The window itself is not among its own children. Every other widget or timer that
        // isOwnControl accepts must carry one of the listed names, and an empty name fails, since
        // no entry is empty.
        for (QObject* child : window->findChildren<QObject*>()) {
            if (isOwnControl(child))
                QVERIFY2(
                    names.contains(child->objectName()),
                    qPrintable(QStringLiteral("a %1 named \"%2\"")
                                   .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName())));
        }
    }

    void resultsAreNeverCut_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        // 16 digits plus 47 zeros give 63 digits before the point, about 4.1 × 10^62, as the
        // L-bend row's name says. That is too wide for any allowed size.
        const QString huge = QStringLiteral("4135536936418620") + QString(47, QLatin1Char('0')) + QStringLiteral(".00");
        // Rows marked true must fit whole. The ones marked false must be cut, with the full figure
        // still reachable in a tooltip.
        QTest::newRow("spatial R") << Screen::Spatial << "lbljg1"
                                   << "-121987921992432.00" << true;
        QTest::newRow("spatial R beyond all sizes") << Screen::Spatial << "lbljg1" << huge << false;
        QTest::newRow("Z-bend Fx") << Screen::ZBend << "lbljgx"
                                   << "-1234567890.12" << true;
        QTest::newRow("Z-bend Fy") << Screen::ZBend << "lbljgy"
                                   << "123456789012.34" << true;
        QTest::newRow("Z-bend l2max") << Screen::ZBend << "lbljgduanbi"
                                      << "1234567.89" << true;
        QTest::newRow("L-bend Fx") << Screen::LBend << "lbljgx"
                                   << "-1234567890123.45" << true;
        QTest::newRow("L-bend Fy of 4.1e62") << Screen::LBend << "lbljgy" << huge << false;
        QTest::newRow("L-bend short arm") << Screen::LBend << "lbldb"
                                          << "12345678901.23" << true;
        QTest::newRow("loop Fx") << Screen::SquareLoop << "lbljg"
                                 << "-1.23456789012345E+20" << true;
        QTest::newRow("loop note") << Screen::SquareLoop << "lblmy"
                                   << "123456789012.35>20.8" << true;
    }

    void resultsAreNeverCut()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QWidget* window = open(screen);
        QLabel* found = nullptr;
        // The label is picked from the screen's own type. If the window matches none of the four,
        // found stays null and the QVERIFY below fails.
        if (auto* f = qobject_cast<form2*>(window))
            found = label == "lbljg" ? control<QLabel>(f, "lbljg") : control<QLabel>(f, "lblmy");
        else if (auto* f3 = qobject_cast<Form3*>(window))
            found = label == "lbljgx"   ? control<QLabel>(f3, "lbljgx")
                    : label == "lbljgy" ? control<QLabel>(f3, "lbljgy")
                                        : control<QLabel>(f3, "lbldb");
        else if (auto* f4 = qobject_cast<Form4*>(window))
            found = label == "lbljgx"   ? control<QLabel>(f4, "lbljgx")
                    : label == "lbljgy" ? control<QLabel>(f4, "lbljgy")
                                        : control<QLabel>(f4, "lbljgduanbi");
        else if (auto* fk = qobject_cast<Frmkb*>(window))
            found = control<QLabel>(fk, "lbljg1");
        // The result labels must be ResultLabel; a plain QLabel fails the cast and the test.
        auto* result = qobject_cast<ResultLabel*>(found);
        QVERIFY(result);
        result->setText(text);
        // The label is painted once through grab before its shown text and font are read.
        QVERIFY(!result->grab().isNull());
        // text() must keep the full figure whatever is shown.
        QCOMPARE(result->text(), text);
        if (whole) {
            QCOMPARE(result->shownText(), text);
            // A whole figure must fit the contents width in the font actually shown, and that font
            // must not fall below ResultLabel's smallest point size.
            QVERIFY(QFontMetricsF(result->shownFont()).horizontalAdvance(text) <= result->contentsRect().width());
            QVERIFY(result->shownFont().pointSizeF() >= ResultLabel::kSmallestPointSize);
        } else {
            // A cut figure must end in U+2026, the ellipsis, and keep more than three characters,
            // so some digits still show.
            QVERIFY(result->shownText().endsWith(QChar(0x2026)));
            QVERIFY(result->shownText().size() > 3);
            // A tooltip help event aimed at the label's centre stands in for hovering there.
            QHelpEvent help(QEvent::ToolTip, result->rect().center(), result->mapToGlobal(result->rect().center()));
            QApplication::sendEvent(result, &help);
            // QTRY_COMPARE keeps polling while the event loop runs, because the tooltip may appear
            // only after the event is handled.
            QTRY_COMPARE(QToolTip::text(), text);
            // The tooltip is hidden so it does not carry over into the next row.
            QToolTip::hideText();
        }
    }
};

NATCOMP_SCREEN_TEST_MAIN(ControlsTest)

#include "tst_controls.moc"
