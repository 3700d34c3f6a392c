#pragma once
// The shared picture pack of the simulated suite's main menu, db/share/menu_orvixofficemain.dll:
// the bar, the title pictures, each panel's background and each item's pictures under and away
// from the pointer, laid out by the menu's panel table.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "simshell/MenuPanelTable.h"
#include "tools/content/PackWriter.h"

namespace content {

class OrvixMenuPack {
public:
    static constexpr int kBarWidth = 760;
    static constexpr int kBarHeight = 19;
    static constexpr int kTitleHeight = simshell::kMenuTitleHeight;
    static constexpr int kItemHeight = 20;

    // Width of title n's pictures: each top panel sits under its title.
    static int TitleWidth(int n);
    // Left edge of title n on the bar, from the menu's origin.
    static int TitleLeft(int n);
    // The columns of title n's picture its text inks, from the picture's left edge: first and
    // one past the last.
    static std::pair<int, int> TitleInk(int n);
    // Title n's menu dropped down, its items away from the pointer (empty for no such title), and
    // where its top-left corner stands from the menu's origin.
    static plat::gfx::Bitmap OpenMenu(int n);
    static plat::Point OpenMenuAt(int n);
    // Width of panel `id`'s background: a panel reaches to where its sub-panels open.
    static int PanelWidth(std::string_view id);

    static PackWriter Build();
    // Writes the pack into the program folder; an error text, empty on success.
    static std::string Write(const std::filesystem::path& program_folder);
};

}  // namespace content
