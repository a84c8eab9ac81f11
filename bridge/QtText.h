#pragma once

#include <QString>

#include <string>

namespace natcomp {

// The core's texts are UTF-8 in std::string; Qt's are QString.
inline QString qText(const std::string& text) { return QString::fromStdString(text); }
inline QString qText(const char* text) { return QString::fromUtf8(text); }

}  // namespace natcomp
