#include "screens/SheetSettings.h"

#include "core/runtime/NumberText.h"

#include <QSettings>
#include <QUrl>

namespace natcomp {

namespace {

const QString kProject = QStringLiteral("sheet/project");
const QString kAuthor = QStringLiteral("sheet/author");
const QString kSize = QStringLiteral("sheet/size");
const QString kExportFolder = QStringLiteral("sheet/exportFolder");

QString materialKey(const QString& material)
{
    return QStringLiteral("allowableSource/") + QString::fromLatin1(QUrl::toPercentEncoding(material));
}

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
    return {settings.value(kProject).toString(), QString(), settings.value(kAuthor).toString(), QString()};
}

void SheetSettings::setProject(const QString& text) { QSettings().setValue(kProject, text); }
void SheetSettings::setAuthor(const QString& text) { QSettings().setValue(kAuthor, text); }

QSize SheetSettings::size() const { return QSettings().value(kSize).toSize(); }
void SheetSettings::setSize(const QSize& size) { QSettings().setValue(kSize, size); }

QString SheetSettings::exportFolder() const { return QSettings().value(kExportFolder).toString(); }
void SheetSettings::setExportFolder(const QString& folder) { QSettings().setValue(kExportFolder, folder); }

QString SheetSettings::allowSource(const QString& material) const
{
    return QSettings().value(materialKey(material)).toString();
}

void SheetSettings::setAllowSource(const QString& material, const QString& text)
{
    QSettings settings;
    if (text.trimmed().isEmpty())
        settings.remove(materialKey(material));
    else
        settings.setValue(materialKey(material), text);
}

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
