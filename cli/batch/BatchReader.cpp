/*
 * Tells a batch file's format from its first non-blank character and opens the matching reader.
 * Before that it drops a UTF-8 byte order mark and rejects bytes that are not valid UTF-8.
 */
#include "cli/batch/BatchReader.h"

#include "cli/batch/CsvBatchReader.h"
#include "cli/batch/JsonBatchReader.h"

#include <QByteArrayView>

namespace natcomp {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isUtf8(std::string_view bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8();
}

std::string_view withoutByteOrderMark(std::string_view bytes)
{
    // Only a mark at the very start is removed.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

}  // namespace

bool isJsonBatch(std::string_view bytes)
{
    bytes = withoutByteOrderMark(bytes);
    // Empty or all-blank bytes have no first character, so they count as CSV.
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (bytes[first] == '[' || bytes[first] == '{');
}

std::unique_ptr<BatchReader> openBatch(std::string_view bytes, std::string& error)
{
    bytes = withoutByteOrderMark(bytes);
    if (!isUtf8(bytes)) {
        error = "文件不是 UTF-8 编码的文本";
        return nullptr;
    }
    std::unique_ptr<BatchReader> reader;
    if (isJsonBatch(bytes))
        reader = std::make_unique<JsonBatchReader>(bytes, error);
    else
        reader = std::make_unique<CsvBatchReader>(bytes, error);
    // A reader whose constructor set error is discarded, so the caller gets either a reader or a
    // reason.
    if (!error.empty())
        return nullptr;
    return reader;
}

}  // namespace natcomp
