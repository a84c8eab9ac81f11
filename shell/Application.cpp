#include "shell/Application.h"

#include "shell/Fonts.h"
#include "shell/ListAccessibility.h"

namespace natcomp {

void prepareApplication()
{
    installFaces();
    installListAccessibility();
}

}  // namespace natcomp
