/*
 * Test helpers that clear away the program's screen windows after a test and imitate a close from
 * the window frame.
 */
#include "Windows.h"

#include "app/Form1.h"
#include "app/frmSplash.h"
#include "screens/SheetWindow.h"
#include "screens/frmtb.h"
#include "shell/CalculatorWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

void deleteScreens()
{
    // Collected first: deleting a window also deletes the top-level pop-ups
    // it owns.
    QList<QWidget*> screens;
    // Only these window classes are deleted; any other top-level widget stays.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<natcomp::frmSplash*>(w) || qobject_cast<natcomp::Form1*>(w) ||
            qobject_cast<natcomp::CalculatorWindow*>(w) || qobject_cast<natcomp::frmtb*>(w) ||
            qobject_cast<natcomp::SheetWindow*>(w))
            screens << w;
    qDeleteAll(screens);
}

void pressCloseBox(QWidget* window)
{
    QCloseEvent close;
    // Sent to the window handle rather than the widget, so it arrives as a window-system close
    // request does, not as a call to close().
    QApplication::sendEvent(window->windowHandle(), &close);
}
