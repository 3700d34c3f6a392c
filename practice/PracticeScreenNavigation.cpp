// Moving through the current question list: what happens to the question being left (its
// objective answer is scored, its visit recorded, its question object deleted) and how the next
// one is made live. Members of the practice screen.

#include <algorithm>
#include <memory>
#include "practice/PracticeScreen.h"

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "engine/CreateQuestion.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Api.h"
#include "practice/ObjectiveScore.h"
#include "practice/PracticeLayout.h"
#include "roadkit/LiveQuestion.h"

namespace ui = plat::ui;

namespace {

plat::Size ScreenSize() {
    return {ui::GetSystemMetrics(ui::SM_CXSCREEN), ui::GetSystemMetrics(ui::SM_CYSCREEN)};
}

}  // namespace

void PracticeScreen::ShowExerPanel() {
    if (m_pExerPanel == nullptr) {
        const plat::Point at = practice::ExerPanelPlace(
            ScreenSize(), practice::SimulatedScreenSize(Globals::s_nKmCode));
        m_pExerPanel =
            m_host.OpenPopup(ui::ZOrder::Top, plat::Rect{at.x, at.y, at.x + 302, at.y + 553});
    }
    if (m_pExerPanel != nullptr && !ShowExerPlayRight(*m_pExerPanel, m_host.CurrentQuestion())) {
        // A panel whose page cannot be written (the resource folder refuses the file) would
        // stay an empty white popup: it goes; the learner has been told why.
        CHtmlPopupDlg* panel = m_pExerPanel;
        m_pExerPanel = nullptr;
        m_host.ClosePopup(*panel);
    }
}

void PracticeScreen::ScoreObjective() {
    if (m_host.CurrentQuestion() == nullptr) {
        return;
    }
    practice::ObjectiveAnswer answer;
    answer.choice = m_nAnswer;
    for (std::size_t i = 0; i < 6; ++i) {
        answer.ticked[i] = m_bAns[i + 1];
        answer.blanks[i] = m_strKey[i + 1];
    }
    practice::ScoreObjective(*m_host.CurrentQuestion(), m_host.ViewMode(), answer);
}

void PracticeScreen::CloseQuestion() {
    roadkit::CloseLiveQuestion();
}

void PracticeScreen::KeepExamAnswersOf(const void* paper, std::int64_t start) {
    if (paper != m_pExamPaper || start != m_tExamAnswers) {
        m_examAnswers.clear();
        m_pExamPaper = paper;
        m_tExamAnswers = start;
    }
}

void PracticeScreen::ScoreOpenAnswer() {
    m_host.ExchangeData(true);
    if (!m_bObjectiveOpen || m_host.CurrentQuestion() == nullptr) {
        return;
    }
    ScoreObjective();
    if (m_host.InExam() && m_host.ExamPaper() != nullptr) {
        CTM& tm = *m_host.CurrentQuestion();
        tm.m_bDoneInTest = tm.m_nResult > TMRESULT_NONE ? 1 : 0;
        KeepExamAnswersOf(m_host.ExamPaper(), m_host.ExamPaper()->m_tStart);
        m_examAnswers[&tm] = {m_nAnswer, m_bAns, m_strKey};
    }
}

void PracticeScreen::GotoQuestion(int n) {
    // Only the objective question still open is scored: one already scored when it was left
    // (by the back button) is not scored again by the next list.
    ScoreOpenAnswer();
    m_bObjectiveOpen = false;
    CloseQuestion();
    if (n < 1 || n > static_cast<int>(m_host.Questions().size())) {
        return;
    }
    m_host.SetCurrent(n);
    m_bAutoShowKey = Globals::s_bAutoShowKey != 0;
    m_nAnswer = -1;
    m_bAns.fill(false);
    m_strKey.fill(std::string());

    if (m_host.CurrentQuestion() == nullptr) {
        return;
    }
    if (m_host.CurrentQuestion()->m_nType != TMTYPE_OPERATION) {
        m_bObjectiveOpen = m_host.CurrentQuestion()->m_nType != TMTYPE_REALTASK;
        if (m_host.InExam()) {
            ShowExamObjective();
            return;
        }
        if (m_bObjectiveOpen) {
            ShowObjectivePractice();  // its page binds the answer members
            return;
        }
        if (!m_bObjectiveOpen && !m_host.InExam()) {
            // A real task is done in the desktop's own programs: its page offers its files,
            // sample pictures, video and answer.
            ShowRealTask();
            return;
        }
        m_host.ExchangeData(false);
        m_host.Repaint();
        return;
    }

    const plat::Size screen = ScreenSize();
    const plat::Size sim = practice::SimulatedScreenSize(Globals::s_nKmCode);
    int x = 0;
    int y = 0;
    if (m_host.InExam()) {
        m_host.OnExamQuestion(true);  // the stage page and the panel
        x = practice::ExamFrameX(m_host.WindowRect(), screen, sim.cx);
    } else {
        ShowExerPanel();
        x = 1;
        y = screen.cy < sim.cy + 78 ? 1 : 38;
    }

    std::unique_ptr<CFrameMgr> q =
        CreateQuestion(&m_host.HostWindow(), x, y, 1, m_host.CurrentQuestion()->m_nID);
    if (!q) {
        return;  // no script for this id: nothing opens
    }
    MakeCurrentQuestion(std::move(q))->FirstFrame();
}

