/*
 * Runs the three window-wide setup steps in turn: fonts, list accessibility, then Qt's Chinese
 * texts.
 */
#include "shell/Application.h"

#include "shell/Fonts.h"
#include "shell/ListAccessibility.h"
#include "shell/Translations.h"

namespace natcomp {

void prepareApplication()
{
    installFaces();
    installListAccessibility();
    installQtTranslations();
}

}  // namespace natcomp
