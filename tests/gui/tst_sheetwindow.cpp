/*
 * Tests the calculation sheet, SheetWindow, which each calculator offers after a successful
 * calculation. It covers when the sheet can be opened, how its stress, sizing and route inputs
 * change the sheet text at once, which header fields and allowables QSettings keeps between
 * sheets, how PDF export treats targets it cannot write, and how the sheet follows its screen or
 * goes stale. Slots reach a sheet through sheetAction(), sheetLink() or Ctrl+P on a calculated
 * screen and read it back as text with sheetCopy(). navigator.find(Screen::Sheet) is the sheet of
 * the moment, and cleanup() calls deleteScreens() after each slot.
 */
#include "app/Navigator.h"
#include "common/FileSizeLimit.h"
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
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace natcomp;

class SheetWindowTest : public QObject {
    Q_OBJECT

    Navigator navigator;

    // Null when no sheet is registered, which slots use to check that none was opened.
    SheetWindow* sheet() const { return qobject_cast<SheetWindow*>(navigator.find(Screen::Sheet)); }

    // The same text the copy button puts on the clipboard, as
    // exportsCopiesAndReportsAFileItCannotWrite checks, so text checks read what a user would
    // copy.
    static QString sheetCopy(const SheetWindow* window) { return sheetText(window->content()); }

    // Types Chinese text the way an input method commits it.
    static void commitText(QLineEdit* box, const QString& text)
    {
        // QTest::keyClicks sends key events; this sends one input-method commit instead, after
        // clearing the box so the commit is its whole text.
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
        typeInto(control<QLineEdit>(f, "txtjw1"), "100");
        typeInto(control<QLineEdit>(f, "txtl1"), "4");
        typeInto(control<QLineEdit>(f, "txtl2"), "6");
        typeInto(control<QComboBox>(f, "cbowj1"), "108");
        typeInto(control<QComboBox>(f, "cbobh1"), "4");
        // Return in the last input runs the calculation, so callers get a screen whose sheet can
        // be opened at once.
        QTest::keyClick(control<QComboBox>(f, "cbobh1"), Qt::Key_Return);
        return f;
    }

    // The square loop of the worked example (L 20, L1 5, B 3, H 2, 108 × 4,
    // 100 °C), typed but not calculated.
    form2* typedLoop()
    {
        auto* loop = openScreen<form2>(navigator, Screen::SquareLoop);
        // The loop is left uncalculated so each caller can choose how Command1 runs it, with or
        // without Option2 and a queued answer.
        typeWorkedLoop(loop);
        return loop;
    }

    // The link lies in free space: it covers no other control of its frame.
    static void checkLinkCoversNothing(CalculatorWindow* calculator)
    {
        QPushButton* link = calculator->sheetLink();
        QVERIFY(link);
        // The link must lie wholly inside its parent's rectangle before its siblings are checked.
        QVERIFY(link->parentWidget()->rect().contains(link->geometry()));
        for (QObject* child : link->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(child);
            // Only child widgets that are not windows of their own count; a sibling that overlaps
            // the link is named on failure.
            if (sibling && sibling != link && !sibling->isWindow())
                QVERIFY2(!sibling->geometry().intersects(link->geometry()), qPrintable(sibling->objectName()));
        }
    }

private slots:
    void cleanup() { deleteScreens(); }

