/*
 * Picks the batch writer for the chosen output format.
 */
#include "cli/BatchWriter.h"

#include "cli/CsvBatchWriter.h"
#include "cli/JsonBatchWriter.h"

namespace natcomp {

std::unique_ptr<BatchWriter> makeBatchWriter(BatchFormat format, bool byteOrderMark)
{
    if (format == BatchFormat::Json)
        return std::make_unique<JsonBatchWriter>();
    // Every format other than Json gets the CSV writer, the only one that takes the byte order
    // mark flag.
    return std::make_unique<CsvBatchWriter>(byteOrderMark);
}

}  // namespace natcomp
