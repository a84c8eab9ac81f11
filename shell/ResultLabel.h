#pragma once

#include <QLabel>

namespace natcomp {

// A label for a figure or verdict that never shows a cut text. Where its
// text is wider than the label, it is drawn whole in a smaller size of the
// label's font; only where even the smallest size is too wide does it end
// in an ellipsis, and then its tooltip shows the whole text. The label's
// text itself (what tools and tests read) is always the whole text.
class ResultLabel : public QLabel {
    Q_OBJECT
public:
    ResultLabel(const QString& text, QWidget* parent);

    // The font the text is drawn in.
    QFont shownFont() const;
    // The text as drawn: the whole text, or its beginning and an ellipsis.
    QString shownText() const;

    // The smallest size a text is drawn in before it is cut.
    static constexpr double kSmallestPointSize = 7.5;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool fits(const QFont& font) const;
};

}  // namespace natcomp