    void opensOnlyAfterASuccessfulCalculation()
    {
        auto* f = openScreen<Form3>(navigator, Screen::LBend);
        // Before any calculation the action and the link are disabled, and Ctrl+P in an input
        // opens no sheet.
        QVERIFY(!f->sheetAction()->isEnabled());
        QVERIFY(!f->sheetLink()->isEnabled());
        QCOMPARE(f->sheetAction()->text(), QStringLiteral("计算书…"));
        QVERIFY(f->actions().contains(f->sheetAction()));  // the window's context menu
        QCOMPARE(f->contextMenuPolicy(), Qt::ActionsContextMenu);
        QTest::keyClick(control<QLineEdit>(f, "txtjw1"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!sheet());

        {
            // The braces end the catcher's life before the screen is closed and another is opened.
            ModalCatcher catcher;
            QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);  // empty inputs: 数据有误
            QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        }
        QVERIFY(!f->sheetLink()->isEnabled());
        f->close();

        f = calculatedLBend();
        // After a calculation run by Return, the same Ctrl+P opens the sheet, and its title names
        // the screen.
        QVERIFY(f->sheetLink()->isEnabled());
        QTest::keyClick(control<QLineEdit>(f, "txtl2"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(sheet());
        QVERIFY(QTest::qWaitForWindowExposed(sheet()));
        QCOMPARE(sheet()->windowTitle(), QStringLiteral("计算书 — L型补偿"));

        // The screen's own figures, and the moments of the example.
        const QString text = sheetCopy(sheet());
        // The sheet repeats the screen's four result labels word for word, and the listed figures
        // of the worked example as well.
        for (const QLabel* label : {control<QLabel>(f, "lbljgx"), control<QLabel>(f, "lbljgy"),
                                    control<QLabel>(f, "lbldb"), control<QLabel>(f, "lbljg3")})
            QVERIFY2(text.contains(label->text()), qPrintable(label->text()));
        for (const char* figure : {"26.49 Kgf", "-13.12 Kgf", "61.17", "-46.12", "33.89", "32.71", "未校核应力"})
            QVERIFY2(text.contains(QString::fromUtf8(figure)), figure);

        // A later failure keeps the sheet of the last success on offer.
        sheet()->close();
        ModalCatcher catcher;
        // abc makes the calculation fail, yet the link stays enabled and the reopened sheet still
        // shows 61.17 from the earlier success.
        typeInto(control<QLineEdit>(f, "txtl1"), "abc");
        QTest::mouseClick(control<QPushButton>(f, "Command1"), Qt::LeftButton);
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
        QVERIFY(control<QGroupBox>(s, "fraStress")->isVisible());
        // The default radius is shown as a placeholder: 1.5 × 108 gives 162.
        QCOMPARE(control<QLineEdit>(s, "txtRadius")->placeholderText(), QStringLiteral("默认 1.5·D = 162"));

        // A cold allowable alone still leaves stress unchecked; only with the hot one too does a
        // verdict and 187.50 appear.
        typeInto(control<QLineEdit>(s, "txtAllowCold"), "125");
        QVERIFY(sheetCopy(s).contains(QStringLiteral("未校核应力")));
        typeInto(control<QLineEdit>(s, "txtAllowHot"), "125");
        QVERIFY(sheetCopy(s).contains(QStringLiteral("应力合格")));
        QVERIFY(sheetCopy(s).contains(QStringLiteral("187.50")));
        typeInto(control<QLineEdit>(s, "txtAllowHot"), "10");
        typeInto(control<QLineEdit>(s, "txtAllowCold"), "10");
        QVERIFY(sheetCopy(s).contains(QStringLiteral("应力不合格")));

        // 50 is below half of the 108 outer diameter, 54, so the problem is named, PDF and copy
        // are disabled, and the stress verdict leaves the sheet.
        typeInto(control<QLineEdit>(s, "txtRadius"), "50");
        QCOMPARE(control<QLabel>(s, "lblProblem")->text(), QStringLiteral("弯管半径R不能小于管道外径的一半"));
        QVERIFY(!control<QPushButton>(s, "cmdPdf")->isEnabled());
        QVERIFY(!control<QPushButton>(s, "cmdCopy")->isEnabled());
        QVERIFY(!sheetCopy(s).contains(QStringLiteral("应力不合格")));
        // Clearing the radius goes back to the default; the next bad field, the cycles, is then
        // named in the same label.
        typeInto(control<QLineEdit>(s, "txtRadius"), "");
        typeInto(control<QLineEdit>(s, "txtCycles"), "abc");
        QCOMPARE(control<QLabel>(s, "lblProblem")->text(), QStringLiteral("循环次数N数据有误"));
        typeInto(control<QLineEdit>(s, "txtCycles"), "100000");  // f = 0.6
        QCOMPARE(control<QLabel>(s, "lblProblem")->text(), QString());
        QVERIFY(control<QPushButton>(s, "cmdPdf")->isEnabled());
        QVERIFY(sheetCopy(s).contains(QStringLiteral("0.600")));
    }

    void headerAndAllowablesAreKeptForTheNextSheet()
    {
        calculatedLBend()->sheetAction()->trigger();
        SheetWindow* s = sheet();
        // The date field starts with a valid date in yyyy-MM-dd form.
        QVERIFY(QDate::fromString(control<QLineEdit>(s, "txtDate")->text(), QStringLiteral("yyyy-MM-dd")).isValid());
        commitText(control<QLineEdit>(s, "txtProject"), QStringLiteral("热力管网改造"));
        typeInto(control<QLineEdit>(s, "txtLine"), "HW-101");
        commitText(control<QLineEdit>(s, "txtAuthor"), QStringLiteral("张工"));
        commitText(control<QLineEdit>(s, "txtChecker"), QStringLiteral("李工"));
        typeInto(control<QLineEdit>(s, "txtRevision"), "B");
        typeInto(control<QLineEdit>(s, "txtAllowCold"), "125");
        typeInto(control<QLineEdit>(s, "txtAllowHot"), "118");
        commitText(control<QLineEdit>(s, "txtAllowSource"), QStringLiteral("GB/T 20801.2 表 A.1"));
        const QString text = sheetCopy(s);
        for (const char* typed : {"热力管网改造", "HW-101", "张工", "李工", "版次\tB", "取值依据：GB/T 20801.2 表 A.1"})
            QVERIFY2(text.contains(QString::fromUtf8(typed)), typed);
        // The sheet is resized before it is closed, and deleteScreens makes the next sheet a new
        // window that must read what was kept.
        s->resize(500, 420);
        s->close();
        deleteScreens();

        // The project, the designer and the allowables with their source are
        // kept; a line number, the checker and the revision belong to one
        // sheet. Its size is kept where the screen has room for it.
        Form3* f = calculatedLBend();
        // Moving the screen to the corner leaves room for the kept 500 × 420 size.
        f->move(0, 0);
        f->sheetAction()->trigger();
        s = sheet();
        QCOMPARE(control<QLineEdit>(s, "txtProject")->text(), QStringLiteral("热力管网改造"));
        QCOMPARE(control<QLineEdit>(s, "txtLine")->text(), QString());
        QCOMPARE(control<QLineEdit>(s, "txtAuthor")->text(), QStringLiteral("张工"));
        QCOMPARE(control<QLineEdit>(s, "txtChecker")->text(), QString());
        QCOMPARE(control<QLineEdit>(s, "txtRevision")->text(), QString());
        QCOMPARE(control<QLineEdit>(s, "txtAllowCold")->text(), QStringLiteral("125"));  // Q235-A at 20 °C
        QCOMPARE(control<QLineEdit>(s, "txtAllowHot")->text(), QStringLiteral("118"));   // Q235-A at 100 °C
        QCOMPARE(control<QLineEdit>(s, "txtAllowSource")->text(), QStringLiteral("GB/T 20801.2 表 A.1"));
        QCOMPARE(s->size(), QSize(500, 420));
        QVERIFY(sheetCopy(s).contains(QStringLiteral("应力合格")));

        // Another medium temperature has no allowable of its own yet.
        typeInto(control<QLineEdit>(f, "txtjw1"), "150");
        QTest::keyClick(control<QLineEdit>(f, "txtjw1"), Qt::Key_Return);
        QCOMPARE(control<QLineEdit>(s, "txtAllowCold")->text(), QStringLiteral("125"));
        QCOMPARE(control<QLineEdit>(s, "txtAllowHot")->text(), QString());
        QVERIFY(sheetCopy(s).contains(QStringLiteral("未校核应力")));
    }

    void exportsCopiesAndReportsAFileItCannotWrite()
    {
        calculatedLBend()->sheetAction()->trigger();
        SheetWindow* s = sheet();
        // The temporary folder and everything in it are removed when folder goes out of scope.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("计算书.pdf"));
        QVERIFY(s->exportTo(path));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Every PDF starts with the bytes %PDF-.
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));

        ModalCatcher catcher;
        // A folder that does not exist makes export return false with exactly one message starting
        // with 无法写入文件：.
        QVERIFY(!s->exportTo(folder.filePath(QStringLiteral("none/计算书.pdf"))));
        QCOMPARE(catcher.texts().size(), 1);
        QVERIFY(catcher.texts().first().startsWith(QStringLiteral("无法写入文件：")));

        QTest::mouseClick(control<QPushButton>(s, "cmdCopy"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), sheetCopy(s));
    }

