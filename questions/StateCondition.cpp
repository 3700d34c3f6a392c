/*
 * Collects the controls a condition reads, each once and in the order the tests first name them; a
 * condition without alternatives gives an empty list.
 */
#include "questions/StateCondition.h"

#include <algorithm>

namespace questions {

std::vector<ControlRef> StateCondition::Controls() const {
    std::vector<ControlRef> refs;
    for (const auto& all : any_of) {
        for (const auto& test : all) {
            if (std::find(refs.begin(), refs.end(), test.control) == refs.end()) {
                refs.push_back(test.control);
            }
        }
    }
    return refs;
}

}  // namespace questions
