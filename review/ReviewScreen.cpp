#include "review/ReviewScreen.h"

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"

void ReviewScreen::ClearFavorites() {
    for (CTM* tm : m_host.m_arrTM) {
        if (tm != nullptr) {
            tm->m_bFavorite = 0;
        }
    }
    m_nFavFilter = 0;
    // The favourites page is written again when the favourites' pages come.
}

void ReviewScreen::ClearErrorBook() {
    for (CTM* tm : m_host.m_arrTM) {
        if (tm != nullptr) {
            tm->m_bInErrorBook = 0;
            tm->m_bErrorReviewed = 0;
        }
    }
    if (m_host.m_pCurKM != nullptr) {
        for (const auto& test : m_host.m_pCurKM->m_arrTest) {
            for (const auto& record : test->m_arrRecord) {
                record->m_nWrongCount = 0;
            }
        }
    }
    Globals::ExecuteSQL("delete from  tb_testerror");
    // The error book's page is written again when the error book's pages come.
}
