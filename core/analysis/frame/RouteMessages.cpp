/*
 * Builds the message texts that name a node or a leg of the route. The leg helper gives the shared
 * "管段 from–to" prefix, and the leg messages append their own clause to it. Lengths are written in
 * metres with three decimals.
 */
#include "core/analysis/frame/RouteMessages.h"

#include "core/runtime/NumberText.h"

namespace natcomp::routemessages {

namespace {

std::string leg(const std::string& from, const std::string& to) { return "管段 " + from + "–" + to; }

}  // namespace

std::string zeroLengthLeg(const std::string& from, const std::string& to) { return leg(from, to) + " 长度为零"; }

std::string foldsBack(const std::string& node)
{
    return "管道在节点 " + node + " 处折回（前后两段在一条直线上方向相反）";
}

std::string legTooShort(const std::string& from, const std::string& to, double length, double needed)
{
    // Both the leg's length and the length the two bends need are written with three decimals.
    return leg(from, to) + " 长 " + formatFixed(length, 3) + " m，短于两端弯管所需的 " + formatFixed(needed, 3) + " m";
}

std::string straightRun(const std::string& from, const std::string& to)
{
    return leg(from, to) + " 为直管且两端沿管轴受约束，不能自然补偿";
}

std::string mechanism(const std::string& node) { return "结构在节点 " + node + " 处约束不足，无法计算"; }

std::string unknownNode(const std::string& name) { return "支架节点有误：无节点 " + name; }

std::string supportAtEnd(const std::string& node) { return "节点 " + node + " 为管端固定点，不能另设支架"; }

std::string guideAtTurn(const std::string& node) { return "导向支架应设在直管上，节点 " + node + " 处管道转弯"; }

}  // namespace natcomp::routemessages
