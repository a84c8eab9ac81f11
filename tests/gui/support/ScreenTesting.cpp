/*
 * Helpers for the window tests: typing into controls with real key events, checking tab order and
 * the Esc path back to the menu, giving each test its own home folder, and running a test on an
 * application that outlives its windows.
 */
#include "ScreenTesting.h"

#include "screens/form2.h"
#include "shell/Application.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>

void typeInto(QWidget* box, const QString& text)
{
    // Focus first, so the key clicks land where a user's would. Lists and text boxes are cleared
    // so the typed text replaces the old; other widgets just receive the keys.
    box->setFocus();
    if (auto* list = qobject_cast<QComboBox*>(box))
        list->lineEdit()->clear();
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        line->clear();
    QTest::keyClicks(box, text);
}

void typeWorkedLoop(natcomp::form2* f)
{
    // Typed into the lists' edit fields rather than picked from them.
    typeInto(control<QComboBox>(f, "cbowj"), "108");
    typeInto(control<QComboBox>(f, "cbobh"), "4");
    typeInto(control<QLineEdit>(f, "txtl"), "20");
    typeInto(control<QLineEdit>(f, "txtl1"), "5");
    typeInto(control<QLineEdit>(f, "txtb"), "3");
    typeInto(control<QLineEdit>(f, "txth"), "2");
    typeInto(control<QLineEdit>(f, "txtjw"), "100");
}

QColor textColour(const QWidget* label) { return label->palette().color(QPalette::WindowText); }

void checkTabOrder(const QList<QWidget*>& order)
{
    // Each Tab goes to whichever widget holds focus now, so the first wrong step fails with its
    // index i as the message.
    order.first()->setFocus();
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // Matching the parent lets the line edit inside an editable list count as the list.
        QVERIFY2(focus == order[i] || focus->parentWidget() == order[i], qPrintable(QString::number(i)));
    }
}

void checkEscapeLeaves(natcomp::Navigator& navigator, natcomp::Screen screen, QWidget* input)
{
    // The QPointer turns null once the window is deleted, which QTRY_VERIFY waits for.
    QPointer<QWidget> calculator(input->window());
    QTest::keyClick(input, Qt::Key_Escape);
    QVERIFY(navigator.find(screen) == nullptr);
    QVERIFY(navigator.find(natcomp::Screen::Menu) != nullptr);
    QTRY_VERIFY(calculator.isNull());
    // Closed again so the next test does not start with the menu open.
    navigator.find(natcomp::Screen::Menu)->close();
}

PrivateHome::PrivateHome()
{
    // With HOME moved and the XDG variables unset, those locations fall back below the new HOME;
    // the temporary folder is removed when PrivateHome is destroyed.
    qputenv("HOME", folder_.path().toLocal8Bit());
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
}

int runScreenTest(QObject& test, int argc, char* argv[])
{
    // Windows closing between tests must not end the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    // Test mode points standard locations at test folders, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    natcomp::prepareApplication();
    return QTest::qExec(&test, argc, argv);
}
