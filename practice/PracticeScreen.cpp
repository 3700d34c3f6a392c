// The practice screen's page entries, its share of the data exchange and its timer.

#include "practice/PracticeScreen.h"

#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "engine/CFrameMgr.h"
#include "platform/base/IniFile.h"
#include "platform/ui/MessageBox.h"
#include "roadkit/DialogHelp.h"

namespace html = plat::html;

void PracticeScreen::ResetListFilters() {
    m_strMatch.clear();
    m_nStatusFilter = 0;
    m_nChapterFilter = 0;
}

void PracticeScreen::ShowUnitStudyAllChapters() {
    // Only the chapter is reset; the mastery filter and search text stay as the learner set them.
    m_nChapterFilter = 0;
    ShowUnitStudy();
}

void PracticeScreen::ForgetQuestionList(const CHtmlPopupDlg& popup) {
    // Compared by address, so a list that closes late can't clear the pointer to a newer one.
    // Nothing is deleted here.
    if (m_pSelectPopup == &popup) {
        m_pSelectPopup = nullptr;
    }
}

void PracticeScreen::ForgetPopup(const CHtmlPopupDlg& popup) {
    if (m_pExerPanel == &popup) {
        m_pExerPanel = nullptr;
    }
    ForgetQuestionList(popup);
}

void PracticeScreen::AddPageEntries(html::EventMap& events, html::ExternalTable& external) {
    auto bind = [this](int (PracticeScreen::*handler)()) {
        // The entries keep `this`, so the screen must live as long as the tables can still call
        // them.
        return [this, handler](const html::ElementRef&) { return (this->*handler)(); };
    };
    auto element = [this](int (PracticeScreen::*handler)(const html::ElementRef&)) {
        return [this, handler](const html::ElementRef& e) { return (this->*handler)(e); };
    };
    // The unit-study page, the exercise pages and their number strips.
    events
        .OnId("btn_dyxx",
              [this](const html::ElementRef&) {
                  ShowUnitStudy();
                  return 0;
              })
        .OnId("btn_exer_start", bind(&PracticeScreen::OnBtnExerStart))
        .OnId("btn_exer_help", [this](const html::ElementRef&) {
            // How unit study and the side panel are worked, over the page.
            roadkit::ShowDialogHelp(&m_host.HostWindow(), "help_exer.htm");
            return 0;
        });
    for (const char* id :
         {"chapter0", "rb_exer_all", "rb_exer_notmaster", "rb_exer_mastered", "btn_exer_search"}) {
        events.OnId(id, element(&PracticeScreen::OnExerFilter));
    }
    events.OnClass("ExerChapter", element(&PracticeScreen::OnExerFilter))
        .OnClass("ExerChapterSelected", element(&PracticeScreen::OnExerFilter));
    for (const char* id : {"btn_prevpage", "btn_nextpage", "btn_prevtm", "btn_nexttm", "btn_sbs",
                           "btn_slide", "btn_redo", "btn_exerplay_fav", "btn_exerplay_back"}) {
        events.OnId(id, element(&PracticeScreen::OnExerPlayButton));
    }
    for (const char* cls : {"curseltm", "masteredtm", "notmastertm", "num_li"}) {
        events.OnClass(cls, element(&PracticeScreen::OnExerPlayButton));
    }
    external.AddVoid("JSMoveTo", [this](const html::ExternalTable::Args& a) {
        // A script call without arguments becomes an empty row text instead of an access past the
        // end.
        JSMoveTo(a.empty() ? std::string() : a[0]);
    });
}

void PracticeScreen::ExchangePageData(html::DataExchange& dx) {
    dx.Text("match", m_strMatch);
    dx.Text("exer_row", m_strExerRow);
    dx.Radio("answer", m_nAnswer);
    // The index is also the number in the page name: m_bAns[1] goes with "ans1", and slot 0 of the
    // seven takes no part.
    for (int i = 1; i <= 6; ++i) {
        dx.Check("ans" + std::to_string(i), m_bAns[i]);
    }
    for (int i = 1; i <= 6; ++i) {
        dx.Text("key" + std::to_string(i), m_strKey[i]);
    }
    // The exchange works on a local copy, and the global is assigned from it afterwards.
    int auto_show_key = Globals::s_bAutoShowKey;
    dx.Check("cb_autoshowkey", auto_show_key);
    Globals::s_bAutoShowKey = auto_show_key;
}

bool PracticeScreen::OnScreenTimer(plat::ui::UINT id) {
    // False leaves other timers to be handled elsewhere; the demonstration's own tick counts as
    // handled even when its question is gone.
    if (id != IDT_DEMO_STEP) {
        return false;
    }
    // The full demonstration: one frame after the other, then practice from the first.
    ++m_nDemoStep;
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (q == nullptr) {
        m_host.StopTimer(IDT_DEMO_STEP);
    } else if (m_nDemoStep > q->m_nFrameCount) {
        // Stopped before the box opens: a modal box goes on dispatching messages, and further
        // ticks would open it again. With 3 frames and a step count starting at 0, ticks 1 to 3
        // show frames and tick 4 ends here.
        m_host.StopTimer(IDT_DEMO_STEP);
        plat::ui::MessageBox(m_host.HostWindow().GetSafeHwnd(),
                             "全程演示结束!下面程序将从第一步开始练习！", "", plat::ui::MB_OK);
        // The learner's own setting replaces the hints forced on during the demonstration, and
        // does so before frame 1 is entered.
        q->m_bAutoHint = Globals::s_bAutoShowKey;
        q->GotoFrame(1);
    } else {
        q->m_bAutoHint = 1;
        q->GotoFrame(m_nDemoStep);
    }
    return true;
}

void PracticeScreen::OnDemoEscape() {
    // An exam's page is left as it stands.
    if (m_host.InExam()) {
        return;
    }
    switch (Globals::s_nKmCode) {
        case 31:
        case 32:
        case 33:
        case 42:
        case 43:
            // These subjects rewrite the side panel, not the main window's page; with no panel
            // open nothing is written.
            if (m_pExerPanel != nullptr) {
                ShowExerPlayRight(*m_pExerPanel, m_host.CurrentQuestion());
            }
            break;
        default:
            ShowExerPlay();
            break;
    }
}
