#include "shell/CalculatorWindow.h"

#include "shell/Dialogs.h"
#include "shell/Navigator.h"

#include <QKeyEvent>
#include <QPushButton>

namespace natcomp {

CalculatorWindow::CalculatorWindow(Navigator& navigator, const QString& title, int width, int height)
    : QDialog(nullptr), navigator_(navigator)
{
    setWindowTitle(title);
    setFixedSize(width, height);
    setModal(false);
}

void CalculatorWindow::setBackButton(QPushButton* button)
{
    back_ = button;
    connect(button, &QPushButton::clicked, this, [this] { navigator_.returnToMenu(this); });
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
    QDialog::keyPressEvent(event);
}

}  // namespace natcomp
