/*
 * Builds menu trees from JSON or by appending, and looks up and changes their commands by id. Each
 * item owns its sub-menu's items by value, so a Menu is a plain tree that copies deeply and shares
 * nothing. FindCommand is the common path: the choosing, enabling and checking methods all rely on
 * its depth-first search, and so inherit its rule that the contents of a grey sub-menu are out of
 * reach.
 */
#include "platform/ui/Menu.h"

#include <nlohmann/json.hpp>

namespace plat::ui {

namespace {

bool ParseItems(const nlohmann::json& array, std::vector<Menu::Item>* out, std::string* error,
                int depth) {
    if (!array.is_array()) {
        *error = "\"items\" is not a list";
        return false;
    }
    // The top level has depth 0, so 17 levels are accepted; the limit bounds the recursion on a
    // hostile or broken document.
    if (depth > 16) {
        *error = "menus are nested too deeply";
        return false;
    }
    for (const auto& j : array) {
        if (!j.is_object()) {
            *error = "a menu item is not an object";
            return false;
        }
        Menu::Item item;
        // A separator is finished here, before the checks for text and id, so it needs neither.
        if (j.value("separator", false)) {
            item.flags = MF_SEPARATOR;
            out->push_back(std::move(item));
            continue;
        }
        if (!j.contains("text") || !j["text"].is_string()) {
            *error = "a menu item has no text";
            return false;
        }
        item.text = j["text"].get<std::string>();
        if (j.value("grayed", false))
            item.flags |= MF_GRAYED;
        if (j.value("checked", false))
            item.flags |= MF_CHECKED;
        if (j.contains("items")) {
            item.flags |= MF_POPUP;
            // An item with "items" becomes a sub-menu, and any "id" it has is not read. On failure
            // the error text from the inner level is passed up unchanged.
            if (!ParseItems(j["items"], &item.items, error, depth + 1)) {
                return false;
            }
        } else {
            // A negative, fractional or quoted id is refused here, before the range check, which
            // keeps ids to 1 to 65535.
            if (!j.contains("id") || !j["id"].is_number_unsigned()) {
                *error = "the menu item \"" + item.text + "\" has no command id";
                return false;
            }
            const auto id = j["id"].get<std::uint64_t>();
            if (id == 0 || id > 0xFFFF) {
                *error = "the menu item \"" + item.text + "\" has a command id out of range";
                return false;
            }
            item.id = static_cast<UINT>(id);
        }
        out->push_back(std::move(item));
    }
    return true;
}

const Menu::Item* Find(const std::vector<Menu::Item>& items, UINT id) {
    for (const auto& item : items) {
        if (item.IsPopup()) {
            if (!item.IsEnabled()) {
                continue;  // nothing under a grey sub-menu can be reached
            }
            if (const Menu::Item* found = Find(item.items, id)) {
                // The first match in menu order wins when an id occurs twice.
                return found;
            }
        } else if (!item.IsSeparator() && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<Menu> Menu::FromJson(const std::string& json, std::string* error) {
    std::string local_error;
    std::string* err = error != nullptr ? error : &local_error;
    // The last argument turns parse exceptions off, so malformed text gives a discarded value,
    // which the next check catches.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("items")) {
        *err = "not a menu resource";
        return std::nullopt;
    }
    Menu menu;
    if (!ParseItems(doc["items"], &menu.items_, err, 0)) {
        return std::nullopt;
    }
    return menu;
}

void Menu::AppendMenu(UINT flags, UINT id, const std::string& text) {
    Item item;
    // The popup mark is removed because an item added here has no sub-menu; AppendPopup is the way
    // to add one.
    item.flags = flags & ~MF_POPUP;
    item.id = (flags & MF_SEPARATOR) ? 0 : id;
    item.text = (flags & MF_SEPARATOR) ? std::string() : text;
    items_.push_back(std::move(item));
}

void Menu::AppendPopup(const std::string& text, const Menu& sub, UINT flags) {
    Item item;
    item.flags = (flags & ~MF_SEPARATOR) | MF_POPUP;
    item.text = text;
    // The items are copied, so later changes to `sub` don't show in this menu. GetSubMenu likewise
    // hands out a copy.
    item.items = sub.items_;
    items_.push_back(std::move(item));
}

std::optional<Menu> Menu::GetSubMenu(int pos) const {
    if (pos < 0 || pos >= GetMenuItemCount() || !items_[static_cast<std::size_t>(pos)].IsPopup()) {
        return std::nullopt;
    }
    Menu sub;
    sub.items_ = items_[static_cast<std::size_t>(pos)].items;
    return sub;
}

const Menu::Item* Menu::FindCommand(UINT id) const {
    // The pointer goes into the menu's own vectors, so appending items can invalidate it.
    return Find(items_, id);
}

bool Menu::CanChoose(UINT id) const {
    const Item* item = FindCommand(id);
    // Id 0 is excluded because AppendMenu can create an item that carries it.
    return id != 0 && item != nullptr && item->IsEnabled();
}

void Menu::EnableMenuItem(UINT id, bool enable) {
    if (auto* item = const_cast<Item*>(FindCommand(id))) {
        // Enabling clears both bits that IsEnabled tests, while disabling sets just MF_GRAYED. An
        // unknown id changes nothing.
        item->flags =
            enable ? (item->flags & ~(MF_GRAYED | MF_DISABLED)) : (item->flags | MF_GRAYED);
    }
}

void Menu::CheckMenuItem(UINT id, bool check) {
    if (auto* item = const_cast<Item*>(FindCommand(id))) {
        item->flags = check ? (item->flags | MF_CHECKED) : (item->flags & ~MF_CHECKED);
    }
}

}  // namespace plat::ui
