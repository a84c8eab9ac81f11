#pragma once

#include <QComboBox>

namespace natcomp {

// An editable drop-down list whose text is exactly what the user typed or
// picked: nothing completes a typed text, Enter reaches the window at once,
// and the mouse wheel changes the entry only while the list has the focus.
class EditableList : public QComboBox {
    Q_OBJECT
public:
    explicit EditableList(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace natcomp
