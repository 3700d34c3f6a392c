#pragma once
// The shared picture pack of the simulated taskbar and start menu properties sheet,
// db/share/TaskAndSM.dll: the sheet's background, the start-menu page's background drawn to the
// page's dialog size, and the help and close pictures of its title bar.

#include <filesystem>
#include <string>

#include "tools/content/PackWriter.h"

namespace content {

class PropertySheetPack {
public:
    static PackWriter Build();
    // Writes the pack into the program folder; an error text, empty on success.
    static std::string Write(const std::filesystem::path& program_folder);
};

}  // namespace content
