#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace natcomp {

// What a parsed JSON document no longer tells of the items of its top-level
// array: the line each begins on, and the first key an object holds twice
// (the parsed object keeps only the last value of such a key).
struct JsonItemPlace {
    int line = 0;
    std::string repeatedKey;  // decoded; empty when every key is there once
};

// The places of the items of a JSON array, in order. The bytes must be
// well-formed JSON (checked by parsing them first).
std::vector<JsonItemPlace> scanJsonItems(std::string_view json);

}  // namespace natcomp
