#pragma once

#include <string>

namespace natcomp {

class SheetWriter;

// The material values of a calculation: α and E at the medium temperature
// and the table rows they were taken or interpolated from.
void writeMaterialSection(SheetWriter& writer, const std::string& medium, const std::string& material, double alpha,
                          double modulus, bool modulusUsed);

}  // namespace natcomp
