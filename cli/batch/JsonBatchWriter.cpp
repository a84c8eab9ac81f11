/*
 * Writes batch results as JSON text it builds itself: start opens the array, add appends one
 * object per row on its own line, and finish closes it, so the calls must come in that order. Each
 * object's keys are written in alphabetical order (analysis, carried, layout, line, message,
 * record, results, route), and the nested carried and results objects sort their keys too. The
 * carried column names are sorted once, in the constructor, and that order is reused for every
 * row.
 */
#include "cli/batch/JsonBatchWriter.h"

#include "cli/cases/AnalysisJson.h"
#include "cli/cases/EchoedText.h"
#include "cli/cases/JsonNumber.h"
#include "cli/cases/JsonText.h"
#include "cli/cases/RouteJson.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace natcomp {

namespace {

// The results of a case in the order of their keys.
void appendResults(std::string& out, const CaseResult& result)
{
    // Sorts pointers to the entries and leaves result.results unchanged; strcmp orders the keys by
    // bytes, so keys "b","a" come out as {"a":…,"b":…}.
    std::vector<const std::pair<const char*, std::string>*> sorted;
    sorted.reserve(result.results.size());
    for (const auto& entry : result.results)
        sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(),
              [](const auto* a, const auto* b) { return std::strcmp(a->first, b->first) < 0; });
    const std::size_t count = sorted.size();
    out += '{';
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ',';
        appendJsonString(out, sorted[i]->first);
        out += ':';
        appendJsonString(out, sorted[i]->second);
    }
    out += '}';
}

}  // namespace

JsonBatchWriter::JsonBatchWriter(const std::vector<std::string>& carried)
    : carried_(carried), carriedOrder_(carried.size())
{
    // Column indexes 0..n-1 are sorted by their names compared as QString. The sort is stable, so
    // repeated names keep their column order. For example, names {"zone","area"} give the order
    // {1,0}.
    std::iota(carriedOrder_.begin(), carriedOrder_.end(), std::size_t{0});
    std::stable_sort(carriedOrder_.begin(), carriedOrder_.end(), [this](std::size_t a, std::size_t b) {
        return QString::fromStdString(carried_[a]) < QString::fromStdString(carried_[b]);
    });
}

void JsonBatchWriter::start(std::string& out) { out += '['; }

void JsonBatchWriter::add(const BatchRow& row, const CaseResult& result, std::string& out)
{
    // Only the first row is written without a leading comma.
    out += first_ ? "\n{" : ",\n{";
    first_ = false;
    if (result.analysis) {
        out += "\"analysis\":";
        appendAnalysis(out, *result.analysis);
        out += ',';
    }
    if (!carried_.empty()) {
        out += "\"carried\":{";
        for (std::size_t i = 0; i < carriedOrder_.size(); ++i) {
            const std::size_t column = carriedOrder_[i];
            if (i > 0)
                out += ',';
            appendJsonString(out, carried_[column]);
            out += ':';
            // A row with fewer cells than there are carried columns writes each missing cell as an
            // empty string.
            appendJsonString(out, column < row.carried.size() ? row.carried[column] : std::string());
        }
        out += "},";
    }
    out += "\"layout\":";
    if (row.layout)
        appendJsonString(out, echoed(*row.layout));
    else
        out += "null";
    out += ",\"line\":";
    out += std::to_string(row.place.line);
    out += ",\"message\":";
    if (result.computed())
        out += "null";
    else
        appendJsonString(out, result.message);
    out += ",\"record\":";
    out += std::to_string(row.place.record);
    if (result.computed()) {
        out += ",\"results\":";
        appendResults(out, result);
    }
    if (result.route) {
        out += ",\"route\":";
        appendRouteJson(out, *result.route);
    }
    out += '}';
}

void JsonBatchWriter::finish(std::string& out) { out += "\n]\n"; }

}  // namespace natcomp
