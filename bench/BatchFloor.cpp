// The floor of the batch benchmark (scripts/bench-batch.sh): a plain C++
// program that reads L-bend rows of a CSV file from standard input, runs
// each through the same calculation and stress analysis as natcomp's
// batch, and writes the same bytes natcomp writes, as CSV or JSON, row by
// row. No Qt and no generality beyond what the benchmark's rows need (a
// header naming the columns, cells without quotes): what is left is the
// arithmetic, the reading and the writing.
//
// Usage: batch-floor [--json] [--bom] < cases.csv > results

#include "cli/cases/JsonNumber.h"
#include "core/analysis/LayoutAnalysis.h"
#include "core/analysis/Units.h"
#include "core/roads/LBendRoad.h"
#include "core/runtime/NumberText.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace natcomp;

// The output is buffered and written once it reaches 65,536 bytes. main reserves twice that, so
// the buffer rarely grows before a flush.
constexpr std::size_t kFlushAt = 1 << 16;

// -1 means the header has no such column; cell then gives the default.
struct Columns {
    int layout = -1, tm = -1, ta = -1, l1 = -1, l2 = -1, od = -1, wall = -1, material = -1;
};

// The results are views into the line and are valid only while that buffer is unchanged. "a,,b"
// gives three cells with an empty middle one, an empty line gives one empty cell, and quotes are
// not treated specially.
std::vector<std::string_view> split(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return cells;
        start = comma + 1;
    }
}

// Unknown names are ignored; when a name repeats, the later column wins.
Columns columnsOf(std::string_view header)
{
    Columns c;
    const std::vector<std::string_view> names = split(header);
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const std::string_view n = names[static_cast<std::size_t>(i)];
        int* slot = n == "layout"     ? &c.layout
                    : n == "tm"       ? &c.tm
                    : n == "ta"       ? &c.ta
                    : n == "l1"       ? &c.l1
                    : n == "l2"       ? &c.l2
                    : n == "od"       ? &c.od
                    : n == "wall"     ? &c.wall
                    : n == "material" ? &c.material
                                      : nullptr;
        if (slot)
            *slot = i;
    }
    return c;
}

// Only a missing column or a row shorter than the header takes the default. A cell that is present
// but empty stays empty, so an empty ta gives "" and not "20".
std::string cell(const std::vector<std::string_view>& cells, int index, const char* absent)
{
    return index >= 0 && static_cast<std::size_t>(index) < cells.size()
               ? std::string(cells[static_cast<std::size_t>(index)])
               : std::string(absent);
}

// Only double quotes and backslashes are escaped.
void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

void appendCsvCell(std::string& out, std::string_view text, bool first = false)
{
    if (!first)
        out += ',';
    out.append(text);
}

// The result cells are blank when the calculation gave a message. The row then has 43 cells, as
// the header does: eight before the gap, 32 empty ones, and three stress cells.
void writeCsv(std::string& out, int line, int record, const LBendResult& r, const PlaneAnalysis* a)
{
    out += std::to_string(line);
    appendCsvCell(out, std::to_string(record));
    appendCsvCell(out, "lbend");
    appendCsvCell(out, r.message);
    const bool computed = r.message.empty();
    appendCsvCell(out, computed ? r.fx : std::string());
    appendCsvCell(out, computed ? r.fy : std::string());
    appendCsvCell(out, computed ? r.shortArm : std::string());
    appendCsvCell(out, computed ? r.verdict.text : std::string());
    // l2max … elongation, then the anchor layout's thirteen columns and the
    // route's thirteen.
    out += std::string(6 + 13 + 13, ',');
    // The stress is blank without an analysis, when the analysis failed, or when the legs are too
    // short; the allowable stress is blank whenever it is absent.
    const bool stressed = a && a->message.empty() && !a->legsTooShort;
    appendCsvCell(out, stressed ? formatFixed(a->maxStress, 2) : std::string());
    appendCsvCell(out, a && a->message.empty() && a->allowable ? formatFixed(*a->allowable, 2) : std::string());
    // The last cell is empty without an analysis, holds the verdict for a clean analysis, and
    // holds the analysis message otherwise.
    appendCsvCell(out, !a ? std::string() : a->message.empty() ? a->verdict.text : a->message);
    out += "\r\n";
}

void appendNumberOrNull(std::string& out, bool isNull, double value)
{
    if (isNull)
        out += "null";
    else
        appendJsonNumber(out, value);
}

// Keys are written in sorted order at every level. A failed analysis becomes an object with only
// its message.
void writeAnalysis(std::string& out, const PlaneAnalysis& a)
{
    if (!a.message.empty()) {
        out += "{\"message\":";
        appendJsonString(out, a.message);
        out += '}';
        return;
    }
    out += "{\"allowable_mpa\":";
    appendNumberOrNull(out, !a.allowable, a.allowable.value_or(0));
    out += ",\"anchors\":[";
    for (std::size_t i = 0; i < a.reactions.size(); ++i) {
        const AnchorReaction& r = a.reactions[i];
        out += i ? ",{\"case\":" : "{\"case\":";
        out += r.state == AnchorReaction::State::Operating ? "\"operating\"" : "\"installation\"";
        out += ",\"fx_kgf\":";
        appendJsonNumber(out, r.fx);
        out += ",\"fy_kgf\":";
        appendJsonNumber(out, r.fy);
        out += ",\"m_kgfm\":";
        appendJsonNumber(out, r.m);
        out += ",\"name\":";
        appendJsonString(out, r.name);
        out += '}';
    }
    out += "],\"max_stress_mpa\":";
    appendNumberOrNull(out, a.legsTooShort, a.maxStress);
    out += ",\"points\":[";
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const PointAnalysis& p = a.points[i];
        out += i ? ",{\"moment_kgfm\":" : "{\"moment_kgfm\":";
        appendJsonNumber(out, p.moment);
        out += ",\"name\":";
        appendJsonString(out, p.point.name);
        out += ",\"sif\":";
        appendJsonNumber(out, p.sif);
        out += ",\"stress_mpa\":";
        // Point stresses are multiplied by kMpaPerKgfCm2 for the _mpa key, while maxStress is
        // written as it stands.
        appendNumberOrNull(out, a.legsTooShort, p.stress * kMpaPerKgfCm2);
        out += ",\"x\":";
        appendJsonNumber(out, p.point.x);
        out += ",\"y\":";
        appendJsonNumber(out, p.point.y);
        out += '}';
    }
    out += "],\"section_modulus_cm3\":";
    appendJsonNumber(out, a.sectionModulus);
    out += ",\"stress_verdict\":";
    appendJsonString(out, a.verdict.text);
    out += ",\"xc\":";
    appendJsonNumber(out, a.xc);
    out += ",\"yc\":";
    appendJsonNumber(out, a.yc);
    out += '}';
}

