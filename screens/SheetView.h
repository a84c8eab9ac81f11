#pragma once

#include "sheet/SheetContent.h"

#include <QWidget>

#include <memory>

namespace natcomp {

class SheetPages;

// The pages of a sheet one below the other, as wide as the view.
class SheetView : public QWidget {
    Q_OBJECT
public:
    explicit SheetView(QWidget* parent = nullptr);
    ~SheetView() override;

    void setContent(const SheetContent& content);
    int pageCount() const;
    // Another block in place of one (the title block as it is typed) and
    // another footer: the pages are laid out again, not made again.
    void replaceBlock(int index, const SheetBlock& block, const QString& footer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double scale() const;
    void fitHeight();

    std::unique_ptr<SheetPages> pages_;
};

}  // namespace natcomp
