/*
 * Supplies Chinese for a fixed list of Qt command-line parser texts by exact match of context and
 * source text. For any other context or text it returns an empty string, which QTranslator takes
 * as no translation, so Qt keeps its own wording.
 */
#include "cli/commands/ParserTexts.h"

#include <cstring>

namespace natcomp {

namespace {

struct Pair {
    const char* source;
    const char* chinese;
};

constexpr Pair kTexts[] = {
    {"Usage: %1", "用法：%1"},
    {"[options]", "[选项]"},
    {"Options:", "选项："},
    {"Arguments:", "参数："},
    {"Displays version information.", "显示版本。"},
    {"Unknown option '%1'.", "未知选项“%1”。"},
    {"Unknown options: %1.", "未知选项：%1。"},
    {"Missing value after '%1'.", "选项“%1”后面缺少值。"},
    {"Unexpected value after '%1'.", "选项“%1”不带值。"},
};

}  // namespace

QString ParserTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText || std::strcmp(context, "QCommandLineParser") != 0)
        return {};
    // Linear search that ignores disambiguation and plural count, so each source text has exactly
    // one Chinese form.
    for (const Pair& pair : kTexts)
        if (std::strcmp(sourceText, pair.source) == 0)
            return QString::fromUtf8(pair.chinese);
    return {};
}

}  // namespace natcomp
