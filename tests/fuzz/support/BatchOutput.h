#pragma once

#include <QByteArray>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace natcomp::fuzz {

// One result row of a batch as its output gives it.
struct OutputRow {
    int line = 0;
    int record = 0;
    std::optional<std::string> layout;           // CSV: always a text, empty for none
    std::string message;                         // empty when the case computed
    std::map<std::string, std::string> results;  // CSV: every column, empty where the case has none
    std::map<std::string, std::string> stress;   // CSV: the stress check's columns
};

// The rows of a batch's output, read back; nothing when the output is not
// well formed. CSV: a header of line, record, layout, message, the result
// keys, the stress check's columns and the columns carried through, then
// one record per row, fields quoted where they hold a comma, a quote,
// a line break or an outer blank, CR LF after each record, an optional byte
// order mark in front. JSON: an array of objects with line, record, layout,
// message and (for a computed case) results.
std::optional<std::vector<OutputRow>> csvOutputRows(const QByteArray& output);
std::optional<std::vector<OutputRow>> jsonOutputRows(const QByteArray& output);

// The result keys, in the order of the CSV columns.
const std::vector<std::string>& resultKeys();
// The stress check's columns, after the results and before those carried through.
const std::vector<std::string>& stressKeys();

}  // namespace natcomp::fuzz
