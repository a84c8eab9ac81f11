#pragma once

#include <array>
#include <string>

namespace natcomp {

// The chart of standard square-loop sizes: for each nominal diameter, each
// required compensation ΔX and each loop type, the loop's width B and
// height H in mm. Only part of the source table is known; the other cells
// are left blank.
namespace loopchart {

inline constexpr int kDiameters = 10;
inline constexpr int kCompensations = 7;
inline constexpr int kTypes = 4;

inline constexpr std::array<int, kDiameters> kNominalDiameters = {25, 32, 40, 50, 65, 80, 100, 125, 150, 200};
// Bend radius R (mm) of each nominal diameter.
inline constexpr std::array<int, kDiameters> kBendRadii = {134, 169, 192, 240, 304, 356, 432, 532, 636, 876};
// Required compensation ΔX (mm) of each group of rows.
inline constexpr std::array<int, kCompensations> kCompensationsMm = {25, 50, 75, 100, 150, 200, 250};
inline constexpr std::array<const char*, kTypes> kTypeNames = {"I", "II", "III", "IV"};

inline constexpr const char* kDash = "–";
inline constexpr const char* kBlankNote = "空白处：原表数值暂缺";

enum class Dimension { B, H };

// The text of one cell: its figure, a dash where the chart lists no loop,
// or empty where the value is not known.
std::string cellText(int compensation, int type, int diameter, Dimension dimension);

}  // namespace loopchart

}  // namespace natcomp
