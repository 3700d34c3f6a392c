/*
 * Reads a pack's file list from the end of the file backwards and carries its entries out to two
 * working files or a picture store. ReadFileList or ReadFlatFileList yields entries with absolute
 * offsets; ExtractAll then opens the pack again and walks them through ExtractList, which hands
 * folders to ExtractFolder and files to ExtractEntry. A folder has a nested list, so ExtractFolder
 * and ExtractList call each other, sharing one entry budget. The picture target and shared mode
 * must be set before ExtractAll. The first failure ends the extraction, and what was written or
 * stored before it stays.
 */
#include "app/CExtractFiles.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "app/CKM.h"
#include "app/Globals.h"
#include "app/PackFile.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace {

// Longest counted text accepted, in bytes; checked before reading, so a damaged length cannot ask
// for a huge block.
constexpr std::int32_t kMaxTextLength = 259;

bool IsMarker(const std::string& text) {
    for (const char* marker : kPackMarkers) {
        if (text == marker) {
            return true;
        }
    }
    return false;
}

// Takes a counted name from the pack: bytes up to the first zero, GBK, a plain name or empty.
bool NameFromPack(std::string bytes, std::string& name) {
    bytes.resize(std::strlen(bytes.c_str()));
    try {
        name = plat::text::from_gbk(bytes);
    } catch (const plat::text::TextError&) {
        // Bytes that are not GBK reject the entry, and with it the whole list.
        return false;
    }
    return name.empty() || plat::paths::IsPlainName(name);
}

}  // namespace

CExtractFiles::CExtractFiles(std::filesystem::path pack)
    : m_strPackPath(std::move(pack)), m_resFolder(Globals::ResPath()) {}

CExtractFiles::~CExtractFiles() = default;

// The length lies behind its text in the file, so the backward read meets it first. Text after an
// embedded zero is dropped, though all its bytes are consumed.
bool CExtractFiles::ReadCountedText(std::string& text, PackFile& file) {
    std::int32_t length = 0;
    if (!file.ReadBackInt32(length) || length < 0 || length > kMaxTextLength) {
        return false;
    }
    if (!file.ReadBack(static_cast<std::size_t>(length), text)) {
        return false;
    }
    text.resize(std::strlen(text.c_str()));
    return true;
}

// Read backwards, the fields come as name, flags, size, offset; in the file they lie the other way
// round. With an empty name that is 4 + 4 + 1 + 4 = 13 bytes, which is kMinEntryBytes.
bool CExtractFiles::ReadEntry(FileInfo& entry, PackFile& file) {
    std::string raw_name;
    if (!ReadCountedText(raw_name, file)) {
        return false;
    }
    std::string name;
    if (!NameFromPack(raw_name, name)) {
        return false;
    }
    std::uint8_t flags = 0;
    std::int32_t size = 0, offset = 0;
    if (!file.ReadBackByte(flags) || !file.ReadBackInt32(size) || !file.ReadBackInt32(offset)) {
        return false;
    }
    // The offset is still relative to the list's base here; Rebase makes it absolute.
    entry = FileInfo(std::move(name), size, offset, flags);
    return true;
}

// Reads the count, then the base, then the entries, each record lying in front of the one read
// before. On failure the list keeps the entries read so far, so callers must go by the result.
bool CExtractFiles::ReadEntryList(std::vector<FileInfo>& list, PackFile& file, std::int32_t& base) {
    std::uint32_t count = 0;
    if (!file.ReadBackUInt32(count) || !file.ReadBackInt32(base)) {
        return false;
    }
    list.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        FileInfo entry;
        if (!ReadEntry(entry, file)) {
            return false;
        }
        list.push_back(std::move(entry));
    }
    return true;
}

