#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

namespace natcomp::fuzz {

// The next field of a screen from the fuzz data: a text of up to 64 bytes,
// ended by a backslash and one more byte ("\\ " in the seed files; "\\\\"
// stands for a backslash).
inline std::string nextField(FuzzedDataProvider& data) { return data.ConsumeRandomLengthString(64); }

}  // namespace natcomp::fuzz
