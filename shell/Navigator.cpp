/*
 * Opens the screens through one ScreenRegistry keyed by each Screen's integer value, so a screen
 * has at most one open window. The create method builds a screen from its enum value, while
 * showChart builds the chart itself because it needs the chart's input.
 */
#include "shell/Navigator.h"

#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Frmkb.h"
#include "screens/form2.h"
#include "screens/frmtb.h"
#include "shell/Form1.h"
#include "shell/frmSplash.h"

namespace natcomp {

void Navigator::start() { show(Screen::Splash); }

QWidget* Navigator::show(Screen screen)
{
    return registry_.show(static_cast<int>(screen), [this, screen] { return create(screen); });
}

// The open menu is closed first: the registry no longer counts a hidden window as open, so show
// builds a fresh menu instead of raising the old one.
void Navigator::returnToMenu(QWidget* calculator)
{
    if (QWidget* menu = find(Screen::Menu))
        menu->close();
    show(Screen::Menu);
    calculator->close();
}

QWidget* Navigator::find(Screen screen) const { return registry_.find(static_cast<int>(screen)); }

QWidget* Navigator::showChart(const ChartInput& input, const QWidget* beside)
{
    return registry_.show(static_cast<int>(Screen::Chart), [&] { return new frmtb(input, beside); });
}

QWidget* Navigator::create(Screen screen)
{
    switch (screen) {
    case Screen::Splash:
        return new frmSplash(*this);
    case Screen::Menu:
        return new Form1(*this);
    case Screen::SquareLoop:
        return new form2(*this);
    case Screen::LBend:
        return new Form3(*this);
    case Screen::ZBend:
        return new Form4(*this);
    case Screen::Spatial:
        return new Frmkb(*this);
    case Screen::Chart:  // only through showChart, which has the texts it reads
        break;
    }
    // Chart yields null here, which ScreenRegistry::show returns as null without registering
    // anything.
    return nullptr;
}

}  // namespace natcomp
