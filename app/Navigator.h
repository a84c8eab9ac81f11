#pragma once

#include "core/roads/Calculation.h"
#include "shell/ScreenRegistry.h"

#include <QPointer>
#include <QWidget>

namespace natcomp {

enum class Screen { Splash, Menu, SquareLoop, LBend, ZBend, Spatial, Anchor, Chart, Sheet };

class AnchorScreen;
class CalculatorWindow;
class form2;
struct ChartInput;

// The program's windows and the ways between them.
class Navigator {
public:
    Navigator() = default;
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;
    ~Navigator();

    // Start-up: what the user sees first.
    void start();
    // Shows a screen, creating it if it is not open.
    QWidget* show(Screen screen);
    // The back action of a calculator: a rebuilt menu takes its place.
    void returnToMenu(QWidget* calculator);
    // The open window of a screen, or nothing.
    QWidget* find(Screen screen) const;
    // The square-loop chart: created beside the square-loop screen from its
    // texts, or, while it is open, only brought to the front.
    QWidget* showChart(const ChartInput& input, form2* beside);
    // The calculation sheet of a calculator's calculation: one window, which
    // shows the sheet last asked for and follows that calculator.
    QWidget* showSheet(const Calculation& calculation, CalculatorWindow* calculator);
    // Builds a screen out of sight and paints it into an image, then drops
    // it: the faces, glyphs and diagram it needs are then ready when it
    // opens.
    void warmUp(Screen screen);
    // Builds a calculator out of sight, so that opening it next only shows
    // it: the menu readies the one its chosen option opens. One window is
    // kept ready at a time; it is a fresh window, as if built on opening.
    void prepare(Screen screen);

private:
    QWidget* create(Screen screen);
    // A calculator whose back button brings the menu back in its place and
    // whose sheet opens in the sheet window.
    QWidget* withBackWay(CalculatorWindow* calculator);
    // The anchor screen, whose sides take the elastic forces of the open
    // L-bend, Z-bend and square-loop calculators.
    QWidget* createAnchor();

    ScreenRegistry registry_;
    QPointer<QWidget> ready_;
    Screen readyScreen_ = Screen::Menu;
};

}  // namespace natcomp
