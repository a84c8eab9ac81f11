#include "shell/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace natcomp {

namespace {

// Candidates, best first. The Latin faces of the two groups differ on
// purpose: Qt shares one fallback chain among fonts of the same first
// family, style and size, so a Song and a Kai font with the same Latin face
// would draw their Chinese in whichever face was asked for first.
const QStringList kSongLatin = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
const QStringList kSongChinese = {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")};
const QStringList kKaiLatin = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
const QStringList kKaiChinese = {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")};
const QStringList kGapFillers = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};

struct Faces {
    QStringList song;
    QStringList kai;
    QStringList latin;  // the Latin face of each, first in its list
};

// One face of the candidates, the first one installed; nothing when none is.
QStringList firstInstalled(const QStringList& candidates, const QStringList& installed)
{
    for (const QString& family : candidates)
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    return {};
}

QStringList allInstalled(const QStringList& candidates, const QStringList& installed)
{
    QStringList found;
    for (const QString& family : candidates)
        if (installed.contains(family, Qt::CaseInsensitive))
            found << family;
    return found;
}

Faces resolveFaces()
{
    const QStringList installed = QFontDatabase::families();
    const QStringList fillers = allInstalled(kGapFillers, installed);
    const QStringList songLatin = firstInstalled(kSongLatin, installed);
    const QStringList kaiLatin = firstInstalled(kKaiLatin, installed);
    return {songLatin + firstInstalled(kSongChinese, installed) + fillers,
            kaiLatin + firstInstalled(kKaiChinese, installed) + fillers, songLatin + kaiLatin};
}

const Faces& faces()
{
    static const Faces resolved = resolveFaces();
    return resolved;
}

QFont font(const QStringList& families, double pointSize)
{
    QFont f;
    if (!families.isEmpty())
        f.setFamilies(families);
    f.setPointSizeF(pointSize);
    return f;
}

}  // namespace

void installFaces() { faces(); }

QFont forText(const QFont& font, const QString& text)
{
    const QStringList families = font.families();
    if (families.size() < 2 || !faces().latin.contains(families.first()))
        return font;
    const bool latin =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); });
    if (latin)
        return font;
    QFont chinese = font;
    chinese.setFamilies({families.at(1)});
    return chinese;
}

QFont songti(double pointSize) { return font(faces().song, pointSize); }
QFont kaiti(double pointSize) { return font(faces().kai, pointSize); }
QFont xingkai(double pointSize) { return font(faces().kai, pointSize); }
QFont lishu(double pointSize) { return font(faces().kai, pointSize); }
QFont caiyun(double pointSize) { return font(faces().kai, pointSize); }

}  // namespace natcomp
