#pragma once
// The office's private profile, written afresh for each run of the office.

#include <filesystem>

namespace plat::office {

// Removes `profile` and writes a new one holding only our settings: macros never run (security
// level very high, execution disabled), no update checks, no recovery or autosave, no locking,
// and links and remote content are not followed. `allowMacros` (only for the test that proves the
// barrier) lowers the macro security instead. Returns false when it cannot be written.
bool WriteOfficeProfile(const std::filesystem::path& profile, bool allowMacros = false);

}  // namespace plat::office
