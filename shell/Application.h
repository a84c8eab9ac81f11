#pragma once

namespace natcomp {

// Sets up what every window relies on, once, after the application object
// exists: the faces of the screens' fonts and how assistive tools see the
// editable lists.
void prepareApplication();

}  // namespace natcomp
