#include "sheet/SheetFonts.h"

#include <QStringList>

namespace natcomp {

QFont sheetFont(int size, bool bold)
{
    QFont font;
    // Latin letters, digits and signs (℃, ≤, superscripts) from DejaVu Sans,
    // whose glyphs all print; the Chinese characters from WenQuanYi Micro
    // Hei, which has no printable ℃.
    font.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("AR PL UMing CN")});
    // A pixel size scales with the painter, so that the sheet keeps its
    // layout on the screen, in the PDF and on paper.
    font.setPixelSize(qMax(1, size));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    return font;
}

}  // namespace natcomp
