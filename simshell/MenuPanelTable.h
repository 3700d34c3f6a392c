#pragma once
// The panels of the simulated suite main menu as data: where each panel sits, its items and where
// they sit, their control ids, the panel's slot and its items' slots, and which items open
// further panels. The menu's builders and the content builder that draws its pictures read this
// one table. Header only, so the content builder needs no link to the menu.
//
// A panel is named by the path of two-digit item numbers that leads to it: "05" is the top panel
// of bar title 5, "05_15" the panel that its item 15 opens, "05_15_07" the panel that item 7 of
// "05_15" opens. Items are numbered from 1.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace simshell {

struct MenuGap {
    int before = 0;  // the item the gap comes before
    int extra = 0;   // extra pixels
};

struct MenuPanelSpec {
    std::string_view id;
    int dx = 0;  // top-left corner, from the menu's origin, in the frame's client area
    int dy = 0;
    int items = 0;
    int item_x = 4;
    int first_y = 2;
    std::array<MenuGap, 5> gaps{};  // unused entries are {0, 0}
    int first_id = 0;               // control id of item 1
    int panel_slot = 0;             // entry of the menu's panel slots
    int first_item_slot = 0;        // entry of the menu's item slots holding item 1
    std::array<int, 11> openers{};  // items that open a sub-panel; unused entries are 0

    // 1 for a top panel, 2 and 3 for the levels below.
    constexpr int Level() const {
        int level = 1;
        for (char c : id) {
            level += c == '_' ? 1 : 0;
        }
        return level;
    }
    // Top edge of item k (1-based) in the panel: 20 pixels apart, plus the gaps up to item k.
    constexpr int ItemTop(int k) const {
        int y = first_y + 20 * (k - 1);
        for (const MenuGap& gap : gaps) {
            if (gap.before >= 2 && gap.before <= k) {
                y += gap.extra;
            }
        }
        return y;
    }
    constexpr bool IsOpener(int k) const {
        for (int item : openers) {
            if (item != 0 && item == k) {
                return true;
            }
        }
        return false;
    }
    // The panel that holds this panel's opener ("05_15" for "05_15_07"); empty for a top panel.
    constexpr std::string_view ParentId() const {
        std::size_t cut = id.rfind('_');
        return cut == std::string_view::npos ? std::string_view{} : id.substr(0, cut);
    }
    // This panel's opener item in its parent panel, or its bar title for a top panel.
    constexpr int OpenerNumber() const {
        std::size_t cut = id.rfind('_');
        std::string_view last = cut == std::string_view::npos ? id : id.substr(cut + 1);
        return (last[0] - '0') * 10 + (last[1] - '0');
    }
};

inline constexpr int kMenuTitles = 10;
inline constexpr int kMenuPanelSlots = 145;
inline constexpr int kMenuItemSlots = 352;
inline constexpr int kMenuTitleControlId = 1001;

// The bar's titles: the width of each title's pictures, and their height. Title n starts where
// top panel n starts (one pixel to its right), so the widths follow from the panels' offsets and
// the bar's placing rule below.
inline constexpr std::array<int, kMenuTitles> kMenuTitleWidths = {46, 47, 46, 42, 49,
                                                                  46, 44, 72, 43, 46};
inline constexpr int kMenuTitleHeight = 18;

constexpr int MenuTitleWidth(int n) {
    return n >= 1 && n <= kMenuTitles ? kMenuTitleWidths[static_cast<std::size_t>(n - 1)] : 0;
}
// Left edge of title n in the bar, which lays its titles out from x = 1, one pixel apart, with
// one more pixel before every even title. The titles stand one pixel below the bar's top.
constexpr int MenuTitleLeft(int n) {
    int left = 1;
    for (int k = 1; k <= n && k <= kMenuTitles; ++k) {
        left += k % 2 == 0 ? 1 : 0;
        if (k < n) {
            left += MenuTitleWidth(k) + 1;
        }
    }
    return left;
}

