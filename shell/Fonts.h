#pragma once

#include <QColor>
#include <QFont>

#include "core/roads/Verdict.h"

namespace natcomp {

// Maps the screens' font names to fonts that exist here; called once at
// start-up.
void installFontSubstitutions();

// The screens' fonts.
QFont songti(double pointSize);   // 宋体
QFont kaiti(double pointSize);    // 楷体_GB2312
QFont xingkai(double pointSize);  // 华文行楷
QFont lishu(double pointSize);    // 隶书
QFont caiyun(double pointSize);   // 华文彩云

QColor toColor(const Rgb& rgb);

}  // namespace natcomp
