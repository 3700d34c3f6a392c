#pragma once
// The sample installation's catalogue: one subject (code 7) with its chapters, knowledge points,
// a few operation and objective questions, a video lesson and one paper of each catalogue kind;
// and db/tmpos.dat.

#include <filesystem>
#include <string>

#include "tools/content/CatalogueWriter.h"

namespace content {

// The catalogue lines of the sample.
CatalogueWriter SampleCatalogue();

// Writes db/main.dll (enciphered with the installation's key) and db/tmpos.dat into the
// program folder. Returns an error text, empty on success.
std::string WriteSampleCatalogue(const std::filesystem::path& program_folder);

}  // namespace content
