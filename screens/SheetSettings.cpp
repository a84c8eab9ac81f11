/*
 * Keeps the calculation sheet's settings in an INI file through QSettings. Every read and write
 * opens a fresh QSettings on path_, only after keepable() finds a regular file or nothing at that
 * path. The constructor copies every key from the former file once, when the new file is absent
 * and the former one is a regular file. Material and temperature texts are percent-encoded into
 * keys, and the temperature is first turned into a number where it parses.
 */
#include "screens/SheetSettings.h"

#include "bridge/QtText.h"

#include "core/runtime/NumberText.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

#include <cerrno>

#include <sys/stat.h>

namespace natcomp {

namespace {

const QString kProject = QStringLiteral("sheet/project");
const QString kAuthor = QStringLiteral("sheet/author");
const QString kSize = QStringLiteral("sheet/size");
const QString kExportFolder = QStringLiteral("sheet/exportFolder");

QString materialKey(const QString& material)
{
    // Percent-encoding turns a '/' in the material into %2F, so a material name cannot add extra
    // levels to the key.
    return QStringLiteral("allowableSource/") + QString::fromLatin1(QUrl::toPercentEncoding(material));
}

QString configFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

// Where versions that named no organisation kept the settings.
QString formerPath() { return configFolder() + QStringLiteral("/Unknown Organization/natcomp.conf"); }

enum class FileKind { Regular, Absent, Other };

// A link to a regular file counts as one (the settings are written to the
// file it names); a link that leads nowhere is neither.
FileKind kindOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // stat follows links, so a link to a regular file is reported as Regular.
    if (::stat(name.constData(), &status) == 0)
        return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
    // A dangling link also makes stat fail with ENOENT. lstat then succeeds on the link itself, so
    // the path counts as Other. Any other error counts as Other too.
    if (errno == ENOENT && ::lstat(name.constData(), &status) != 0 && errno == ENOENT)
        return FileKind::Absent;
    return FileKind::Other;
}

// One key per material and temperature; "100", "100.0" and "1e2" are the
// same temperature.
QString allowableKey(const QString& material, const QString& temperature)
{
    const auto number = parseNumber(temperature.toStdString());
    // A temperature that does not parse as a number is used as typed, only trimmed.
    const QString degrees = number ? qText(formatGeneral(*number)) : temperature.trimmed();
    return QStringLiteral("allowable/%1/%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(material)),
             QString::fromLatin1(QUrl::toPercentEncoding(degrees)));
}

}  // namespace

SheetSettings::SheetSettings() : path_(configFolder() + QStringLiteral("/natcomp/natcomp.conf"))
{
    // Once the new file exists, this copy is skipped, so it happens once at most.
    if (kindOf(path_) != FileKind::Absent || kindOf(formerPath()) != FileKind::Regular)
        return;
    // QSettings writes its changes when it is destroyed, so the copied keys reach the file as the
    // constructor returns.
    const QSettings former(formerPath(), QSettings::IniFormat);
    QSettings settings(path_, QSettings::IniFormat);
    for (const QString& key : former.allKeys())
        settings.setValue(key, former.value(key));
}

// An absent file still counts as keepable, because QSettings creates it on the first write.
bool SheetSettings::keepable() const { return kindOf(path_) != FileKind::Other; }

QVariant SheetSettings::value(const QString& key) const
{
    if (!keepable())
        return {};
    return QSettings(path_, QSettings::IniFormat).value(key);
}

void SheetSettings::setValue(const QString& key, const QVariant& value)
{
    if (!keepable())
        return;
    QSettings settings(path_, QSettings::IniFormat);
    // An invalid QVariant removes the key, which is how the setters forget a value.
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

SheetHeader SheetSettings::header() const
{
    // Only the project and the author are kept; the line and the date stay empty, and the rest
    // take the struct's defaults.
    return {value(kProject).toString(), QString(), value(kAuthor).toString(), QString()};
}

void SheetSettings::setProject(const QString& text) { setValue(kProject, text); }
void SheetSettings::setAuthor(const QString& text) { setValue(kAuthor, text); }

// A missing key gives an invalid QSize, which the window replaces with its preferred size.
QSize SheetSettings::size() const { return value(kSize).toSize(); }
void SheetSettings::setSize(const QSize& size) { setValue(kSize, size); }

QString SheetSettings::exportFolder() const { return value(kExportFolder).toString(); }
void SheetSettings::setExportFolder(const QString& folder) { setValue(kExportFolder, folder); }

QString SheetSettings::allowSource(const QString& material) const { return value(materialKey(material)).toString(); }

void SheetSettings::setAllowSource(const QString& material, const QString& text)
{
    // Blank or whitespace-only text forgets the source; any other text is kept untrimmed.
    setValue(materialKey(material), text.trimmed().isEmpty() ? QVariant() : QVariant(text));
}

QString SheetSettings::allowable(const QString& material, const QString& temperature) const
{
    return value(allowableKey(material, temperature)).toString();
}

void SheetSettings::setAllowable(const QString& material, const QString& temperature, const QString& text)
{
    const QString key = allowableKey(material, temperature);
    if (text.trimmed().isEmpty()) {
        setValue(key, QVariant());
        return;
    }
    const auto number = parseNumber(text.toStdString());
    // Text such as "-5", "0" or "abc" fails this test and leaves the kept value unchanged.
    // Accepted text is stored trimmed.
    if (number && *number > 0 && *number < 1e300)
        setValue(key, text.trimmed());
}

}  // namespace natcomp
