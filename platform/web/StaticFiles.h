#pragma once
// Files the display server may hand out: only from the program's own folders, and only by names
// that cannot leave them. A name is resolved component by component (case-insensitively, the
// way the system finds its files); "..", absolute names and drive names are refused; and the
// file found must, once links are followed, still lie inside the folder it was asked from.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::web {

class StaticFiles {
public:
    explicit StaticFiles(std::vector<std::filesystem::path> roots);

    // The regular file `relative` inside `folder`, when folder lies in a root and the file,
    // once links are followed, still lies inside `folder`.
    std::optional<std::filesystem::path> Find(const std::filesystem::path& folder,
                                              std::string_view relative) const;

    // Where `folder` lies: the number of the first root it is in and its path below that root,
    // each name followed by '/' ("0/resource/"), as it is and with each name percent-encoded
    // for an address. Nothing for a folder outside every root.
    struct Place {
        std::string path;
        std::string url;
    };
    std::optional<Place> PlaceOf(const std::filesystem::path& folder) const;

    // Whether the file is of a kind pages load beside them: a style sheet, a script, a picture
    // or a font (by its extension).
    static bool PageLoads(const std::filesystem::path& file);

    // The Content-Type for a file. Text files carry the charset their bytes are in (UTF-8
    // when they are well formed, else GBK, the system's code page).
    static std::string ContentType(const std::filesystem::path& file, std::string_view bytes);

private:
    std::vector<std::filesystem::path> roots_;  // canonical
};

}  // namespace plat::web
