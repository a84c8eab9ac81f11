#pragma once

#include "core/roads/Calculation.h"
#include "screens/SheetSettings.h"
#include "sheet/SheetContent.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace natcomp {

class CalculatorWindow;
class SheetView;
struct SheetHeader;
struct StressInput;
struct RouteSheetTexts;

// The calculation sheet (计算书) of a calculator's last successful
// calculation: the title block and the stress check's inputs editable above
// the pages, which follow every keystroke; export to PDF, print, copy as
// text. It follows every successful calculation of the calculator that
// made it, and while that calculator's inputs differ from the sheet's it
// says so and hands nothing on. It opens inside the screen beside its
// calculator, leaving the calculator's results in view. Resizable; it keeps
// its size, the project, the designer and the allowables typed.
class SheetWindow : public QWidget {
    Q_OBJECT
public:
    SheetWindow();

    // Shows the sheet of a calculation of a calculator, the allowables kept
    // for its material and temperatures filled in; a sheet of another
    // calculator opens beside that one, its line number empty.
    void showCalculation(const Calculation& calculation, CalculatorWindow* source);
    const SheetContent& content() const { return content_; }
    // Writes the PDF; a message box tells when the file cannot be written,
    // the status line where it went.
    bool exportTo(const QString& path);
    // Whether the sheet shows a calculation other than its calculator's inputs.
    bool stale() const { return stale_; }

    // The texts of the pipe calculation that the allowables belong to.
    struct PipeTexts {
        QString material;
        QString medium;
        QString ambient;
    };

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* txtProject;
    QLineEdit* txtLine;
    QLineEdit* txtAuthor;
    QLineEdit* txtChecker;
    QLineEdit* txtApprover;
    QLineEdit* txtRevision;
    QLineEdit* txtDate;
    QGroupBox* fraStress;
    QLineEdit* txtRadius;
    QLineEdit* txtCycles;
    QLineEdit* txtAllowCold;
    QLineEdit* txtAllowHot;
    QLineEdit* txtAllowSource;
    QLabel* lblProblem;
    QGroupBox* fraRoute;  // the spatial run's route analysis
    QComboBox* cboDiameter;
    QComboBox* cboWall;
    QCheckBox* chkFlexible;
    QLineEdit* txtGuides;
    QLineEdit* txtRests;
    QLineEdit* txtAnchors;
    QLabel* lblRoute;
    QGroupBox* fraSizing;
    QLineEdit* txtRatio;
    QLabel* lblSizing;
    QPushButton* cmdCopyBack;
    QLabel* lblStale;
    SheetView* view;
    QPushButton* cmdPdf;
    QPushButton* cmdPrint;
    QPushButton* cmdCopy;
    QLabel* lblStatus;      // beside the buttons: where the last export went, or that the settings cannot be kept
    QAction* exportAction;  // Ctrl+S

    bool follow(CalculatorWindow* source);  // true when it is a calculator not followed before
    void placeBeside(const CalculatorWindow* calculator);
    void refresh();
    void refreshHeader();
    void refreshSizing();
    void refreshState();
    void showRadiusDefault();
    void routePipeEdited();
    void sourceEdited();
    void checkStale();
    SheetHeader header() const;
    StressInput stressInput() const;
    RouteSheetTexts routeTexts() const;
    void askPdf();
    void print();
    void copy();
    void copyBack();

    std::optional<Calculation> calculation_;
    QPointer<CalculatorWindow> source_;
    PipeTexts pipe_;
    double diameter_ = 0;  // D (mm) of the pipe the stress fields were typed for
    SheetContent content_;
    SheetSettings settings_;
    bool stale_ = false;
    QTimer staleCheck_;  // compares the calculator's inputs a moment after an edit
    QString sizedH_;     // empty when no size was found
    QString sizedB_;
};

}  // namespace natcomp
