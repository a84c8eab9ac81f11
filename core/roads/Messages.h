#pragma once

namespace natcomp::messages {

// The texts of the message and input boxes, one constant per text.

// Every calculator.
inline constexpr const char* kDataWrong = "数据有误";
inline constexpr const char* kNoTemperatureData = "未有对应温度数据";
inline constexpr const char* kNumberOutOfRange = "数值超出范围";

// The pipe calculators.
inline constexpr const char* kLengthWrong = "长度数据有误";
inline constexpr const char* kPipeSizeWrong = "管道尺寸有误";
inline constexpr const char* kMediumBelowAmbient = "介质温度低于环境温度";

// The square loop, and the prompts of its nominal-diameter input box.
inline constexpr const char* kSpanWrong = "L 数据有误";
inline constexpr const char* kNominalDiameterPrompt = "管道公称直径";
inline constexpr const char* kEnterAgain = "数据有误，重新输入";
inline constexpr const char* kNominalDiameterTooLarge = "Dn 太大，重新输入";

// The spatial check.
inline constexpr const char* kNodeCountWrong = "节点个数有误";
inline constexpr const char* kNodeCoordinatesWrong = "节点坐标有误";
inline constexpr const char* kStraightLine = "不能计算一条直线";
inline constexpr const char* kScratchFileFailed = "无法读写临时文件：";  // followed by the path

// The stress check of the calculation sheet: each names its field.
inline constexpr const char* kBendRadiusWrong = "弯管半径R数据有误";
inline constexpr const char* kBendRadiusNotPositive = "弯管半径R必须大于0";
inline constexpr const char* kBendRadiusTooSmall = "弯管半径R不能小于管道外径的一半";
inline constexpr const char* kCyclesWrong = "循环次数N数据有误";
inline constexpr const char* kCyclesNotPositive = "循环次数N必须大于0";
inline constexpr const char* kAllowColdWrong = "许用应力[σ]c数据有误";
inline constexpr const char* kAllowColdNotPositive = "许用应力[σ]c必须大于0";
inline constexpr const char* kAllowHotWrong = "许用应力[σ]h数据有误";
inline constexpr const char* kAllowHotNotPositive = "许用应力[σ]h必须大于0";
// The command line takes both allowables or neither.
inline constexpr const char* kAllowablesUnpaired = "许用应力[σ]c与[σ]h须同时给出";
// The reactions and the stress check of a square loop: a cold spring that
// can be installed lies between none and the whole elongation.
inline constexpr const char* kColdSpringOutOfBounds = "冷紧系数应在 0 至 1 之间";

// The sizing of the square loop by the allowable stress range (without σA
// it says "未校核应力", the stress check's own text).
inline constexpr const char* kRatioWrong = "宽高比B/H数据有误";
inline constexpr const char* kRatioOutOfBounds = "宽高比B/H应在0.25至2之间";
inline constexpr const char* kSizingNoRoom = "L1 过长：2·L1 + B 大于 L，放不下方形补偿器";
inline constexpr const char* kSizingDoesNotFit = "在固定点间距 L 内放不下满足许用应力的方形补偿器";
inline constexpr const char* kSizingBeyondLimit = "在 50 m 以内无满足许用应力的方形补偿器";
inline constexpr const char* kSizingNotFalling = "应力未随补偿器增大而减小，无法按许用应力确定尺寸";
inline constexpr const char* kSizingCriterionDoesNotFit = "在固定点间距 L 内放不下满足补偿判据 R ≤ 20.8 的方形补偿器";
inline constexpr const char* kSizingCriterionBeyondLimit = "在 50 m 以内无满足补偿判据 R ≤ 20.8 的方形补偿器";

// The anchor load. A message names its field, after its side where it has
// one ("左侧滑动长度L不能为负"): the field's name, then kDataWrong for a text
// that is not a number (nor an entry of the field's list), kNumberOutOfRange
// for a number beyond the single range, or one of these.
inline constexpr const char* kFieldNegative = "不能为负";
inline constexpr const char* kFieldNotPositive = "必须大于0";
inline constexpr const char* kFieldOutsideZeroToOne = "应在0至1之间";
inline constexpr const char* kNoAnchorSide = "左右两侧均无管段";

// The loop chart writes its own wording into its figure, not a box.
inline constexpr const char* kChartNoTemperatureData = "无相关温度数据";

}  // namespace natcomp::messages