void PracticeScreen::ShowExamObjective() {
    const CTM* tm = m_host.CurrentQuestion();
    if (m_host.ExamPaper() != nullptr) {
        KeepExamAnswersOf(m_host.ExamPaper(), m_host.ExamPaper()->m_tStart);
        if (auto kept = m_examAnswers.find(tm); kept != m_examAnswers.end()) {
            std::tie(m_nAnswer, m_bAns, m_strKey) = kept->second;
        }
    }
    m_host.OnExamQuestion(false);  // the panel waits for the next operation question
    if (!ShowChoicePage(tm->m_nType)) {
        ShowExamPage();  // fill-in and real tasks: their text, and boxes for the blanks
    }
}

bool PracticeScreen::ShowChoicePage(int type) {
    switch (type) {
        case TMTYPE_SINGLE:
            ShowSingleChoice();
            return true;
        case TMTYPE_MULTI:
            ShowMultiChoice();
            return true;
        default:
            return false;
    }
}

void PracticeScreen::ShowObjectivePractice() {
    ShowExerPanel();
    // The main window takes the size an operation question's frame gives it, so that the page
    // stands where the frames stood, beside the panel.
    const plat::Size sim = practice::SimulatedScreenSize(Globals::s_nKmCode);
    const bool tight = sim.cy + 78 > ScreenSize().cy;
    m_host.SizeWindow(ui::ZOrder::Top, plat::Size{sim.cx + 2, sim.cy + (tight ? 2 : 38)});
    const int type =
        m_host.CurrentQuestion() != nullptr ? m_host.CurrentQuestion()->m_nType : TMTYPE_OPERATION;
    if (!ShowChoicePage(type) && type == TMTYPE_FILLIN) {
        ShowFillIn();
    }
}

CFrameMgr* PracticeScreen::MakeCurrentQuestion(std::unique_ptr<CFrameMgr> q) {
    const bool exam = m_host.InExam();
    return roadkit::MakeLiveQuestion(
        std::move(q),
        {&m_host.HostWindow(), exam ? m_host.CurrentQuestion() : nullptr, m_bAutoShowKey});
}

void PracticeScreen::GotoExerQuestion(int n) {
    CloseQuestion();
    if (n < 1 || n > static_cast<int>(m_host.Questions().size())) {
        return;
    }
    m_host.SetCurrent(n);
    m_bAutoShowKey = false;
    if (m_host.CurrentQuestion() == nullptr) {
        return;
    }
    if (!m_host.InExam()) {
        ShowExerPlay();
        // The hints are off again: the panel's hint button says that its next click turns them on.
        if (m_pExerPanel != nullptr) {
            ShowExerPlayRight(*m_pExerPanel, m_host.CurrentQuestion());
        }
    }
    int x = 1;
    int y = 78;
    if (m_host.InExam()) {
        const plat::Rect r = m_host.WindowRect();
        x = std::max(0, (r.Width() - 800) / 2);
        y = std::max(0, (r.Height() - 600) / 2);
    }
    std::unique_ptr<CFrameMgr> q =
        CreateQuestion(&m_host.HostWindow(), x, y, 1, m_host.CurrentQuestion()->m_nID);
    if (!q) {
        return;
    }
    MakeCurrentQuestion(std::move(q))->GotoFrame(1);  // hints off: m_bAutoShowKey was cleared
}

void PracticeScreen::JSMoveTo(const std::string& row) {
    const std::string& url = m_host.CurrentPage();
    std::int32_t mode = VIEW_NONE;
    if (url.find(".dyxx.htm") != std::string::npos) {
        mode = VIEW_UNITSTUDY;
    } else if (url.find(".fav.htm") != std::string::npos) {
        mode = VIEW_FAVORITE;
    } else if (url.find(".error.htm") != std::string::npos) {
        m_host.ExchangeData(true);
        mode = VIEW_ERRORBOOK;
    } else {
        return;
    }
    m_host.SetSavedRect(m_host.WindowRect());
    m_host.SetViewMode(mode);
    const int index = plat::AtoI(row);
    GotoQuestion(!row.empty() && index >= 0 ? index + 1 : 1);
}
