#include "screens/CoordinateBox.h"

#include "bridge/QtText.h"

#include "core/roads/CoordinateText.h"

namespace natcomp {

namespace {

// Lines up to this length (bytes) are laid out quickly enough as they are.
constexpr std::size_t kLongLine = 4096;

}  // namespace

CoordinateBox::CoordinateBox(QWidget* parent) : PlainTextBox(parent) {}

QString CoordinateBox::prepared(const QString& text) const
{
    if (text.size() <= static_cast<qsizetype>(kLongLine))
        return text;
    return qText(oneNodePerLine(text.toStdString(), kLongLine));
}

}  // namespace natcomp
