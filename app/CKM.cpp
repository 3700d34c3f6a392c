#include "app/CKM.h"

#include <algorithm>
#include <system_error>

#include "app/CExtractFiles.h"
#include "app/Globals.h"
#include "platform/base/Text.h"

CKM::~CKM() {
    FreeImageStore();
    FreeImageCache();
}

void CKM::ExtractSharedPacks() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = Globals::ExePath() / "db" / "share";
    std::vector<fs::path> packs;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code type_ec;
        if (it->is_regular_file(type_ec) &&
            plat::text::iequals(it->path().extension().string(), ".dll")) {
            packs.push_back(it->path());
        }
    }
    // Sorted by name, so that every run reads the packs in the same order.
    std::sort(packs.begin(), packs.end());
    CKM* store = Globals::s_pCurKM ? Globals::s_pCurKM : this;
    for (const fs::path& pack : packs) {
        CExtractFiles reader(pack);
        std::vector<FileInfo> list;
        if (!reader.ReadFileList(list)) {
            Globals::ShowCatalogueMessage("读取文件列表失败，请与技术支持联系！");
            return;
        }
        reader.m_bSharedStore = true;
        reader.SetImageTarget(&store->m_mapImageStore, &store->m_arrImageStore);
        if (!reader.ExtractAll(list, "notused")) {
            Globals::ShowCatalogueMessage("Extra files error .");
        }
    }
}

plat::gfx::Bitmap* CKM::GetImageBitmap(const std::string& name) {
    auto found = m_mapImageStore.find(plat::text::ascii_lower(name));
    if (found == m_mapImageStore.end()) {
        return nullptr;
    }
    auto bitmap = DecodePicture(found->second->m_raw);
    if (!bitmap) {
        return nullptr;
    }
    m_arrImageCache.push_back(
        std::make_unique<CDBImage>(found->second->m_strName, std::string(), bitmap));
    return bitmap.get();
}

void CKM::FreeImageCache() {
    m_arrImageCache.clear();
}

void CKM::FreeImageStore() {
    m_mapImageStore.clear();
    m_arrImageStore.clear();
}
