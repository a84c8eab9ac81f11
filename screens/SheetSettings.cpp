#include "screens/SheetSettings.h"

#include "core/runtime/NumberText.h"

#include <QSettings>
#include <QUrl>

namespace natcomp {

namespace {

const QString kProject = QStringLiteral("sheet/project");
const QString kLine = QStringLiteral("sheet/line");
const QString kAuthor = QStringLiteral("sheet/author");
const QString kGeometry = QStringLiteral("sheet/geometry");

// One key per material and temperature; "100", "100.0" and "1e2" are the
// same temperature.
QString allowableKey(const QString& material, const QString& temperature)
{
    const auto number = parseNumber(temperature.toStdString());
    const QString degrees = number ? QString::fromStdString(formatGeneral(*number)) : temperature.trimmed();
    return QStringLiteral("allowable/%1/%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(material)),
             QString::fromLatin1(QUrl::toPercentEncoding(degrees)));
}

}  // namespace

SheetHeader SheetSettings::header() const
{
    const QSettings settings;
    return {settings.value(kProject).toString(), settings.value(kLine).toString(), settings.value(kAuthor).toString(),
            QString()};
}

void SheetSettings::setProject(const QString& text) { QSettings().setValue(kProject, text); }
void SheetSettings::setLine(const QString& text) { QSettings().setValue(kLine, text); }
void SheetSettings::setAuthor(const QString& text) { QSettings().setValue(kAuthor, text); }

QByteArray SheetSettings::geometry() const { return QSettings().value(kGeometry).toByteArray(); }
void SheetSettings::setGeometry(const QByteArray& geometry) { QSettings().setValue(kGeometry, geometry); }

QString SheetSettings::allowable(const QString& material, const QString& temperature) const
{
    return QSettings().value(allowableKey(material, temperature)).toString();
}

void SheetSettings::setAllowable(const QString& material, const QString& temperature, const QString& text)
{
    QSettings settings;
    const QString key = allowableKey(material, temperature);
    if (text.trimmed().isEmpty()) {
        settings.remove(key);
        return;
    }
    const auto number = parseNumber(text.toStdString());
    if (number && *number > 0 && *number < 1e300)
        settings.setValue(key, text.trimmed());
}

}  // namespace natcomp
