#pragma once

namespace natcomp {

// Puts Qt's own texts (the standard dialogs, the text boxes' context menus,
// the buttons of message boxes) into Chinese, from Qt's translations as
// installed (Debian: qt6-translations-l10n). Without them they stay English.
void installQtTranslations();

}  // namespace natcomp
