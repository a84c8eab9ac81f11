#pragma once

#include <QColor>
#include <QFont>

#include "bridge/QtColour.h"
#include "core/roads/Verdict.h"
#include "shell/Palette.h"

namespace natcomp {

// Resolves the faces of the screens' five font names to families installed
// here; called once at start-up (the fonts below resolve them on first use
// otherwise).
void installFaces();

// The screens' fonts. Each is a list of installed families: Latin letters
// and digits come from the first, a face in which l, 1 and I, and O and 0
// differ; Chinese from a Song (Ming) face for 宋体 and from a Kai face for
// the others (楷体_GB2312, and the calligraphic and display names 华文行楷,
// 隶书 and 华文彩云, which have no free counterpart); the families after
// those fill gaps only.
QFont songti(double pointSize);   // 宋体
QFont kaiti(double pointSize);    // 楷体_GB2312
QFont xingkai(double pointSize);  // 华文行楷
QFont lishu(double pointSize);    // 隶书
QFont caiyun(double pointSize);   // 华文彩云

// The font for a fixed text: one without Latin letters or digits needs only
// the Chinese face of its font. (Qt asks the system for further fallback
// faces for each first face of a multi-face font; a single face that holds
// every character of its text needs none.)
QFont forText(const QFont& font, const QString& text);

}  // namespace natcomp