bool CExtractFiles::Rebase(std::vector<FileInfo>& list, std::int64_t base, const PackFile& file) {
    for (FileInfo& entry : list) {
        // Added in 64 bits, since two 32-bit values could overflow. With base 5000 an entry at 100
        // moves to 5100.
        std::int64_t offset = static_cast<std::int64_t>(entry.m_nOffset) + base;
        if (!file.Holds(offset, entry.m_nSize)) {
            return false;
        }
        entry.m_nOffset = static_cast<std::int32_t>(offset);  // within the file, so it fits
    }
    return true;
}

bool CExtractFiles::ReadFileList(std::vector<FileInfo>& list) {
    list.clear();
    PackFile file(m_strPackPath);
    // Offsets and sizes are 32-bit, so a larger file could not be addressed.
    if (!file.is_open() || file.size() > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    std::string marker;
    if (!ReadCountedText(marker, file) || !IsMarker(marker)) {
        return false;
    }
    std::int32_t base = 0;
    if (!ReadEntryList(list, file, base)) {
        return false;
    }
    return Rebase(list, base, file);
}

// Unlike ReadFileList, this list has no base: the offsets are taken as absolute and checked at
// once, entry by entry.
bool CExtractFiles::ReadFlatFileList(std::vector<FileInfo>& list) {
    list.clear();
    PackFile file(m_strPackPath);
    if (!file.is_open() || file.size() > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    std::int32_t marker_length = 0;
    std::string marker;
    // Both texts of kPackMarkers are 21 characters long, so any other length cannot match.
    if (!file.ReadBackInt32(marker_length) || marker_length != 21 || !file.ReadBack(21, marker) ||
        !IsMarker(marker)) {
        return false;
    }
    std::uint32_t count = 0;
    if (!file.ReadBackUInt32(count) || count > 100) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t name_length = 0, size = 0, offset = 0;
        std::string raw_name, name;
        if (!file.ReadBackInt32(name_length) || name_length < 0 || name_length > 200 ||
            !file.ReadBack(static_cast<std::size_t>(name_length), raw_name) ||
            !NameFromPack(raw_name, name) || !file.ReadBackInt32(size) ||
            !file.ReadBackInt32(offset) || !file.Holds(offset, size)) {
            return false;
        }
        // The flat list stores no flags, so 0 is filled in.
        list.emplace_back(std::move(name), size, offset, std::uint8_t{0});
    }
    return true;
}

bool CExtractFiles::ExtractAll(const std::vector<FileInfo>& list, const std::string& target) {
    std::error_code ec;
    if (m_strPackPath.empty() || !std::filesystem::exists(m_strPackPath, ec)) {
        return false;
    }
    PackFile file(m_strPackPath);
    if (!file.is_open()) {
        return false;
    }
    // A pack of 1300 bytes allows 1300 / 13 + 1 = 101 visits; the 102nd makes ExtractList fail.
    // The budget is set anew for each extraction and counted down across all folder levels.
    m_nEntryBudget = file.size() / kMinEntryBytes + 1;
    return ExtractList(list, target, file, 0);
}

bool CExtractFiles::ExtractList(const std::vector<FileInfo>& list, const std::string& target,
                                PackFile& file, int depth) {
    for (const FileInfo& entry : list) {
        if (--m_nEntryBudget < 0) {
            return false;
        }
        // The top list has depth 0 and its folders depth 1, so 16 levels of folders pass and a
        // 17th is refused.
        bool ok = entry.IsFolder() ? ExtractFolder(entry, target, file, depth + 1)
                                   : ExtractEntry(entry, target, file);
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The folder's own name only extends the logical target; no folder is made on disk, since every
// entry goes to a fixed file of the resource folder or into memory.
bool CExtractFiles::ExtractFolder(const FileInfo& entry, std::string target, PackFile& file,
                                  int depth) {
    if (depth > kMaxFolderDepth || !file.Holds(entry.m_nOffset, entry.m_nSize)) {
        return false;
    }
    std::string folder = target;
    if (folder.empty() || folder.back() != '\\') {
        folder += '\\';
    }
    folder += entry.m_strName;
    std::int32_t base = 0;
    std::vector<FileInfo> nested;
    // A nested list ends where the folder's data ends, so reading backwards starts there, without
    // a marker. Moving the file position does not disturb the outer lists, which are already in
    // memory. Rebase adds only the nested list's own base, which therefore counts from the start
    // of the file, not of the folder.
    if (!file.SeekTo(static_cast<std::int64_t>(entry.m_nOffset) + entry.m_nSize) ||
        !ReadEntryList(nested, file, base) || !Rebase(nested, base, file)) {
        return false;
    }
    return ExtractList(nested, folder, file, depth);
}

// Picks the handling by lower-case name alone. The folder plays no part, so a slide.dat or
// course.dat met later overwrites the earlier one.
bool CExtractFiles::ExtractEntry(const FileInfo& entry, std::string target, PackFile& file) {
    if (target.empty() || entry.IsFolder()) {
        return false;
    }
    std::string name = plat::text::ascii_lower(entry.m_strName);
    if (name == "slide.dat") {
        return WriteWorkingFile(entry, file, ".slide.dat", "读取slide失败，请与技术支持联系！",
                                "创建Slide失败，请与技术支持联系！");
    }
    if (name == "course.dat") {
        return WriteWorkingFile(entry, file, ".course.dat",
                                "读取course.dat失败，请与技术支持联系！",
                                "创建course.dat失败，请与技术支持联系！");
    }
    if (name.find(".jpg") != std::string::npos) {
        return StorePicture(entry, name, file);
    }
    return true;  // other entries are not used
}

bool CExtractFiles::WriteWorkingFile(const FileInfo& entry, PackFile& file, const char* file_name,
                                     const char* read_error, const char* create_error) {
    std::string bytes;
    if (!file.ReadAt(entry.m_nOffset, entry.m_nSize, bytes)) {
        Globals::ShowCatalogueMessage(read_error);
        return false;
    }
    // A working file, read back and deleted at once: written in place, without the flush to
    // disk that records get (it cost more than the rest of opening a question).
    std::ofstream out(m_resFolder / file_name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the test below catches a failed open, a failed
    // write and a full disk alike.
    out.close();
    if (!out) {
        Globals::ShowCatalogueMessage(create_error);
        return false;
    }
    return true;
}

bool CExtractFiles::StorePicture(const FileInfo& entry, const std::string& lower_name,
                                 PackFile& file) {
    ImageMap* map = m_pImageMap;
    ImageList* list = m_pImageList;
    // Only shared mode falls back to the current subject, and it replaces map and list together,
    // so that a lookup never points into another store's list.
    if (m_bSharedStore && (!map || !list) && Globals::s_pCurKM) {
        map = &Globals::s_pCurKM->m_mapImageStore;
        list = &Globals::s_pCurKM->m_arrImageStore;
    }
    if (!map || !list) {
        return false;
    }
    std::string bytes;
    if (!file.ReadAt(entry.m_nOffset, entry.m_nSize, bytes)) {
        return false;
    }
    if (m_bSharedStore) {
        std::string base = m_strPackPath.filename().string();
        // Drops the four characters of ".dll": "Share1.dll" with entry "a.jpg" gives the key
        // "share1\a.jpg". A name shorter than four characters becomes empty.
        base.resize(base.size() >= 4 ? base.size() - 4 : 0);
        std::string key = plat::text::ascii_lower(base + "\\" + lower_name);
        AddImage(*map, *list, std::make_unique<CDBImage>(key, std::move(bytes), nullptr));
        return true;
    }
    // Only the header is read now; the pixels are decoded when the picture is first needed.
    auto image = CDBImage::Pending(lower_name, std::move(bytes));
    // An unreadable header fails the entry, which ends the extraction of the pack.
    if (!image) {
        return false;
    }
    AddImage(*map, *list, std::move(image));
    return true;
}
