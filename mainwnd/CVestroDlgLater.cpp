// Handlers of the main window whose screens belong to the practice and exam pages. Until those
// pages exist they leave the current screen as it is.

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "mainwnd/CVestroDlg.h"

void CVestroDlg::ClearFavorites() {
    for (CTM* tm : m_arrTM) {
        if (tm != nullptr) {
            tm->m_bFavorite = 0;
        }
    }
    m_nFavFilter = 0;
    // The favourites page is written again by the practice pages.
}

void CVestroDlg::ClearErrorBook() {
    for (CTM* tm : m_arrTM) {
        if (tm != nullptr) {
            tm->m_bInErrorBook = 0;
            tm->m_bErrorReviewed = 0;
        }
    }
    if (m_pCurKM != nullptr) {
        for (const auto& test : m_pCurKM->m_arrTest) {
            for (const auto& record : test->m_arrRecord) {
                record->m_nWrongCount = 0;
            }
        }
    }
    Globals::ExecuteSQL("delete from  tb_testerror");
    // The error book's page is written again by the exam pages.
}
