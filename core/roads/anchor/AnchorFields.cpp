#include "core/roads/anchor/AnchorFields.h"

#include "core/roads/LayoutDescription.h"
#include "core/roads/PipeCatalogue.h"
#include "core/roads/anchor/AnchorLists.h"

#include <array>
#include <cstddef>

namespace natcomp {

namespace {

constexpr std::size_t kFieldCount = static_cast<std::size_t>(AnchorField::Area) + 1;

const std::array<AnchorFieldSpec, kFieldCount>& specs()
{
    static const std::array<AnchorFieldSpec, kFieldCount> table = {{
        {"管道外径D", "mm", "od", "", false},
        {"管道壁厚s", "mm", "wall", "", false},
        {kMaterialCaption, "", "material", kInitialMaterial, false},
        {kMediumTemperatureCaption, "℃", "tm", "", false},
        {kAmbientTemperatureCaption, "℃", "ta", kInitialAmbient, false},
        {"设计压力P", "MPa", "pressure", "", false},
        {"介质", "kg/m³", "medium", kInitialFluid, false},
        {"保温层重量", "kgf/m", "insulation", "0", false},
        {"抵消系数", "", "factor", "0.7", false},
        {"滑动长度L", "m", "length", "", true},
        {"支架或摩擦系数μ", "", "support", kInitialSupport, true},
        {"弹性力Fe", "kgf", "elastic", "", true},
        {"横向力Fy", "kgf", "lateral", "0", true},
        {"补偿器刚度K", "kgf/mm", "bellows-stiffness", "", true},
        {"补偿器位移x", "mm", "bellows-movement", "", true},
        {"补偿器有效面积A", "cm²", "bellows-area", "", true},
    }};
    return table;
}

}  // namespace

const AnchorFieldSpec& anchorFieldSpec(AnchorField field) { return specs()[static_cast<std::size_t>(field)]; }

std::string anchorCaption(AnchorField field)
{
    const AnchorFieldSpec& spec = anchorFieldSpec(field);
    std::string caption = spec.name;
    if (*spec.unit)
        caption += std::string("(") + spec.unit + ")";
    return caption + "：";
}

const char* sideName(AnchorSide side) { return side == AnchorSide::Left ? "左侧" : "右侧"; }

const char* sideKey(AnchorSide side) { return side == AnchorSide::Left ? "left" : "right"; }

std::string anchorFieldMessage(AnchorField field, std::optional<AnchorSide> side, const char* problem)
{
    return std::string(side ? sideName(*side) : "") + anchorFieldSpec(field).name + problem;
}

const char* compensationCaption(Compensation compensation)
{
    switch (compensation) {
    case Compensation::Elastic:
        return "弹性力(L型/Z型/方形补偿)";
    case Compensation::Axial:
        return "轴向补偿器";
    case Compensation::None:
        break;
    }
    return "无补偿";
}

const char* runEndCaption(bool pressureEnd)
{
    return pressureEnd ? "不平衡端(盲板/关闭的阀门/轴向补偿器)" : "连续管道(无内压推力)";
}

}  // namespace natcomp
