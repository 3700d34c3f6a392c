#pragma once
// Writes the shared picture packs of the simulated menus into db/share of a program folder: the
// suite's main menu, the Windows XP start menu and the taskbar properties sheet.

#include <filesystem>
#include <string>

namespace content {

// An error text, empty on success.
std::string WriteShellPicturePacks(const std::filesystem::path& program_folder);

}  // namespace content
