#pragma once
// One entry of a context-menu resource, kept neutral of any window system: an item with its
// command id, a separator, or a popup that opens the items below it.

#include <string>
#include <vector>

namespace questions {

struct ContextMenuItem {
    enum class Kind { Item, Separator, Popup };
    Kind kind = Kind::Item;
    std::string text;  // exactly as stored: "&" marks the access letter, blanks kept
    int id = 0;        // Item only
    std::vector<ContextMenuItem> children;  // Popup only
};

}  // namespace questions
