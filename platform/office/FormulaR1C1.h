#pragma once
// A1 formulas (as OOXML stores them, without the "=") in the R1C1 notation of the object
// model's `FormulaR1C1`, relative to the cell that holds them.

#include <string>

namespace plat::office {

std::string ToR1C1(const std::string& a1Formula, int row, int column);

}  // namespace plat::office