// Top panels first, then the sub-panels in a walk of the menu tree in which each sub-panel is
// followed by its own sub-panels: the order of the item slots.
inline constexpr std::array<MenuPanelSpec, 46> kMenuPanels = {{
    {"01", 0, 19, 17, 4, 2, {{{10, 7}, {14, 9}, {15, 9}, {16, 9}}}, 1002, 0, 10, {14}},
    {"02", 49, 19, 14, 4, 2, {{{3, 7}, {9, 9}, {13, 9}}}, 1002, 1, 27, {}},
    {"03", 96, 19, 11, 4, 2, {{{4, 7}, {5, 9}, {9, 9}}}, 1003, 2, 41, {5, 11}},
    {"04", 144, 19, 9, 4, 2, {{{3, 7}, {5, 9}, {7, 9}, {8, 5}, {9, 4}}}, 1004, 3, 52, {2}},
    {"05", 187, 19, 21, 4, 2, {{{12, 7}, {17, 7}}}, 1005, 4, 61, {1, 12, 13, 15, 16, 19, 20}},
    {"06", 238, 19, 12, 4, 2, {{{2, 7}, {5, 9}, {6, 5}, {7, 9}}}, 1006, 5, 82, {2, 3, 4, 11, 12}},
    {"07", 285, 19, 6, 4, 2, {}, 1007, 6, 94, {3, 4, 5}},
    {"08", 331, 19, 6, 4, 2, {{{6, 7}}}, 1008, 7, 100, {6}},
    {"09", 404, 19, 8, 4, 2, {{{5, 7}, {6, 9}}}, 1009, 8, 106, {}},
    {"10", 449, 19, 5, 4, 2, {{{2, 7}, {5, 9}}}, 1010, 9, 114, {2}},
    {"01_14", 196, 300, 4, 4, 2, {}, 1010, 23, 119, {}},
    {"03_05", 280, 110, 16, 4, 2, {{{10, 7}, {14, 9}, {16, 9}}}, 1010, 45, 123, {}},
    {"03_11", 280, 240, 2, 6, 4, {}, 1010, 51, 139, {}},
    {"04_02", 375, 40, 15, 4, 2, {{{7, 7}}}, 1010, 53, 141, {}},
    {"05_01", 360, 20, 2, 3, 2, {}, 1010, 61, 156, {}},
    {"05_12", 360, 250, 10, 4, 2, {}, 1010, 72, 158, {}},
    {"05_13", 360, 265, 3, 4, 2, {}, 1010, 73, 168, {}},
    {"05_15",
     360,
     20,
     17,
     4,
     2,
     {{{17, 7}}},
     1010,
     75,
     171,
     {2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    {"05_15_02", 545, 43, 3, 4, 2, {}, 1010, 83, 188, {}},
    {"05_15_07", 545, 143, 8, 4, 2, {}, 1010, 88, 191, {}},
    {"05_15_08", 545, 163, 13, 4, 2, {}, 1010, 89, 199, {}},
    {"05_15_09", 545, 180, 12, 4, 2, {}, 1010, 90, 212, {}},
    {"05_15_10", 545, 200, 10, 4, 2, {}, 1010, 91, 224, {}},
    {"05_15_11", 545, 220, 11, 4, 2, {}, 1010, 92, 234, {}},
    {"05_15_12", 545, 240, 3, 4, 2, {}, 1010, 93, 245, {}},
    {"05_15_13", 545, 260, 10, 4, 2, {}, 1010, 94, 248, {}},
    {"05_15_14", 545, 280, 4, 4, 2, {}, 1010, 95, 258, {}},
    {"05_15_15", 545, 300, 2, 4, 2, {}, 1010, 96, 262, {}},
    {"05_15_16", 545, 320, 2, 4, 2, {}, 1010, 97, 264, {}},
    {"05_16", 360, 328, 9, 4, 2, {{{9, 7}}}, 1010, 76, 266, {4, 6, 7, 8}},
    {"05_16_04", 545, 390, 2, 4, 2, {}, 1010, 102, 275, {}},
    {"05_16_06", 545, 430, 4, 4, 2, {}, 1010, 104, 277, {}},
    {"05_16_07", 545, 450, 3, 4, 2, {}, 1010, 105, 281, {}},
    {"05_16_08", 545, 470, 6, 4, 2, {}, 1010, 106, 284, {}},
    {"05_19", 360, 393, 3, 4, 2, {}, 1010, 79, 290, {}},
    {"05_20", 360, 416, 2, 4, 2, {}, 1010, 80, 293, {}},
    {"06_02", 453, 45, 6, 4, 2, {}, 1010, 109, 295, {}},
    {"06_03", 453, 65, 5, 4, 2, {}, 1010, 110, 301, {}},
    {"06_04", 453, 85, 6, 4, 2, {}, 1010, 111, 306, {}},
    {"06_11", 453, 247, 12, 4, 2, {{{7, 7}, {12, 9}}}, 1010, 118, 312, {}},
    {"06_12", 453, 265, 4, 4, 2, {}, 1010, 119, 324, {}},
    {"07_03", 426, 57, 8, 4, 2, {}, 1010, 122, 328, {}},
    {"07_04", 426, 80, 2, 4, 2, {}, 1010, 123, 336, {}},
    {"07_05", 426, 100, 2, 4, 2, {}, 1010, 124, 338, {}},
    {"08_06", 480, 125, 5, 4, 2, {}, 1010, 131, 340, {}},
    {"10_02", 693, 49, 7, 4, 2, {}, 1010, 141, 345, {}},
}};

// The panel named `id`, or null.
constexpr const MenuPanelSpec* FindMenuPanel(std::string_view id) {
    for (const MenuPanelSpec& panel : kMenuPanels) {
        if (panel.id == id) {
            return &panel;
        }
    }
    return nullptr;
}

// The id of the panel that item `item` of panel `parent` opens ("05_15" + 7 -> "05_15_07").
inline std::string SubPanelId(std::string_view parent, int item) {
    std::string id(parent);
    id += '_';
    id += static_cast<char>('0' + item / 10 % 10);
    id += static_cast<char>('0' + item % 10);
    return id;
}

// The top panel of bar title n ("01" .. "10").
inline std::string TopPanelId(int title) {
    return std::string{static_cast<char>('0' + title / 10 % 10),
                       static_cast<char>('0' + title % 10)};
}

}  // namespace simshell
