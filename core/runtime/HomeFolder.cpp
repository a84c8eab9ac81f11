/*
 * Finds the user's home folder from HOME or, when HOME is unset or empty, from the password
 * database entry of the real user id. It also tells whether the per-user data and cache folders
 * can be located.
 */
#include "core/runtime/HomeFolder.h"

#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace natcomp {

namespace {

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

std::optional<std::string> passwordDatabaseHome()
{
    // sysconf gives -1 when there is no fixed limit, and 16384 bytes are used then. A buffer too
    // small makes getpwuid_r fail, and nothing is returned.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        !*found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

}  // namespace

std::optional<std::string> homeFolder()
{
    if (isSet("HOME"))
        return std::string(std::getenv("HOME"));
    return passwordDatabaseHome();
}

void settleHomeVariable()
{
    if (isSet("HOME"))
        return;
    if (const std::optional<std::string> home = passwordDatabaseHome())
        ::setenv("HOME", home->c_str(), 1);
}

bool dataFolderKnown() { return isSet("XDG_DATA_HOME") || homeFolder().has_value(); }

bool cacheFolderKnown() { return isSet("XDG_CACHE_HOME") || homeFolder().has_value(); }

}  // namespace natcomp
