#include "shell/Navigator.h"

#include "screens/Form3.h"
#include "screens/form2.h"
#include "screens/frmtb.h"

namespace natcomp {

void Navigator::start() { show(Screen::LBend); }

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

QWidget* Navigator::showChart(const ChartInput& input, const QWidget* beside)
{
    return registry_.show(static_cast<int>(Screen::Chart), [&] { return new frmtb(input, beside); });
}

QWidget* Navigator::create(Screen screen)
{
    switch (screen) {
    case Screen::LBend:
        return new Form3(*this);
    case Screen::SquareLoop:
        return new form2(*this);
    case Screen::Chart:  // only through showChart, which has the texts it reads
    case Screen::Menu:
    case Screen::ZBend:
    case Screen::Spatial:
        break;
    }
    return nullptr;
}

}  // namespace natcomp
