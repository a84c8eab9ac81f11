#pragma once

#include <QAccessibleWidget>

namespace natcomp {

// What assistive tools see of an editable list: a combo box named by its
// caption (its accessible name), whose value is its current text. Qt's own
// interface names an editable list by its text on Linux, so that a screen
// reader or a test driving the program from outside cannot find an input
// by its caption.
class ListAccessibility : public QAccessibleWidget {
public:
    explicit ListAccessibility(QWidget* list);

    QString text(QAccessible::Text t) const override;
};

// Makes the editable lists of every window use ListAccessibility; called
// once at start-up.
void installListAccessibility();

}  // namespace natcomp