    // A named pipe is refused at once (it would wait for a reader for
    // ever); on a full disk (a file size limit stands in for one) the older
    // file stays as it was.
    void exportLeavesWhatItCannotWriteAsItWas()
    {
        calculatedLBend()->sheetAction()->trigger();
        SheetWindow* s = sheet();
        QTemporaryDir folder;
        const QString pipe = folder.filePath(QStringLiteral("pipe.pdf"));
        // mkfifo returns 0 on success, so a failure to make the pipe fails here and not later.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        {
            ModalCatcher catcher;
            QVERIFY(!s->exportTo(pipe));
            // The message is the prefix followed by the path exactly as given.
            QCOMPARE(catcher.texts(), QStringList{QStringLiteral("无法写入文件：") + pipe});
        }
        // lstat does not follow links, so S_ISFIFO shows the pipe itself is still a pipe and was
        // not replaced by a regular file.
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));

        const QString older = folder.filePath(QStringLiteral("计算书.pdf"));
        {
            // The inner scope closes the file, so its 15 bytes are on disk before export tries to
            // replace it.
            QFile file(older);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the older sheet");
        }
        bool exported = true;
        QStringList texts;
        {
            ModalCatcher catcher;
            {
                // The scope ends fullDisk right after exportTo, before the older file is read
                // back.
                const FileSizeLimit fullDisk(16384);
                exported = s->exportTo(older);
            }
            texts = catcher.texts();
        }
        QVERIFY(!exported);
        QCOMPARE(texts, QStringList{QStringLiteral("无法写入文件：") + older});
        QFile file(older);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the older sheet"));
        // Listing hidden and system files too shows that export left no other file in the folder,
        // only the pipe and the untouched older sheet.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{QStringLiteral("pipe.pdf"), QStringLiteral("计算书.pdf")}));
    }

    // The settings are natcomp's own, and the first time they take over
    // what a user kept under the name of no organisation.
    void settingsAreTheProgramsOwnAndTakeOverTheFormerOnes()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString own = config + QStringLiteral("/natcomp/natcomp.conf");
        // With the program's own file removed, the sheet has to fall back to the former settings.
        QFile::remove(own);
        {
            // The QSettings is destroyed at the end of the block, which writes its values before
            // the sheet reads them.
            QSettings former(config + QStringLiteral("/Unknown Organization/natcomp.conf"), QSettings::IniFormat);
            former.setValue(QStringLiteral("sheet/project"), QStringLiteral("旧工程"));
            former.setValue(QStringLiteral("allowable/Q235-A/20"), QStringLiteral("137"));
        }
        calculatedLBend()->sheetAction()->trigger();
        SheetWindow* s = sheet();
        QCOMPARE(control<QLineEdit>(s, "txtProject")->text(), QStringLiteral("旧工程"));
        QCOMPARE(control<QLineEdit>(s, "txtAllowCold")->text(), QStringLiteral("137"));
        // Taking over the former values shows no status message.
        QCOMPARE(control<QLabel>(s, "lblStatus")->text(), QString());
        // A change on the sheet is written to the program's own file, which then holds the
        // carried-over project as well.
        commitText(control<QLineEdit>(s, "txtAuthor"), QStringLiteral("张工"));
        const QSettings kept(own, QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("sheet/author")).toString(), QStringLiteral("张工"));
        QCOMPARE(kept.value(QStringLiteral("sheet/project")).toString(), QStringLiteral("旧工程"));
    }

    // A settings path that is a named pipe, or a link to one, would freeze
    // the window on reading and be replaced on writing: it is left alone,
    // nothing is kept, and the sheet says so once.
    void settingsThatAreNoFileAreLeftAlone()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString own = config + QStringLiteral("/natcomp/natcomp.conf");
        const QString pipe = config + QStringLiteral("/natcomp/pipe");
        // mkfifo does not create folders, so the settings folder is made first.
        QVERIFY(QDir().mkpath(config + QStringLiteral("/natcomp")));
        QFile::remove(own);
        QCOMPARE(::mkfifo(QFile::encodeName(own).constData(), 0600), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // The first pass has the settings path be a pipe itself; the second replaces it with a
        // symbolic link to the other pipe.
        for (const bool link : {false, true}) {
            if (link) {
                QFile::remove(own);
                QVERIFY(QFile::link(pipe, own));
            }
            calculatedLBend()->sheetAction()->trigger();
            SheetWindow* s = sheet();
            // The status names the settings path in native separators and says what will not be
            // kept.
            QCOMPARE(control<QLabel>(s, "lblStatus")->text(),
                     QStringLiteral("设置文件 %1 不是普通文件：表头、许用应力和窗口大小不会保存")
                         .arg(QDir::toNativeSeparators(own)));
            // Nothing was read from the pipe, so the project starts empty.
            QCOMPARE(control<QLineEdit>(s, "txtProject")->text(), QString());
            // These edits and the close give the sheet chances to write settings, which the lstat
            // checks below must find did not happen.
            commitText(control<QLineEdit>(s, "txtProject"), QStringLiteral("新工程"));
            typeInto(control<QLineEdit>(s, "txtAllowHot"), "118");
            s->close();
            deleteScreens();
            struct stat status {};
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &status), 0);
            // lstat does not follow the link, so it sees the link on the second pass and the pipe
            // on the first; the pipe behind the link is still a pipe.
            QVERIFY(link ? S_ISLNK(status.st_mode) : S_ISFIFO(status.st_mode));
            QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
        }
        // Both paths are removed so later slots find an ordinary settings file.
        QFile::remove(own);
        QFile::remove(pipe);
    }

    void everyCalculatorOffersItsSheet()
    {
        auto* z = openScreen<Form4>(navigator, Screen::ZBend);
        // Each calculator's link is disabled before its first calculation, and placed over no
        // other control.
        QVERIFY(!z->sheetLink()->isEnabled());
        checkLinkCoversNothing(z);
        typeInto(control<QLineEdit>(z, "txtl1"), "4");
        typeInto(control<QLineEdit>(z, "txtl2"), "3");
        typeInto(control<QLineEdit>(z, "txtl3"), "6");
        typeInto(control<QComboBox>(z, "cbowj2"), "108");
        typeInto(control<QComboBox>(z, "cbobh2"), "4");
        typeInto(control<QLineEdit>(z, "txtjw"), "100");
        // Return in the temperature box calculates the Z bend, and Ctrl+P in the same box opens
        // its sheet.
        QTest::keyClick(control<QLineEdit>(z, "txtjw"), Qt::Key_Return);
        QTest::keyClick(control<QLineEdit>(z, "txtjw"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(sheet());
        QString text = sheetCopy(sheet());
        for (const QLabel* label : {control<QLabel>(z, "lbljgx"), control<QLabel>(z, "lbljgy"),
                                    control<QLabel>(z, "lbljgduanbi"), control<QLabel>(z, "lblhg")})
            QVERIFY2(text.contains(label->text()), qPrintable(label->text()));
        QCOMPARE(sheet()->windowTitle(), QStringLiteral("计算书 — Z型补偿"));

        auto* loop = typedLoop();
        QVERIFY(!loop->sheetLink()->isEnabled());
        checkLinkCoversNothing(loop);
        // With Option2 chosen, Command1 asks for a value, which the queued 100 answers; the same
        // 100 reappears as Dn on the sheet.
        control<QRadioButton>(loop, "Option2")->click();
        {
            ModalCatcher catcher;
            catcher.queueInput(QStringLiteral("100"));
            QTest::mouseClick(control<QPushButton>(loop, "Command1"), Qt::LeftButton);
        }
        QVERIFY(loop->sheetLink()->isEnabled());
        QTest::mouseClick(loop->sheetLink(), Qt::LeftButton);
        text = sheetCopy(sheet());
        for (const QLabel* label :
             {control<QLabel>(loop, "lbljg"), control<QLabel>(loop, "lblew"), control<QLabel>(loop, "lblmy")})
            QVERIFY2(text.contains(label->text()), qPrintable(label->text()));
        QVERIFY(text.contains(QStringLiteral("管道公称直径 Dn\t100")));

        auto* spatial = openScreen<Frmkb>(navigator, Screen::Spatial);
        QVERIFY(!spatial->sheetLink()->isEnabled());
        checkLinkCoversNothing(spatial);
        typeInto(control<QLineEdit>(spatial, "txtjw"), "200");
        typeInto(control<QComboBox>(spatial, "cbodn"), "100");
        typeInto(control<QLineEdit>(spatial, "txtjs"), "2");
        // setPlainText fills the two nodes directly; 3 m along one axis, then 4 m along another.
        control<QPlainTextEdit>(spatial, "txtxs")->setPlainText(QStringLiteral("3,0,0\n0,4,0"));
        QTest::mouseClick(control<QPushButton>(spatial, "Command1"), Qt::LeftButton);
        spatial->sheetAction()->trigger();
        // The spatial sheet shows the stress and route groups but not loop sizing.
        QVERIFY(control<QGroupBox>(sheet(), "fraStress")->isVisible());
        QVERIFY(control<QGroupBox>(sheet(), "fraRoute")->isVisible());
        QVERIFY(!control<QGroupBox>(sheet(), "fraSizing")->isVisible());
        text = sheetCopy(sheet());
        for (const QLabel* label : {control<QLabel>(spatial, "lbljg1"), control<QLabel>(spatial, "lbljg2"),
                                    control<QLabel>(spatial, "lblxs")})
            QVERIFY2(text.contains(label->text()), qPrintable(label->text()));
        // Straight distance from start to end is √(3² + 4²) = 5, and the 7 m path less that is 2,
        // as the U and L − U rows show.
        QVERIFY(text.contains(QStringLiteral("U\t5\tm")));
        QVERIFY(text.contains(QStringLiteral("L − U\t2\tm")));
        // The route analysis waits for an outer diameter and a wall thickness.
        QCOMPARE(control<QLabel>(sheet(), "lblRoute")->text(), QStringLiteral("未输入管道外径与壁厚"));

        // The route analysis of the same coordinates, with the pipe and the
        // supports typed on the sheet; a support at no node is named.
        typeInto(control<QComboBox>(sheet(), "cboDiameter"), "108");
        typeInto(control<QComboBox>(sheet(), "cboWall"), "4");
        QVERIFY(control<QLineEdit>(sheet(), "txtRadius")->placeholderText().contains(QStringLiteral("162")));
        QVERIFY(!control<QLabel>(sheet(), "lblRoute")->isVisible());
        QVERIFY(sheetCopy(sheet()).contains(QStringLiteral("A\t固定\tF (kgf)")));
        // A support at a node that does not exist is named in lblRoute, yet PDF export stays
        // enabled, unlike a problem shown in lblProblem.
        typeInto(control<QLineEdit>(sheet(), "txtGuides"), "X");
        QCOMPARE(control<QLabel>(sheet(), "lblRoute")->text(), QStringLiteral("支架节点有误：无节点 X"));
        QVERIFY(control<QPushButton>(sheet(), "cmdPdf")->isEnabled());
        typeInto(control<QLineEdit>(sheet(), "txtGuides"), "");
        // The bend-flexibility choice appears in the sheet text.
        control<QCheckBox>(sheet(), "chkFlexible")->setChecked(true);
        QVERIFY(sheetCopy(sheet()).contains(QStringLiteral("考虑弯管柔性\t是")));
    }

    // The loop sized on its sheet goes back into the square-loop screen,
    // whose own calculation at that size then shows the sheet's stress.
    void copyBackFillsTheLoopScreensHeightAndWidth()
    {
        auto* loop = typedLoop();
        QTest::mouseClick(control<QPushButton>(loop, "Command1"), Qt::LeftButton);
        QTest::mouseClick(loop->sheetLink(), Qt::LeftButton);
        SheetWindow* s = sheet();
        QVERIFY(s);
        QVERIFY(control<QGroupBox>(s, "fraSizing")->isVisible());
        QCOMPARE(control<QGroupBox>(s, "fraSizing")->title(), QStringLiteral("按许用应力确定尺寸"));
        // The hot allowable is cleared first so the check below starts from no allowables whatever
        // the settings hold.
        typeInto(control<QLineEdit>(s, "txtAllowHot"), "");  // another test may have left one in the settings
        QCOMPARE(control<QLabel>(s, "lblSizing")->text(), QStringLiteral("未校核应力（须输入 [σ]c 与 [σ]h）"));
        QVERIFY(!control<QPushButton>(s, "cmdCopyBack")->isEnabled());

        typeInto(control<QLineEdit>(s, "txtAllowCold"), "125");
        typeInto(control<QLineEdit>(s, "txtAllowHot"), "125");
        // With both allowables at 125, sizing finds H 1.56 m and B 0.78 m, whose stress is 98.9 %
        // of the allowable, and copy-back is enabled.
        QCOMPARE(control<QLabel>(s, "lblSizing")->text(),
                 QStringLiteral("H = 1.56 m，B = 0.78 m：σ = 185.51 MPa（C2），σ/σA = 98.9 %"));
        QVERIFY(sheetCopy(s).contains(QStringLiteral("补偿器高 H\t1.56\tm")));
        QVERIFY(control<QPushButton>(s, "cmdCopyBack")->isEnabled());

        // A ratio out of bounds is told beside it and leaves nothing to copy.
        typeInto(control<QLineEdit>(s, "txtRatio"), "3");
        QCOMPARE(control<QLabel>(s, "lblSizing")->text(), QStringLiteral("宽高比B/H应在0.25至2之间"));
        QVERIFY(!control<QLabel>(s, "lblProblem")->isVisible());
        QVERIFY(!control<QPushButton>(s, "cmdCopyBack")->isEnabled());
        typeInto(control<QLineEdit>(s, "txtRatio"), "");

        // Copy-back fills height and width only, leaves L1 as typed, and activates the loop, whose
        // inputs then differ from the sheet's.
        QTest::mouseClick(control<QPushButton>(s, "cmdCopyBack"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(loop, "txth")->text(), QStringLiteral("1.56"));
        QCOMPARE(control<QLineEdit>(loop, "txtb")->text(), QStringLiteral("0.78"));
        QCOMPARE(control<QLineEdit>(loop, "txtl1")->text(), QStringLiteral("5"));
        QTRY_VERIFY(loop->isActiveWindow());
        QVERIFY(s->stale());  // the screen's inputs are no longer the sheet's

        // The screen's calculation at that size: the sheet follows it.
        QTest::mouseClick(control<QPushButton>(loop, "Command1"), Qt::LeftButton);
        QVERIFY(!s->stale());
        const QString text = sheetCopy(s);
        QVERIFY(text.contains(QStringLiteral("185.51")));
        QVERIFY(text.contains(QStringLiteral("应力合格")));
        QVERIFY(text.contains(QStringLiteral("推力 Fx\t%1\tKgf").arg(control<QLabel>(loop, "lbljg")->text())));

        // Closed, the screen takes no size.
        loop->close();
        // The loop is removed later than close returns, so the disabling is waited for with
        // QTRY_VERIFY.
        QTRY_VERIFY(!control<QPushButton>(s, "cmdCopyBack")->isEnabled());
        s->activateWindow();
        QTest::mouseClick(control<QPushButton>(s, "cmdCopyBack"), Qt::LeftButton);  // disabled: nothing happens

        // A loop screen opened later did not make the sheet: it takes nothing.
        loop = openScreen<form2>(navigator, Screen::SquareLoop);
        QVERIFY(!control<QPushButton>(s, "cmdCopyBack")->isEnabled());
        QTest::mouseClick(control<QPushButton>(s, "cmdCopyBack"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(loop, "txth")->text(), QString());
        QCOMPARE(control<QLineEdit>(loop, "txtb")->text(), QString());

        // Another layout's sheet has no sizing.
        calculatedLBend()->sheetAction()->trigger();
        QVERIFY(!control<QGroupBox>(s, "fraSizing")->isVisible());
    }

    void linkOfTheLBendCoversNothing() { checkLinkCoversNothing(openScreen<Form3>(navigator, Screen::LBend)); }

    // A loop checked by the spatial criterion is sized to meet it too; the
    // size copied back passes the screen's own check.
    void sizingMeetsTheScreensCriterionWithItsNominalDiameter()
    {
        auto* loop = typedLoop();
        // Option2 with a queued 108 checks the loop by the spatial criterion too.
        control<QRadioButton>(loop, "Option2")->click();
        {
            ModalCatcher catcher;
            catcher.queueInput(QStringLiteral("108"));
            QTest::mouseClick(control<QPushButton>(loop, "Command1"), Qt::LeftButton);
        }
        QTest::mouseClick(loop->sheetLink(), Qt::LeftButton);
        SheetWindow* s = sheet();
        typeInto(control<QLineEdit>(s, "txtAllowCold"), "125");
        typeInto(control<QLineEdit>(s, "txtAllowHot"), "125");
        // The size found, 1.6 by 0.8, is larger than the 1.56 by 0.78 found by stress alone, and
        // the sizing text includes R.
        QVERIFY(control<QLabel>(s, "lblSizing")->text().startsWith(QStringLiteral("H = 1.6 m，B = 0.8 m")));
        QVERIFY(control<QLabel>(s, "lblSizing")->text().contains(QStringLiteral("R = ")));
        QVERIFY(sheetCopy(s).contains(QStringLiteral("控制条件\t补偿判据 R ≤ 20.8")));

        // After copy-back, the loop recalculated with the same 108 passes its own check, and the
        // sheet follows again.
        QTest::mouseClick(control<QPushButton>(s, "cmdCopyBack"), Qt::LeftButton);
        {
            ModalCatcher catcher;
            catcher.queueInput(QStringLiteral("108"));
            QTest::mouseClick(control<QPushButton>(loop, "Command1"), Qt::LeftButton);
        }
        QCOMPARE(control<QLabel>(loop, "lblew")->text(), QStringLiteral("补偿合格"));
        QVERIFY(!s->stale());
    }

    // An open sheet follows every calculation of its screen; while the
    // screen's inputs differ from the sheet's, it hands nothing on.
    void followsItsScreenAndBlocksExportWhileStale()
    {
        Form3* f = calculatedLBend();
        f->sheetAction()->trigger();
        SheetWindow* s = sheet();
        QVERIFY(!s->stale());
        QVERIFY(!control<QLabel>(s, "lblStale")->isVisible());
        QVERIFY(control<QPushButton>(s, "cmdPdf")->isEnabled());

        // Typing alone, with no calculation, makes the sheet stale, shows lblStale, and disables
        // PDF, print, copy and the export action.
        typeInto(control<QLineEdit>(f, "txtl1"), "5");
        QVERIFY(s->stale());
        QVERIFY(control<QLabel>(s, "lblStale")->isVisible());
        QCOMPARE(control<QLabel>(s, "lblStale")->text(), QStringLiteral("计算已改变，请重新计算"));
        for (QPushButton* button : {control<QPushButton>(s, "cmdPdf"), control<QPushButton>(s, "cmdPrint"),
                                    control<QPushButton>(s, "cmdCopy")})
            QVERIFY(!button->isEnabled());
        QVERIFY(!control<QAction>(s, "exportAction")->isEnabled());
        // A stale sheet still shows the calculation it was made from, L1 4.
        QVERIFY(sheetCopy(s).contains(QStringLiteral("L1\t4\tm")));  // still the calculation it shows

        // Typed back as it was, the sheet is the screen's again.
        typeInto(control<QLineEdit>(f, "txtl1"), "4");
        QTRY_VERIFY(!s->stale());
        QVERIFY(control<QPushButton>(s, "cmdPdf")->isEnabled());
        typeInto(control<QComboBox>(f, "cbowj1"), "114");  // a list's text counts as well
        QVERIFY(s->stale());
        typeInto(control<QComboBox>(f, "cbowj1"), "108");
        QTRY_VERIFY(!s->stale());

        // A failed calculation leaves it stale; a successful one is followed.
        typeInto(control<QLineEdit>(f, "txtl1"), "abc");
        {
            ModalCatcher catcher;
            QTest::keyClick(control<QLineEdit>(f, "txtl1"), Qt::Key_Return);
            QCOMPARE(catcher.texts(), QStringList{QStringLiteral("数据有误")});
        }
        QTRY_VERIFY(s->stale());
        typeInto(control<QLineEdit>(f, "txtl1"), "5");
        // A successful calculation with L1 5 is followed: the sheet shows L1 5 and the screen's
        // new result label.
        QTest::keyClick(control<QLineEdit>(f, "txtl1"), Qt::Key_Return);
        QVERIFY(!s->stale());
        QVERIFY(control<QPushButton>(s, "cmdPdf")->isEnabled());
        QVERIFY(sheetCopy(s).contains(QStringLiteral("L1\t5\tm")));
        QVERIFY(sheetCopy(s).contains(control<QLabel>(f, "lbljgx")->text()));

        // Another calculator's edits leave it alone.
        auto* z = openScreen<Form4>(navigator, Screen::ZBend);
        typeInto(control<QLineEdit>(z, "txtl1"), "4");
        QVERIFY(!s->stale());
    }

    void escapeClosesAndCtrlSExportsWhereTheLastFileWent()
    {
        calculatedLBend()->sheetAction()->trigger();
        SheetWindow* s = sheet();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QTemporaryDir folder;
        // A direct export sets the status to the native path of the file written.
        QVERIFY(s->exportTo(folder.filePath(QStringLiteral("first.pdf"))));
        QCOMPARE(control<QLabel>(s, "lblStatus")->text(),
                 QStringLiteral("已导出：") + QDir::toNativeSeparators(folder.filePath(QStringLiteral("first.pdf"))));

        // Ctrl+S: the dialog opens in that folder; the file chosen is written.
        QString openedIn;
        // The zero-delay timer fires inside the file dialog's own event loop; it records the
        // folder the dialog opened in, picks second.pdf and accepts.
        QTimer::singleShot(0, s, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
                    openedIn = dialog->directory().absolutePath();
                    dialog->selectFile(folder.filePath(QStringLiteral("second.pdf")));
                    static_cast<QDialog*>(dialog)->accept();
                }
            }
        });
        QTest::keyClick(control<QLineEdit>(s, "txtDate"), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(openedIn, QDir(folder.path()).absolutePath());
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("second.pdf"))));
        QVERIFY(control<QLabel>(s, "lblStatus")->text().endsWith(QStringLiteral("second.pdf")));

        // Esc in a field closes the sheet, which is removed later, hence QTRY_VERIFY.
        QTest::keyClick(control<QLineEdit>(s, "txtDate"), Qt::Key_Escape);
        QTRY_VERIFY(!sheet());
    }

    // Wholly inside the screen with its buttons, beside its calculator or
    // at least beside the calculator's results.
    void opensInsideTheScreenLeavingTheResultsInView()
    {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        // Three positions: top-left, 500 pixels in from the right edge, and a point near the
        // top-left corner.
        for (const QPoint& at : {QPoint(0, 0), room.topRight() - QPoint(500, 0), QPoint(150, 20)}) {
            Form3* f = calculatedLBend();
            f->move(at);
            f->sheetAction()->trigger();
            SheetWindow* s = sheet();
            QVERIFY(QTest::qWaitForWindowExposed(s));
            const QRect placed = s->frameGeometry();
            QVERIFY2(room.contains(placed), qPrintable(QStringLiteral("%1,%2 %3×%4")
                                                           .arg(placed.x())
                                                           .arg(placed.y())
                                                           .arg(placed.width())
                                                           .arg(placed.height())));
            // The screen's results area is mapped to global coordinates so it can be compared with
            // the sheet's frame.
            const QRect results(f->mapToGlobal(f->resultsArea().topLeft()), f->resultsArea().size());
            QVERIFY(!placed.intersects(results));
            for (QPushButton* button : {control<QPushButton>(s, "cmdPdf"), control<QPushButton>(s, "cmdPrint"),
                                        control<QPushButton>(s, "cmdCopy")}) {
                const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
                QVERIFY(room.contains(shown));
                QVERIFY(button->isVisible());
            }
            s->close();
            // Each position gets a newly placed sheet, so no earlier placement carries over.
            deleteScreens();
        }
    }
};

NATCOMP_SCREEN_TEST_MAIN(SheetWindowTest)

#include "tst_sheetwindow.moc"
