/*
 * Picks the writer for a batch's results by format: Json gets a JsonBatchWriter, and any other
 * format a CsvBatchWriter, the only one that takes the byte order mark flag.
 */
#include "cli/batch/BatchWriter.h"

#include "cli/batch/CsvBatchWriter.h"
#include "cli/batch/JsonBatchWriter.h"

namespace natcomp {

std::unique_ptr<BatchWriter> makeBatchWriter(BatchFormat format, bool byteOrderMark,
                                             const std::vector<std::string>& carried)
{
    if (format == BatchFormat::Json)
        return std::make_unique<JsonBatchWriter>(carried);
    return std::make_unique<CsvBatchWriter>(byteOrderMark, carried);
}

}  // namespace natcomp
