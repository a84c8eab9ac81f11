#pragma once

#include <string>
#include <utility>

namespace natcomp {

// Where a spatial case passes its coordinate text: the scratch file's path,
// and whether it can be used at all. It cannot where the program finds no
// home folder for it; a spatial case then ends in the scratch file's message
// with the path that would have been used.
struct ScratchPlace {
    ScratchPlace() = default;
    // Not explicit: a path alone is a place that can be used.
    ScratchPlace(std::string path, bool usable = true) : path(std::move(path)), usable(usable) {}

    std::string path;
    bool usable = true;
};

}  // namespace natcomp
