/*
 * Parses the embedded menu texts into a map keyed by resource id; a repeated id raises an error
 * instead of replacing the first menu.
 */
#include "questions/ContextMenuSet.h"

#include "questions/EmbeddedTexts.h"
#include "questions/TableError.h"

namespace questions {

void ContextMenuSet::Add(ContextMenuResource menu) {
    // Copied first, because the menu is handed over by move and the error message still needs the
    // id.
    int id = menu.id;
    if (!menus_.try_emplace(id, std::move(menu)).second) {
        throw TableError("menus", 0, "menu " + std::to_string(id) + " is given twice");
    }
}

// The pointer leads into the map and survives later additions, as map nodes do not move.
const ContextMenuResource* ContextMenuSet::Find(int id) const {
    auto it = menus_.find(id);
    return it == menus_.end() ? nullptr : &it->second;
}

ContextMenuSet ContextMenuSet::LoadBuiltin() {
    ContextMenuSet set;
    for (const auto& file : EmbeddedMenuTexts()) {
        if (!file.name.empty()) {
            set.Add(ContextMenuResource::Parse(file.text, file.name));
        }
    }
    return set;
}

}  // namespace questions
