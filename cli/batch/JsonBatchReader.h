#pragma once

#include "cli/batch/BatchReader.h"
#include "cli/batch/InputBytes.h"

#include <string>

namespace natcomp {

// The rows of a JSON batch: an array of objects whose keys are the option
// names without dashes, the stress check's columns and "layout", each
// once, their values texts (or numbers, taken in their shortest text form).
// The array is read item by item as its bytes come, never as a whole.
class JsonBatchReader : public BatchReader {
public:
    explicit JsonBatchReader(InputBytes& input);

    bool readRows(const RowSink& sink) override;
    double progress() const override;

private:
    InputBytes& input_;
    std::size_t position_ = 0;  // of the parser in the bytes held
};

}  // namespace natcomp
