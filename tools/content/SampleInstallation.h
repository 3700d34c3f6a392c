#pragma once
// Writes the sample installation: the program folder layout with cfg.ini and resource/.

#include <filesystem>
#include <string>

namespace content {

// Writes (or refreshes) a sample installation in `folder`. Returns an error text, empty on
// success. The learner's records already in the folder are kept.
std::string WriteSampleInstallation(const std::filesystem::path& folder,
                                    const std::filesystem::path& source_root);

}  // namespace content
