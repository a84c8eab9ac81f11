/*
 * Declares the Z-bend calculator window: boxes for three lengths, three lists, medium and ambient
 * temperatures, result labels, and Calculate and back buttons. calculate reads the form through
 * input() into a ZBendInput. showsInputsOf and resultsArea let the sheet window test whether a
 * calculation still matches what is typed, and where the results sit on screen.
 */
#pragma once

#include "shell/CalculatorWindow.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace natcomp {

class DiagramView;

// Z-bend screen: thrust of a Z-shaped bend and the natural-compensation check
// of its joining arm.
class Form4 : public CalculatorWindow {
    Q_OBJECT
public:
    Form4();

    bool showsInputsOf(const Calculation& calculation) const override;
    QRect resultsArea() const override;

private:
    DiagramView* Picture1;
    QFrame* Frame1;
    QLabel* Label1;
    QLineEdit* txtl1;
    QLabel* Label2;
    QLineEdit* txtl2;
    QLabel* Label3;
    QLineEdit* txtl3;
    QFrame* Frame3;
    QLabel* Label4;
    QComboBox* cbowj2;
    QLabel* Label5;
    QComboBox* cbobh2;
    QLabel* Label6;
    QComboBox* cbocz2;
    QFrame* Frame2;
    QLabel* Label9;
    QLabel* lbljgx;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* lbljgy;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* lblhg;
    QLabel* Label17;
    QLabel* lbljgduanbi;
    QLabel* Label19;
    QLabel* Label7;
    QLineEdit* txtjw;
    QLabel* Label8;
    QLineEdit* txthw;
    QFrame* Frame4;
    QPushButton* Command1;
    QPushButton* Command2;

    void calculate();
    // Collects the typed texts as one ZBendInput, the value that showsInputsOf compares against a
    // calculation.
    ZBendInput input() const;
};

}  // namespace natcomp
