#include "shell/Navigator.h"

#include "screens/Form3.h"
#include "shell/Form1.h"
#include "shell/frmSplash.h"

#include <QtGlobal>

// The diagrams are compiled into the windows' library, whose parts are
// linked only when referred to; naming them here brings them along.
static void registerDiagrams() { Q_INIT_RESOURCE(natcomp); }

namespace natcomp {

Navigator::Navigator() { registerDiagrams(); }

void Navigator::start() { show(Screen::Splash); }

QWidget* Navigator::show(Screen screen)
{
    return registry_.show(static_cast<int>(screen), [this, screen] { return create(screen); });
}

void Navigator::returnToMenu(QWidget* calculator)
{
    if (QWidget* menu = find(Screen::Menu))
        menu->close();
    show(Screen::Menu);
    calculator->close();
}

QWidget* Navigator::find(Screen screen) const { return registry_.find(static_cast<int>(screen)); }

QWidget* Navigator::create(Screen screen)
{
    switch (screen) {
    case Screen::Splash:
        return new frmSplash(*this);
    case Screen::Menu:
        return new Form1(*this);
    case Screen::LBend:
        return new Form3(*this);
    case Screen::SquareLoop:
    case Screen::ZBend:
    case Screen::Spatial:
        break;
    }
    return nullptr;
}

}  // namespace natcomp
