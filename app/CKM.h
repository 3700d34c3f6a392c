#pragma once
// A subject: the root of one subject's catalogue, with its chapters, video lessons and papers,
// and the shared picture store filled from the shared picture packs (db/share/*.dll).
//
// Ownership: the subject owns its chapters (which own their knowledge points), its videos, the
// pictures of its store and of its cache; papers are shared (see CTest.h). Questions belong to
// Globals::s_arrTM.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CDBImage.h"
#include "app/CTest.h"
#include "app/CVideo.h"
#include "app/CZhangjie.h"

class CKM {
public:
    CKM() = default;
    ~CKM();
    CKM(const CKM&) = delete;
    CKM& operator=(const CKM&) = delete;

    // Fills the current subject's picture store from db/share/*.dll of the program folder, as
    // raw JPEG bytes under "<pack base name>\<entry name>" in lower case. Decodes nothing.
    void ExtractSharedPacks();

    // Decodes the stored picture `name` (letter case does not matter) into a new bitmap kept in
    // the cache. The bitmap belongs to the cache and stays valid until FreeImageCache, which runs
    // whenever a question is closed. nullptr when the name is unknown or does not decode.
    plat::gfx::Bitmap* GetImageBitmap(const std::string& name);

    // Fill the picture store (shared pictures, tb_image rows of f_id 0, as raw JPEG bytes under
    // their lower-case names) and the video list (every tb_video row) from the picture database
    // Globals::s_pImageConn. A database error or a table without rows is told to the learner;
    // what was added before stays. Nothing calls them.
    void LoadImagesFromDB();
    void LoadVideosFromDB();

    // The number a random paper of id `test_id` is shown under: its id counted on from the
    // highest id of the subject's other papers, so the first random paper is 1 and a number,
    // like an id, is never given twice; the id itself when another paper's id lies above it.
    std::int32_t RandomPaperNumber(std::int32_t test_id) const {
        std::int32_t fixed = 0;
        for (const auto& test : m_arrTest) {
            if (!test->IsRandom() && test->m_nTestID > fixed) {
                fixed = test->m_nTestID;
            }
        }
        return test_id > fixed ? test_id - fixed : test_id;
    }

    void FreeImageCache();
    void FreeImageStore();

    std::int32_t m_nID = 0;
    std::string m_strName;
    std::int32_t m_nVersion = 0;
    std::vector<std::unique_ptr<CZhangjie>> m_arrZhangjie;
    std::vector<std::unique_ptr<CVideo>> m_arrVideo;
    std::vector<std::shared_ptr<CTest>> m_arrTest;  // catalogue papers, then random papers
    ImageMap m_mapImageStore;                       // lower-case key -> record of m_arrImageStore
    ImageList m_arrImageStore;
    ImageList m_arrImageCache;
};
