/*
 * Answers modal boxes by polling: a 10 ms timer looks at the active modal widget, records what it
 * shows and closes it. This serves while the code under test sits in a box's own event loop, where
 * the timer still fires. Input boxes take their answers from the queue in the order they were
 * queued.
 */
#include "ModalCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

ModalCatcher::ModalCatcher()
{
    connect(&timer_, &QTimer::timeout, this, &ModalCatcher::poll);
    timer_.start(10);
}

QStringList ModalCatcher::texts() const
{
    // In the order the boxes appeared.
    QStringList all;
    for (const Seen& s : seen)
        all << s.text;
    return all;
}

namespace {

bool buttonsCarryIcons(const QWidget* box)
{
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
        if (!button->icon().isNull())
            return true;
    return false;
}

}  // namespace

void ModalCatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Any other kind of modal widget is left open.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Recorded before OK is clicked, since the click closes the box.
        seen.append({QStringLiteral("message"), box->text(), box->windowTitle(), QString(),
                     box->icon() != QMessageBox::NoIcon, box->width(), buttonsCarryIcons(box)});
        box->button(QMessageBox::Ok)->click();
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        // textValue is read before any answer is set, so it records the box's default text.
        seen.append({QStringLiteral("input"), input->labelText(), input->windowTitle(), input->textValue(), false,
                     input->width(), buttonsCarryIcons(input)});
        std::optional<QString> answer;
        // An empty queue and a queued empty answer both cancel the box.
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        if (answer) {
            input->setTextValue(*answer);
            input->accept();
        } else {
            input->reject();
        }
    }
}
