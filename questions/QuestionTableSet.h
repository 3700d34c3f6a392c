#pragma once
// Every question table of the system, found by question id.

#include <map>
#include <vector>

#include "questions/QuestionTable.h"

namespace questions {

class QuestionTableSet {
public:
    // Adds the tables; throws TableError (naming the second file) when an id comes twice.
    void Add(std::vector<QuestionTable> tables);

    // The table of `id`, or null when the system has no script for it.
    const QuestionTable* Find(int id) const;
    const std::map<int, QuestionTable>& All() const { return tables_; }

    // Parses every table compiled into the library. Throws TableError on the first fault.
    static QuestionTableSet LoadBuiltin();

private:
    std::map<int, QuestionTable> tables_;
};

}  // namespace questions
