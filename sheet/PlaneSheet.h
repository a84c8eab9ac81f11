#pragma once

#include "core/analysis/LoopSizing.h"
#include "core/analysis/PlaneAnalysis.h"
#include "core/analysis/PlaneLayout.h"
#include "core/roads/Calculation.h"
#include "sheet/SheetContent.h"
#include "sheet/SheetParts.h"

#include <optional>
#include <string>

namespace natcomp {

// What the sheet of a plane layout (L-bend, Z-bend, square loop) is made
// from: the layout's own rows and the numbers of its calculation.
struct PlaneSheetData {
    QString subtitle;
    QList<SheetRow> inputs;   // 项目, 输入, 单位: the texts as typed
    QList<SheetRow> results;  // 项目, 显示: the labels as the screen shows them
    QStringList legLabels;    // one per leg of the route
    std::string medium;       // the texts the material was looked up with
    std::string material;
    std::string ambient;  // the other texts of the pipe, as typed
    std::string diameter;
    std::string wall;
    ThrustBasis basis;  // the screen's thrust
    PlaneLayout layout;
    PlaneAnalysis analysis;
    StressInput stress;                // as typed on the sheet
    std::optional<LoopSizing> sizing;  // the square loop: its size by the allowable stress range
};

SheetContent planeSheet(const PlaneSheetData& data, const Calculation& calculation, const SheetHeader& header);

}  // namespace natcomp
