#pragma once
// The panels of the simulated Windows XP start menu as data: the main panel's items, and for
// each sub-panel its kind of window, its place, its items and which of them open further panels.
// The start menu and the content builder that draws its pictures read this one table. Header
// only, so the content builder needs no link to the menu.
//
// Panels are named by the part of their background picture's key between "bk_" and ".jpg":
// "smenu" (the main panel), "smenu_09", "prog", "prog_06", "prog_06_01", ...

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace simshell {

struct StartItemSpec {
    int x = 0;
    int y = 0;
};

struct StartPanelSpec {
    std::string_view id;
    bool popup = false;  // a popup placed from the frame's screen origin; else a child window
    int x = 0;           // offset (popup) or client position (child) in the frame
    int y = 0;
    int first_id = 1001;
    int first_item_slot = 0;
    std::array<int, 20> item_y{};  // items stand at x 5 in sub-panels; 0 ends the list
    std::array<int, 8> openers{};  // items that open a sub-panel; 0 ends the list

    constexpr int Items() const {
        int n = 0;
        while (n < static_cast<int>(item_y.size()) && item_y[static_cast<std::size_t>(n)] != 0) {
            ++n;
        }
        return n;
    }
    constexpr bool IsOpener(int k) const {
        for (int item : openers) {
            if (item != 0 && item == k) {
                return true;
            }
        }
        return false;
    }
};

inline constexpr int kStartPanels = 16;
inline constexpr int kStartItemSlots = 96;
inline constexpr int kStartControlId = 1001;
inline constexpr int kStartMenuBottom = 570;  // the main panel's bottom edge in the frame
inline constexpr int kStartSubItemX = 5;

// The main panel's 20 items, all with control id 1001. Items 7 and 9 open "prog" and "smenu_09".
inline constexpr std::array<StartItemSpec, 20> kStartMainItems = {{
    {6, 72},    {6, 114},   {6, 156},   {6, 198},   {6, 240},   {6, 282},   {6, 407},
    {196, 72},  {196, 100}, {196, 128}, {196, 156}, {196, 184}, {196, 222}, {196, 250},
    {196, 278}, {196, 316}, {196, 344}, {196, 372}, {180, 441}, {259, 441},
}};
inline constexpr int kStartMainOpenerProg = 7;
inline constexpr int kStartMainOpenerSmenu09 = 9;

// In the order of the start menu's panel slots; slot 0 is the main panel.
inline constexpr std::array<StartPanelSpec, kStartPanels> kStartPanelTable = {{
    {"smenu", false, 0, 0, 1001, 0, {}, {}},
    {"smenu_09", true, 372, 194, 1009, 20, {1, 23, 45, 67}, {}},
    {"prog",
     true,
     148,
     107,
     1007,
     24,
     {2, 25, 48, 71, 101, 124, 147, 170, 193, 216, 239, 262, 285, 307, 330, 352, 375, 397},
     {5, 6, 7, 13, 14, 16, 17, 18}},
    {"prog_05", true, 339, 208, 1006, 42, {1, 24, 47, 70, 93}, {}},
    {"prog_06",
     true,
     339,
     231,
     1006,
     47,
     {1, 24, 47, 70, 93, 116, 139, 162, 185, 208, 231, 254, 277, 300, 323},
     {1, 2, 3, 4}},
    {"prog_06_01", false, 506, 231, 1006, 62, {1, 23, 45, 67}, {}},
    {"prog_06_02", false, 506, 253, 1006, 66, {1, 24, 47, 70, 93, 116}, {}},
    {"prog_06_03", false, 506, 275, 1006, 72, {1, 24, 47, 70, 93, 116, 139, 162, 185}, {}},
    {"prog_06_04", false, 506, 297, 1006, 81, {1, 24, 47}, {}},
    {"prog_07", true, 339, 256, 1006, 84, {1}, {}},
    {"prog_13", true, 339, 392, 1006, 85, {1}, {}},
    {"prog_14", true, 339, 415, 1006, 86, {1, 23, 45}, {}},
    {"prog_16", true, 339, 461, 1006, 89, {1}, {1}},
    {"prog_16_01", false, 440, 461, 1006, 90, {1}, {}},
    {"prog_17", true, 339, 461, 1006, 91, {1, 23, 45}, {}},
    {"prog_18", true, 339, 484, 1006, 94, {1, 23}, {}},
}};

// The slot of panel `id` in the start menu's panel slots, or -1.
constexpr int FindStartPanel(std::string_view id) {
    for (int i = 0; i < kStartPanels; ++i) {
        if (kStartPanelTable[static_cast<std::size_t>(i)].id == id) {
            return i;
        }
    }
    return -1;
}

// Background picture of a panel, after "menu_smenu\": "bk_<id>.jpg", except the one-item panel
// "prog_16_01", which shows its item's normal picture as its background.
inline std::string StartPanelBackground(std::string_view id) {
    if (id == "prog_16_01") {
        return "btn_prog_16_01_01_out.jpg";
    }
    return "bk_" + std::string(id) + ".jpg";
}

}  // namespace simshell
