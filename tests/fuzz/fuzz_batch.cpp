// The batch reader, the whole way from a file's bytes to its result rows.
// The first byte chooses the file: 'c' a CSV file and 'j' a JSON file
// written from the fuzz data, so that their records are known; anything
// else, a file of the bytes as they come. The last byte chooses the output:
// CSV, with or without a byte order mark, or JSON.
#include "cli/batch/Batch.h"
#include "support/BatchFile.h"
#include "support/BatchOutput.h"
#include "support/Check.h"
#include "support/Grammar.h"
#include "support/Labels.h"
#include "support/ScratchFolder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <set>

namespace {

using namespace natcomp;
using namespace natcomp::fuzz;

// The result keys of each layout.
const std::map<std::string, std::set<std::string>>& layoutKeys()
{
    static const std::map<std::string, std::set<std::string>> keys = {
        {"lbend", {"fx", "fy", "short_arm", "verdict"}},
        {"zbend", {"fx", "fy", "l2max", "verdict"}},
        {"loop", {"fx", "verdict", "note"}},
        {"spatial", {"r", "sign", "verdict", "remark"}},
        {"chart", {"elongation"}},
    };
    return keys;
}

// The messages a case can end in, besides a problem of its row.
bool isCaseMessage(const std::string& message)
{
    static const std::set<std::string> messages = {"数据有误",      "未有对应温度数据",   "数值超出范围",
                                                   "长度数据有误",  "管道尺寸有误",       "介质温度低于环境温度",
                                                   "L 数据有误",    "数据有误，重新输入", "Dn 太大，重新输入",
                                                   "节点个数有误",  "节点坐标有误",       "不能计算一条直线",
                                                   "无相关温度数据"};
    return messages.count(message) > 0 || message == "无法读写临时文件：" + scratchFolder().usable;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A text the output repeats as it stands: no control character, at most 80
// characters (a longer one, or one with a control character, is cut or
// escaped).
bool repeatedAsItStands(const std::string& text)
{
    std::size_t characters = 0;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F)
            return false;
        characters += (c & 0xC0) != 0x80;
    }
    return characters <= 80;
}

// A layout cell as the output shows it: in CSV a text that a spreadsheet
// would take for a formula (it begins with =, +, - or @ and is no number)
// begins with an apostrophe.
std::string shownLayout(const std::string& layout, bool csv)
{
    const bool formula =
        !layout.empty() && std::string("=+-@").find(layout[0]) != std::string::npos && !grammarAccepts(layout);
    return csv && formula ? "'" + layout : layout;
}

// A result text as its label shows it.
bool isShownResult(const std::string& layout, const std::string& key, const std::string& text)
{
    if (key == "fx" && layout == "loop")
        return isShownGeneral(text);
    if (key == "fx" || key == "fy" || key == "short_arm" || key == "l2max" || key == "r")
        return isShownFixed2(text);
    if (key == "elongation")
        return isShownGeneral(text);
    if (key == "sign")
        return text == "≤" || text == ">";
    if (key == "remark")
        return text == "推力未算" || text == "不合格 ";
    if (key == "verdict") {
        static const std::map<std::string, std::set<std::string>> verdicts = {
            {"lbend", {"合格", "不合格"}},
            {"zbend", {"合格", "不合格"}},
            {"loop", {"未校核补偿！！", "参看表格", "补偿合格", "补偿不合格"}},
            {"spatial", {"补偿合格", "自然补偿"}},
        };
        return verdicts.at(layout).count(text) > 0;
    }
    // The square loop's note: a blank, the limit supports, or R beyond the limit.
    const std::string beyond = ">20.8";
    if (text.size() > beyond.size() && text.compare(text.size() - beyond.size(), beyond.size(), beyond) == 0)
        return isShownFixed2(text.substr(0, text.size() - beyond.size()));
    return text == " " || text == "(注意：有限位支架)";
}

