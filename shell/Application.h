#pragma once

namespace natcomp {

// Sets up what every window relies on, once, after the application object
// exists: the faces of the screens' fonts, how assistive tools see the
// editable lists, and Qt's own texts in Chinese.
void prepareApplication();

}  // namespace natcomp
