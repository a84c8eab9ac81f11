/*
 * Declares the L-bend window: the widgets that the constructor places at fixed positions, input()
 * to read them into an LBendInput, and calculate() to run the L-bend calculation and fill the
 * result labels in Frame3. Those labels are what resultsArea() reports.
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

// L-bend screen: thrust of an L-shaped bend and the short-arm check.
class Form3 : public CalculatorWindow {
    Q_OBJECT
public:
    Form3();

    bool showsInputsOf(const Calculation& calculation) const override;
    QRect resultsArea() const override;

private:
    DiagramView* Picture1;
    QLabel* Label1;
    QLineEdit* txtjw1;
    QLabel* Label2;
    QLineEdit* txthw1;
    QFrame* Frame1;
    QLabel* Label3;
    QLineEdit* txtl1;
    QLabel* Label4;
    QLineEdit* txtl2;
    QFrame* Frame2;
    QLabel* lblwj;
    QComboBox* cbowj1;
    QLabel* Label5;
    QComboBox* cbobh1;
    QLabel* Label6;
    QComboBox* cbocz1;
    // Holds the result labels, and its geometry is what resultsArea() returns.
    QFrame* Frame3;
    QLabel* Label7;
    QLabel* lbljgx;
    QLabel* Label11;
    QLabel* Label8;
    QLabel* lbljgy;
    QLabel* Label12;
    QLabel* Label9;
    QLabel* lbldb;
    QLabel* lbljg3;
    QFrame* Frame4;
    QPushButton* Command1;
    QPushButton* Command2;

    // Connected to Command1's clicked signal.
    void calculate();
    LBendInput input() const;
};

}  // namespace natcomp
