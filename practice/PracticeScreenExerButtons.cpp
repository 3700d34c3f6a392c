// The buttons of the exercise and objective pages and the numbers of their strips: paging,
// previous and next, step-by-step hints, the demonstration, redo, favourite and the way back.
// Members of the practice screen.

#include <string>
#include "practice/PracticeScreen.h"

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameMgr.h"
#include "engine/DemoThread.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Api.h"
#include "practice/NumberStrip.h"
#include "roadkit/ClickInterval.h"

namespace ui = plat::ui;

namespace {

bool DemoRunning() {
    return Globals::s_bDemoRunning != 0;
}

}  // namespace

bool PracticeScreen::SwitchStepHints(bool on) {
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (on && q != nullptr && q->m_nCurFrame >= q->FrameRecordCount()) {
        return false;  // the last frame has no hints
    }
    if (q != nullptr) {
        q->m_bAutoHint = on ? 1 : 0;
    }
    if (CFrame* frame = Globals::s_pCurFrame) {
        frame->SwitchHints(on);
    }
    return true;
}

void PracticeScreen::ScoreObjectiveLeft() {
    if (m_host.CurrentQuestion() != nullptr &&
        m_host.CurrentQuestion()->m_nType != TMTYPE_OPERATION) {
        m_host.ExchangeData(true);
        if (m_bObjectiveOpen) {
            ScoreObjective();
            m_bObjectiveOpen = false;
        }
    }
}

void PracticeScreen::CloseExerPanel() {
    if (CHtmlPopupDlg* panel = m_pExerPanel) {
        m_pExerPanel = nullptr;
        m_host.ClosePopup(*panel);
    }
}

bool PracticeScreen::Practising() const {
    // (A question of the dialog road's player lives in its own windows, not in this one.)
    return m_pExerPanel != nullptr || (Globals::s_pFrameMgr != nullptr &&
                                       m_host.CurrentPage().find(".exerplay") != std::string::npos);
}

void PracticeScreen::LeavePracticeForHome() {
    if (DemoRunning()) {
        m_host.OpenInSlideNotice();
        return;
    }
    ScoreObjectiveLeft();
    CloseQuestion();
    CloseExerPanel();
    m_host.ShowHomePageRestored();
}

void PracticeScreen::LeavePractice() {
    ScoreObjectiveLeft();
    CloseQuestion();
    // The side panel belongs to the question left: it goes with it, whichever way back was
    // taken, so that nothing of the question stays over the list.
    CloseExerPanel();
    m_host.PlaceWindow(ui::ZOrder::NoTopMost, m_host.SavedRect());
    switch (m_host.ViewMode()) {
        case VIEW_UNITSTUDY:
            ShowUnitStudy();
            break;
        case VIEW_FAVORITE:
            m_host.ShowFavoritesPage();
            break;
        case VIEW_ERRORBOOK:
            m_host.ShowErrorBookPage();
            break;
        case VIEW_TESTREVIEW:
            m_host.ShowMockExamHallPage();
            break;
        default:
            m_host.ShowHomePage();  // no list to go back to: the window never stays empty
            break;
    }
}

int PracticeScreen::OnExerPlayButton(const plat::html::ElementRef& element) {
    if (!roadkit::AcceptNavigationClick()) {
        return 0;
    }
    const std::string& id = element.id;
    if (id.empty()) {
        return 0;
    }
    const bool operation = m_host.CurrentQuestion() != nullptr &&
                           m_host.CurrentQuestion()->m_nType == TMTYPE_OPERATION;
    const int page_size = operation ? 24 : 60;
    const int size = static_cast<int>(m_host.Questions().size());
    auto refused = [this] {
        if (!DemoRunning()) {
            return false;
        }
        m_host.OpenInSlideNotice();
        return true;
    };

    if (id.rfind("tm", 0) == 0) {
        if (!refused()) {
            GotoQuestion(plat::AtoI(std::string_view(id).substr(2)));
        }
    } else if (id == "btn_prevpage" || id == "btn_nextpage") {
        if (refused()) {
            return 0;
        }
        m_nNumPage = practice::StripPage(m_host.CurrentIndex(), page_size);
        const int n = id == "btn_prevpage"
                          ? practice::PreviousStripPageStart(m_host.CurrentIndex(), page_size)
                          : practice::NextStripPageStart(m_host.CurrentIndex(), size, page_size);
        if (n > 0) {
            GotoQuestion(n);
        }
    } else if (id == "btn_prevtm") {
        if (!refused() && m_host.CurrentIndex() > 1) {
            GotoQuestion(m_host.CurrentIndex() - 1);
        }
    } else if (id == "btn_nexttm") {
        if (!refused() && m_host.CurrentIndex() < size) {
            GotoQuestion(m_host.CurrentIndex() + 1);
        }
    } else if (id == "btn_sbs") {
        if (!operation || refused()) {
            return 0;
        }
        if (SwitchStepHints(!m_bAutoShowKey)) {
            m_bAutoShowKey = !m_bAutoShowKey;
            ShowExerPlay();
        }
    } else if (id == "btn_slide") {
        if (DemoRunning()) {
            Globals::s_bDemoRunning = 0;
            ShowExerPlay();
            return 0;
        }
        CFrameMgr* q = Globals::s_pFrameMgr;
        const int frame = q != nullptr ? q->m_nCurFrame : 1;
        Globals::s_bDemoRunning = 1;
        GotoExerQuestion(m_host.CurrentIndex());
        if (CFrameMgr* fresh = Globals::s_pFrameMgr) {
            fresh->GotoFrame(frame);
        }
        ShowExerPlay();
        if (!StartDemoThread(&m_host.HostWindow(), Globals::s_bSlideFromStart)) {
            ShowExerPlay();  // nothing to play: the page shows the start button again
        }
    } else if (id == "btn_redo") {
        if (!refused()) {
            GotoExerQuestion(m_host.CurrentIndex());
        }
    } else if (id == "btn_exerplay_fav") {
        if (m_host.CurrentQuestion() == nullptr) {
            return 0;
        }
        m_host.CurrentQuestion()->m_bFavorite = m_host.CurrentQuestion()->m_bFavorite != 0 ? 0 : 1;
        if (m_host.CurrentQuestion()->m_nType != TMTYPE_OPERATION) {
            m_host.ExchangeData(true);  // the page written again shows the answer given so far
        }
        if (m_host.CurrentQuestion()->m_nType == TMTYPE_OPERATION) {
            ShowExerPlay();
        } else {
            ShowChoicePage(m_host.CurrentQuestion()->m_nType);
        }
    } else if (id == "btn_exerplay_back") {
        if (!refused()) {
            LeavePractice();
        }
    }
    return 0;
}
