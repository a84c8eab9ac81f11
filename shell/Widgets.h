#pragma once

#include "core/roads/Verdict.h"

#include <QAnyStringView>
#include <QFont>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace natcomp {

// Gives a widget a font unless it has that font already from its parent, as
// most controls of a window do from the window's own font.
void applyFont(QWidget* widget, const QFont& font);

// Gives a control its name, the one the screen's member for it carries, so
// that the control can be found by it (QObject::findChild).
template <class Control>
Control* named(Control* control, QAnyStringView name)
{
    control->setObjectName(name);
    return control;
}

// Builders for the fixed-position controls of the screens, each named as
// above. A fixed caption gets its font for its text (see forText).
QLabel* makeLabel(QWidget* parent, QAnyStringView name, const QString& text, const QRect& geometry, const QFont& font);
QLabel* makeLabel(QWidget* parent, QAnyStringView name, const QString& text, const QRect& geometry, const QFont& font,
                  const Rgb& colour);
// A result label with its accessible description; it never shows a cut
// text (see ResultLabel).
QLabel* makeResultLabel(QWidget* parent, QAnyStringView name, const QString& text, const QRect& geometry,
                        const QFont& font, const Rgb& colour, const QString& description);
// A text box named, for assistive tools, by the caption beside it.
QLineEdit* makeTextBox(QWidget* parent, QAnyStringView name, const QString& text, const QRect& geometry,
                       const QFont& font, const QString& caption);
// An editable drop-down list with its entries, nothing selected, and an initial text.
QComboBox* makeList(QWidget* parent, QAnyStringView name, const std::vector<std::string>& entries,
                    const QString& initialText, const QRect& geometry, const QFont& font, const QString& caption);
QFrame* makeFrame(QWidget* parent, QAnyStringView name, const QRect& geometry);
QPushButton* makeButton(QWidget* parent, QAnyStringView name, const QString& caption, const QRect& geometry,
                        const QFont& font);
// An option button, named for assistive tools by its caption.
QRadioButton* makeOption(QWidget* parent, QAnyStringView name, const QString& caption, const QRect& geometry,
                         const QFont& font);

void setTextColour(QWidget* widget, const Rgb& colour);
void showVerdict(QLabel* label, const Verdict& verdict);

std::string textOf(const QLineEdit* box);
std::string textOf(const QComboBox* list);

}  // namespace natcomp
