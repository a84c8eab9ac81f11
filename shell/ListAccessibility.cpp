/*
 * Hands ListAccessibility to Qt's accessibility framework through a factory: Qt calls
 * listInterface with each object's class name, and only EditableList instances get the custom
 * interface.
 */
#include "shell/ListAccessibility.h"

#include "shell/EditableList.h"

#include <QAccessible>

namespace natcomp {

namespace {

QAccessibleInterface* listInterface(const QString& className, QObject* object)
{
    // Any other class gets null here, so Qt falls back to its own interfaces for it.
    if (className != QLatin1String(EditableList::staticMetaObject.className()))
        return nullptr;
    auto* list = qobject_cast<EditableList*>(object);
    return list ? new ListAccessibility(list) : nullptr;
}

}  // namespace

ListAccessibility::ListAccessibility(QWidget* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QString ListAccessibility::text(QAccessible::Text t) const
{
    const auto* list = static_cast<const QComboBox*>(widget());
    if (t == QAccessible::Value)
        return list->currentText();
    return QAccessibleWidget::text(t);
}

void installListAccessibility() { QAccessible::installFactory(listInterface); }

}  // namespace natcomp
