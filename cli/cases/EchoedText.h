#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace natcomp {

// A text from outside (a cell, a key, an argument) as a message or an output
// cell repeats it: control characters written as escapes ("\t", "\n", "\r",
// "\x1B", "\u009B"), so that none reaches a terminal or a file raw, and a text
// beyond kEchoedLength characters cut there and ended with "…".
inline constexpr std::size_t kEchoedLength = 80;
std::string echoed(std::string_view text);
QString echoed(const QString& text);

// A path as a message repeats it: control characters escaped, never cut.
QString echoedPath(const QString& path);

}  // namespace natcomp
