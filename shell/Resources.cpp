#include "shell/Resources.h"

#include <QtGlobal>

// Outside any namespace: the registration function is a global symbol.
static void registerDiagrams() { Q_INIT_RESOURCE(natcomp); }

namespace natcomp {

void ensureResourcesLoaded()
{
    static const bool loaded = [] {
        registerDiagrams();
        return true;
    }();
    (void)loaded;
}

}  // namespace natcomp
