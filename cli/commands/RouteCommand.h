#pragma once

#include "cli/commands/CommandOptions.h"
#include "core/analysis/frame/RouteInput.h"

#include <QString>

#include <variant>

namespace natcomp {

// The route that the options give (--coords, --nodes, --od, --wall, --tm,
// --ta, --material, the stress check's options, --flexible-bends, --shear,
// --guide, --rest, --anchor), or the reason for a usage error: an option
// of another layout, a required option left out.
std::variant<RouteInput, QString> routeFromOptions(const CommandOptions& options, const QString& subcommand);

// The nodes of one kind of support, from every option of its name.
std::string supportNodes(const CommandOptions& options, const char* name);

// natcomp route <options> [--json]: the route analysis as plain lines or
// one JSON object; the exit status.
int runRoute(const CommandOptions& options);

}  // namespace natcomp
