#include "shell/ScreenRegistry.h"

namespace natcomp {

QWidget* ScreenRegistry::show(int screen, const std::function<QWidget*()>& create)
{
    QWidget* window = find(screen);
    if (!window) {
        window = create();
        if (!window)
            return nullptr;
        window->setAttribute(Qt::WA_DeleteOnClose);
        windows_[screen] = window;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QWidget* ScreenRegistry::find(int screen) const
{
    const auto it = windows_.find(screen);
    if (it == windows_.end())
        return nullptr;
    // A closed window is hidden at once and deleted a moment later; from
    // its closing on it no longer counts as open.
    QWidget* window = it->second.data();
    return window && window->isVisible() ? window : nullptr;
}

}  // namespace natcomp
