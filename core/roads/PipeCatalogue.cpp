#include "core/roads/PipeCatalogue.h"

#include "core/modules/xpengzhang.h"

#include <cmath>

namespace natcomp {

const std::vector<std::string>& outsideDiameters()
{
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
    static const std::vector<std::string> entries = {"Q235-A", "10", "20"};
    return entries;
}

double pipeSection(double outsideDiameter, double wallThickness)
{
    const double inner = outsideDiameter - 2 * wallThickness;
    return (std::pow(outsideDiameter, 4.0) - std::pow(inner, 4.0)) * 0.049 * 1e-4;
}

bool pipeSizeValid(double outsideDiameter, double wallThickness)
{
    // 2·s is exact where D / 2 is not: below the normal range halving rounds.
    return outsideDiameter > 0 && wallThickness > 0 && 2 * wallThickness <= outsideDiameter;
}

bool sectionComputable(double section) { return section > 0 && std::isfinite(section); }

double unitElongation(double tMedium, double tAmbient, double alpha) { return 1e-4 * alpha * (tMedium - tAmbient); }

std::optional<MaterialProperties> lookUpMaterial(const std::string& temperature, const std::string& material)
{
    Value alpha;
    Value modulus;
    chaxishu(alpha, modulus, temperature, material);
    if (!isNumeric(alpha) || !isNumeric(modulus))
        return std::nullopt;
    return MaterialProperties{toDouble(alpha), toDouble(modulus), material};
}

}  // namespace natcomp
