#pragma once

#include <string>

namespace natcomp::routemessages {

// The messages of the route analysis that name a node or a leg; the texts
// that every calculator shares stay in core/roads/Messages.h.

// A leg whose two nodes coincide.
std::string zeroLengthLeg(const std::string& from, const std::string& to);
// Two consecutive legs on one line in opposite directions.
std::string foldsBack(const std::string& node);
// A leg shorter than the bends at its two ends take up (m).
std::string legTooShort(const std::string& from, const std::string& to, double length, double needed);
// A straight run between two points that both hold it along its axis: it
// cannot take up its own elongation, and the bending stress range says
// nothing of the axial stress it carries.
std::string straightRun(const std::string& from, const std::string& to);
// A structure that the restraints do not hold (a mechanism), found at the node.
std::string mechanism(const std::string& node);
// A support named at a node the route does not have.
std::string unknownNode(const std::string& name);
// A support named at an end of the route, which is an anchor already.
std::string supportAtEnd(const std::string& node);
// A guide at a node where the route turns: "across the pipe" has no single
// meaning there.
std::string guideAtTurn(const std::string& node);

inline constexpr const char* kVerticalWrong = "竖直方向数据有误（应为 x、y 或 z）";

}  // namespace natcomp::routemessages
