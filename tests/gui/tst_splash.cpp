/*
 * Qt Test GUI tests that drive the splash screen through a Navigator. They check its fixed layout,
 * texts and colours, and the ways it can end: the 1500 ms timer, a key that types, a click on the
 * frame's free area. Each test starts the navigator and waits for the splash to become the active
 * window. It then polls Navigator::find for the Menu screen and counts top-level Form1 widgets to
 * prove that just one menu appears. The splash is held in a QPointer so its deletion can be
 * awaited, and cleanup calls deleteScreens after every test so each starts with no screens.
 */
#include "app/Form1.h"
#include "app/Navigator.h"
#include "app/frmSplash.h"
#include "support/ScreenTesting.h"
#include "support/Windows.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace natcomp;

class SplashTest : public QObject {
    Q_OBJECT

    Navigator navigator;

    // QVERIFY returns from the enclosing function and needs it to be void, so the checks sit in a
    // lambda that is called at once. A failure is recorded, but start still returns the pointer,
    // which may then be null.
    frmSplash* start()
    {
        navigator.start();
        auto* splash = qobject_cast<frmSplash*>(navigator.find(Screen::Splash));
        [&] {
            QVERIFY(splash);
            QVERIFY(QTest::qWaitForWindowActive(splash));
        }();
        return splash;
    }

    // Scans all top-level widgets rather than asking the navigator, so a stray second menu window
    // is counted too.
    static QList<Form1*> menus()
    {
        QList<Form1*> all;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<Form1*>(w))
                all << menu;
        return all;
    }

