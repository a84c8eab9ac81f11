/*
 * Declares the spatial compensation calculator window. Its constructor builds the form, calculate
 * runs it, and input() turns the form into the SpatialInput used both for calculating and for the
 * showsInputsOf comparison. resultsArea gives the results frame so the sheet window can stay clear
 * of it.
 */
#pragma once

#include "shell/CalculatorWindow.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace natcomp {

class DiagramView;

// Spatial compensation screen: a pipe run typed as a chain of node legs,
// judged by R against 20.8.
class Frmkb : public CalculatorWindow {
    Q_OBJECT
public:
    Frmkb();

    bool showsInputsOf(const Calculation& calculation) const override;
    QRect resultsArea() const override;

private:
    DiagramView* Picture1;
    QFrame* Frame1;
    QLabel* Label1;
    QLineEdit* txtjw;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* txthw;
    QLabel* Label4;
    QLabel* Label5;
    QComboBox* cbodn;
    QLabel* Label10;
    QComboBox* cbocz;
    QFrame* Frame2;
    QLabel* Label6;
    QLineEdit* txtjs;
    QFrame* Frame3;
    QLabel* Label7;
    QLabel* Label8;
    // Holds the node coordinates, one node leg per line, read whole as plain text.
    QPlainTextEdit* txtxs;
    QGroupBox* Frame4;
    QLabel* Label9;
    QFrame* Frame6;
    QPushButton* Command1;
    QPushButton* Command2;
    QFrame* Frame5;
    QLabel* lbljg1;
    QLabel* lblfh;
    QLabel* Label12;
    QLabel* lbljg2;
    QLabel* lblxs;

    void calculate();
    SpatialInput input() const;
};

}  // namespace natcomp
