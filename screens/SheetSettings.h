#pragma once

#include "sheet/SheetParts.h"

#include <QByteArray>
#include <QString>

namespace natcomp {

// What the calculation sheet keeps between runs in the program's settings:
// the header fields (the date is not kept), the window's size, and the
// basic allowable stresses typed per material and temperature.
class SheetSettings {
public:
    SheetHeader header() const;
    void setProject(const QString& text);
    void setLine(const QString& text);
    void setAuthor(const QString& text);

    QByteArray geometry() const;
    void setGeometry(const QByteArray& geometry);

    // The allowable stress (MPa) typed for a material at a temperature (the
    // texts as typed on the calculator), or an empty text.
    QString allowable(const QString& material, const QString& temperature) const;
    // Keeps a typed allowable when it is a number greater than zero, forgets
    // it when the text is empty, and leaves the kept one for any other text.
    void setAllowable(const QString& material, const QString& temperature, const QString& text);
};

}  // namespace natcomp
