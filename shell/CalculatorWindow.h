#pragma once

#include <QDialog>

#include <string>

class QPushButton;

namespace natcomp {

class Navigator;

// A calculator screen: a fixed-size, modeless top-level dialog whose back
// button returns to the menu and is pressed by Esc. The close box only
// closes the window.
class CalculatorWindow : public QDialog {
    Q_OBJECT
public:
    CalculatorWindow(Navigator& navigator, const QString& title, int width, int height);

protected:
    void setBackButton(QPushButton* button);
    // Shows a calculation's message, if it has one; true when it did, and
    // the calculation then changes nothing else.
    bool reportFailure(const std::string& message);
    void keyPressEvent(QKeyEvent* event) override;
    Navigator& navigator() { return navigator_; }

private:
    Navigator& navigator_;
    QPushButton* back_ = nullptr;
};

}  // namespace natcomp
