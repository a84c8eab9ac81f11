// What every calculator screen shares: pasting, the editable lists, keys on
// buttons, message and input boxes, the accessible names of the lists and
// result labels that never show a cut figure.
#include "app/Navigator.h"
#include "core/roads/LBendRoad.h"
#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Frmkb.h"
#include "screens/form2.h"
#include "shell/Fonts.h"
#include "shell/ResultLabel.h"
#include "support/ModalCatcher.h"
#include "support/ScreenTesting.h"
#include "support/Windows.h"

#include <QAccessible>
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
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace natcomp;

Q_DECLARE_METATYPE(natcomp::Screen)

namespace {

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
    if (auto* line = qobject_cast<QLineEdit*>(input))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(input)->toPlainText();
}

void setTextOf(QWidget* input, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(input))
        line->setText(text);
    else
        qobject_cast<QPlainTextEdit*>(input)->setPlainText(text);
}

void sendWheel(QWidget* widget)
{
    const QPointF at = widget->rect().center();
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// A desktop theme whose dialog buttons carry icons, as some do.
class IconButtonsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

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
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // The runs come grouped by face in no fixed order: put them in the
    // order of the text.
    QList<QGlyphRun> runs = layout.glyphRuns();
    std::sort(runs.begin(), runs.end(), [](const QGlyphRun& a, const QGlyphRun& b) {
        return a.positions().value(0).x() < b.positions().value(0).x();
    });
    QStringList families;
    for (const QGlyphRun& run : runs)
        families << run.rawFont().familyName();
    return families;
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT

    Navigator navigator;

    QWidget* open(Screen screen)
    {
        QWidget* window = navigator.show(screen);
        [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
        return window;
    }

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
        deleteScreens();
        QApplication::clipboard()->clear();
    }

    // Qt's own texts (context menus, standard buttons, the file and print
    // dialogs) are in Chinese like the program's.
    void qtsOwnTextsAreChinese()
    {
        QLineEdit box;
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("撤消(&U)\tCtrl+Z"));
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }

    void pasteOfNothingChangesNothing_data() { addCalculators(); }

    void pasteOfNothingChangesNothing()
    {
        QFETCH(Screen, screen);
        QWidget* window = open(screen);
        const QList<QWidget*> inputs = textInputs(window);
        QVERIFY(inputs.size() >= 6);
        for (QWidget* input : inputs) {
            setTextOf(input, QStringLiteral("7"));
            input->setFocus();
            // An empty clipboard as a desktop hands it over, then one with
            // only a picture's worth of HTML and no text.
            QApplication::clipboard()->setMimeData(new QMimeData);
            QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier);
            auto* html = new QMimeData;
            html->setHtml(QStringLiteral("<img src=\"x.png\">"));
            QApplication::clipboard()->setMimeData(html);
            QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(textOf(input), QStringLiteral("7"));
        }
    }

    void pasteInsertsPlainText()
    {
        auto* f = qobject_cast<Frmkb*>(open(Screen::Spatial));
        f->txtxs->setFocus();
        // A spreadsheet's cells: tabs between them, CR LF after each row.
        QApplication::clipboard()->setText(QStringLiteral("5\t0\t0\r\n0\t3\t0\r\n"));
        QTest::keyClick(f->txtxs, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->txtxs->toPlainText(), QStringLiteral("5\t0\t0\n0\t3\t0\n"));
        auto* rich = new QMimeData;
        rich->setHtml(QStringLiteral("<b>4</b>,<i>0</i>,0"));
        rich->setText(QStringLiteral("4,0,0"));
        QApplication::clipboard()->setMimeData(rich);
        QTest::keyClick(f->txtxs, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(f->txtxs->toPlainText(), QStringLiteral("5\t0\t0\n0\t3\t0\n4,0,0"));
        QTextCursor end(f->txtxs->document());
        end.movePosition(QTextCursor::End);
        QVERIFY(!end.charFormat().font().bold());
    }

    void listsKeepWhatIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("list");  // 0 outside diameter, 1 wall, 2 material
        QTest::newRow("wall 2") << "2" << 1;
        QTest::newRow("wall 1") << "1" << 1;
        QTest::newRow("diameter 1") << "1" << 0;
        QTest::newRow("diameter 11") << "11" << 0;
        QTest::newRow("material 1") << "1" << 2;
        QTest::newRow("material in small letters") << "q235-a" << 2;
    }

    void listsKeepWhatIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, list);
        auto* f = qobject_cast<form2*>(open(Screen::SquareLoop));
        QComboBox* box = QList<QComboBox*>{f->cbowj, f->cbobh, f->cbocz}[list];
        typeInto(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->currentText(), typed);
        QVERIFY(!box->hasFocus());
    }

    void enterInAListCalculatesAtOnceWithTheTypedText()
    {
        auto* f = qobject_cast<Form3*>(open(Screen::LBend));
        typeInto(f->txtjw1, "100");
        typeInto(f->txtl1, "4");
        typeInto(f->txtl2, "6");
        typeInto(f->cbowj1, "108");
        typeInto(f->cbobh1, "2");  // an entry "2.5" begins alike
        QTest::keyClick(f->cbobh1, Qt::Key_Return);
        const LBendResult expected = calculateLBend({"100", "20", "4", "6", "108", "2", "Q235-A"});
        QCOMPARE(f->lbljgx->text(), QString::fromStdString(expected.fx));
        QCOMPARE(f->cbobh1->currentText(), QStringLiteral("2"));
    }

    void wheelChangesAListOnlyWithTheFocus()
    {
        auto* f = qobject_cast<Form4*>(open(Screen::ZBend));
        f->txtl1->setFocus();
        sendWheel(f->cbowj2);
        QCOMPARE(f->cbowj2->currentText(), QString());
        QCOMPARE(f->cbowj2->currentIndex(), -1);
        f->cbowj2->setFocus();
        sendWheel(f->cbowj2);
        QVERIFY(f->cbowj2->currentIndex() >= 0);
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
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text() == caption)
                button = b;
        QVERIFY(button);
        button->setFocus();
        ModalCatcher catcher;
        QTest::keyClick(button, Qt::Key(key));
        if (caption == QStringLiteral("计算")) {
            QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        } else {
            QVERIFY(navigator.find(screen) == nullptr);
            QVERIFY(navigator.find(Screen::Menu) != nullptr);
        }
    }

    void boxesShowTheirTitleAndNoButtonIcons()
    {
        const QString styleName = QApplication::style()->name();
        QApplication::setStyle(new IconButtonsStyle(QStyleFactory::create(styleName)));
        auto* f = qobject_cast<form2*>(open(Screen::SquareLoop));
        ModalCatcher catcher;
        QTest::mouseClick(f->Command1, Qt::LeftButton);  // 数据有误
        typeWorkedLoop(f);
        f->Option2->click();
        catcher.queueInput(QStringLiteral("100"));
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QApplication::setStyle(styleName);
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

    void listsAreNamedByTheirCaptions()
    {
        QFETCH(Screen, screen);
        QFETCH(QStringList, captions);
        QWidget* window = open(screen);
        const QList<QComboBox*> lists = window->findChildren<QComboBox*>();
        QCOMPARE(lists.size(), captions.size());
        for (int i = 0; i < lists.size(); ++i) {
            typeInto(lists[i], QStringLiteral("108"));
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(lists[i]);
            QVERIFY(list);
            QCOMPARE(list->role(), QAccessible::ComboBox);
            QCOMPARE(list->text(QAccessible::Name), captions[i]);
            QCOMPARE(list->text(QAccessible::Value), QStringLiteral("108"));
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
        const QStringList legibleLatin = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                          QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
        for (const QFont& font : {songti(10.5), songti(12), kaiti(12), xingkai(21.75), lishu(15.75)})
            for (const QString& latin : {QStringLiteral("l2max= "), QStringLiteral("welcome"), QStringLiteral("O0")})
                QVERIFY2(legibleLatin.contains(facesOf(font, latin).value(0)),
                         qPrintable(facesOf(font, latin).join(',')));
        const QString song = QStringLiteral("AR PL UMing CN");
        const QString kai = QStringLiteral("AR PL UKai CN");
        QCOMPARE(facesOf(songti(12), QStringLiteral("管道外径")), QStringList{song});
        QCOMPARE(facesOf(kaiti(12), QStringLiteral("管道外径")), QStringList{kai});
        QCOMPARE(facesOf(forText(kaiti(12), QStringLiteral("环境温度")), QStringLiteral("环境温度")), QStringList{kai});
        for (const QFont& font : {xingkai(12), lishu(15.75), caiyun(18)})
            QCOMPARE(facesOf(font, QStringLiteral("自然补偿")), QStringList{kai});
        const QStringList mixed = facesOf(songti(12), QStringLiteral("L1 (m)管道"));
        QVERIFY(legibleLatin.contains(mixed.first()));
        QVERIFY(mixed.contains(song) && !mixed.contains(kai));
    }

    void resultsAreNeverCut_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        const QString huge = QStringLiteral("4135536936418620") + QString(47, QLatin1Char('0')) + QStringLiteral(".00");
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
        if (auto* f = qobject_cast<form2*>(window))
            found = label == "lbljg" ? f->lbljg : f->lblmy;
        else if (auto* f3 = qobject_cast<Form3*>(window))
            found = label == "lbljgx" ? f3->lbljgx : label == "lbljgy" ? f3->lbljgy : f3->lbldb;
        else if (auto* f4 = qobject_cast<Form4*>(window))
            found = label == "lbljgx" ? f4->lbljgx : label == "lbljgy" ? f4->lbljgy : f4->lbljgduanbi;
        else if (auto* fk = qobject_cast<Frmkb*>(window))
            found = fk->lbljg1;
        auto* result = qobject_cast<ResultLabel*>(found);
        QVERIFY(result);
        result->setText(text);
        QVERIFY(!result->grab().isNull());
        QCOMPARE(result->text(), text);
        if (whole) {
            QCOMPARE(result->shownText(), text);
            QVERIFY(QFontMetricsF(result->shownFont()).horizontalAdvance(text) <= result->contentsRect().width());
            QVERIFY(result->shownFont().pointSizeF() >= ResultLabel::kSmallestPointSize);
        } else {
            QVERIFY(result->shownText().endsWith(QChar(0x2026)));
            QVERIFY(result->shownText().size() > 3);
            QHelpEvent help(QEvent::ToolTip, result->rect().center(), result->mapToGlobal(result->rect().center()));
            QApplication::sendEvent(result, &help);
            QTRY_COMPARE(QToolTip::text(), text);
            QToolTip::hideText();
        }
    }
};

NATCOMP_SCREEN_TEST_MAIN(ControlsTest)

#include "tst_controls.moc"
