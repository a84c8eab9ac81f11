/*
 * Holds the one table that describes every layout: its name, screen title, sheet name, inputs,
 * result keys and plain-line templates. It also holds the lookups over that table. Each lookup
 * walks layoutSpecs in order, so the table's order sets the help order, the names list and the
 * order of CSV columns. The small helpers keep the input entries short.
 */
#include "core/roads/LayoutDescription.h"

#include "core/roads/PipeCatalogue.h"
#include "core/roads/SpatialCriterion.h"
#include "core/roads/SpatialRoad.h"
#include "core/roads/SquareLoopRoad.h"

#include <algorithm>
#include <cstring>

namespace natcomp {

namespace {

// Must be given, and has no starting text.
LayoutInput required(Field field) { return {field, true, nullptr}; }
// May be left out, in which case the screen starts with text.
LayoutInput initially(Field field, const char* text) { return {field, false, text}; }
// May be left out and has no starting text; it is equivalent to LayoutInput{field}.
LayoutInput optional(Field field) { return {field, false, nullptr}; }

// "Fx= {fx} Kgf"
std::string forceLine(const char* caption, const char* key)
{
    // For example, forceLine("Fx=", "fx") gives "Fx= {fx} Kgf", where "{fx}" marks where the
    // result with key fx is placed.
    return std::string(caption) + " {" + key + "} " + kForceUnit;
}

}  // namespace

const std::vector<LayoutSpec>& layoutSpecs()
{
    // A function-local static, so it is built once and references to it stay valid for the rest of
    // the program. Every key in a plainLines template should also appear in that layout's
    // resultKeys. Chart and Route have entries here although Calculation has no alternative for
    // them.
    static const std::vector<LayoutSpec> specs = {
        {Layout::LBend,
         "lbend",
         "L型补偿推力(弹性力)近似计算",
         "L型补偿",
         {required(Field::Tm), initially(Field::Ta, kInitialAmbient), required(Field::L1), required(Field::L2),
          required(Field::Od), required(Field::Wall), initially(Field::Material, kInitialMaterial)},
         {"fx", "fy", "short_arm", "verdict"},
         {forceLine(kForceXCaption, "fx"), forceLine(kForceYCaption, "fy"),
          std::string(kShortArmCaption) + "{short_arm}", "{verdict}"}},
        {Layout::ZBend,
         "zbend",
         "Z型补偿推力(弹性力)近似计算",
         "Z型补偿",
         {required(Field::Tm), initially(Field::Ta, kInitialAmbient), required(Field::L1), required(Field::L2),
          required(Field::L3), required(Field::Od), required(Field::Wall),
          initially(Field::Material, kInitialMaterial)},
         {"fx", "fy", "l2max", "verdict"},
         {forceLine(kForceXCaption, "fx"), forceLine(kForceYCaption, "fy"),
          std::string(kNaturalCompensationCaption) + "{verdict}", std::string(kLimitCaption) + "{l2max} m"}},
        {Layout::Loop,
         "loop",
         "方形补偿器推力(弹性力)近似计算",
         "方形补偿器",
         {required(Field::Tm), initially(Field::Ta, kInitialAmbient), required(Field::L), required(Field::L1),
          required(Field::B), required(Field::H), required(Field::Od), required(Field::Wall),
          initially(Field::Material, kInitialMaterial), initially(Field::K, kInitialColdSpring),
          initially(Field::Check, "none"), LayoutInput{Field::Dn}},
         {"fx", "verdict", "note"},
         {forceLine(kForceXCaption, "fx"), "{verdict}", "{note}"}},
        {Layout::Spatial,
         "spatial",
         "空间补偿近似计算",
         "空间补偿",
         {required(Field::Tm), initially(Field::Ta, kInitialAmbient), initially(Field::Dn, kInitialNominalDiameter),
          initially(Field::Material, kInitialMaterial), required(Field::Nodes), required(Field::Coords)},
         {"r", "sign", "verdict", "remark"},
         {std::string("{r} {sign} ") + kSpatialLimitText, "{verdict}", "{remark}"}},
        {Layout::Chart,
         "chart",
         "方形补偿器补偿能力",
         "方形补偿器补偿能力",
         {required(Field::Tm), initially(Field::Ta, kInitialAmbient), initially(Field::K, kInitialColdSpring),
          initially(Field::Material, kInitialMaterial)},
         {"elongation"},
         {"单位管长热伸长量 {elongation} mm/m"}},
        {Layout::Anchor,
         "anchor",
         "固定支架推力计算",
         "固定支架推力",
         {required(Field::Od),
          required(Field::Wall),
          initially(Field::Material, kInitialMaterial),
          required(Field::Tm),
          initially(Field::Ta, kInitialAmbient),
          optional(Field::Pressure),
          optional(Field::Medium),
          optional(Field::Insulation),
          optional(Field::Factor),
          optional(Field::LeftLength),
          optional(Field::LeftSupport),
          optional(Field::LeftMu),
          optional(Field::LeftElastic),
          optional(Field::LeftBellowsStiffness),
          optional(Field::LeftBellowsMovement),
          optional(Field::LeftBellowsArea),
          optional(Field::LeftPressureEnd),
          optional(Field::RightLength),
          optional(Field::RightSupport),
          optional(Field::RightMu),
          optional(Field::RightElastic),
          optional(Field::RightBellowsStiffness),
          optional(Field::RightBellowsMovement),
          optional(Field::RightBellowsArea),
          optional(Field::RightPressureEnd)},
         {"weight_kgf_per_m", "left_friction_kgf", "left_elastic_kgf", "left_pressure_kgf", "left_total_kgf",
          "right_friction_kgf", "right_elastic_kgf", "right_pressure_kgf", "right_total_kgf", "net_kgf", "net_kn",
          "factor", "lateral_kgf"},
         {"单位长度管重 q= {weight_kgf_per_m} kgf/m",
          "左侧：Ff= {left_friction_kgf} Fe= {left_elastic_kgf} Fp= {left_pressure_kgf} 合计= {left_total_kgf} kgf",
          "右侧：Ff= {right_friction_kgf} Fe= {right_elastic_kgf} Fp= {right_pressure_kgf} 合计= {right_total_kgf} kgf",
          "净推力= {net_kgf} kgf（{net_kn} kN）", "抵消系数= {factor}（两侧反向）", "横向力= {lateral_kgf} kgf"}},
        {Layout::Route,
         "route",
         "管系应力分析（三维梁模型）",
         "管系应力分析",
         {required(Field::Coords), optional(Field::Nodes), required(Field::Od), required(Field::Wall),
          required(Field::Tm), initially(Field::Ta, kInitialAmbient), initially(Field::Material, kInitialMaterial)},
         {"start_fx_kgf", "start_fy_kgf", "start_fz_kgf", "start_mx_kgfm", "start_my_kgfm", "start_mz_kgfm",
          "end_fx_kgf", "end_fy_kgf", "end_fz_kgf", "end_mx_kgfm", "end_my_kgfm", "end_mz_kgfm", "max_stress_at"},
         {"始端固定点：Fx= {start_fx_kgf} kgf  Fy= {start_fy_kgf} kgf  Fz= {start_fz_kgf} kgf",
          "    Mx= {start_mx_kgfm} kgf·m  My= {start_my_kgfm} kgf·m  Mz= {start_mz_kgfm} kgf·m",
          "末端固定点：Fx= {end_fx_kgf} kgf  Fy= {end_fy_kgf} kgf  Fz= {end_fz_kgf} kgf",
          "    Mx= {end_mx_kgfm} kgf·m  My= {end_my_kgfm} kgf·m  Mz= {end_mz_kgfm} kgf·m",
          "最大应力在 {max_stress_at}"}},
    };
    return specs;
}

const LayoutSpec& layoutSpec(Layout layout)
{
    for (const LayoutSpec& spec : layoutSpecs())
        if (spec.layout == layout)
            return spec;
    // Falls back to the first entry (the L-bend) for a value missing from the table. Every
    // enumerator is present, so only a value cast from outside the enum reaches this line.
    return layoutSpecs().front();
}

const char* loopOptionCaption(LoopOption option)
{
    switch (option) {
    case LoopOption::NotChecked:
        return "不校核补偿";
    case LoopOption::SpatialCheck:
        return "利用空间补偿校核补偿";
    case LoopOption::Chart:
        // Chart, and any value outside the three named, fall through to the shared return after
        // the switch.
        break;
    }
    return "参看图表";
}

const LayoutSpec* layoutNamed(std::string_view name)
{
    // Exact, case-sensitive match; any other text gives nullptr.
    for (const LayoutSpec& spec : layoutSpecs())
        if (name == spec.name)
            return &spec;
    return nullptr;
}

std::string layoutNames()
{
    std::string names;
    for (const LayoutSpec& spec : layoutSpecs())
        names += (names.empty() ? "" : "、") + std::string(spec.name);
    return names;
}

const std::vector<const char*>& allResultKeys()
{
    // Duplicates are found by comparing contents with strcmp, not pointers, since equal literals
    // in different entries need not share an address. For example, "fx" from the L-bend is kept
    // once, and the Z-bend's "l2max" follows "verdict".
    static const std::vector<const char*> keys = [] {
        std::vector<const char*> all;
        for (const LayoutSpec& spec : layoutSpecs())
            for (const char* key : spec.resultKeys)
                if (std::none_of(all.begin(), all.end(), [key](const char* k) { return std::strcmp(k, key) == 0; }))
                    all.push_back(key);
        return all;
    }();
    return keys;
}

const LayoutInput* inputOf(const LayoutSpec& spec, Field field)
{
    // Returns the first entry for the field; each field appears once per layout in the table.
    for (const LayoutInput& input : spec.inputs)
        if (input.field == field)
            return &input;
    return nullptr;
}

}  // namespace natcomp
