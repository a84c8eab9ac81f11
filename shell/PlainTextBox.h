#pragma once

#include <QPlainTextEdit>

namespace natcomp {

// A multi-line text box that takes only plain text from the clipboard or a
// drop. Pasting while the clipboard holds nothing (or nothing that is
// text) changes nothing; text is inserted as it is, tabs and line breaks
// (CR LF too) included.
class PlainTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainTextBox(QWidget* parent = nullptr);

protected:
    // The text a paste or a drop inserts; as it came by default.
    virtual QString prepared(const QString& text) const;

    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace natcomp
