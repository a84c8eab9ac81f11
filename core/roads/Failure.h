#pragma once

#include <string>

namespace natcomp {

// A screen's result that carries only a message to show: every result type
// of the calculation roads has a `message` member, empty on success.
template <class Result>
Result failure(std::string message)
{
    Result result;
    result.message = std::move(message);
    return result;
}

}  // namespace natcomp
