/*
 * Builds the JSON pieces of a case with Qt's JSON types: addOutcome writes either the message or a
 * null message plus a results object, and inputsObject collects only the inputs that carry a text.
 */
#include "cli/cases/CaseJson.h"

#include "bridge/QtText.h"

#include <QString>

namespace natcomp {

void addOutcome(QJsonObject& object, const CaseResult& result)
{
    if (!result.computed()) {
        object.insert(QLatin1String("message"), qText(result.message));
        return;
    }
    // A computed case still gets the "message" key, set to null, so every outcome object has it.
    object.insert(QLatin1String("message"), QJsonValue::Null);
    QJsonObject results;
    for (const auto& [key, text] : result.results)
        results.insert(QLatin1String(key), qText(text));
    object.insert(QLatin1String("results"), results);
}

QJsonObject inputsObject(const Case& c)
{
    QJsonObject inputs;
    // An input without a text (an empty optional) is left out, not written as an empty string.
    for (const LayoutInput& input : c.spec->inputs)
        if (const auto& text = c.texts[indexOf(input.field)])
            inputs.insert(QLatin1String(fieldName(input.field)), qText(*text));
    return inputs;
}

}  // namespace natcomp
