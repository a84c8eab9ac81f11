/*
 * Looks up a material's linear expansion coefficient and elastic modulus at a temperature, using
 * fixed tables of rows in rising temperature order. materialTable maps the material text to its
 * table through kTables. chaxishu walks that table for an exact row or the pair of rows around the
 * temperature and interpolates between them. Below the first row, above the last row, or where a
 * row lacks a coefficient, it writes text codes instead of numbers. chaxishuRows makes the same
 * walk but returns the rows it would use, and tableMaterials lists names from the same kTables.
 */
#include "core/modules/xpengzhang.h"

#include <optional>
#include <vector>

namespace natcomp {

namespace {

const std::vector<MaterialRow>& tableQ235A()
{
    // Built once, on the first call. The rows must keep strictly rising temperatures, because the
    // walks below only compare each row with the next one.
    static const std::vector<MaterialRow> rows = {
        {20, std::nullopt, 2.058}, {100, 12.2, 1.999},  {150, 12.6, 1.96},   {158, 12.6, 1.954},  {200, 13, 1.921},
        {220, 13.09, 1.905},       {230, 13.14, 1.897}, {240, 13.18, 1.889}, {250, 13.23, 1.882}, {260, 13.27, 1.874},
        {270, 13.32, 1.866},       {280, 13.36, 1.858}, {290, 13.41, 1.85},  {300, 13.45, 1.842},
    };
    return rows;
}

// This table and the one for "10" run to 400 °C, while Q235-A stops at 300 °C. So 350 °C gives the
// no-data code for Q235-A but numbers for these two.
const std::vector<MaterialRow>& table20()
{
    static const std::vector<MaterialRow> rows = {
        {20, std::nullopt, 1.979}, {100, 11.16, 1.833}, {150, 11.64, 1.793}, {158, 11.72, 1.788}, {200, 12.12, 1.754},
        {220, 12.25, 1.737},       {230, 12.32, 1.728}, {240, 12.38, 1.719}, {250, 12.45, 1.71},  {260, 12.52, 1.701},
        {270, 12.59, 1.692},       {280, 12.65, 1.684}, {290, 12.72, 1.675}, {300, 12.78, 1.666}, {310, 12.89, 1.657},
        {320, 12.99, 1.648},       {330, 13.1, 1.64},   {340, 13.2, 1.634},  {350, 13.31, 1.622}, {360, 13.41, 1.613},
        {370, 13.52, 1.604},       {380, 13.62, 1.595}, {390, 13.73, 1.587}, {400, 13.83, 1.578},
    };
    return rows;
}

const std::vector<MaterialRow>& table10()
{
    static const std::vector<MaterialRow> rows = {
        {20, std::nullopt, 1.979}, {100, 11.9, 1.911},  {150, 12.25, 1.862}, {158, 12.31, 1.854}, {200, 12.6, 1.813},
        {220, 12.64, 1.793},       {230, 12.66, 1.784}, {240, 12.68, 1.774}, {250, 12.7, 1.764},  {260, 12.72, 1.754},
        {270, 12.74, 1.744},       {280, 12.76, 1.735}, {290, 12.78, 1.725}, {300, 12.8, 1.715},  {310, 12.82, 1.7},
        {320, 12.84, 1.686},       {330, 12.86, 1.671}, {340, 12.88, 1.656}, {350, 12.9, 1.642},  {360, 12.92, 1.627},
        {370, 12.94, 1.612},       {380, 12.96, 1.597}, {390, 12.98, 1.583}, {400, 13, 1.568},
    };
    return rows;
}

double interpolate(double t, double t1, double v1, double t2, double v2)
{
    const double slope = (v2 - v1) / (t2 - t1);
    return slope * (t - t1) + v1;
}

// The materials the lookup knows, with their tables, in the order the
// tables are given.
struct NamedTable {
    const char* material;
    // A function rather than a table reference, so each static table is built only when its
    // material is first asked for.
    const std::vector<MaterialRow>& (*rows)();
};
// This order sets the order of tableMaterials. Names must match exactly, so "q235-a" or "20 " are
// unknown materials.
constexpr NamedTable kTables[] = {{"Q235-A", tableQ235A}, {"20", table20}, {"10", table10}};

const std::vector<MaterialRow>* materialTable(const std::string& material)
{
    for (const NamedTable& table : kTables)
        if (material == table.material)
            return &table.rows();
    return nullptr;
}

}  // namespace

const std::vector<std::string>& tableMaterials()
{
    // Built once from kTables, so the list can never name a material the lookup does not know.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const NamedTable& table : kTables)
            all.emplace_back(table.material);
        return all;
    }();
    return names;
}

std::vector<MaterialRow> chaxishuRows(const Value& temperature, const std::string& material)
{
    const std::vector<MaterialRow>* table = materialTable(material);
    if (!table)
        return {};
    const double t = toDouble(temperature);
    const std::vector<MaterialRow>& rows = *table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Exact double comparison: 100 matches its row, while 100.001 falls into the 100–150 pair.
        if (t == rows[i].temperature)
            return {rows[i]};
        // Both bounds are strict, so a temperature below the first row or above the last row
        // matches nothing and the result is empty.
        if (i + 1 < rows.size() && t > rows[i].temperature && t < rows[i + 1].temperature)
            return {rows[i], rows[i + 1]};
    }
    return {};
}

void chaxishu(Value& coefficient, Value& modulus, Value temperature, std::string material)
{
    const std::vector<MaterialRow>* table = materialTable(material);
    if (!table)
        return;
    const double t = toDouble(temperature);
    const std::vector<MaterialRow>& rows = *table;

    // Below the first row, both outputs get the out-of-range code and nothing is interpolated.
    if (t < rows.front().temperature) {
        coefficient = std::string(kOutOfRange);
        modulus = std::string(kOutOfRange);
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MaterialRow& row = rows[i];
        if (t == row.temperature) {
            // Only the 20 °C row lacks a coefficient, so at exactly 20 °C the coefficient is the
            // code while the modulus is still a number.
            coefficient = row.coefficient ? Value(*row.coefficient) : Value(std::string(kOutOfRange));
            modulus = row.modulus;
            return;
        }
        if (i + 1 < rows.size() && t > row.temperature && t < rows[i + 1].temperature) {
            const MaterialRow& next = rows[i + 1];
            // Between 20 and 100 °C the lower row has no coefficient, so the coefficient gets the
            // code while the modulus is still interpolated.
            if (row.coefficient && next.coefficient)
                coefficient = interpolate(t, row.temperature, *row.coefficient, next.temperature, *next.coefficient);
            else
                coefficient = std::string(kOutOfRange);
            modulus = interpolate(t, row.temperature, row.modulus, next.temperature, next.modulus);
            return;
        }
    }
    // Above the last row the no-data code is written, which differs from the out-of-range code
    // used below the first row.
    if (t > rows.back().temperature) {
        coefficient = std::string(kNoData);
        modulus = std::string(kNoData);
    }
    // A temperature that is not a number matches no case and writes nothing.
}

}  // namespace natcomp
