// Feeds arbitrary bytes to the loaders of the learner's record files, as each of the five files
// in turn, over a small catalogue.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"

namespace {

// Sets up a scratch program folder once per process, then for each input rebuilds a small
// catalogue, writes the same bytes to the record files and runs the loaders over them. The loaders
// work on the Globals, so the catalogue must exist before they run and is freed afterwards.
std::filesystem::path g_home;

void BuildCatalogue() {
    Globals::FreeCatalogue();
    Globals::s_arrKM.push_back(std::make_unique<CKM>());
    CKM* km = Globals::s_arrKM.back().get();
    km->m_nID = 7;
    Globals::s_pCurKM = km;
    // Questions 1001 and 1002, paper 1 and a.avi are the ones the seed records name, so those
    // lines find an entry to update.
    for (int id : {0, 1, 1001, 1002}) {
        Globals::s_arrTM.push_back(std::make_unique<CTM>());
        Globals::s_arrTM.back()->m_nID = id;
        Globals::s_arrTM.back()->m_nKMID = 7;
    }
    km->m_arrTest.push_back(std::make_shared<CTest>());
    km->m_arrTest.back()->m_nTestID = 1;
    km->m_arrVideo.push_back(std::make_unique<CVideo>());
    km->m_arrVideo.back()->m_strFileName = "a.avi";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_home = std::filesystem::temp_directory_path() /
             ("vestro-fuzz-records-" + std::to_string(::getpid()));
    // The streams below do not create folders; without this one no record file would be written.
    std::filesystem::create_directories(g_home / "resource");
    Globals::s_strExePath = g_home.string();
    Globals::s_pfnRecordMessage = [](const std::string&) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    BuildCatalogue();
    for (const char* name : {".tm.st", ".test.st", ".video.st", ".favorite.dat", ".error.dat"}) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // a loader opens it.
        std::ofstream(g_home / "resource" / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    Globals::loadVideoStatus();
    Globals::loadTMStatus();
    Globals::loadTestStatus();
    Globals::loadFavorite();
    Globals::loadError();
    Globals::FreeCatalogue();
    return 0;
}
