#pragma once

#include "sheet/SheetParts.h"

#include <QSize>
#include <QString>
#include <QVariant>

namespace natcomp {

// What the calculation sheet keeps between runs in the program's settings
// file (~/.config/natcomp/natcomp.conf): the project and the designer of the
// title block (a line number, a date, the checker, the approver and the
// revision belong to one sheet), the window's size, the folder of the last
// export, and the basic allowable stresses typed per material and
// temperature with their source per material. The file is read and written only while it is a
// regular file or not there yet; anything else at its path (a named pipe,
// a device, a link to one) is left alone, and then nothing is kept: the
// getters give the defaults.
class SheetSettings {
public:
    // The first time, takes over what earlier versions kept under
    // ~/.config/Unknown Organization/natcomp.conf.
    SheetSettings();

    // Whether the settings can be kept, and the file they are kept in.
    bool keepable() const;
    QString path() const { return path_; }

    SheetHeader header() const;
    void setProject(const QString& text);
    void setAuthor(const QString& text);

    QSize size() const;  // invalid when none is kept
    void setSize(const QSize& size);
    QString exportFolder() const;  // empty when none is kept
    void setExportFolder(const QString& folder);

    // The allowable stress (MPa) typed for a material at a temperature (the
    // texts as typed on the calculator), or an empty text.
    QString allowable(const QString& material, const QString& temperature) const;
    // Keeps a typed allowable when it is a number greater than zero, forgets
    // it when the text is empty, and leaves the kept one for any other text.
    void setAllowable(const QString& material, const QString& temperature, const QString& text);
    // The table or standard the allowables of a material come from, as typed.
    QString allowSource(const QString& material) const;
    void setAllowSource(const QString& material, const QString& text);

private:
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);

    QString path_;
};

}  // namespace natcomp
