#pragma once
// What the builder works out from a question's table and keeps while the table stays as it is.
// A frame's scene asks for its dialog's layout once a label it names, and every frame asks for
// method 1's way and the dialogs' titles: kept, each is worked out once a question, however many
// frames, labels and checks ask for it.

#include <any>
#include <map>
#include <string_view>
#include <utility>

#include "questions/QuestionTable.h"

namespace content {

// The facts kept for one question: by what they are and the frame they are of (0 for the whole
// question).
using TableFacts = std::map<std::pair<std::string_view, int>, std::any>;

// The facts kept for `table`'s question, emptied first when the table kept for it differs from
// `table` (another table of the same question number). Each thread keeps its own.
TableFacts& FactsOf(const questions::QuestionTable& table);

// What `make()` gives for `table`, worked out on the first call for a table equal to it. `what`
// names the fact (a string literal); `make` must depend on nothing but the table and `frame`.
template <class T, class Make>
T Remembered(const questions::QuestionTable& table, std::string_view what, int frame, Make&& make) {
    const std::pair<std::string_view, int> key{what, frame};
    {
        const TableFacts& facts = FactsOf(table);
        if (const auto it = facts.find(key); it != facts.end()) {
            return std::any_cast<const T&>(it->second);
        }
    }
    T made = std::forward<Make>(make)();
    FactsOf(table).insert_or_assign(key, made);
    return made;
}

}  // namespace content
