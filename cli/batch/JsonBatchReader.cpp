#include "cli/batch/JsonBatchReader.h"

#include "cli/batch/StressColumns.h"
#include "cli/cases/EchoedText.h"
#include "cli/cases/RowProblems.h"

#include <QString>
#include <QVariant>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace natcomp {

namespace {

// The bytes of the input as RapidJSON reads them, one at a time, counting
// the lines; what has been read is dropped when more is needed.
class LineCountingStream {
public:
    using Ch = char;

    LineCountingStream(InputBytes& input, std::size_t& position)
        : input_(input), position_(position), held_(input.held())
    {
    }

    Ch Peek()
    {
        if (position_ == held_.size() && !more())
            return '\0';
        return held_[position_];
    }
    Ch Take()
    {
        const Ch c = Peek();
        if (c != '\0') {
            ++position_;
            line_ += c == '\n';
        }
        return c;
    }
    std::size_t Tell() const { return static_cast<std::size_t>(input_.offsetOf(position_)); }
    int line() const { return line_; }

    // Not written to.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

private:
    bool more()
    {
        input_.readMore(position_);
        position_ = 0;
        held_ = input_.held();
        return !held_.empty();
    }

    InputBytes& input_;
    std::size_t& position_;
    std::string_view held_;
    int line_ = 1;
};

// A value of an item's key: its text, or nothing when it is neither a text
// nor a number.
struct KeyValue {
    std::string key;
    std::optional<std::string> text;
};

// The text of a number as it was written: a whole number within 64 bits as
// such, any other in its shortest form (as a QVariant tells either); nothing
// for a number beyond the range of a double (too large, or too small to be
// told from zero).
std::optional<std::string> numberText(std::string_view written)
{
    if (written.find_first_of(".eE") == std::string_view::npos) {
        long long whole = 0;
        const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), whole);
        if (error == std::errc() && end == written.data() + written.size())
            return QVariant(whole).toString().toStdString();
    }
    double value = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return QVariant(value).toString().toStdString();
}

// Whether key a comes before key b in the order the keys of an object are
// checked in (by their UTF-16 code units).
bool checkedBefore(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a) < QString::fromStdString(b);
}

// The events of the parser made into rows: one per item of the top array.
class RowHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RowHandler> {
public:
    RowHandler(const LineCountingStream& stream, const BatchReader::RowSink& sink) : stream_(stream), sink_(sink) {}

    // Why the reading was stopped: the file is no array, or the sink
    // stopped it (an empty reason).
    std::optional<std::string> stopped;

    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        if (depth_ == 2 && itemIsObject_)
            key_.assign(text, length);
        return true;
    }
    bool String(const char* text, rapidjson::SizeType length, bool) { return scalar(std::string(text, length)); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        if (depth_ == 2 && itemIsObject_) {
            std::optional<std::string> number = numberText(std::string_view(text, length));
            if (!number) {
                stopped = "JSON 有误（第 " + std::to_string(stream_.Tell()) + " 个字节）：数值超出范围";
                return false;
            }
            return scalar(std::move(*number));
        }
        return scalar({});
    }
    // null, true, false: neither a text nor a number.
    bool Default() { return scalar(std::nullopt); }

private:
    bool open(bool object)
    {
        if (depth_ == 0 && object) {
            stopped = "JSON 文件应为对象的数组";
            return false;
        }
        if (depth_ == 1) {
            beginItem(object);
        } else if (depth_ == 2 && itemIsObject_) {
            values_.push_back({std::move(key_), std::nullopt});
        }
        ++depth_;
        return true;
    }

    bool close()
    {
        --depth_;
        if (depth_ == 1)
            return endItem();
        return true;
    }

    bool scalar(std::optional<std::string> text)
    {
        if (depth_ == 0) {
            stopped = "JSON 文件应为对象的数组";
            return false;
        }
        if (depth_ == 1) {
            beginItem(false);
            return endItem();
        }
        if (depth_ == 2 && itemIsObject_)
            values_.push_back({std::move(key_), std::move(text)});
        return true;
    }

    void beginItem(bool object)
    {
        itemIsObject_ = object;
        itemLine_ = stream_.line();
        values_.clear();
    }

    bool endItem()
    {
        ++items_;
        makeRow();
        if (!sink_(row_)) {
            stopped = std::string();
            return false;
        }
        return true;
    }

    void makeRow();

    const LineCountingStream& stream_;
    const BatchReader::RowSink& sink_;
    int depth_ = 0;
    int items_ = 0;
    bool itemIsObject_ = false;
    int itemLine_ = 0;
    std::string key_;
    std::vector<KeyValue> values_;
    std::unordered_set<std::string_view> seen_;
    BatchRow row_;
};

void RowHandler::makeRow()
{
    row_ = BatchRow{};
    row_.place = {RowPlace::Kind::JsonItem, itemLine_, items_};
    const RowPlace& place = row_.place;
    if (!itemIsObject_) {
        row_.problem = place.text() + "不是对象";
        return;
    }
    // The layout is the last one given; a key given twice is named, as a
    // column named twice in a CSV header: which value is meant is unknown.
    seen_.clear();
    const std::string* repeated = nullptr;
    for (const KeyValue& value : values_) {
        if (value.key == "layout")
            row_.layout = value.text ? std::optional<std::string>(trimmed(*value.text)) : std::nullopt;
        if (!seen_.insert(value.key).second && !repeated)
            repeated = &value.key;
    }
    if (repeated) {
        row_.problem = place.text() + "重复了键 " + echoed(*repeated);
        return;
    }
    // Of the keys that cannot be taken, the first in the order of checking.
    const KeyValue* wrong = nullptr;
    for (KeyValue& value : values_) {
        const bool known = value.key == "layout" || stressColumnNamed(value.key) || routeColumnNamed(value.key) ||
                           fieldNamed(value.key);
        if (value.text && known) {
            if (value.key == "layout")
                continue;
            if (const std::optional<StressColumn> stress = stressColumnNamed(value.key))
                stressText(row_.stress, *stress) = std::move(*value.text);
            else if (const std::optional<RouteColumn> route = routeColumnNamed(value.key))
                routeText(row_.route, *route) = std::move(*value.text);
            else
                row_.texts[indexOf(*fieldNamed(value.key))] = std::move(*value.text);
        } else if (!wrong || checkedBefore(value.key, wrong->key)) {
            wrong = &value;
        }
    }
    if (!wrong)
        return;
    row_.problem = wrong->text ? place.text() + "未知的键“" + echoed(wrong->key) + "”"
                               : place.text() + "键 " + echoed(wrong->key) + " 的值应为文本或数字";
    row_.texts = {};
    row_.stress = {};
    row_.route = {};
}

}  // namespace

JsonBatchReader::JsonBatchReader(InputBytes& input) : input_(input) {}

double JsonBatchReader::progress() const { return input_.progress(position_); }

bool JsonBatchReader::readRows(const RowSink& sink)
{
    LineCountingStream stream(input_, position_);
    RowHandler handler(stream, sink);
    rapidjson::Reader reader;
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, handler);
    if (handler.stopped) {
        setError(*handler.stopped);
        return handler.stopped->empty();
    }
    if (!input_.error().empty()) {
        setError(input_.error());
        return false;
    }
    if (result.IsError()) {
        setError("JSON 有误（第 " + std::to_string(result.Offset() + 1) + " 个字节）：" +
                 rapidjson::GetParseError_En(result.Code()));
        return false;
    }
    return true;
}

}  // namespace natcomp
