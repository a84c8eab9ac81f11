#include "cli/batch/JsonItemScan.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <set>

namespace natcomp {

namespace {

// The text of a JSON string's contents between its quotes.
std::string decoded(std::string_view raw)
{
    if (raw.find('\\') == std::string_view::npos)
        return std::string(raw);
    const QByteArray literal = "[\"" + QByteArray(raw.data(), static_cast<qsizetype>(raw.size())) + "\"]";
    return QJsonDocument::fromJson(literal).array().at(0).toString().toStdString();
}

// The position of the quote that ends the string whose opening quote is at start.
std::size_t stringEnd(std::string_view json, std::size_t start)
{
    std::size_t i = start + 1;
    while (i < json.size() && json[i] != '"')
        i += json[i] == '\\' ? 2 : 1;
    return i;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::vector<JsonItemPlace> scanJsonItems(std::string_view json)
{
    std::vector<JsonItemPlace> items;
    std::string nesting;         // the open brackets, '[' or '{', outermost first
    std::set<std::string> keys;  // of the item object being read
    bool awaitingItem = false;   // in the top array, after "[" or ","
    bool awaitingKey = false;    // in an item object, after "{" or ","
    int line = 1;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\n')
            ++line;
        if (isBlank(c))
            continue;
        if (awaitingItem && nesting.size() == 1 && c != ']') {
            items.push_back({line, {}});
            awaitingItem = false;
        }
        const bool inItemObject = nesting.size() == 2 && nesting[1] == '{';
        switch (c) {
        case '"': {
            const std::size_t end = stringEnd(json, i);
            if (inItemObject && awaitingKey) {
                std::string key = decoded(json.substr(i + 1, end - i - 1));
                if (!keys.insert(key).second && items.back().repeatedKey.empty())
                    items.back().repeatedKey = std::move(key);
                awaitingKey = false;
            }
            i = end;
            break;
        }
        case '[':
        case '{':
            nesting += c;
            awaitingItem = nesting.size() == 1 && c == '[';
            if (nesting.size() == 2 && c == '{') {
                keys.clear();
                awaitingKey = true;
            }
            break;
        case ']':
        case '}':
            if (!nesting.empty())
                nesting.pop_back();
            break;
        case ',':
            awaitingItem = nesting.size() == 1;
            awaitingKey = inItemObject;
            break;
        default:
            break;
        }
    }
    return items;
}

}  // namespace natcomp
