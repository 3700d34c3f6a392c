// Feeds arbitrary bytes to the catalogue parser as the deciphered catalogue text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CatalogueLoader.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A program folder without db/share, so the shared picture pass finds nothing.
    Globals::s_strExePath = "/nonexistent-vestro-fuzz";
    Globals::s_pfnCatalogueMessage = [](const std::string&) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CatalogueLoader loader("D:\\Exam");
    for (const std::string& line : plat::SplitLines(text)) {
        loader.ReadLine(plat::text::from_gbk_lossy(line));
    }
    // Walk what was built, as the pages do.
    for (auto& km : Globals::s_arrKM) {
        for (auto& test : km->m_arrTest) {
            for (auto& slot : test->m_arrTestTM) {
                if (slot->m_pTM && slot->m_pTM->m_nID != slot->m_nTMID) {
                    __builtin_trap();
                }
            }
        }
    }
    Globals::loadTMPos();
    Globals::FreeCatalogue();
    return 0;
}
