#pragma once

#include <QString>

#include <string>

namespace natcomp {

// The core's texts are UTF-8 in std::string; Qt's are QString.
inline QString qText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace natcomp
