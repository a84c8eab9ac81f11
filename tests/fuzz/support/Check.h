#pragma once

#include <string>
#include <utility>
#include <vector>

namespace natcomp::fuzz {

// The texts of one run, by name, for the report of a failed check.
using Inputs = std::vector<std::pair<std::string, std::string>>;

// Reports the failed condition and the run's texts, then aborts: libFuzzer
// keeps the input that led there.
[[noreturn]] void fail(const char* condition, const char* file, int line, const Inputs& inputs);

}  // namespace natcomp::fuzz

#define FUZZ_CHECK(condition, inputs)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::natcomp::fuzz::fail(#condition, __FILE__, __LINE__, (inputs));                                           \
    } while (false)
