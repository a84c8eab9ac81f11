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
    SheetView* view;
    QPushButton* cmdPdf;
    QPushButton* cmdPrint;
    QPushButton* cmdCopy;

    // The texts of the pipe calculation that the allowables belong to.
    struct PipeTexts {
        QString material;
        QString medium;
        QString ambient;
    };

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    StressInput stressInput() const;
    void askPdf();
    void print();
    void copy();
    std::optional<Calculation> calculation_;
    PipeTexts pipe_;
    SheetContent content_;
    SheetSettings settings_;
};

}  // namespace natcomp
