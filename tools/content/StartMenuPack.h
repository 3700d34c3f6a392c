#pragma once
// The shared picture pack of the simulated Windows XP start menu, db/share/menu_smenu.dll: the
// start button, the main panel and the cascading panels with their items under and away from
// the pointer, laid out by the start menu's panel table.

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/content/PackWriter.h"

namespace content {

class StartMenuPack {
public:
    static constexpr int kMainWidth = 380;
    static constexpr int kMainHeight = 470;

    // Width of sub-panel `id`'s background (its items are 10 pixels narrower).
    static int PanelWidth(std::string_view id);

    static PackWriter Build();
    // Writes the pack into the program folder; an error text, empty on success.
    static std::string Write(const std::filesystem::path& program_folder);
};

}  // namespace content
