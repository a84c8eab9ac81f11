#pragma once

#include "core/roads/Calculation.h"

#include <QDialog>

#include <optional>
#include <string>

class QAction;
class QPushButton;

namespace natcomp {

// A calculator screen: a fixed-size, modeless top-level dialog whose back
// button asks to return to the menu and is pressed by Esc. The close box
// only closes the window. It offers the calculation sheet of its last
// successful calculation: Ctrl+P, the context menu "计算书…" and a small
// link in its button frame, all disabled until a calculation succeeds. It
// tells an open sheet of every successful calculation and of every edit of
// an input, so that the sheet never shows another calculation.
class CalculatorWindow : public QDialog {
    Q_OBJECT
public:
    CalculatorWindow(const QString& title, int width, int height);

    // The entry of the sheet: the action behind Ctrl+P and the context menu,
    // and the link.
    QAction* sheetAction() const { return sheetAction_; }
    QPushButton* sheetLink() const { return sheetLink_; }
    // The last successful calculation; nothing before one.
    const std::optional<Calculation>& lastCalculation() const { return lastCalculation_; }

    // Whether the inputs as they stand are the texts the calculation was made from.
    virtual bool showsInputsOf(const Calculation& calculation) const = 0;
    // Where the results stand, in this window's coordinates: another window
    // beside it leaves them in view.
    virtual QRect resultsArea() const = 0;

signals:
    // The back button was pressed: the menu is to take this window's place.
    void backRequested();
    // The sheet of the last successful calculation is to be shown.
    void sheetRequested(const natcomp::Calculation& calculation);
    // A calculation succeeded.
    void calculated(const natcomp::Calculation& calculation);
    // An input was edited: its text, its choice or its option.
    void inputsEdited();

protected:
    void setBackButton(QPushButton* button);
    // Shows a calculation's message, if it has one; true when it did, and
    // the calculation then changes nothing else.
    bool reportFailure(const std::string& message);
    // Places the link of the sheet in free space of the button frame.
    void placeSheetLink(QWidget* frame, const QRect& geometry);
    // A calculation succeeded: from now on the sheet is offered for it.
    void offerSheet(Calculation calculation);
    // The inputs whose edits are told (inputsEdited).
    void watchInputs(const QList<QWidget*>& inputs);
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* back_ = nullptr;
    QAction* sheetAction_ = nullptr;
    QPushButton* sheetLink_ = nullptr;
    std::optional<Calculation> lastCalculation_;
};

}  // namespace natcomp
