#pragma once

namespace natcomp::messages {

// Message box texts shared by the calculators.
inline constexpr const char* kDataWrong = "数据有误";
inline constexpr const char* kNoTemperatureData = "未有对应温度数据";
inline constexpr const char* kLengthWrong = "长度数据有误";
inline constexpr const char* kPipeSizeWrong = "管道尺寸有误";
inline constexpr const char* kMediumBelowAmbient = "介质温度低于环境温度";
inline constexpr const char* kOutOfRange = "数值超出范围";

}  // namespace natcomp::messages
