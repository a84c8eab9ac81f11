#pragma once

#include "app/Navigator.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

class QObject;
class QWidget;

namespace natcomp {
class form2;
}

// A screen's control found by its name, which is the name of the screen's
// member for it (txtjw1, Command1, …). A missing control stops the test
// with the screen, the type and the name asked for.
template <class Control>
Control* control(const QObject* screen, const char* name)
{
    auto* found = screen->findChild<Control*>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s named \"%s\"", screen->metaObject()->className(), Control::staticMetaObject.className(),
               name);
    return found;
}

// Replaces the text of a text box or an editable list by typing.
void typeInto(QWidget* box, const QString& text);

// Types the worked square loop into form2: 108 × 4 "Q235-A", 100 °C against
// 20 °C, L 20, L1 5, B 3, H 2 (not calculated).
void typeWorkedLoop(natcomp::form2* f);

// The text colour of a label.
QColor textColour(const QWidget* label);

// Tab from the first control on visits the others in the given order (the
// line edit inside an editable list counts as the list).
void checkTabOrder(const QList<QWidget*>& order);

// Opens a screen through the navigator and waits until it is active.
template <class Window>
Window* openScreen(natcomp::Navigator& navigator, natcomp::Screen screen)
{
    auto* window = qobject_cast<Window*>(navigator.show(screen));
    [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
    return window;
}

// Esc in one of a calculator's inputs: the calculator closes and is
// destroyed. The menu it brings back is closed again.
void checkEscapeLeaves(natcomp::Navigator& navigator, natcomp::Screen screen, QWidget* input);

// Runs a window test on an application set up as the program sets it up,
// but one that stays alive when its windows close.
int runScreenTest(QObject& test, int argc, char* argv[]);

// A home folder of the test's own for the length of its run: the program's
// data and settings go there, so that tests running side by side never
// share a file.
class PrivateHome {
public:
    PrivateHome();

private:
    QTemporaryDir folder_;
};

#define NATCOMP_SCREEN_TEST_MAIN(TestClass)                                                                            \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        PrivateHome home;                                                                                              \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return runScreenTest(test, argc, argv);                                                                        \
    }
