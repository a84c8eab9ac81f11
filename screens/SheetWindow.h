#pragma once

#include "core/roads/Calculation.h"
#include "screens/SheetSettings.h"
#include "sheet/SheetContent.h"

#include <QWidget>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace natcomp {

class SheetView;
struct StressInput;

// The calculation sheet (计算书) of a calculator's last successful
// calculation: the header and the stress check's inputs editable above the
// pages, which follow every keystroke; export to PDF, print, copy as text.
// Resizable; it keeps its size, the header and the allowables typed.
class SheetWindow : public QWidget {
    Q_OBJECT
public:
    SheetWindow();

    // Shows the sheet of a calculation, the allowables kept for its material
    // and temperatures filled in.
    void showCalculation(const Calculation& calculation);
    const SheetContent& content() const { return content_; }
    // Writes the PDF; a message box tells when the file cannot be written.
    bool exportTo(const QString& path);
    // Whether the square-loop screen is open to take a size: the button
    // that copies H and B back works only then.
    void setLoopScreenOpen(bool open);

    QLineEdit* txtProject;
    QLineEdit* txtLine;
    QLineEdit* txtAuthor;
    QLineEdit* txtDate;
    QGroupBox* fraStress;
    QLineEdit* txtRadius;
    QLineEdit* txtCycles;
    QLineEdit* txtAllowCold;
    QLineEdit* txtAllowHot;
    QLabel* lblProblem;
    QGroupBox* fraSizing;
    QLineEdit* txtRatio;
    QLabel* lblSizing;
    QPushButton* cmdCopyBack;
    SheetView* view;
    QPushButton* cmdPdf;
    QPushButton* cmdPrint;
    QPushButton* cmdCopy;
    QLabel* lblStatus;  // beside the buttons: that the settings cannot be kept

    // The texts of the pipe calculation that the allowables belong to.
    struct PipeTexts {
        QString material;
        QString medium;
        QString ambient;
    };

signals:
    // H and B of the loop sized by the allowable stress range, as the texts
    // to type into the square-loop screen.
    void loopSizeChosen(const QString& h, const QString& b);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    void refreshSizing();
    StressInput stressInput() const;
    void askPdf();
    void print();
    void copy();
    std::optional<Calculation> calculation_;
    PipeTexts pipe_;
    SheetContent content_;
    SheetSettings settings_;
    bool loopScreenOpen_ = false;
    QString sizedH_;  // empty when no size was found
    QString sizedB_;
};

}  // namespace natcomp
