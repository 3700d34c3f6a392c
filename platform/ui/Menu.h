#pragma once
// A menu as data: items with command ids and texts, separators, grey and checked marks, and
// sub-menus. Menu resources are JSON documents of this shape:
//   {"items": [{"id": 32771, "text": "复制(&C)"}, {"separator": true},
//              {"text": "排序", "items": [...]}, {"id": 7, "text": "x", "grayed": true}]}

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Hwnd.h"

namespace plat::ui {

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;

class Menu {
public:
    struct Item {
        UINT id = 0;
        std::string text;
        UINT flags = MF_STRING;
        std::vector<Item> items;  // the sub-menu of an MF_POPUP item

        bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
        bool IsPopup() const { return (flags & MF_POPUP) != 0; }
        bool IsEnabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
    };

    // Parses a menu resource; nullopt (and `error` set) when the text is not a valid menu.
    static std::optional<Menu> FromJson(const std::string& json, std::string* error = nullptr);

    void AppendMenu(UINT flags, UINT id, const std::string& text);
    void AppendPopup(const std::string& text, const Menu& sub, UINT flags = 0);
    const std::vector<Item>& Items() const { return items_; }
    int GetMenuItemCount() const { return static_cast<int>(items_.size()); }
    // The sub-menu at a position, or nullopt when that item has none.
    std::optional<Menu> GetSubMenu(int pos) const;
    const Item* FindCommand(UINT id) const;  // searched through sub-menus
    // Whether choosing `id` would end the menu with that command: an enabled command item.
    bool CanChoose(UINT id) const;
    void EnableMenuItem(UINT id, bool enable);
    void CheckMenuItem(UINT id, bool check);

private:
    std::vector<Item> items_;
};

}  // namespace plat::ui
