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
// link in its button frame, all disabled until a calculation succeeds.
class CalculatorWindow : public QDialog {
    Q_OBJECT
public:
    CalculatorWindow(const QString& title, int width, int height);

    // The entry of the sheet: the action behind Ctrl+P and the context menu,
    // and the link.
    QAction* sheetAction() const { return sheetAction_; }
    QPushButton* sheetLink() const { return sheetLink_; }

signals:
    // The back button was pressed: the menu is to take this window's place.
    void backRequested();
    // The sheet of the last successful calculation is to be shown.
    void sheetRequested(const natcomp::Calculation& calculation);

protected:
    void setBackButton(QPushButton* button);
    // Shows a calculation's message, if it has one; true when it did, and
    // the calculation then changes nothing else.
    bool reportFailure(const std::string& message);
    // Places the link of the sheet in free space of the button frame.
    void placeSheetLink(QWidget* frame, const QRect& geometry);
    // A calculation succeeded: from now on the sheet is offered for it.
    void offerSheet(Calculation calculation);
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* back_ = nullptr;
    QAction* sheetAction_ = nullptr;
    QPushButton* sheetLink_ = nullptr;
    std::optional<Calculation> lastCalculation_;
};

}  // namespace natcomp
