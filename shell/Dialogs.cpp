#include "shell/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace natcomp {

namespace {

// Room that a window manager's title bar takes besides the title: the
// window icon and the close, minimise and maximise boxes.
constexpr int kTitleBarExtras = 150;
// The narrowest box: one that shows a short title such as "Dn".
constexpr int kNarrowestBox = 200;

int widthForTitle(const QString& title)
{
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return std::max(kNarrowestBox, metrics.horizontalAdvance(title) + kTitleBarExtras);
}

// Buttons carry their caption only: some themes add an icon (a tick, a
// cross) to the buttons of a dialog's button box.
void removeButtonIcons(QWidget* box)
{
    for (QDialogButtonBox* buttons : box->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : buttons->buttons())
            button->setIcon(QIcon());
}

}  // namespace

void showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    removeButtonIcons(&box);
    // A message box sizes itself to its text; a row across its grid keeps
    // it wide enough for its title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(widthForTitle(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog box(parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setOkButtonText(QStringLiteral("确定"));
    box.setCancelButtonText(QStringLiteral("取消"));
    removeButtonIcons(&box);
    box.setMinimumWidth(widthForTitle(title));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

}  // namespace natcomp
