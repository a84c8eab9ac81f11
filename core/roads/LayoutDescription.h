#pragma once

#include "core/roads/LayoutField.h"
#include "core/roads/SquareLoopRoad.h"

#include <string>
#include <string_view>
#include <vector>

namespace natcomp {

// The layouts a case can be: one per calculator screen, the loop chart, and
// the route analysis of a line between two anchors.
enum class Layout { LBend, ZBend, Loop, Spatial, Chart, Anchor, Route };

// One input of a layout. A required input must be given; one left out
// takes the text its screen starts with, or stays without a text when it has
// none (the square loop's nominal diameter, which only its spatial check
// asks for).
struct LayoutInput {
    Field field;
    bool required = false;
    const char* initialText = nullptr;
};

// One description of a layout, which the screens, the command line and the
// sheet read: its name, its screen's title, its inputs, the keys of its
// results and how its screen shows them as plain lines.
struct LayoutSpec {
    Layout layout;
    const char* name;                 // "lbend" …
    const char* title;                // the screen's title
    const char* shortName;            // the layout as the sheet's window and files name it
    std::vector<LayoutInput> inputs;  // in the order the help lists them
    std::vector<const char*> resultKeys;
    // One line per label with its captions; "{key}" stands for a result. A
    // line whose result is absent or blank is left out.
    std::vector<std::string> plainLines;
};

const std::vector<LayoutSpec>& layoutSpecs();

// The description of a layout.
const LayoutSpec& layoutSpec(Layout layout);

// The captions the screens give their results, which the command line's
// plain lines and the sheet's tables repeat.
inline constexpr const char* kForceXCaption = "Fx=";
inline constexpr const char* kForceYCaption = "Fy=";
inline constexpr const char* kForceUnit = "Kgf";
inline constexpr const char* kShortArmCaption = "短臂长(m)：";            // the L-bend's
inline constexpr const char* kNaturalCompensationCaption = "自然补偿：";  // the Z-bend's verdict
inline constexpr const char* kLimitCaption = "l2max= ";                   // the Z-bend's, in m

// The captions of the pipe's inputs, on every screen that has them, in the
// sheet's table of inputs and in the command line's help.
inline constexpr const char* kOutsideDiameterCaption = "管道外径";
inline constexpr const char* kWallCaption = "管道壁厚";
inline constexpr const char* kMaterialCaption = "管道材质";
inline constexpr const char* kMediumTemperatureCaption = "介质温度";
inline constexpr const char* kAmbientTemperatureCaption = "环境温度";

// The square loop's choice of what follows its thrust.
const char* loopOptionCaption(LoopOption option);

// The layout of a name ("lbend", "zbend", "loop", "spatial", "chart", "anchor", "route");
// nullptr for any other text.
const LayoutSpec* layoutNamed(std::string_view name);

// "lbend、zbend、loop、spatial、chart、anchor、route"
std::string layoutNames();

// Every layout's result keys, each once, in the order of the layouts: the
// result columns of a batch written as CSV.
const std::vector<const char*>& allResultKeys();

// The input of a layout for a field; nullptr when the layout does not use it.
const LayoutInput* inputOf(const LayoutSpec& spec, Field field);

}  // namespace natcomp
