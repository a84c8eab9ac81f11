#pragma once

#include "core/roads/MaterialLookup.h"
#include "core/roads/Messages.h"
#include "core/runtime/NumberText.h"

#include <array>
#include <cstddef>
#include <string>

namespace natcomp {

// How every calculation road begins: the numeric test of all its texts
// ("数据有误"), then the material lookup at the medium temperature
// ("未有对应温度数据"). When both pass, the texts read as numbers, in the
// order they were given.
template <std::size_t N>
struct RoadOpening {
    std::string message;  // empty when the road goes on
    MaterialProperties material;
    std::array<double, N> numbers{};
};

template <std::size_t N>
RoadOpening<N> openRoad(const std::array<std::string, N>& texts, const std::string& medium, const std::string& material)
{
    RoadOpening<N> opening;
    bool allNumeric = true;
    for (const std::string& text : texts)
        allNumeric = isNumericText(text) && allNumeric;
    if (!allNumeric) {
        opening.message = messages::kDataWrong;
        return opening;
    }
    const auto properties = lookUpMaterial(medium, material);
    if (!properties) {
        opening.message = messages::kNoTemperatureData;
        return opening;
    }
    opening.material = *properties;
    for (std::size_t i = 0; i < N; ++i)
        opening.numbers[i] = *parseNumber(texts[i]);
    return opening;
}

}  // namespace natcomp
