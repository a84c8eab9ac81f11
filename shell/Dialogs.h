#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace natcomp {

// The application's title, carried by every message box.
inline const QString kApplicationTitle = QStringLiteral("自然补偿");

// Modal message box: the text and an OK button, no icon.
void showMessage(QWidget* parent, const QString& text);

// Modal input box with a prompt, a title and a default text. Nothing when
// cancelled.
std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& defaultText);

}  // namespace natcomp
