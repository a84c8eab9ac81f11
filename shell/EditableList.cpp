#include "shell/EditableList.h"

#include <QLineEdit>
#include <QWheelEvent>

namespace natcomp {

EditableList::EditableList(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // An inline completion would turn a typed "2" into "2.5" and take the
    // first Enter for itself; without a completer a typed text is also
    // matched to an entry only when it is spelled exactly alike.
    setCompleter(nullptr);
    // The wheel does not take the focus (and so the entry) in passing.
    setFocusPolicy(Qt::StrongFocus);
}

void EditableList::wheelEvent(QWheelEvent* event)
{
    const bool focused = hasFocus() || (lineEdit() && lineEdit()->hasFocus());
    if (!focused) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace natcomp
