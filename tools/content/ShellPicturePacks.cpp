/*
 * Writes three picture packs into one program folder in a fixed order; a later pack is tried only
 * while no error has occurred, so the first failure is returned.
 */
#include "tools/content/ShellPicturePacks.h"

#include "tools/content/OrvixMenuPack.h"
#include "tools/content/PropertySheetPack.h"
#include "tools/content/StartMenuPack.h"

namespace content {

std::string WriteShellPicturePacks(const std::filesystem::path& program_folder) {
    std::string err = OrvixMenuPack::Write(program_folder);
    if (err.empty()) {
        err = StartMenuPack::Write(program_folder);
    }
    if (err.empty()) {
        err = PropertySheetPack::Write(program_folder);
    }
    return err;
}

}  // namespace content
