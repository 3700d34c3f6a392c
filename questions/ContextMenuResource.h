#pragma once
// A context-menu resource of the simulated writer (272..280): one top-level popup whose items
// form the menu that is shown.

#include <string>
#include <string_view>
#include <vector>

#include "questions/ContextMenuItem.h"

namespace questions {

struct ContextMenuResource {
    int id = 0;
    std::string popup_name;  // the top-level popup's own name, never shown
    std::vector<ContextMenuItem> items;

    // Every item (at any depth) that returns `command`; a command id may occur twice.
    std::vector<const ContextMenuItem*> ItemsWithCommand(int command) const;

    // Reads the text form of res/menus/*.txt. Throws TableError with the line number.
    static ContextMenuResource Parse(std::string_view text, std::string_view source);
};

}  // namespace questions
