// The review screen's page entries, the two confirmations and what their OK clears.

#include "review/ReviewScreen.h"

#include <algorithm>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CTestRecord.h"
#include "app/Globals.h"
#include "platform/db/Variant.h"

namespace html = plat::html;

void ReviewScreen::AddPageEntries(html::EventMap& events, html::ExternalTable&) {
    auto element = [this](int (ReviewScreen::*handler)(const html::ElementRef&)) {
        return [this, handler](const html::ElementRef& e) { return (this->*handler)(e); };
    };
    events
        .OnId("btn_fav",
              [this](const html::ElementRef&) {
                  ShowFavorites();
                  return 0;
              })
        .OnId("btn_myerror", [this](const html::ElementRef&) { return OnBtnMyError(); });
    for (const char* id :
         {"rb_fav_all", "rb_fav_notreview", "rb_fav_reviewed", "btn_clearfav", "btn_startreview"}) {
        events.OnId(id, element(&ReviewScreen::OnFavoriteButton));
    }
    for (const char* id : {"rb_error_all", "rb_error_notreview", "rb_error_reviewed",
                           "btn_error_search", "btn_error_start", "btn_clearerror", "left_error"}) {
        events.OnId(id, element(&ReviewScreen::OnErrorBookButton));
    }
}

void ReviewScreen::ForgetPopup(const CHtmlPopupDlg& popup) {
    if (m_pClearPopup == &popup) {
        m_pClearPopup = nullptr;
    }
}

void ReviewScreen::AskToClear(bool error_book) {
    // A second confirmation would clear a list the first one's page no longer shows: the one
    // still open goes, and the new one clears what is listed now.
    if (m_pClearPopup != nullptr) {
        CHtmlPopupDlg* earlier = m_pClearPopup;
        m_pClearPopup = nullptr;
        m_host.ClosePopup(*earlier);
    }
    m_arrClearList = m_host.Questions();
    m_bClearErrorBook = error_book;
    m_nClearFilter = error_book ? m_host.StudyStatusFilter() : m_nFavFilter;
    m_bClearPending = true;
    m_pClearPopup = m_host.OpenClearConfirmation(error_book);
}

bool ReviewScreen::TakeClearList(bool error_book, std::vector<CTM*>& list, int& filter) {
    if (!m_bClearPending || m_bClearErrorBook != error_book) {
        return false;
    }
    m_bClearPending = false;
    list = std::move(m_arrClearList);
    m_arrClearList.clear();
    filter = m_nClearFilter;
    return true;
}

void ReviewScreen::ClearFavorites() {
    std::vector<CTM*> listed;
    int filter = 0;
    if (!TakeClearList(false, listed, filter)) {
        return;
    }
    for (CTM* tm : listed) {
        tm->m_bFavorite = 0;  // the reviewed mark stays
    }
    m_nFavFilter = 0;
    ShowFavorites();
}

void ReviewScreen::ClearErrorBook() {
    std::vector<CTM*> listed;
    int filter = 0;
    if (!TakeClearList(true, listed, filter)) {
        return;
    }
    for (CTM* tm : listed) {
        tm->m_bInErrorBook = 0;
        tm->m_bErrorReviewed = 0;
    }
    // The attempts of the subject's papers lose the cleared questions from their wrong lists:
    // all of them when the whole error book was listed.
    const bool all = filter == 0;
    auto cleared = [&listed](std::int32_t tmid) {
        return std::any_of(listed.begin(), listed.end(),
                           [tmid](const CTM* tm) { return tm->m_nID == tmid; });
    };
    if (m_host.CurrentSubject() != nullptr) {
        for (const auto& test : m_host.CurrentSubject()->m_arrTest) {
            for (const auto& record : test->m_arrRecord) {
                auto& wrong = record->m_arrWrongTMID;
                if (all) {
                    wrong.clear();
                } else {
                    wrong.erase(std::remove_if(wrong.begin(), wrong.end(), cleared), wrong.end());
                }
                record->m_nWrongCount = static_cast<std::int32_t>(wrong.size());
            }
        }
    }
    // The same rows of the database, of this subject only.
    const std::int32_t kmid =
        m_host.CurrentSubject() != nullptr ? m_host.CurrentSubject()->m_nID : m_host.SubjectId();
    Globals::ExecuteInOneTransaction([&] {
        if (all) {
            Globals::ExecuteSQL("delete from tb_testerror where f_kmid = ?", {kmid});
            return;
        }
        for (const CTM* tm : listed) {
            Globals::ExecuteSQL("delete from tb_testerror where f_kmid = ? and f_tmid = ?",
                                {kmid, tm->m_nID});
        }
    });
    m_host.StudyStatusFilter() = 0;
    ShowErrorBook();
}
