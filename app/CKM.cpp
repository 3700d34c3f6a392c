/*
 * Fills and serves a subject's picture store and loads its video list. Pictures arrive as raw JPEG
 * bytes, from the shared packs through CExtractFiles or from the picture database, and are filed
 * under lower-case keys. GetImageBitmap looks a key up, decodes the bytes and keeps the result in
 * a separate cache, so freeing the cache leaves the stored bytes ready to decode again. The
 * database loaders share OpenImageTable and NextRow, which report errors and close the recordset
 * to end the loop.
 */
#include "app/CKM.h"

#include <algorithm>
#include <system_error>

#include "app/CExtractFiles.h"
#include "app/Globals.h"
#include "platform/base/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

CKM::~CKM() {
    FreeImageStore();
    FreeImageCache();
}

void CKM::ExtractSharedPacks() {
    namespace fs = std::filesystem;
    // With error codes instead of exceptions, a missing folder simply gives no packs, and an error
    // midway keeps those found so far.
    std::error_code ec;
    fs::path folder = Globals::ExePath() / "db" / "share";
    std::vector<fs::path> packs;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that a file whose type cannot be read is skipped without ending
        // the loop.
        std::error_code type_ec;
        if (it->is_regular_file(type_ec) &&
            plat::text::iequals(it->path().extension().string(), ".dll")) {
            packs.push_back(it->path());
        }
    }
    // Sorted by name, so that every run reads the packs in the same order.
    std::sort(packs.begin(), packs.end());
    // The current subject's store is filled even when this is called on another subject; this one
    // serves only when none is current.
    CKM* store = Globals::s_pCurKM ? Globals::s_pCurKM : this;
    for (const fs::path& pack : packs) {
        CExtractFiles reader(pack);
        std::vector<FileInfo> list;
        // An unreadable list ends the loading of all remaining packs, while a failed extraction
        // below is only told and the next pack follows.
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

// The cache is not searched first: each call decodes again and adds a record, so bitmaps handed
// out earlier stay untouched.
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
    // The cache record shares ownership, so the bare pointer outlives the local one.
    return bitmap.get();
}

void CKM::FreeImageCache() {
    m_arrImageCache.clear();
}

void CKM::FreeImageStore() {
    // The map points into the list, so it goes first and never holds pointers to deleted records.
    m_mapImageStore.clear();
    m_arrImageStore.clear();
}

namespace {

// Opens `sql` on the picture database; the learner is told when it cannot be read or has no rows
// (then the recordset is closed).
plat::db::Recordset OpenImageTable(const char* sql) {
    plat::db::Recordset rows;
    const auto& db = Globals::s_pImageConn;
    if (db == nullptr || !db->IsOpen()) {
        Globals::ShowCatalogueMessage("图片数据库未打开");
    } else {
        rows = db->Query(sql);
        if (!rows.ok()) {
            Globals::ShowCatalogueMessage(rows.error());
        }
    }
    // Rows that are not open for whatever reason get this message too, after the more exact one
    // above.
    if (!rows.IsOpen() || rows.IsEOF()) {
        Globals::ShowCatalogueMessage("数据为空");
        rows.Close();
    }
    return rows;
}

// Moves to the next row; a read error is told and ends the rows.
void NextRow(plat::db::Recordset& rows) {
    // Closing the rows makes the IsOpen test of the callers' loops fail, so a read error cannot
    // loop forever.
    if (const plat::db::Result r = rows.MoveNext(); !r) {
        Globals::ShowCatalogueMessage(r.error());
        rows.Close();
    }
}

}  // namespace

void CKM::LoadImagesFromDB() {
    plat::db::Recordset rows = OpenImageTable("SELECT * FROM tb_image where f_id = 0");
    try {
        std::string key;  // a row without a name keeps the one before
        for (; rows.IsOpen() && !rows.IsEOF(); NextRow(rows)) {
            if (!rows.Field("f_filename").IsNull()) {
                key = plat::text::ascii_lower(rows.Field("f_filename").AsText());
            }
            std::string bytes = rows.Field("f_image").AsBytes();
            // A row without picture bytes adds nothing, but its name still carries over to a
            // following row without one.
            if (!bytes.empty()) {
                AddImage(m_mapImageStore, m_arrImageStore,
                         std::make_unique<CDBImage>(key, std::move(bytes), nullptr));
            }
        }
    } catch (const plat::db::DbError& e) {
        Globals::ShowCatalogueMessage(e.what());
    }
}

void CKM::LoadVideosFromDB() {
    plat::db::Recordset rows = OpenImageTable("SELECT * FROM tb_video");
    try {
        for (; rows.IsOpen() && !rows.IsEOF(); NextRow(rows)) {
            // Added before its columns are read, so a database error midway leaves a partly filled
            // record in the list.
            CVideo* video = m_arrVideo.emplace_back(std::make_unique<CVideo>()).get();
            // Gives null for a missing column as well as a NULL value; the field then keeps the
            // value it was constructed with.
            auto column = [&rows](const char* name) -> const plat::db::Variant* {
                if (!rows.HasField(name) || rows.Field(name).IsNull()) {
                    return nullptr;
                }
                return &rows.Field(name);
            };
            // The first pair is spelled out to fix the element type for the braced ones after it.
            for (auto [name, field] : {std::pair{"f_kmid", &video->m_nKMID},
                                       {"f_zjid", &video->m_nZJID},
                                       {"f_zsdid", &video->m_nZSDID},
                                       {"f_length", &video->m_nLength},
                                       {"f_jifen", &video->m_nJifen}}) {
                if (const plat::db::Variant* v = column(name)) {
                    *field = v->AsInt32();
                }
            }
            for (auto [name, field] :
                 {std::pair{"f_filename", &video->m_strFileName}, {"f_desc", &video->m_strDesc}}) {
                if (const plat::db::Variant* v = column(name)) {
                    *field = v->AsText();
                }
            }
        }
    } catch (const plat::db::DbError& e) {
        Globals::ShowCatalogueMessage(e.what());
    }
}
