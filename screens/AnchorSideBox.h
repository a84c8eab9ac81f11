#pragma once

#include "core/roads/anchor/AnchorFields.h"
#include "core/roads/anchor/ElasticOffer.h"
#include "core/roads/anchor/SideLoad.h"

#include <QGroupBox>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace natcomp {

// One side of the anchor calculator: a box that the user ticks when the
// anchor has a run on that side, with the run's length and supports, its
// compensation (an elastic force typed or taken from a calculation with
// "取自…", an axial compensator, or none), how the run ends, and the
// side's forces once calculated.
class AnchorSideBox : public QGroupBox {
    Q_OBJECT
public:
    AnchorSideBox(AnchorSide side, QWidget* parent);

    AnchorSide side() const { return side_; }
    AnchorSideInput input() const;
    // The controls the window watches for edits, in the focus order.
    QList<QWidget*> inputs() const;

    // Puts an offered elastic force into the side and remembers where it came from.
    void takeOffer(const ElasticOffer& offer);
    // The offer whose figures the side still holds as taken.
    const std::optional<ElasticOffer>& offer() const { return offer_; }
    // Notes a taken force's calculation when its pipe differs from the anchor's line.
    void showOfferDifferences(const std::string& differences);
    // Whether the side has a run whose compensation is an elastic force.
    bool takesElasticForce() const;
    // Where a menu of offers drops down: under "取自…", in screen coordinates.
    QPoint offersPlace() const;

    // The side's forces (kgf and kN); dashes for a side without a run.
    void showLoad(const std::optional<SideLoad>& load);

signals:
    // "取自…" was pressed: the offers of the calculators are wanted.
    void offersWanted();

private:
    QLineEdit* txtLength;
    QComboBox* cboSupport;
    QRadioButton* optElastic;
    QRadioButton* optAxial;
    QRadioButton* optNone;
    QLineEdit* txtElastic;
    QPushButton* cmdTake;
    QLineEdit* txtLateral;
    QLabel* lblSource;
    QLineEdit* txtStiffness;
    QLineEdit* txtMovement;
    QLineEdit* txtArea;
    QRadioButton* optContinuous;
    QRadioButton* optPressureEnd;
    QLabel* lblFriction;
    QLabel* lblFrictionKn;
    QLabel* lblElastic;
    QLabel* lblElasticKn;
    QLabel* lblPressure;
    QLabel* lblPressureKn;
    QLabel* lblTotal;
    QLabel* lblTotalKn;
    QLabel* lblSense;

    void enableCompensation();
    void forgetOffer();

    AnchorSide side_;
    std::optional<ElasticOffer> offer_;
};

}  // namespace natcomp
