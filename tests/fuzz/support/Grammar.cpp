#include "support/Grammar.h"

#include <array>
#include <cstdlib>

namespace natcomp::fuzz {

namespace {

enum Class { Blank, Sign, Digit, Point, Exponent, Other, kClasses };

Class classOf(char c)
{
    switch (c) {
    case ' ':
    case '\t':
        return Blank;
    case '+':
    case '-':
        return Sign;
    case '.':
        return Point;
    case 'e':
    case 'E':
        return Exponent;
    default:
        return c >= '0' && c <= '9' ? Digit : Other;
    }
}

// States: 0 leading blanks, 1 after the sign, 2 whole digits, 3 a point
// with no digit before it, 4 after the point with a digit seen, 5 after
// the exponent letter, 6 after the exponent's sign, 7 exponent digits,
// 8 trailing blanks. -1 rejects.
constexpr int kReject = -1;
constexpr std::array<std::array<int, kClasses>, 9> kNext = {{
    //  Blank    Sign     Digit    Point    Exponent Other
    {0, 1, 2, 3, kReject, kReject},
    {kReject, kReject, 2, 3, kReject, kReject},
    {8, kReject, 2, 4, 5, kReject},
    {kReject, kReject, 4, kReject, kReject, kReject},
    {8, kReject, 4, kReject, 5, kReject},
    {kReject, 6, 7, kReject, kReject, kReject},
    {kReject, kReject, 7, kReject, kReject, kReject},
    {8, kReject, 7, kReject, kReject, kReject},
    {8, kReject, kReject, kReject, kReject, kReject},
}};
constexpr std::array<bool, 9> kAccepting = {false, false, true, false, true, false, false, true, true};

}  // namespace

bool grammarAccepts(const std::string& text)
{
    int state = 0;
    for (char c : text) {
        state = kNext[state][classOf(c)];
        if (state == kReject)
            return false;
    }
    return kAccepting[state];
}

double strtodReading(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace natcomp::fuzz
