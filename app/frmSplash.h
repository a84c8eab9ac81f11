#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace natcomp {

class Navigator;

// The splash screen: a fixed, frameless window in the middle of the screen
// that gives way to the menu after 1.5 s, on a key that types a character
// or on a click on the free area of its frame, whichever comes first.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(Navigator& navigator);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* Frame1;
    QTimer* Timer1;
    QLabel* lblProductName;
    QLabel* lblCompanyProduct;
    QLabel* Label5;
    QLabel* Label4;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* lblWarning;

    // Shows the menu, then closes this window; only the first call counts.
    void dismiss();
    // While the splash waits: readies the next calculator, one per turn of
    // the event loop, the one the menu preselects first.
    void warmUpNext();

    Navigator& navigator_;
    bool dismissed_ = false;
    bool pressedOnFreeArea_ = false;
    int warmed_ = -1;  // calculators readied; -1 before the first frame
};

}  // namespace natcomp
