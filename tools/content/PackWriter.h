#pragma once
// Writes packs (db/<id>.dll and the shared picture packs db/share/*.dll): the entries' data
// followed by the file list that the reader reads from the end of the file backwards. Folders
// hold nested lists of the same shape.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct PackEntry {
    std::string name;  // UTF-8; written in GBK
    std::string data;  // a file's bytes
    std::vector<PackEntry> children;
    bool folder = false;

    static PackEntry File(std::string name, std::string data);
    static PackEntry Folder(std::string name, std::vector<PackEntry> children);
};

class PackWriter {
public:
    PackWriter& Add(PackEntry entry);
    PackWriter& AddFile(std::string name, std::string data);
    // Adds every file and folder inside `folder`, by name, nested folders as folder entries.
    // False when something cannot be read (the entries read so far stay).
    bool AddFolderTree(const std::filesystem::path& folder);

    // Which of the two markers ends the list (0 or 1).
    PackWriter& Marker(int which);
    // Every list stores its offsets less this amount and names it as its base offset.
    PackWriter& BaseShift(std::int32_t shift);

    // The whole pack. Entry 0 of a list is the first entry added.
    std::string Build() const;
    bool Write(const std::filesystem::path& file) const;

    // Little-endian 32-bit field and a counted text, as lists hold them; for hand-made packs.
    static void PutInt32(std::string& out, std::int32_t value);
    static void PutCountedText(std::string& out, const std::string& bytes);

private:
    // Appends the data of `entries` to out, then their list; returns nothing. Offsets are
    // absolute positions in `out`.
    void AppendList(std::string& out, const std::vector<PackEntry>& entries) const;

    std::vector<PackEntry> m_entries;
    int m_marker = 0;
    std::int32_t m_shift = 0;
};

}  // namespace content
