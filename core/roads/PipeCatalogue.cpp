/*
 * Holds each drop-down list as a function-local static. It is built on the first call and then
 * shared by reference, so a caller may keep the reference.
 */
#include "core/roads/PipeCatalogue.h"

namespace natcomp {

const std::vector<std::string>& outsideDiameters()
{
    // The entries are texts, not numbers, because they fill the lists exactly as shown.
    static const std::vector<std::string> entries = {"25",  "32",  "38",  "45",  "57",  "73",   "89",  "108",
                                                     "133", "159", "219", "273", "325", "377",  "426", "480",
                                                     "530", "630", "720", "820", "920", "1020", "1120"};
    return entries;
}

const std::vector<std::string>& wallThicknesses()
{
    static const std::vector<std::string> entries = {"2.5", "3", "3.5", "4",  "4.5", "5", "6",
                                                     "7",   "8", "9",   "10", "11",  "12"};
    return entries;
}

const std::vector<std::string>& bendMaterials()
{
    static const std::vector<std::string> entries = {"20", "Q235-A", "10"};
    return entries;
}

const std::vector<std::string>& loopMaterials()
{
    // The same three materials as bendMaterials, in another order; the order is the list's display
    // order.
    static const std::vector<std::string> entries = {"Q235-A", "10", "20"};
    return entries;
}

}  // namespace natcomp
