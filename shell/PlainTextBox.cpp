#include "shell/PlainTextBox.h"

#include <QMimeData>

namespace natcomp {

PlainTextBox::PlainTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString PlainTextBox::prepared(const QString& text) const { return text; }

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void PlainTextBox::insertFromMimeData(const QMimeData* source)
{
    // Qt's own handling reads the data of formats that may be missing; only
    // text is taken here.
    if (!canInsertFromMimeData(source) || isReadOnly())
        return;
    const QString text = source->text();
    if (text.isEmpty())
        return;
    insertPlainText(prepared(text));
}

}  // namespace natcomp
