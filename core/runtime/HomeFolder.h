#pragma once

#include <optional>
#include <string>

namespace natcomp {

// The user's home folder: HOME, or where HOME is unset or empty the home
// that the password database gives the user; nothing when neither has one.
std::optional<std::string> homeFolder();

// Sets HOME to the password database's home where it is unset or empty, so
// that the per-user folders (data, settings, documents) lie in the user's
// home rather than under "/". Called once at start, before any thread.
void settleHomeVariable();

// Whether the per-user data folder can be told: XDG_DATA_HOME names it, or
// there is a home folder to hold it.
bool dataFolderKnown();

// Whether the per-user cache folder can be told: XDG_CACHE_HOME names it,
// or there is a home folder to hold it.
bool cacheFolderKnown();

}  // namespace natcomp
