#pragma once

namespace natcomp {

// What the program says, on standard error, when it has no display for its
// windows.
inline constexpr const char* kNoDisplay = "没有可用的显示器，无法打开窗口；命令行用法见 natcomp --help";

// Whether the windows have somewhere to go: a platform is named (-platform,
// or QT_QPA_PLATFORM), or there is an X or a Wayland display (DISPLAY,
// WAYLAND_DISPLAY). Without one Qt would abort with its own words.
bool displayAvailable(int argc, char* argv[]);

}  // namespace natcomp
