#pragma once
// Reads question tables written in the table notation (see questions/tables/README.md).

#include <string_view>
#include <vector>

#include "questions/QuestionTable.h"
#include "questions/TableError.h"

namespace questions {

class TableParser {
public:
    // Reads every question of one table file. `source` names the file in error messages.
    // Throws TableError with the line number of the first fault.
    static std::vector<QuestionTable> Parse(std::string_view text, std::string_view source);
};

}  // namespace questions
