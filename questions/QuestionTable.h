#pragma once
// The whole script of one question as data: its frames' setups and its accepted actions.

#include <string>
#include <vector>

#include "questions/FrameSetup.h"
#include "questions/TableAction.h"

namespace questions {

struct QuestionTable {
    int id = 0;
    // The course's frame count: the last frame is the finished state. 0 for an empty template,
    // whose frame count is whatever its pack has.
    int frame_count = 0;
    // True for a question that accepts nothing (its frames are shown, nothing is judged).
    bool empty_template = false;
    std::vector<FrameSetup> setups;    // index f-1 holds frame f's setup; frame_count-1 entries
    std::vector<TableAction> actions;  // in table order; the first match wins
    std::string source;                // the table file, for messages

    const FrameSetup* SetupOf(int frame) const {
        return frame >= 1 && frame <= static_cast<int>(setups.size()) ? &setups[frame - 1]
                                                                      : nullptr;
    }
    // The setup frame f gives the control `ref`, or nullptr when it makes no such control.
    const ControlSetup* SetupOf(int frame, const ControlRef& ref) const {
        if (const FrameSetup* setup = SetupOf(frame)) {
            for (const ControlSetup& control : setup->controls) {
                if (control.control == ref) {
                    return &control;
                }
            }
        }
        return nullptr;
    }
    // The number of methods frame f records (its highest method number).
    int MethodsOn(int frame) const;
    // The drag picture of a drag frame, relative to the program folder ("1067/bk_drag.jpg").
    std::string DragPicture() const { return std::to_string(id) + "/bk_drag.jpg"; }
    // The class name the system gives the question's script ("CTM1007").
    std::string ClassName() const { return "CTM" + std::to_string(id); }

    bool operator==(const QuestionTable&) const = default;
};

}  // namespace questions
