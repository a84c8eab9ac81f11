#include "shell/Fonts.h"

#include <QStringList>

namespace natcomp {

namespace {

const QString kSong = QStringLiteral("宋体");
const QString kKai = QStringLiteral("楷体_GB2312");
const QString kXingkai = QStringLiteral("华文行楷");
const QString kLishu = QStringLiteral("隶书");
const QString kCaiyun = QStringLiteral("华文彩云");

QFont font(const QString& family, double pointSize)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    return f;
}

}  // namespace

void installFontSubstitutions()
{
    const QStringList fallback = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
    const QStringList ming = QStringList{QStringLiteral("AR PL UMing CN")} + fallback;
    const QStringList kai = QStringList{QStringLiteral("AR PL UKai CN")} + fallback;
    QFont::insertSubstitutions(kSong, ming);
    QFont::insertSubstitutions(kKai, kai);
    QFont::insertSubstitutions(kXingkai, kai);
    QFont::insertSubstitutions(kLishu, kai);
    QFont::insertSubstitutions(kCaiyun, fallback);
}

QFont songti(double pointSize) { return font(kSong, pointSize); }
QFont kaiti(double pointSize) { return font(kKai, pointSize); }
QFont xingkai(double pointSize) { return font(kXingkai, pointSize); }
QFont lishu(double pointSize) { return font(kLishu, pointSize); }
QFont caiyun(double pointSize) { return font(kCaiyun, pointSize); }

QColor toColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace natcomp
