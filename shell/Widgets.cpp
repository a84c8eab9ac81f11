/*
 * Builds the screens' fixed-geometry controls. Each builder names, places and fonts its control,
 * passing fixed captions through forText and giving inputs and options their accessible names. The
 * remaining helpers colour text, show verdicts and read a control's text back as std::string.
 */
#include "shell/Widgets.h"

#include "bridge/QtText.h"

#include "shell/EditableList.h"
#include "shell/Fonts.h"
#include "shell/ResultLabel.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace natcomp {

void applyFont(QWidget* widget, const QFont& font)
{
    // Calling setFont with an equal font would still mark the font as explicitly set; skipping the
    // call keeps the widget following its parent's font.
    if (widget->font() != font)
        widget->setFont(font);
}

QLabel* makeLabel(QWidget* parent, QAnyStringView name, const QString& text, const QRect& geometry, const QFont& font)
{
    auto* label = named(new QLabel(text, parent), name);
    label->setGeometry(geometry);
    applyFont(label, forText(font, text));
    return label;
}

QLabel* makeLabel(QWidget* parent, QAnyStringView name, const QString& text, const QRect& geometry, const QFont& font,
                  const Rgb& colour)
{
    QLabel* label = makeLabel(parent, name, text, geometry, font);
    setTextColour(label, colour);
    return label;
}

QLabel* makeResultLabel(QWidget* parent, QAnyStringView name, const QString& text, const QRect& geometry,
                        const QFont& font, const Rgb& colour, const QString& description)
{
    auto* label = named(new ResultLabel(text, parent), name);
    label->setGeometry(geometry);
    // The font is not passed through forText, so it keeps every face for whatever text the label
    // is later given, for example by showVerdict.
    applyFont(label, font);
    setTextColour(label, colour);
    label->setAccessibleDescription(description);
    return label;
}

QLineEdit* makeTextBox(QWidget* parent, QAnyStringView name, const QString& text, const QRect& geometry,
                       const QFont& font, const QString& caption)
{
    auto* box = named(new QLineEdit(text, parent), name);
    box->setGeometry(geometry);
    applyFont(box, font);
    box->setAccessibleName(caption);
    return box;
}

QComboBox* makeList(QWidget* parent, QAnyStringView name, const std::vector<std::string>& entries,
                    const QString& initialText, const QRect& geometry, const QFont& font, const QString& caption)
{
    auto* list = named(new EditableList(parent), name);
    list->setGeometry(geometry);
    applyFont(list, font);
    list->setAccessibleName(caption);
    // Both the combo box and its line edit carry the caption, so whichever of them a tool reaches
    // is named by it.
    list->lineEdit()->setAccessibleName(caption);
    for (const std::string& entry : entries)
        list->addItem(qText(entry));
    // Adding items to an empty combo box selects the first one. Setting the index to -1 clears
    // that selection before the initial text goes into the edit field, so the text need not be an
    // entry.
    list->setCurrentIndex(-1);
    list->setEditText(initialText);
    return list;
}

QFrame* makeFrame(QWidget* parent, QAnyStringView name, const QRect& geometry)
{
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

QPushButton* makeButton(QWidget* parent, QAnyStringView name, const QString& caption, const QRect& geometry,
                        const QFont& font)
{
    auto* button = named(new QPushButton(caption, parent), name);
    button->setGeometry(geometry);
    applyFont(button, forText(font, caption));
    return button;
}

QRadioButton* makeOption(QWidget* parent, QAnyStringView name, const QString& caption, const QRect& geometry,
                         const QFont& font)
{
    auto* option = named(new QRadioButton(caption, parent), name);
    option->setGeometry(geometry);
    applyFont(option, forText(font, caption));
    option->setAccessibleName(caption);
    return option;
}

void setTextColour(QWidget* widget, const Rgb& colour)
{
    QPalette palette = widget->palette();
    // Both roles are set: labels and buttons draw with WindowText, and editable fields with Text.
    palette.setColor(QPalette::WindowText, qColour(colour));
    palette.setColor(QPalette::Text, qColour(colour));
    widget->setPalette(palette);
}

void showVerdict(QLabel* label, const Verdict& verdict)
{
    label->setText(qText(verdict.text));
    setTextColour(label, verdict.colour);
}

// The conversion through toStdString yields UTF-8.
std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }
std::string textOf(const QComboBox* list) { return list->currentText().toStdString(); }

}  // namespace natcomp
