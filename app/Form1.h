#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace natcomp {

class Navigator;
enum class Screen;

// The main menu: one option per calculator and an OK button that opens the
// chosen one in place of the menu.
class Form1 : public QDialog {
    Q_OBJECT
public:
    explicit Form1(Navigator& navigator);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* lbl1;
    QFrame* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option6;
    QRadioButton* Option7;
    QFrame* Frame2;
    QPushButton* Command1;

    // The option that is selected, with the screen it opens.
    Screen chosen() const;
    void confirm();

    Navigator& navigator_;
};

}  // namespace natcomp
