#pragma once

#include "shell/PlainTextBox.h"

namespace natcomp {

// The spatial screen's coordinate box. A pasted row of coordinates longer
// than a few thousand characters arrives as one node per line, with every
// field and separator kept: the box edits short lines at once, while one
// line of a megabyte would be laid out again on every key.
class CoordinateBox : public PlainTextBox {
    Q_OBJECT
public:
    explicit CoordinateBox(QWidget* parent = nullptr);

protected:
    QString prepared(const QString& text) const override;
};

}  // namespace natcomp
