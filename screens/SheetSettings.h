#pragma once

#include "sheet/SheetParts.h"

#include <QSize>
#include <QString>

namespace natcomp {

// What the calculation sheet keeps between runs in the program's settings:
// the project and the designer of the title block (a line number, a date,
// the checker, the approver and the revision belong to one sheet), the
// window's size, the folder of the last export, and the basic allowable
// stresses typed per material and temperature with their source per
// material.
class SheetSettings {
public:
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
};

}  // namespace natcomp