void writeJson(std::string& out, bool first, int line, int record, const LBendResult& r, const PlaneAnalysis* a)
{
    // The first object follows "[" on a new line and later ones follow ",\n", so the output reads
    // "[\n{…},\n{…}\n]\n".
    out += first ? "\n{" : ",\n{";
    if (a) {
        out += "\"analysis\":";
        writeAnalysis(out, *a);
        out += ',';
    }
    out += "\"layout\":\"lbend\",\"line\":";
    out += std::to_string(line);
    out += ",\"message\":";
    if (r.message.empty())
        out += "null";
    else
        appendJsonString(out, r.message);
    out += ",\"record\":";
    out += std::to_string(record);
    // The results exist only when there is no message; the caller passes an analysis only in that
    // case too.
    if (r.message.empty()) {
        out += ",\"results\":{\"fx\":";
        appendJsonString(out, r.fx);
        out += ",\"fy\":";
        appendJsonString(out, r.fy);
        out += ",\"short_arm\":";
        appendJsonString(out, r.shortArm);
        out += ",\"verdict\":";
        appendJsonString(out, r.verdict.text);
        out += '}';
    }
    out += '}';
}

bool flush(std::string& out)
{
    // The buffer is cleared whether or not every byte was written.
    const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    out.clear();
    return written;
}

}  // namespace

int main(int argc, char* argv[])
{
    bool json = false;
    bool byteOrderMark = false;
    // The flags may come in any order, and other arguments are ignored.
    for (int i = 1; i < argc; ++i) {
        json = json || std::strcmp(argv[i], "--json") == 0;
        byteOrderMark = byteOrderMark || std::strcmp(argv[i], "--bom") == 0;
    }
    std::string out;
    out.reserve(kFlushAt * 2);
    if (json)
        out += '[';
    else
        out += std::string(byteOrderMark ? "\xEF\xBB\xBF" : "") +
               "line,record,layout,message,fx,fy,short_arm,verdict,l2max,note,r,sign,remark,elongation,"
               "weight_kgf_per_m,left_friction_kgf,left_elastic_kgf,left_pressure_kgf,left_total_kgf,"
               "right_friction_kgf,right_elastic_kgf,right_pressure_kgf,right_total_kgf,net_kgf,net_kn,factor,"
               "lateral_kgf,start_fx_kgf,start_fy_kgf,start_fz_kgf,start_mx_kgfm,start_my_kgfm,start_mz_kgfm,"
               "end_fx_kgf,end_fy_kgf,end_fz_kgf,end_mx_kgfm,end_my_kgfm,end_mz_kgfm,max_stress_at,"
               "max_stress_mpa,allowable_mpa,stress_verdict\r\n";

    char* text = nullptr;
    std::size_t capacity = 0;
    ssize_t length = 0;
    Columns columns;
    int line = 0;
    bool first = true;
    // One default StressInput is used for every row.
    const StressInput noStress;
    // getline returns -1 at the end of input or on an error, and either ends the loop.
    while ((length = ::getline(&text, &capacity, stdin)) > 0) {
        ++line;
        std::string_view row(text, static_cast<std::size_t>(length));
        // Both LF and CRLF endings are stripped.
        while (!row.empty() && (row.back() == '\n' || row.back() == '\r'))
            row.remove_suffix(1);
        // The first line only names the columns and is not treated as a case.
        if (line == 1) {
            columns = columnsOf(row);
            continue;
        }
        const std::vector<std::string_view> cells = split(row);
        const LBendInput input{cell(cells, columns.tm, ""),
                               cell(cells, columns.ta, "20"),
                               cell(cells, columns.l1, ""),
                               cell(cells, columns.l2, ""),
                               cell(cells, columns.od, ""),
                               cell(cells, columns.wall, ""),
                               cell(cells, columns.material, "Q235-A")};
        const LBendResult result = calculateLBend(input);
        PlaneAnalysis analysis;
        if (result.message.empty())
            analysis = analyseLBend(result, noStress);
        const PlaneAnalysis* a = result.message.empty() ? &analysis : nullptr;
        if (json)
            writeJson(out, first, line, line, result, a);
        else
            writeCsv(out, line, line, result, a);
        first = false;
        // A failed write ends the program with status 2 at once.
        if (out.size() >= kFlushAt && !flush(out))
            return 2;
    }
    std::free(text);
    if (json)
        out += "\n]\n";
    // With no data rows, JSON output is "[\n]\n" and CSV output is just the header. Status 0
    // requires both the last write and the flush to succeed.
    return flush(out) && std::fflush(stdout) == 0 ? 0 : 2;
}
