#pragma once

#include "core/roads/anchor/AnchorFields.h"
#include "core/roads/anchor/ElasticOffer.h"
#include "shell/CalculatorWindow.h"

#include <QPointer>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace natcomp {

class AnchorSideBox;
class DiagramView;

// The calculators whose elastic force a side can take.
enum class ElasticLayout { LBend, ZBend, SquareLoop };

// What one of those calculators has to offer: whether its window is open,
// and the anchors of its last calculation (none before one).
struct ElasticSource {
    ElasticLayout layout = ElasticLayout::LBend;
    bool open = false;
    std::vector<ElasticOffer> offers;
};

// The anchor screen (固定支架推力): the whole load on an anchor from its two
// sides — the friction of the sliding supports, the elastic force of the
// compensation and the unbalanced pressure force — and their combination.
class AnchorScreen : public CalculatorWindow {
    Q_OBJECT
public:
    AnchorScreen();

    // Offers a side the forces of the calculators (the answer to
    // offersWanted): a menu under the side's "取自…" button, one entry per
    // anchor of a calculation, and for a calculator that is not open one
    // entry that opens it.
    void showOffers(AnchorSide side, const std::vector<ElasticSource>& sources);
    // The menu last offered, while it is up.
    QMenu* offerMenu() const;

    bool showsInputsOf(const Calculation& calculation) const override;
    QRect resultsArea() const override;

signals:
    // A side's "取自…" was pressed.
    void offersWanted(natcomp::AnchorSide side);
    // An entry of the offers asked to open a calculator.
    void calculatorWanted(natcomp::ElasticLayout layout);

private:
    DiagramView* Picture1;
    QGroupBox* fraLine;
    QComboBox* cboDiameter;
    QComboBox* cboWall;
    QComboBox* cboMaterial;
    QLineEdit* txtMedium;
    QLineEdit* txtAmbient;
    QLineEdit* txtPressure;
    QComboBox* cboFluid;
    QLineEdit* txtInsulation;
    QLineEdit* txtFactor;
    AnchorSideBox* fraLeft;
    AnchorSideBox* fraRight;
    QGroupBox* fraResult;
    QLabel* lblNet;
    QLabel* lblNetKn;
    QLabel* lblNetSense;
    QLabel* lblFactor;
    QLabel* lblLateral;
    QLabel* lblLateralKn;
    QWidget* fraButtons;
    QPushButton* Command1;
    QPushButton* Command2;

    void calculate();
    AnchorInput input() const;
    AnchorSideBox* box(AnchorSide side) const;

    QPointer<QMenu> offerMenu_;
};

}  // namespace natcomp
