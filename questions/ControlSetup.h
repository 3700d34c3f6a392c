#pragma once
// A dialog control a frame creates at its first show: an edit box, check box, radio button,
// combo box or image button laid over the dialog in the frame picture.

#include <optional>
#include <string>
#include <vector>

#include "questions/ControlRef.h"
#include "questions/HitRect.h"

namespace questions {

enum class Tooltip { None, Empty };  // SetTooltipText never called / called with ""

struct ControlSetup {
    ControlRef control;
    CreateRect rect;     // edit, check, radio, combo: as passed to Create
    Point at;            // image button: top-left corner; it takes its picture's size
    unsigned style = 0;  // window style bits
    // Edit: the initial text; nullopt when the text is never set (the box starts empty).
    std::optional<std::string> text = std::string();
    bool font_before_text = false;    // edit: SetFont comes before the text
    bool checked = false;             // check, radio: BM_SETCHECK 1 at creation
    std::vector<std::string> items;   // combo: added in this order
    int selection = -1;               // combo: 0-based initial selection, -1 = none set
    std::string picture_stem;         // image button: "btn_ok" -> btn_ok_out.jpg, btn_ok_in.jpg
    Tooltip tooltip = Tooltip::None;  // image button

    std::string NormalPicture() const { return picture_stem + "_out.jpg"; }
    std::string HoverPicture() const { return picture_stem + "_in.jpg"; }

    bool operator==(const ControlSetup&) const = default;
};

}  // namespace questions
