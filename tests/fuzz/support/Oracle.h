#pragma once

#include <string>

namespace natcomp::fuzz {

// The checks every road opens with, stated from the tables and the rules
// rather than taken from the roads.

// The lookup answers both properties with numbers: the material is one of
// "Q235-A", "20", "10" exactly, and the temperature reads as a number from
// 100 °C (the first coefficient) up to the table's last row (300 °C for
// "Q235-A", 400 °C for the others).
bool lookupHasData(const std::string& temperature, const std::string& material);

// The magnitude lies beyond what single precision holds.
bool beyondSingle(double value);

// A pipe section that can be built: D > 0 and a wall of at most half of it.
bool pipeBuildable(double outsideDiameter, double wallThickness);

}  // namespace natcomp::fuzz
