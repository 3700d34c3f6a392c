// Feeds arbitrary bytes to the pack reader as a pack file: both list readers, then the
// extraction in shared mode, which walks nested folders and reads every entry without decoding
// it (the JPEG decoder is fuzzed with the picture layer).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/CExtractFiles.h"
#include "app/Globals.h"

namespace {

std::filesystem::path g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_folder =
        std::filesystem::temp_directory_path() / ("vestro-fuzz-pack-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_folder);
    Globals::s_pfnCatalogueMessage = [](const std::string&) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::path pack = g_folder / "fuzz.dll";
    {
        std::ofstream out(pack, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) {
            return 0;
        }
    }
    std::vector<FileInfo> flat;
    CExtractFiles(pack).ReadFlatFileList(flat);

    std::vector<FileInfo> list;
    CExtractFiles reader(pack);
    reader.m_resFolder = g_folder;
    if (!reader.ReadFileList(list)) {
        return 0;
    }
    for (const FileInfo& entry : list) {
        if (entry.m_nOffset < 0 || entry.m_nSize < 0 ||
            static_cast<std::size_t>(entry.m_nOffset) + entry.m_nSize > size) {
            __builtin_trap();  // the reader promised entries inside the file
        }
    }
    ImageMap map;
    ImageList images;
    reader.SetImageTarget(&map, &images);
    reader.m_bSharedStore = true;
    reader.ExtractAll(list, "notused");
    return 0;
}
