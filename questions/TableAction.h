#pragma once
// One accepted action of a question table: what the learner does on which frame, the method
// number it records and where it leads.

#include <string>

#include "questions/ControlRef.h"
#include "questions/HitRect.h"
#include "questions/MenuPath.h"
#include "questions/StateCondition.h"

namespace questions {

enum class ActionKind {
    Press,        // left button down in `rect` (optionally with Shift and/or `condition`)
    Release,      // left button up in `rect`
    DoubleClick,  // left double click in `rect`
    RightPress,   // right button down in `rect`, then `command` chosen from `context_menu`
    Key,          // virtual key `vk` with every modifier of `modifiers` down
    MenuItem,     // the hooked item `item` of simulated menu `menu_index`
    EditChange,   // a change of `trigger`'s text, then `condition`
    CheckClick,   // a click on check box `trigger`, then `condition`
    RadioClick,   // a click on radio button `trigger`, then `condition`
    ComboChange,  // a change of `trigger`'s selection, then `condition`
    ButtonClick,  // a press on image button `trigger`, then `condition`
    Drop,         // a press in `rect` (the source), moves, and a release in `target`
    Draw,         // a press near `start`, a drawn `shape`, a release near `end`
};

enum class Modifier : unsigned { None = 0, Ctrl = 1, Alt = 2, Shift = 4 };

enum class DrawnShape { Line, Rectangle };

enum class MoveKind { Next, ToFrame, Stay };

struct Move {
    MoveKind kind = MoveKind::Next;
    int frame = 0;  // ToFrame only

    // The frame the move lands on from `from`.
    int Target(int from) const {
        return kind == MoveKind::Next ? from + 1 : kind == MoveKind::ToFrame ? frame : from;
    }

    bool operator==(const Move&) const = default;
};

// TrackPopupMenu flags.
inline constexpr unsigned kPopupUsualFlags = 0x182;  // RETURNCMD | NONOTIFY | RIGHTBUTTON
inline constexpr unsigned kPopupVCenterAlign = 0x10;
inline constexpr unsigned kPopupBottomAlign = 0x20;
inline constexpr unsigned kPopupRightAlign = 0x8;

struct TableAction {
    int frame = 0;
    ActionKind kind = ActionKind::Press;

    HitRect rect;              // Press, Release, DoubleClick, RightPress; Drop: the source
    HitRect target;            // Drop: where the release must land
    unsigned modifiers = 0;    // Key, Press: Modifier bits that must be down
    int vk = 0;                // Key: virtual-key code
    StateCondition condition;  // Press and control triggers: what must hold as well

    int context_menu = 0;       // RightPress: menu resource 272..280
    int command = 0;            // RightPress: the accepted command id
    std::string command_label;  // RightPress: the item text the table names ("" if none)
    unsigned popup_flags = kPopupUsualFlags;

    int menu_index = 1;  // MenuItem: the menu built on the frame, 1 (m_pMenu) or 2 (m_pMenu2)
    MenuPath item;       // MenuItem

    ControlRef trigger;  // control triggers: the control whose event runs the test

    DrawnShape shape = DrawnShape::Line;  // Draw
    Point start;                          // Draw: accepted within start_tolerance
    Point end;                            // Draw: accepted within end_tolerance (or Strict)
    int start_tolerance = 5;
    int end_tolerance = 25;

    int method = 1;
    Move move;
    int line = 0;  // line of the row in its table file

    bool IsMouseOnFrame() const {
        return kind == ActionKind::Press || kind == ActionKind::Release ||
               kind == ActionKind::DoubleClick || kind == ActionKind::RightPress;
    }
    bool IsControlTrigger() const {
        return kind == ActionKind::EditChange || kind == ActionKind::CheckClick ||
               kind == ActionKind::RadioClick || kind == ActionKind::ComboChange ||
               kind == ActionKind::ButtonClick;
    }
    // The tolerance squares of a drawing.
    HitRect StartArea() const { return HitRect::Around(start, start_tolerance); }
    HitRect EndArea() const { return HitRect::Around(end, end_tolerance); }

    bool operator==(const TableAction&) const = default;
};

}  // namespace questions
