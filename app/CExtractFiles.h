#pragma once
// Reads a pack (db/<id>.dll, db/share/*.dll): a data area followed by a file list that is read
// from the end of the file backwards, and extracts its entries.
//
// Question mode (the default) writes the entries slide.dat and course.dat to .slide.dat and
// .course.dat of the resource folder and puts every picture into the image target (the
// current question's pictures), its header checked and its pixels decoded when first needed. Shared
// mode keeps the pictures as raw JPEG bytes in the image target (the current subject's store when
// none is set) under "<pack base name>\<entry name>".
//
// Every offset and size is checked against the file, names must be plain names, and nothing is
// written anywhere but the two files of the resource folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CDBImage.h"
#include "app/FileInfo.h"

class PackFile;

class CExtractFiles {
public:
    // Nested folders deeper than this make the pack damaged.
    static constexpr int kMaxFolderDepth = 16;
    // The smallest entry record: offset, size, flags, name length.
    static constexpr std::int64_t kMinEntryBytes = 13;

    explicit CExtractFiles(std::filesystem::path pack);
    virtual ~CExtractFiles();

    // Fills `list` (emptied first) with the top-level entries, offsets made absolute; entry 0 is
    // the entry nearest the trailer. False when the pack is missing or its list is damaged.
    bool ReadFileList(std::vector<FileInfo>& list);
    // Extracts every entry of `list` in order, recursing into folders; stops at the first
    // failure. `target` is the folder name the callers pass ("notused"); must not be empty.
    bool ExtractAll(const std::vector<FileInfo>& list, const std::string& target);
    // Reads the older flat list (21-byte marker, at most 100 entries, no flags, no nesting).
    bool ReadFlatFileList(std::vector<FileInfo>& list);

    // Where pictures go; both must be set for question mode.
    void SetImageTarget(ImageMap* map, ImageList* list) {
        m_pImageMap = map;
        m_pImageList = list;
    }

    std::filesystem::path m_strPackPath;
    bool m_bSharedStore = false;
    std::filesystem::path m_resFolder;  // receives .slide.dat and .course.dat

private:
    bool ExtractFolder(const FileInfo& entry, std::string target, PackFile& file, int depth);
    bool ExtractEntry(const FileInfo& entry, std::string target, PackFile& file);
    bool ExtractList(const std::vector<FileInfo>& list, const std::string& target, PackFile& file,
                     int depth);
    bool WriteWorkingFile(const FileInfo& entry, PackFile& file, const char* file_name,
                          const char* read_error, const char* create_error);
    bool StorePicture(const FileInfo& entry, const std::string& lower_name, PackFile& file);

    static bool ReadEntryList(std::vector<FileInfo>& list, PackFile& file, std::int32_t& base);
    static bool ReadEntry(FileInfo& entry, PackFile& file);
    static bool ReadCountedText(std::string& text, PackFile& file);
    // Makes the offsets of `list` absolute with `base` and checks every entry against the file.
    static bool Rebase(std::vector<FileInfo>& list, std::int64_t base, const PackFile& file);

    ImageMap* m_pImageMap = nullptr;
    ImageList* m_pImageList = nullptr;
    // Entries one extraction may still visit. Each entry record of a sound pack takes its own
    // bytes, so a pack whose folders name the same lists over and over runs out of it.
    std::int64_t m_nEntryBudget = 0;
};

// The two texts that end a pack's file list.
inline constexpr const char* kPackMarkers[] = {"2C3RIJUEHUESAPSPPPOSA", "This is a file list ."};
