#pragma once

#include <QDialog>

#include <string>

class QPushButton;

namespace natcomp {

// A calculator screen: a fixed-size, modeless top-level dialog whose back
// button asks to return to the menu and is pressed by Esc. The close box
// only closes the window.
class CalculatorWindow : public QDialog {
    Q_OBJECT
public:
    CalculatorWindow(const QString& title, int width, int height);

signals:
    // The back button was pressed: the menu is to take this window's place.
    void backRequested();

protected:
    void setBackButton(QPushButton* button);
    // Shows a calculation's message, if it has one; true when it did, and
    // the calculation then changes nothing else.
    bool reportFailure(const std::string& message);
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* back_ = nullptr;
};

}  // namespace natcomp
