#include "core/roads/LoopChartTable.h"

namespace natcomp::loopchart {

namespace {

constexpr int kUnknown = 0;
constexpr int kNoLoop = -1;

struct Cell {
    int b;
    int h;
};

using Group = std::array<std::array<Cell, kDiameters>, kTypes>;

constexpr Cell none{kNoLoop, kNoLoop};

// The known rows: ΔX 25 for DN 25 to 50 and ΔX 250 for DN 65 to 200.
// Type IV has no B; the empty groups list no loop at all. One row of the
// chart per line.
// clang-format off
constexpr Group kSmallestCompensation = {{
    {{{780, 520}, {830, 580}, {860, 620}, {820, 650}, none, none, none, none, none, none}},
    {{{600, 600}, {650, 650}, {680, 680}, {700, 700}, none, none, none, none, none, none}},
    {{{470, 660}, {530, 720}, {570, 740}, {620, 750}, none, none, none, none, none, none}},
    {{{kNoLoop, 800}, {kNoLoop, 820}, {kNoLoop, 830}, {kNoLoop, 840}, none, none, none, none, none, none}},
}};

constexpr Group kLargestCompensation = {{
    {{none, none, none, none, {3500, 2050}, {3900, 2300}, {4050, 2450}, {4550, 2800}, {4950, 3100}, {5250, 3500}}},
    {{none, none, none, none, {2450, 2450}, {2700, 2700}, {2850, 2850}, {3200, 3200}, {3500, 3500}, {4000, 4000}}},
    {{none, none, none, none, {1900, 3150}, {2110, 3500}, {2350, 3800}, {2450, 3900}, {2750, 4200}, {3180, 4600}}},
    {{none, none, none, none, {kNoLoop, 3400}, {kNoLoop, 3600}, {kNoLoop, 3850}, {kNoLoop, 4050}, {kNoLoop, 4250},
      {kNoLoop, 4700}}},
}};
// clang-format on

// A group whose values are unknown, except that type IV has no B and the
// given diameters list no loop.
constexpr Group unknownGroup(int firstEmpty, int lastEmpty)
{
    Group group{};
    for (int type = 0; type < kTypes; ++type)
        for (int dn = 0; dn < kDiameters; ++dn) {
            const bool empty = dn >= firstEmpty && dn <= lastEmpty;
            group[type][dn] = empty ? none : Cell{type == kTypes - 1 ? kNoLoop : kUnknown, kUnknown};
        }
    return group;
}

constexpr int kNoEmpty = kDiameters;

constexpr std::array<Group, kCompensations> kGroups = {
    kSmallestCompensation,      // ΔX 25
    unknownGroup(9, 9),         // ΔX 50: no DN 200
    unknownGroup(kNoEmpty, 0),  // ΔX 75
    unknownGroup(kNoEmpty, 0),  // ΔX 100
    unknownGroup(kNoEmpty, 0),  // ΔX 150
    unknownGroup(0, 0),         // ΔX 200: no DN 25
    kLargestCompensation,       // ΔX 250
};

}  // namespace

std::string cellText(int compensation, int type, int diameter, Dimension dimension)
{
    const Cell& cell = kGroups.at(compensation).at(type).at(diameter);
    const int value = dimension == Dimension::B ? cell.b : cell.h;
    if (value == kNoLoop)
        return kDash;
    if (value == kUnknown)
        return "";
    return std::to_string(value);
}

}  // namespace natcomp::loopchart
