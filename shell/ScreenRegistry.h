#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

namespace natcomp {

// Keeps at most one window per screen: a screen is created when first
// shown and only brought to the front while it is open. Closing a screen
// destroys it (the windows delete themselves on close), which empties its
// place here.
class ScreenRegistry {
public:
    // Nothing when the screen cannot be created.
    QWidget* show(int screen, const std::function<QWidget*()>& create);
    QWidget* find(int screen) const;

private:
    std::map<int, QPointer<QWidget>> windows_;
};

}  // namespace natcomp
