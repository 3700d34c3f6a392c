#pragma once
// The simulated main menu a frame lays over its picture, with the one item that counts.

#include <optional>
#include <string>
#include <vector>

#include "questions/HitRect.h"
#include "questions/MenuPath.h"

namespace questions {

// What a press on the frame outside the menu does on the menu frame.
enum class MenuClosing {
    PressClosesFirst,  // the frame's own press test runs after closing the menu
    PressOnlyCloses,   // the press slot only closes the menu: no press is accepted there
};

struct MenuSetup {
    int index = 1;  // 1 = the question's first menu, 2 = its second menu
    Point at{27, 29};
    std::vector<std::string> built;  // panels built in advance, top panel first ("03", "03_05")
    MenuPath hook;                   // the one hooked item
    std::vector<std::string> blink;  // "title 3", "03#5", "03_05#11"
    MenuClosing closing = MenuClosing::PressClosesFirst;
    // Pictures that replace the hooked item's own (names in the subject's shared store).
    std::optional<std::string> hook_hover_picture;
    std::optional<std::string> hook_normal_picture;

    bool operator==(const MenuSetup&) const = default;
};

}  // namespace questions
