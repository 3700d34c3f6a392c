#pragma once
// A condition over the controls of a frame: an OR of ANDs of single tests. An empty condition
// always holds.

#include <string>
#include <vector>

#include "questions/ControlRef.h"

namespace questions {

struct StateTest {
    enum class What {
        Text,       // the edit's whole text equals one of `texts`, byte for byte
        Checked,    // BM_GETCHECK == 1
        Unchecked,  // BM_GETCHECK == 0
        Selection,  // CB_GETCURSEL == selection
    };
    ControlRef control;
    What what = What::Text;
    std::vector<std::string> texts;
    int selection = -1;
    std::string label;  // Selection: the item text the table names, when it names one

    bool operator==(const StateTest&) const = default;
};

struct StateCondition {
    std::vector<std::vector<StateTest>> any_of;  // any alternative whose tests all hold

    bool AlwaysHolds() const { return any_of.empty(); }
    // Every control the condition reads.
    std::vector<ControlRef> Controls() const;

    bool operator==(const StateCondition&) const = default;
};

}  // namespace questions
