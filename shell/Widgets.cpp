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

namespace natcomp {

void applyFont(QWidget* widget, const QFont& font)
{
    if (widget->font() != font)
        widget->setFont(font);
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    applyFont(label, forText(font, text));
    return label;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font, const Rgb& colour)
{
    QLabel* label = makeLabel(parent, text, geometry, font);
    setTextColour(label, colour);
    return label;
}

QLabel* makeResultLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                        const Rgb& colour, const QString& description)
{
    auto* label = new ResultLabel(text, parent);
    label->setGeometry(geometry);
    applyFont(label, font);
    setTextColour(label, colour);
    label->setAccessibleDescription(description);
    return label;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                       const QString& caption)
{
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(geometry);
    applyFont(box, font);
    box->setAccessibleName(caption);
    return box;
}

QComboBox* makeList(QWidget* parent, const std::vector<std::string>& entries, const QString& initialText,
                    const QRect& geometry, const QFont& font, const QString& caption)
{
    auto* list = new EditableList(parent);
    list->setGeometry(geometry);
    applyFont(list, font);
    list->setAccessibleName(caption);
    list->lineEdit()->setAccessibleName(caption);
    for (const std::string& entry : entries)
        list->addItem(qText(entry));
    list->setCurrentIndex(-1);
    list->setEditText(initialText);
    return list;
}

QFrame* makeFrame(QWidget* parent, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    applyFont(button, forText(font, caption));
    return button;
}

void setTextColour(QWidget* widget, const Rgb& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, qColour(colour));
    palette.setColor(QPalette::Text, qColour(colour));
    widget->setPalette(palette);
}

void showVerdict(QLabel* label, const Verdict& verdict)
{
    label->setText(qText(verdict.text));
    setTextColour(label, verdict.colour);
}

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }
std::string textOf(const QComboBox* list) { return list->currentText().toStdString(); }

}  // namespace natcomp
