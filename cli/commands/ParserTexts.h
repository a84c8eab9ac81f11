#pragma once

#include <QTranslator>

namespace natcomp {

// The texts of Qt's command-line parser (usage, headings, its errors) in
// Chinese, like the rest of the program. A text it does not know stays as
// Qt has it.
class ParserTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

}  // namespace natcomp
