#pragma once

#include <cerrno>

namespace natcomp {

// A system call repeated for as long as a signal interrupts it.
template <class Call>
auto unlessInterrupted(Call call)
{
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

}  // namespace natcomp
