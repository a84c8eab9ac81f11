#pragma once

#include "core/analysis/frame/RouteResult.h"

#include <string>

namespace natcomp {

// Where on the line a point of the stress table lies, in words.
std::string stressPlaceText(const RouteStressPoint& point);

}  // namespace natcomp
