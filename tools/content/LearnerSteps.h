#pragma once
// What a learner does to carry out one row of a question table, as a list of plain steps at
// client pixels of the frame window: clicks, presses, moves, keys and typed text. The
// demonstration writer turns them into script commands; the every-question test plays them on
// the headless desktop.

#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "questions/QuestionTable.h"

namespace content {

struct LearnerStep {
    enum class Kind {
        Move,         // the pointer to `at`
        Click,        // left click at `at`
        DoubleClick,  // left double click at `at`
        RightClick,   // right click at `at`; the context menu opened then answers `command`
        Press,        // left button down at `at`
        Release,      // left button up at `at`
        KeyDown,      // `vk` down (a modifier held over the next steps)
        KeyUp,
        Key,     // `vk` pressed with `modifiers` (questions::Modifier bits)
        Type,    // the focused field's text replaced by `text`, character by character
        Select,  // the focused combo box's selection moved to `index` with the arrow keys
    };
    Kind kind = Kind::Click;
    plat::Point at;
    int vk = 0;
    unsigned modifiers = 0;
    std::string text;
    int command = 0;
    int index = -1;
};

// The steps of `action` (a row of `table`): first what its condition needs of the frame's other
// controls, then the action itself.
std::vector<LearnerStep> StepsFor(const questions::QuestionTable& table,
                                  const questions::TableAction& action);

// Where the learner clicks on a control of frame `frame` (its centre; for a combo box, its
// field), or nullopt when the frame does not make it.
std::optional<plat::Point> ControlPoint(const questions::QuestionTable& table, int frame,
                                        const questions::ControlRef& ref);

// The size the content builder gives the image-button pictures.
inline constexpr int kImageButtonWidth = 75;
inline constexpr int kImageButtonHeight = 23;

}  // namespace content
