// The yardstick of the start-up benchmark: a bare Qt Widgets program, one
// label with Chinese text. BARE_BENCH=first-frame ends it right after its
// first painted frame; BARE_BENCH=open opens a second such window 1.5 s
// after the first and prints the time from that moment to the second
// window's first painted frame ("open-us N").
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

class FrameProbe : public QObject {
public:
    FrameProbe(QObject* parent, const QWidget* watched, QElapsedTimer* clock)
        : QObject(parent), watched_(watched), clock_(clock)
    {
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint && object == watched_) {
            done_ = true;
            QTimer::singleShot(0, this, [this] {
                if (clock_)
                    std::fprintf(stderr, "open-us 0 %lld\n", static_cast<long long>(clock_->nsecsElapsed() / 1000));
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    const QWidget* watched_;
    QElapsedTimer* clock_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel first(QStringLiteral("自然补偿推力计算"));
    first.show();
    const QByteArray asked = qgetenv("BARE_BENCH");
    QElapsedTimer clock;
    QLabel second(QStringLiteral("方形补偿器推力(弹性力)近似计算"));
    if (asked == "first-frame") {
        app.installEventFilter(new FrameProbe(&app, &first, nullptr));
    } else if (asked == "open") {
        app.installEventFilter(new FrameProbe(&app, &second, &clock));
        QTimer::singleShot(1500, &app, [&] {
            clock.start();
            second.show();
        });
    }
    return app.exec();
}
