#pragma once
// The program folder and the paths built on it.
//
// The system names its files with backslash paths relative to the program folder
// ("resource\img\prepare.bmp"); Join turns such a logical path into a real one. A file whose name
// came from data (a catalogue, a pack, a page) is found with Resolve, which never leaves the
// folder it is given.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat::paths {

namespace fs = std::filesystem;

// Folder of the running executable.
fs::path ExecutableFolder();

// The program folder: the value of "--home DIR" (or "--home=DIR") when given, else the
// executable's folder. The result is absolute and normalised.
fs::path ProgramFolder(int argc, const char* const* argv);

// Builds a real path from the system's logical path: components separated by '\' or '/' are
// appended to base in order. Empty components are skipped. Meant for the program's own names.
fs::path Join(const fs::path& base, std::string_view logical);

// True when a name that came from data is one plain file or folder name: not empty, not "." or
// "..", no '\', no '/', no NUL, no drive colon.
bool IsPlainName(std::string_view name);

// Finds `name` inside `folder`: an exact match first, then a case-insensitive (ASCII) match of
// the directory entries. Refuses names that are not plain (see IsPlainName). Returns the path of
// the existing entry, or nothing.
std::optional<fs::path> Resolve(const fs::path& folder, std::string_view name);

// Like Resolve, but for a relative path of plain names separated by '\' or '/'; every component
// is resolved in turn, so the result always lies inside folder.
std::optional<fs::path> ResolveRelative(const fs::path& folder, std::string_view relative);

// Where a file of that name would go inside folder (for creating it): the existing entry when
// Resolve finds one, else folder / name. Nothing when the name is not plain.
std::optional<fs::path> PlaceIn(const fs::path& folder, std::string_view name);

// True when `inner`, once made absolute and normalised (without following links), lies inside
// `outer` or is `outer` itself.
bool IsInside(const fs::path& outer, const fs::path& inner);

}  // namespace plat::paths
