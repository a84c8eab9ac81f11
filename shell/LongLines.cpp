#include "shell/LongLines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace natcomp {

namespace {

// Lines shorter than this are shaped again quickly enough; their glyphs are
// not kept, which would only cost memory.
constexpr int kLongLine = 4096;

}  // namespace

void keepLongLinesShaped(QPlainTextEdit* box)
{
    QTextDocument* document = box->document();
    // The document reports a change before its layout lays out the lines
    // that changed, so a long line keeps its glyphs from its first layout on.
    QObject::connect(document, &QTextDocument::contentsChange, box, [document](int position, int, int added) {
        const QTextBlock last = document->findBlock(position + added);
        for (QTextBlock block = document->findBlock(position); block.isValid(); block = block.next()) {
            if (block.length() > kLongLine)
                block.layout()->setCacheEnabled(true);
            if (block == last)
                break;
        }
    });
}

}  // namespace natcomp
