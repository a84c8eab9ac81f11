#include "core/roads/anchor/AnchorLists.h"

namespace natcomp {

namespace {

template <class Entry, class Value>
std::optional<double> valueOf(const std::vector<Entry>& entries, const std::string& text, Value Entry::*value)
{
    for (const Entry& entry : entries)
        if (text == entry.text)
            return entry.*value;
    return std::nullopt;
}

}  // namespace

const std::vector<SupportEntry>& supportEntries()
{
    static const std::vector<SupportEntry> entries = {
        {kInitialSupport, "steel", 0.3},
        {"聚四氟乙烯滑板", "ptfe", 0.1},
        {"滚动支架", "rolling", 0.1},
    };
    return entries;
}

const std::vector<FluidEntry>& fluidEntries()
{
    static const std::vector<FluidEntry> entries = {
        {kInitialFluid, "water", 1000},
        {"蒸汽", "steam", 0},
    };
    return entries;
}

std::optional<double> supportFriction(const std::string& text)
{
    return valueOf(supportEntries(), text, &SupportEntry::mu);
}

std::optional<double> fluidDensity(const std::string& text)
{
    return valueOf(fluidEntries(), text, &FluidEntry::density);
}

}  // namespace natcomp