private slots:
    void cleanup() { deleteScreens(); }

    void looksAsDesigned()
    {
        frmSplash* s = start();
        QCOMPARE(s->size(), QSize(527, 166));
        // Equal minimum and maximum sizes make the 527x166 window impossible to resize.
        QCOMPARE(s->minimumSize(), s->maximumSize());
        QCOMPARE(s->windowType(), Qt::SplashScreen);  // no taskbar entry
        QVERIFY(s->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(s->frameGeometry().center(), s->screen()->availableGeometry().center());
        QCOMPARE(control<QFrame>(s, "Frame1")->geometry(), s->rect());
        // The 1500 ms interval is the delay that withoutInputTheMenuFollowsAfterOneAndAHalfSeconds
        // measures.
        QCOMPARE(control<QTimer>(s, "Timer1")->interval(), 1500);
        QVERIFY(control<QTimer>(s, "Timer1")->isActive());

        QCOMPARE(control<QLabel>(s, "lblProductName")->text(), QStringLiteral("自然补偿推力计算"));
        QCOMPARE(control<QLabel>(s, "lblCompanyProduct")->text(), QStringLiteral("natcomp"));
        QCOMPARE(control<QLabel>(s, "Label1")->text(), QStringLiteral("有问题及建议请与我联系我！！"));
        QCOMPARE(control<QLabel>(s, "Label2")->text(), QStringLiteral("natcomp 开发组  2026年12月"));
        QCOMPARE(control<QLabel>(s, "Label3")->text(), QStringLiteral("问题与建议：见项目主页"));
        QCOMPARE(control<QLabel>(s, "lblWarning")->text(),
                 QStringLiteral("郑重警告：使用前请仔细校核，由于使用本程序引起不预料后果，概不负责！！"));
        QCOMPARE(textColour(control<QLabel>(s, "lblWarning")), QColor(255, 0, 0));
        QCOMPARE(textColour(control<QLabel>(s, "Label1")), QColor(0, 0, 255));

        // The light orange copy of "welcome" lies partly over the other one.
        QCOMPARE(control<QLabel>(s, "Label5")->text(), QStringLiteral("welcome"));
        QCOMPARE(control<QLabel>(s, "Label4")->text(), QStringLiteral("welcome"));
        QCOMPARE(textColour(control<QLabel>(s, "Label4")), QColor(255, 192, 128));
        QVERIFY(control<QLabel>(s, "Label4")->font().bold() && control<QLabel>(s, "Label4")->font().italic());
        QVERIFY(control<QLabel>(s, "Label4")->geometry().intersects(control<QLabel>(s, "Label5")->geometry()));
        QVERIFY(control<QLabel>(s, "Label4")->geometry() != control<QLabel>(s, "Label5")->geometry());
        const QObjectList order = control<QFrame>(s, "Frame1")->children();
        // Siblings are painted in children() order, so a higher index puts Label4 over Label5
        // where the two overlap.
        QVERIFY(order.indexOf(control<QLabel>(s, "Label4")) > order.indexOf(control<QLabel>(s, "Label5")));

        for (QLabel* label : s->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            // Each label must show its whole text in one line of its own font; on failure, the
            // label's text names it in the message.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width() && metrics.height() <= label->height(),
                     qPrintable(label->text()));
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(control<QFrame>(s, "Frame1")->focusPolicy(), Qt::NoFocus);
    }

    void withoutInputTheMenuFollowsAfterOneAndAHalfSeconds()
    {
        QElapsedTimer clock;
        clock.start();
        QPointer<frmSplash> s = start();
        QTRY_VERIFY_WITH_TIMEOUT(navigator.find(Screen::Menu), 5000);
        // The clock starts before start(), and 1490 leaves 10 ms of slack below the timer's
        // interval.
        QVERIFY(clock.elapsed() >= 1490);
        QVERIFY(navigator.find(Screen::Splash) == nullptr);
        QTRY_VERIFY(s.isNull());
        // Exactly one Form1 proves that the timer opened a single menu.
        QCOMPARE(menus().size(), 1);
    }

    void keyThatTypesDismissesOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("dismisses");
        // Keys that produce text, plus Enter and Esc, end the splash; modifier, function and arrow
        // keys do not.
        QTest::newRow("letter") << int(Qt::Key_A) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << false;
        QTest::newRow("arrow") << int(Qt::Key_Left) << false;
    }

    void keyThatTypesDismissesOnce()
    {
        QFETCH(int, key);
        QFETCH(bool, dismisses);
        QPointer<frmSplash> s = start();
        // The data column holds an int, so it is cast back to Qt::Key here.
        QTest::keyClick(s, Qt::Key(key));
        if (!dismisses) {
            QVERIFY(s && s->isVisible());
            QVERIFY(navigator.find(Screen::Menu) == nullptr);
            return;
        }
        QWidget* menu = navigator.find(Screen::Menu);
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTRY_VERIFY(s.isNull());
        // Waiting past the 1500 ms timer checks that a timer still pending after the key does not
        // open a second menu.
        QTest::qWait(1800);  // past the timer's moment
        QCOMPARE(menus(), QList<Form1*>{qobject_cast<Form1*>(menu)});
        QVERIFY(menu->isVisible());
    }

    void menuLeftBeforeTheTimerStaysClosed()
    {
        QPointer<frmSplash> s = start();
        QTest::keyClick(s, Qt::Key_A);
        // Closing the menu before the timer fires must not bring it back once the 1800 ms wait has
        // passed.
        navigator.find(Screen::Menu)->close();
        QTest::qWait(1800);
        QVERIFY(navigator.find(Screen::Menu) == nullptr);
        // QTRY polls because the closed menu may be deleted later, not at once.
        QTRY_VERIFY(menus().isEmpty());
    }

    void labelClickKeepsTheSplashFrameClickDismissesIt()
    {
        QPointer<frmSplash> s = start();
        for (QLabel* label : s->findChildren<QLabel*>()) {
            QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
            QVERIFY2(s->isVisible(), qPrintable(label->text()));
        }
        // Pressed on a label, released on the free area: no click on the frame.
        const QPoint free(control<QFrame>(s, "Frame1")->width() - 6, 6);
        QVERIFY(control<QFrame>(s, "Frame1")->childAt(free) == nullptr);
        QTest::mousePress(control<QLabel>(s, "lblWarning"), Qt::LeftButton);
        // The press started on a label, so the release on the frame does not make a click and the
        // splash stays.
        QTest::mouseRelease(control<QFrame>(s, "Frame1"), Qt::LeftButton, {}, free);
        QVERIFY(s->isVisible());
        QVERIFY(navigator.find(Screen::Menu) == nullptr);

        QTest::mouseClick(control<QFrame>(s, "Frame1"), Qt::LeftButton, {}, free);
        QVERIFY(navigator.find(Screen::Menu));
        QTRY_VERIFY(s.isNull());
        QCOMPARE(menus().size(), 1);
    }

    void closeRequestDoesNotEndTheSplash()
    {
        QPointer<frmSplash> s = start();
        // A close request from the title bar is ignored; the splash stays until the timer opens
        // the menu, which is awaited for up to 5000 ms.
        pressCloseBox(s);
        QVERIFY(s->isVisible());
        QVERIFY(navigator.find(Screen::Menu) == nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(navigator.find(Screen::Menu), 5000);
        QTRY_VERIFY(s.isNull());
    }
};

NATCOMP_SCREEN_TEST_MAIN(SplashTest)

#include "tst_splash.moc"
