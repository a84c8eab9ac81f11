/*
 * Implements the behaviour all calculator dialogs share. One sheet action, disabled until
 * offerSheet stores a successful calculation, drives Ctrl+P, the context menu and the link alike,
 * and asks for the sheet of that stored calculation. Subclasses register their back button, inputs
 * and link, report failures through reportFailure, and call offerSheet after a success.
 */
#include "shell/CalculatorWindow.h"

#include "bridge/QtText.h"

#include "shell/Dialogs.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace natcomp {

CalculatorWindow::CalculatorWindow(const QString& title, int width, int height) : QDialog(nullptr)
{
    setWindowTitle(title);
    setFixedSize(width, height);
    setModal(false);

    sheetAction_ = new QAction(QStringLiteral("计算书…"), this);
    sheetAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The shortcut works only while this window is active, so two open calculators do not both
    // answer Ctrl+P.
    sheetAction_->setShortcutContext(Qt::WindowShortcut);
    sheetAction_->setEnabled(false);
    addAction(sheetAction_);
    // Actions added to the widget make up its context menu, so the sheet entry appears there.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(sheetAction_, &QAction::triggered, this, [this] {
        if (lastCalculation_)
            emit sheetRequested(*lastCalculation_);
    });
}

void CalculatorWindow::setBackButton(QPushButton* button)
{
    back_ = button;
    connect(button, &QPushButton::clicked, this, &CalculatorWindow::backRequested);
}

bool CalculatorWindow::reportFailure(const std::string& message)
{
    // An empty message means success: nothing is shown and the caller carries on.
    if (message.empty())
        return false;
    showMessage(this, qText(message));
    return true;
}

void CalculatorWindow::placeSheetLink(QWidget* frame, const QRect& geometry)
{
    sheetLink_ = named(new QPushButton(sheetAction_->text(), frame), "cmdSheet");
    sheetLink_->setGeometry(geometry);
    sheetLink_->setFont(songti(9));
    sheetLink_->setFlat(true);
    sheetLink_->setAutoDefault(false);
    sheetLink_->setCursor(Qt::PointingHandCursor);
    sheetLink_->setToolTip(QStringLiteral("本次计算的计算书（Ctrl+P）"));
    sheetLink_->setStyleSheet(
        QStringLiteral("QPushButton { color: #0000ff; text-decoration: underline;"
                       " border: none; background: transparent; }"
                       "QPushButton:disabled { color: #808080; }"));
    // The link starts in the action's state and then follows it through enabledChanged. Clicking
    // the link triggers the action, so all three entries behave alike.
    sheetLink_->setEnabled(sheetAction_->isEnabled());
    connect(sheetLink_, &QPushButton::clicked, sheetAction_, &QAction::trigger);
    connect(sheetAction_, &QAction::enabledChanged, sheetLink_, &QPushButton::setEnabled);
}

void CalculatorWindow::offerSheet(Calculation calculation)
{
    // The calculation is stored before the action is enabled and the signal sent, so listeners and
    // a later Ctrl+P see the new one.
    lastCalculation_ = std::move(calculation);
    sheetAction_->setEnabled(true);
    emit calculated(*lastCalculation_);
}

void CalculatorWindow::watchInputs(const QList<QWidget*>& inputs)
{
    for (QWidget* input : inputs) {
        // Each widget kind connects through its own change signal; widgets of any other kind are
        // ignored.
        if (auto* box = qobject_cast<QLineEdit*>(input))
            connect(box, &QLineEdit::textChanged, this, &CalculatorWindow::inputsEdited);
        else if (auto* list = qobject_cast<QComboBox*>(input))
            connect(list, &QComboBox::currentTextChanged, this, &CalculatorWindow::inputsEdited);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(input))
            connect(text, &QPlainTextEdit::textChanged, this, &CalculatorWindow::inputsEdited);
        else if (auto* option = qobject_cast<QAbstractButton*>(input))
            connect(option, &QAbstractButton::toggled, this, &CalculatorWindow::inputsEdited);
    }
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
    // Keypad Enter carries KeypadModifier, which is masked off so it counts as a plain Enter. The
    // focused button must also belong to this window.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && isAncestorOf(button)) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

}  // namespace natcomp
