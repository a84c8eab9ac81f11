#pragma once

#include "core/roads/LoopChartRoad.h"
#include "shell/CalculatorWindow.h"

#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace natcomp {

class DiagramView;
class StraightLine;
struct SquareLoopInput;

// Square expansion loop screen: the loop's thrust, then, as chosen, no
// check, the spatial compensation check or the chart of loop sizes.
class form2 : public CalculatorWindow {
    Q_OBJECT
public:
    form2();

    // The height of the band at the top of this window that holds only its
    // picture: another window may lie over it without covering an input, a
    // result, an option or a button.
    int pictureBand() const;

    // Types a loop's height and width into txth and txtb and comes to the
    // front; the next calculation uses them.
    void takeLoopSize(const QString& h, const QString& b);

signals:
    // The chart of loop sizes is to open beside this screen with its texts
    // (or, while it is open, only come to the front).
    void chartRequested(const natcomp::ChartInput& input);

public:
    bool showsInputsOf(const Calculation& calculation) const override;
    QRect resultsArea() const override;

private:
    DiagramView* Picture1;
    QLabel* Label13;
    StraightLine* Line1;
    StraightLine* Line2;
    QFrame* Frame2;
    QLabel* Label1;
    QLineEdit* txtl;
    QLabel* Label2;
    QLineEdit* txtl1;
    QLabel* Label3;
    QLineEdit* txtb;
    QLabel* Label4;
    QLineEdit* txth;
    QLabel* Label5;
    QLineEdit* txtlj;
    QFrame* Frame3;
    QLabel* Label6;
    QLineEdit* txtjw;
    QLabel* Label7;
    QLineEdit* txthw;
    QGroupBox* Frame4;
    QLabel* Label10;
    QLabel* lbljg;
    QLabel* Label12;
    QLabel* lblew;
    QLabel* lblmy;
    QFrame* Frame1;
    QLabel* Label8;
    QComboBox* cbowj;
    QLabel* Label9;
    QComboBox* cbobh;
    QLabel* Label11;
    QComboBox* cbocz;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QPushButton* Command1;
    QPushButton* Command2;

    void calculate();
    SquareLoopInput input() const;
    ChartInput chartInput() const;
    // Asks until an entry is accepted.
    double askNominalDiameter(double outsideDiameter);
};

}  // namespace natcomp
