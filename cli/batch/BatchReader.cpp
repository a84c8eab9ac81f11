#include "cli/batch/BatchReader.h"

#include "cli/batch/CsvBatchReader.h"
#include "cli/batch/JsonBatchReader.h"

namespace natcomp {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\n";

}  // namespace

bool isJsonBatch(std::string_view bytes)
{
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    const std::size_t first = bytes.find_first_not_of(kBlanks);
    return first != std::string_view::npos && (bytes[first] == '[' || bytes[first] == '{');
}

bool holdsJson(InputBytes& input)
{
    while (input.held().find_first_not_of(kBlanks) == std::string_view::npos && !input.complete())
        input.readMore(0);
    return isJsonBatch(input.held());
}

std::unique_ptr<BatchReader> openBatch(InputBytes& input, std::string& error)
{
    const bool json = holdsJson(input);
    if (!input.error().empty()) {
        error = input.error();
        return nullptr;
    }
    std::unique_ptr<BatchReader> reader;
    if (json)
        reader = std::make_unique<JsonBatchReader>(input);
    else
        reader = std::make_unique<CsvBatchReader>(input, error);
    if (!error.empty())
        return nullptr;
    return reader;
}

}  // namespace natcomp
