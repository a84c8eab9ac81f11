#include "shell/CalculatorWindow.h"

#include "shell/Dialogs.h"

#include <QKeyEvent>
#include <QPushButton>

namespace natcomp {

CalculatorWindow::CalculatorWindow(const QString& title, int width, int height) : QDialog(nullptr)
{
    setWindowTitle(title);
    setFixedSize(width, height);
    setModal(false);
}

void CalculatorWindow::setBackButton(QPushButton* button)
{
    back_ = button;
    connect(button, &QPushButton::clicked, this, &CalculatorWindow::backRequested);
}

bool CalculatorWindow::reportFailure(const std::string& message)
{
    if (message.empty())
        return false;
    showMessage(this, QString::fromStdString(message));
    return true;
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && back_) {
        back_->click();
        return;
    }
    // Enter on a focused button presses it, also where no button is the
    // default one (a push button handles Enter itself only when it is).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && isAncestorOf(button)) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

}  // namespace natcomp
