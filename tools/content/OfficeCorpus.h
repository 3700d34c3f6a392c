#pragma once
// Writes the office corpus: flat OpenDocument files that the build stores as .doc, .xls and
// .ppt through the office backend, for the tests of the graders' object model.

#include <filesystem>
#include <string>

namespace content {

// office-cases.fodt, .fods and .fodp into `dir`; returns an error text, empty on success.
std::string WriteOfficeCorpus(const std::filesystem::path& dir);

}  // namespace content