// A computed row shows exactly its layout's results, each as its label
// shows it, and its verdicts agree with its figures.
void checkComputed(const OutputRow& row, bool csv, const Inputs& inputs)
{
    const auto keys = layoutKeys().find(row.layout.value_or(""));
    FUZZ_CHECK(keys != layoutKeys().end(), inputs);
    const std::string& layout = keys->first;
    for (const auto& [key, text] : row.results) {
        if (!keys->second.count(key)) {
            FUZZ_CHECK(csv && text.empty(), inputs);
            continue;
        }
        // A loop opened beside its chart writes no note.
        if (layout == "loop" && key == "note" && row.results.at("verdict") == "参看表格") {
            FUZZ_CHECK(text.empty(), inputs);
            continue;
        }
        FUZZ_CHECK(isShownResult(layout, key, text), inputs);
    }
    for (const std::string& key : keys->second)
        FUZZ_CHECK(row.results.count(key) || (key == "note" && !csv), inputs);
    if (layout == "spatial") {
        const bool adequate = row.results.at("sign") == "≤";
        FUZZ_CHECK(row.results.at("verdict") == (adequate ? "补偿合格" : "自然补偿") &&
                       row.results.at("remark") == (adequate ? "推力未算" : "不合格 "),
                   inputs);
        const double shown = labelValue(row.results.at("r"));
        if (shown < 20.795 || shown > 20.805)
            FUZZ_CHECK(adequate == (shown < 20.8), inputs);
    }
    if (layout == "loop" && row.results.count("note"))
        FUZZ_CHECK((row.results.at("verdict") == "补偿不合格") ==
                       (row.results.at("note").find(">20.8") != std::string::npos),
                   inputs);
}

// Every row is a computed case, or a message of the program: a case's own
// or a problem of its row, which names the row's place.
void checkRow(const OutputRow& row, bool csv, bool jsonInput, const Inputs& inputs)
{
    if (row.message.empty()) {
        checkComputed(row, csv, inputs);
        return;
    }
    for (const auto& [key, text] : row.results)
        FUZZ_CHECK(text.empty(), inputs);
    for (const auto& [key, text] : row.stress)
        FUZZ_CHECK(text.empty(), inputs);
    const std::string place =
        jsonInput ? "第 " + std::to_string(row.record) + " 项："
                  : "第 " + std::to_string(row.line) + " 行（第 " + std::to_string(row.record) + " 条记录）：";
    FUZZ_CHECK(isCaseMessage(row.message) || startsWith(row.message, place) || startsWith(row.message, "未知材质："),
               inputs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const char mode = static_cast<char>(data[0]);
    const std::uint8_t output = data[size - 1];
    FuzzedDataProvider provider(data + 1, size - 2);
    BatchFile file;
    bool known = true;
    if (mode == 'c') {
        file = csvBatchFile(provider);
    } else if (mode == 'j') {
        file = jsonBatchFile(provider);
    } else {
        file.bytes = provider.ConsumeRemainingBytesAsString();
        known = false;
    }
    const bool csvOutput = output % 3 != 0;
    const Inputs inputs{{"file", file.bytes}, {"output", csvOutput ? "csv" : "json"}};

    BatchOptions options;
    options.format = csvOutput ? BatchFormat::Csv : BatchFormat::Json;
    options.byteOrderMark = output % 3 == 2;
    options.scratch = scratchFolder().usable;
    const BatchOutcome outcome = runBatch(file.bytes, options);
    if (!outcome.error.empty()) {
        FUZZ_CHECK(!known && outcome.status == 2 && outcome.output.isEmpty(), inputs);
        return 0;
    }

    const auto rows = csvOutput ? csvOutputRows(outcome.output) : jsonOutputRows(outcome.output);
    FUZZ_CHECK(rows.has_value(), inputs);
    bool allComputed = true;
    const bool jsonInput = mode == 'j' || (!known && isJsonBatch(file.bytes));
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const OutputRow& row = (*rows)[i];
        checkRow(row, csvOutput, jsonInput, inputs);
        allComputed = allComputed && row.message.empty();
        // In order: JSON items one after the other, CSV records by their
        // numbers and the lines they begin on.
        if (jsonInput)
            FUZZ_CHECK(row.record == static_cast<int>(i) + 1 && (i == 0 || row.line >= (*rows)[i - 1].line), inputs);
        else if (i > 0)
            FUZZ_CHECK(row.line > (*rows)[i - 1].line && row.record > (*rows)[i - 1].record, inputs);
        if (!jsonInput)
            FUZZ_CHECK(row.record <= row.line, inputs);
    }
    FUZZ_CHECK(outcome.status == (allComputed ? 0 : 1), inputs);
    if (!known)
        return 0;

    // One row per record, in order, each with its place and its layout.
    FUZZ_CHECK(rows->size() == file.rows.size(), inputs);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const OutputRow& row = (*rows)[i];
        const ExpectedRow& expected = file.rows[i];
        FUZZ_CHECK(row.line == expected.line && row.record == expected.record, inputs);
        if (!expected.layoutKnown || (expected.layout && !repeatedAsItStands(*expected.layout)))
            FUZZ_CHECK(row.layout.has_value(), inputs);
        else if (csvOutput)
            FUZZ_CHECK(row.layout.value_or("") == shownLayout(expected.layout.value_or(""), true), inputs);
        else
            FUZZ_CHECK(row.layout == expected.layout, inputs);
    }
    return 0;
}
