#pragma once

#include "cli/cases/Case.h"
#include "cli/cases/CaseResult.h"

#include <QJsonObject>

namespace natcomp {

// Adds the outcome of a case to a JSON object: "message", null when the
// case computed, and for a computed case "results", the label texts by
// result key. Every JSON the command line writes of a case's outcome is
// made here.
void addOutcome(QJsonObject& object, const CaseResult& result);

// The texts of a case's inputs by option name.
QJsonObject inputsObject(const Case& c);

}  // namespace natcomp
