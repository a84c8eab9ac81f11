#include "app/frmSplash.h"

#include "app/Navigator.h"
#include "shell/Fonts.h"
#include "shell/Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <iterator>

namespace natcomp {

namespace {

constexpr int kWidth = 527;
constexpr int kHeight = 166;
constexpr int kShowTimeMs = 1500;

constexpr Rgb kLightOrange{255, 192, 128};

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

QFont italic(QFont font)
{
    font.setItalic(true);
    return font;
}

}  // namespace

frmSplash::frmSplash(Navigator& navigator)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), navigator_(navigator)
{
    setFixedSize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Frame1 = makeFrame(this, "Frame1", rect());
    Frame1->installEventFilter(this);

    Timer1 = named(new QTimer(Frame1), "Timer1");
    Timer1->setInterval(kShowTimeMs);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::dismiss);

    lblProductName =
        makeLabel(Frame1, "lblProductName", QStringLiteral("自然补偿推力计算"), {18, 12, 250, 36}, bold(caiyun(18)));
    lblCompanyProduct =
        makeLabel(Frame1, "lblCompanyProduct", QStringLiteral("natcomp"), {20, 54, 180, 30}, bold(lishu(15.75)));
    // The second "welcome" lies a little offset over the first one.
    Label5 = makeLabel(Frame1, "Label5", QStringLiteral("welcome"), {330, 8, 170, 44}, xingkai(21.75));
    Label4 = makeLabel(Frame1, "Label4", QStringLiteral("welcome"), {335, 13, 170, 44}, italic(bold(xingkai(21.75))),
                       kLightOrange);
    Label1 = makeLabel(Frame1, "Label1", QStringLiteral("有问题及建议请与我联系我！！"), {300, 62, 215, 22},
                       italic(kaiti(10.5)), kBlue);
    Label2 = makeLabel(Frame1, "Label2", QStringLiteral("natcomp 开发组  2026年12月"), {20, 94, 260, 26}, xingkai(12));
    Label3 = makeLabel(Frame1, "Label3", QStringLiteral("问题与建议：见项目主页"), {300, 92, 215, 22}, songti(9));
    lblWarning = makeLabel(Frame1, "lblWarning",
                           QStringLiteral("郑重警告：使用前请仔细校核，由于使用本程序引起不预料后果，概不负责！！"),
                           {14, 132, 503, 24}, kaiti(10.5), kRed);
}

void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!dismissed_ && !Timer1->isActive())
        Timer1->start();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Any key that types a character, Enter and Esc included; not a lone
    // Shift, a function key or an arrow.
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    dismiss();
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    // The window frame cannot close the splash (a close request from
    // outside would leave the program without any window).
    if (dismissed_)
        event->accept();
    else
        event->ignore();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // The first frame is painted first; the idle time after it readies the
    // calculators.
    if (watched == Frame1 && event->type() == QEvent::Paint && warmed_ < 0) {
        warmed_ = 0;
        QTimer::singleShot(0, this, &frmSplash::warmUpNext);
        // The windows' icon (the taskbar's) loads its image engine: after
        // the first frame too, and whether or not the splash stays.
        QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/natcomp.svg"))); });
    }
    // A click counts on the free area of the frame only. Clicks on a label
    // reach the frame as well (labels pass them on), so the place decides.
    if (watched == Frame1 &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const bool onFreeArea = Frame1->rect().contains(at) && Frame1->childAt(at) == nullptr;
        if (mouse->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonPress)
                pressedOnFreeArea_ = onFreeArea;
            else if (pressedOnFreeArea_ && onFreeArea)
                dismiss();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::warmUpNext()
{
    const Screen calculators[] = {Screen::SquareLoop, Screen::LBend, Screen::ZBend, Screen::Spatial};
    if (dismissed_ || warmed_ >= int(std::size(calculators)))
        return;
    navigator_.warmUp(calculators[warmed_++]);
    QTimer::singleShot(0, this, &frmSplash::warmUpNext);
}

void frmSplash::dismiss()
{
    if (dismissed_)
        return;
    dismissed_ = true;
    Timer1->stop();
    navigator_.show(Screen::Menu);
    close();
}

}  // namespace natcomp
