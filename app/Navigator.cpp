/*
 * Maps each screen to the window that shows it, and routes the windows' requests back to itself.
 * Windows open through the registry, keyed by the screen's number, with a factory that hands over
 * the window readied by prepare when it matches, or else builds one in create. Calculators get
 * their back and sheet requests through withBackWay; the chart and the sheet are built only by
 * showChart and showSheet, which hold the data those windows need. The one readied window is held
 * in ready_, a QPointer that turns null if that window is destroyed elsewhere.
 */
#include "app/Navigator.h"

#include "core/roads/CalculationQuestions.h"

#include "app/Form1.h"
#include "app/frmSplash.h"
#include "screens/AnchorScreen.h"
#include "screens/Form3.h"
#include "screens/Form4.h"
#include "screens/Frmkb.h"
#include "screens/SheetWindow.h"
#include "screens/form2.h"
#include "screens/frmtb.h"

#include <QImage>

#include <memory>

namespace natcomp {

// A readied window that was never shown is owned here; when none is held the pointer is null and
// delete does nothing.
Navigator::~Navigator() { delete ready_; }

void Navigator::start() { show(Screen::Splash); }

QWidget* Navigator::show(Screen screen)
{
    QWidget* window = registry_.show(static_cast<int>(screen), [this, screen]() -> QWidget* {
        // The readied window is used only for the same screen, and ready_ is cleared so that it is
        // neither reused nor deleted by the destructor.
        if (ready_ && readyScreen_ == screen) {
            QWidget* window = ready_;
            ready_ = nullptr;
            return window;
        }
        return create(screen);
    });
    return window;
}

void Navigator::returnToMenu(QWidget* calculator)
{
    // The open menu is closed first, so that show builds a new one rather than raising the old
    // one.
    if (QWidget* menu = find(Screen::Menu))
        menu->close();
    show(Screen::Menu);
    // The calculator closes only after the menu is up.
    calculator->close();
}

QWidget* Navigator::find(Screen screen) const { return registry_.find(static_cast<int>(screen)); }

QWidget* Navigator::showChart(const ChartInput& input, form2* beside)
{
    // The factory runs inside this call, so capturing input and beside by reference is enough.
    return registry_.show(static_cast<int>(Screen::Chart),
                          [&] { return new frmtb(input, beside, beside->pictureBand()); });
}

namespace {

// Paints a window that is not shown into an image: its faces, glyphs and
// diagram are then ready for its first frame on screen.
void paintOutOfSight(QWidget* window)
{
    const qreal ratio = window->devicePixelRatioF();
    // The image is sized in device pixels: a 131×265 window at ratio 2 gives a 262×530 image, and
    // setDevicePixelRatio lets render paint in logical coordinates. The image is then dropped.
    QImage image(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    window->render(&image);
}

}  // namespace

void Navigator::warmUp(Screen screen)
{
    // The unique_ptr deletes the window on return; create gives null for Chart and Sheet, and
    // those are skipped.
    const std::unique_ptr<QWidget> window(create(screen));
    if (window)
        paintOutOfSight(window.get());
}

void Navigator::prepare(Screen screen)
{
    // Nothing is done when this screen is already readied or already open.
    if ((ready_ && readyScreen_ == screen) || find(screen))
        return;
    // A window readied for another screen is dropped, since only one is kept.
    delete ready_;
    ready_ = create(screen);
    readyScreen_ = screen;
    // readyScreen_ is set even when create fails; ready_ stays null, so the check above lets a
    // later call try again.
    if (!ready_)
        return;
    paintOutOfSight(ready_);
    ready_->winId();  // its window on the display, not yet shown
}

QWidget* Navigator::showSheet(const Calculation& calculation, CalculatorWindow* calculator)
{
    // A new window is placed and filled before it first shows.
    bool created = false;
    auto* sheet = static_cast<SheetWindow*>(registry_.show(static_cast<int>(Screen::Sheet), [&] {
        created = true;
        auto* window = new SheetWindow;
        window->showCalculation(calculation, calculator);
        return window;
    }));
    // An existing sheet window is refilled here. A new one was filled in the factory before its
    // first show, so it is not filled twice.
    if (sheet && !created)
        sheet->showCalculation(calculation, calculator);
    return sheet;
}

QWidget* Navigator::create(Screen screen)
{
    switch (screen) {
    case Screen::Splash:
        return new frmSplash(*this);
    case Screen::Menu:
        return new Form1(*this);
    case Screen::SquareLoop: {
        auto* loop = new form2;
        QObject::connect(loop, &form2::chartRequested, loop,
                         [this, loop](const ChartInput& input) { showChart(input, loop); });
        return withBackWay(loop);
    }
    case Screen::LBend:
        return withBackWay(new Form3);
    case Screen::ZBend:
        return withBackWay(new Form4);
    case Screen::Spatial:
        return withBackWay(new Frmkb);
    case Screen::Anchor:
        return createAnchor();
    case Screen::Chart:  // only through showChart, which has the texts it reads
    case Screen::Sheet:  // only through showSheet, which has the calculation it shows
        break;
    }
    return nullptr;
}

QWidget* Navigator::withBackWay(CalculatorWindow* calculator)
{
    // The calculator is the context of both connections, so they end when it is destroyed.
    QObject::connect(calculator, &CalculatorWindow::backRequested, calculator,
                     [this, calculator] { returnToMenu(calculator); });
    QObject::connect(calculator, &CalculatorWindow::sheetRequested, calculator,
                     [this, calculator](const Calculation& calculation) { showSheet(calculation, calculator); });
    return calculator;
}

namespace {

Screen screenOf(ElasticLayout layout)
{
    switch (layout) {
    case ElasticLayout::LBend:
        return Screen::LBend;
    case ElasticLayout::ZBend:
        return Screen::ZBend;
    case ElasticLayout::SquareLoop:
        break;
    }
    return Screen::SquareLoop;
}

std::vector<ElasticOffer> offersOf(const std::optional<Calculation>& calculation)
{
    return calculation ? elasticOffersOf(*calculation) : std::vector<ElasticOffer>{};
}

}  // namespace

QWidget* Navigator::createAnchor()
{
    auto* anchor = new AnchorScreen;
    QObject::connect(anchor, &AnchorScreen::offersWanted, anchor, [this, anchor](AnchorSide side) {
        std::vector<ElasticSource> sources;
        for (ElasticLayout layout : {ElasticLayout::LBend, ElasticLayout::ZBend, ElasticLayout::SquareLoop}) {
            // When that screen is not open, find gives null and so does qobject_cast, so the
            // layout is marked closed with no offers. An open calculator with no last calculation
            // also offers none.
            const auto* calculator = qobject_cast<const CalculatorWindow*>(find(screenOf(layout)));
            sources.push_back({layout, calculator != nullptr,
                               calculator ? offersOf(calculator->lastCalculation()) : std::vector<ElasticOffer>{}});
        }
        anchor->showOffers(side, sources);
    });
    // The calculator opens beside the anchor screen, which stays open.
    QObject::connect(anchor, &AnchorScreen::calculatorWanted, anchor,
                     [this](ElasticLayout layout) { show(screenOf(layout)); });
    return withBackWay(anchor);
}

}  // namespace natcomp
