/*
 * Resolves the ids and file names of a learner's record to catalogue objects by walking the global
 * question list or the lists of the current subject. The results are borrowed pointers: the
 * catalogue keeps ownership, and null means no match. The searches take no lock and read entries
 * without a null check, so the lists must hold no empty entries and must not change during a
 * search.
 */
#include "app/RecordLookup.h"

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"

namespace records {

bool CatalogueLoaded() {
    return Globals::s_pCurKM != nullptr && !Globals::s_arrTM.empty();
}

CTM* FindQuestion(std::int32_t tmid) {
    for (auto& tm : Globals::s_arrTM) {
        if (tm->m_nID == tmid) {
            return tm.get();
        }
    }
    return nullptr;
}

// Tells apart questions that share an id: with (1,7) before (2,7), FindQuestion(7) returns the
// first and FindQuestion(2,7) the second.
CTM* FindQuestion(std::int32_t kmid, std::int32_t tmid) {
    for (auto& tm : Globals::s_arrTM) {
        if (tm->m_nKMID == kmid && tm->m_nID == tmid) {
            return tm.get();
        }
    }
    return nullptr;
}

CTM* FindLastQuestion(std::int32_t tmid) {
    for (auto it = Globals::s_arrTM.rbegin(); it != Globals::s_arrTM.rend(); ++it) {
        if ((*it)->m_nID == tmid) {
            return it->get();
        }
    }
    return nullptr;
}

CTest* FindPaper(std::int32_t testid) {
    if (!Globals::s_pCurKM) {
        return nullptr;
    }
    for (auto& test : Globals::s_pCurKM->m_arrTest) {
        if (test->m_nTestID == testid) {
            return test.get();
        }
    }
    return nullptr;
}

// The paper's own m_nKMID is compared, not the current subject's id, so a matching testid alone is
// not enough.
CTest* FindPaper(std::int32_t kmid, std::int32_t testid) {
    if (!Globals::s_pCurKM) {
        return nullptr;
    }
    for (auto& test : Globals::s_pCurKM->m_arrTest) {
        if (test->m_nKMID == kmid && test->m_nTestID == testid) {
            return test.get();
        }
    }
    return nullptr;
}

CVideo* FindVideo(std::string_view file_name) {
    if (!Globals::s_pCurKM) {
        return nullptr;
    }
    for (auto& video : Globals::s_pCurKM->m_arrVideo) {
        if (video->m_strFileName == file_name) {
            return video.get();
        }
    }
    return nullptr;
}

CVideo* FindVideo(std::int32_t kmid, std::string_view file_name) {
    if (!Globals::s_pCurKM) {
        return nullptr;
    }
    for (auto& video : Globals::s_pCurKM->m_arrVideo) {
        if (video->m_nKMID == kmid && video->m_strFileName == file_name) {
            return video.get();
        }
    }
    return nullptr;
}

}  // namespace records
