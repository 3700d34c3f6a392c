/*
 * Runs a timed paper from a floating button panel while a separate stage window shows the
 * questions. Moves go through GotoQuestion, which updates the slot and the panel's text and then
 * sends WM_LOAD_QUESTION to the stage. A timer started in OnInitDialog compares the wall clock
 * with m_tmEnd and hands the paper in once that has passed; the end button reaches the same HandIn
 * after its prompts. Message boxes run their own message loop, so the timer can fire while one is
 * open, and m_bHandedIn keeps the hand-in to a single run.
 */
#include "exam/dialogroad/CTest4Dlg.h"

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "engine/DemoThread.h"
#include "engine/QuestionMessages.h"
#include "exam/ExamClock.h"
#include "exam/ExamLock.h"
#include "exam/PanelSteps.h"
#include "exam/dialogroad/CTest5Dlg.h"
#include "exam/dialogroad/CTestPlayDlg.h"
#include "pages/PageWriter.h"
#include "platform/base/Clock.h"
#include "platform/ui/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Static.h"
#include "platform/ui/Styles.h"
#include "roadkit/LiveQuestion.h"

namespace ui = plat::ui;

namespace {

ui::DialogTemplate PanelTemplate() {
    return {.id = CTest4Dlg::kTemplateId, .width_du = 171, .height_du = 123, .style = ui::WS_POPUP};
}

constexpr std::uint32_t kPush = ui::BS_PUSHBUTTON | ui::WS_TABSTOP;

const roadkit::PanelControl kControls[] = {
    {CTest4Dlg::IDC_PREV, "上一题", {1, 2, 30, 16}, kPush},
    {CTest4Dlg::IDC_NEXT, "下一题", {31, 2, 60, 16}, kPush},
    {CTest4Dlg::IDC_REDO, "重做本题", {61, 2, 97, 16}, kPush},
    {CTest4Dlg::IDC_MARK, "标识本题", {98, 2, 134, 16}, kPush},
    {CTest4Dlg::IDC_SELECT, "选题", {135, 2, 165, 16}, kPush},
    {CTest4Dlg::IDC_TMTEXT, "", {1, 19, 168, 86}, ui::ES_MULTILINE | ui::ES_READONLY},
    {CTest4Dlg::IDC_END, "结束考试", {5, 88, 42, 102}, kPush},
    {CTest4Dlg::IDC_HINT, "答案提示", {46, 88, 83, 102}, kPush},
    {CTest4Dlg::IDC_SLIDE, "全程演示", {87, 88, 124, 102}, kPush},
    {CTest4Dlg::IDC_FAVORITE, "收藏题目", {128, 88, 162, 102}, kPush},
    {CTest4Dlg::IDC_LEFTTIME, "剩余50分钟", {3, 104, 47, 120}, 0},
    {CTest4Dlg::IDC_PROGRESS, "", {49, 108, 121, 115}, 0},
    {CTest4Dlg::IDC_IME, "输入法", {129, 104, 163, 118}, kPush},
};

// Strict mode puts 收藏题目 and 操作提示 where the demonstration and the favourite stood. The
// places are 60 x 23 pixels at (132, 144) and (235, 144) for the system dialog font, whose unit
// is 7/4 pixel; kept in dialog units, so that they stay inside the panel whatever its font.
constexpr plat::Rect kStrictFavorite{75, 82, 109, 95};
// With 7/4 pixel to the unit, left 134 gives 234.5, about 235, and the width of 34 gives 59.5,
// about 60. The right edge, 168, stays inside the panel's 171 units.
constexpr plat::Rect kStrictTips{134, 82, 168, 95};

// The label names what a click will do, not the present state: a favourite offers its removal. A
// null record reads as not a favourite.
const char* FavoriteText(const CTM* tm) {
    return tm != nullptr && tm->m_bFavorite != 0 ? "取消收藏" : "收藏题目";
}

}  // namespace

CTest4Dlg::CTest4Dlg(roadkit::DialogRoadHost* road, CTestPlayDlg* stage)
    : QuestionPanel(PanelTemplate()), m_pRoad(road), m_pStage(stage) {
    OnClick(IDC_PREV, [this] { OnPrev(); });
    OnClick(IDC_NEXT, [this] { OnNext(); });
    OnClick(IDC_REDO, [this] { OnRedo(); });
    OnClick(IDC_MARK, [this] { OnMark(); });
    OnClick(IDC_SELECT, [this] { OnSelectTM(); });
    OnClick(IDC_END, [this] { OnEndExam(); });
    OnClick(IDC_FAVORITE, [this] { OnFavorite(); });
    OnClick(IDC_HINT, [this] { OnAnswerHint(); });
    OnClick(IDC_SLIDE, [this] { OnSlide(); });
    OnClick(IDC_IME, [this] { OnInputMethod(); });
}

CTest4Dlg::~CTest4Dlg() = default;

CTest4Dlg* CTest4Dlg::Create(roadkit::DialogRoadHost* road, CTestPlayDlg* stage, CTest* paper,
                             bool show_help, ui::Window* parent) {
    auto* panel = new CTest4Dlg(road, stage);
    // The paper and the help flag are set before Made, because OnInitDialog reads both while the
    // window is being made.
    panel->m_pTest = paper;
    panel->m_bShowHelp = show_help;
    if (paper != nullptr) {
        // The start time is stamped before the window exists, so the paper keeps it even if Made
        // then fails.
        paper->m_tStart = Globals::Clock().WallTime();
    }
    return Made(panel, parent);
}

bool CTest4Dlg::OnInitDialog() {
    // The factory hands ownership of each control back to its caller and keeps plain pointers just
    // for the controls changed later. The other buttons need none, since their clicks arrive by
    // id.
    CreateControls(kControls,
                   [this](const roadkit::PanelControl& c) -> std::unique_ptr<ui::Window> {
                       if (c.id == IDC_TMTEXT) {
                           auto edit = std::make_unique<ui::Edit>();
                           m_pText = edit.get();
                           return edit;
                       }
                       if (c.id == IDC_LEFTTIME) {
                           auto text = std::make_unique<ui::Static>();
                           m_pLeftTime = text.get();
                           return text;
                       }
                       if (c.id == IDC_PROGRESS) {
                           auto bar = std::make_unique<ui::ProgressBar>();
                           m_pProgress = bar.get();
                           return bar;
                       }
                       auto button = std::make_unique<ui::Button>();
                       if (c.id == IDC_FAVORITE) {
                           m_pFavorite = button.get();
                       } else if (c.id == IDC_HINT) {
                           m_pHint = button.get();
                       } else if (c.id == IDC_SLIDE) {
                           m_pSlide = button.get();
                       }
                       return button;
                   });
    if (m_pTest != nullptr) {
        // Clears the done flags left from earlier use of the same questions; the result page later
        // reads them to pick out what was not done in this attempt.
        for (const auto& slot : m_pTest->m_arrTestTM) {
            if (CTM* tm = slot ? slot->m_pTM : nullptr) {
                tm->m_bDoneInTest = 0;
            }
        }
        // Only the text of question 1 is prepared here. Its slot is not opened and the stage is
        // told nothing until GotoQuestion runs.
        const CTM* first = !m_pTest->m_arrTestTM.empty() && m_pTest->m_arrTestTM[0]
                               ? m_pTest->m_arrTestTM[0]->m_pTM
                               : nullptr;
        if (first != nullptr) {
            m_strTmText = first->m_strNumber + first->m_strDesc;
        }
    }
    if (m_pProgress != nullptr) {
        m_pProgress->SetRange(0, exam::kPanelMinutes);
        m_pProgress->SetPos(0);
    }
    UpdateControls();
    // The end is an absolute time and each tick works out the time left from it, so late or lost
    // ticks do not lengthen the exam. Until the first tick the label shows the initial text of
    // m_strLeftTime.
    m_tmEnd = Globals::Clock().WallTime() + exam::kPanelSeconds;
    SetTimer(IDT_TEST_COUNTDOWN, exam::kPanelTickMs);
    if (!m_bShowHelp) {
        // Strict mode: no demonstration; the hint button opens the operation tips.
        if (m_pSlide != nullptr) {
            // The strict place of the favourite button spans 75 to 109 across and would overlap
            // this button, which starts at 87, so it has to be hidden.
            m_pSlide->ShowWindow(ui::SW_HIDE);
        }
        const auto place = [this](ui::Window* button, const plat::Rect& du) {
            const plat::Rect px = ControlRect(du);
            // SWP_NOZORDER makes the call ignore ZOrder::Top: only the place, the size and the
            // visibility change.
            button->SetWindowPos(ui::ZOrder::Top, px.left, px.top, px.Width(), px.Height(),
                                 ui::SWP_NOZORDER | ui::SWP_SHOWWINDOW);
        };
        if (m_pHint != nullptr) {
            // The button keeps its id and its click handler; OnAnswerHint tells the two uses apart
            // by m_bShowHelp.
            m_pHint->SetWindowText("操作提示");
            place(m_pHint, kStrictTips);
        }
        if (m_pFavorite != nullptr) {
            place(m_pFavorite, kStrictFavorite);
        }
    }
    return true;
}

void CTest4Dlg::UpdateControls() {
    if (m_pText != nullptr) {
        m_pText->SetWindowText(m_strTmText);
    }
    if (m_pLeftTime != nullptr) {
        m_pLeftTime->SetWindowText(m_strLeftTime);
    }
}

void CTest4Dlg::GotoQuestion(int n) {
    if (m_pTest == nullptr || n < 1 || n > static_cast<int>(m_pTest->m_arrTestTM.size())) {
        return;
    }
    // The number and the caption move before the record is checked. If question 3 has no record,
    // the panel still stands on 3, and the next step starts from there instead of returning to the
    // same gap.
    m_nCurTM = n;
    SetWindowText("第" + std::to_string(n) + "题");
    CTestTM& slot = *m_pTest->m_arrTestTM[static_cast<std::size_t>(n - 1)];
    // Replaces whatever state the slot had, a mark set by OnMark included, and also applies when
    // the current question is reopened by OnRedo or OnSlide.
    slot.m_nState = TESTTM_OPENED;
    if (slot.m_pTM == nullptr) {
        ui::MessageBox(GetSafeHwnd(),
                       "题目" + std::to_string(slot.m_nTMID) + "不存在，请与技术支持联系！", "",
                       ui::MB_OK);
        // The text field and the stage keep the previous question, as there is nothing to load.
        return;
    }
    if (m_pFavorite != nullptr) {
        m_pFavorite->SetWindowText(FavoriteText(slot.m_pTM));
    }
    m_strTmText = slot.m_pTM->m_strNumber + slot.m_pTM->m_strDesc;
    UpdateControls();
    if (m_pStage != nullptr) {
        // Sent rather than posted, so the stage has handled the request by the time GotoQuestion
        // returns. OnSlide relies on this order.
        m_pStage->SendMessage(WM_LOAD_QUESTION, static_cast<ui::WPARAM>(n), 0);
    }
}

void CTest4Dlg::OnPrev() {
    // StepQuestion answers 0 when there is no question to move to; the current one is then left
    // alone and not reloaded.
    if (const int n = StepQuestion(m_nCurTM, SlotCount(), -1)) {
        GotoQuestion(n);
    }
}

void CTest4Dlg::OnNext() {
    if (const int n = StepQuestion(m_nCurTM, SlotCount(), +1)) {
        GotoQuestion(n);
    }
}

int CTest4Dlg::SlotCount() const {
    return m_pTest != nullptr ? static_cast<int>(m_pTest->m_arrTestTM.size()) : 0;
}

void CTest4Dlg::OnRedo() {
    GotoQuestion(m_nCurTM);
}

void CTest4Dlg::OnMark() {
    if (m_pTest != nullptr && m_nCurTM >= 1 &&
        m_nCurTM <= static_cast<int>(m_pTest->m_arrTestTM.size())) {
        m_pTest->m_arrTestTM[static_cast<std::size_t>(m_nCurTM - 1)]->m_nState = TESTTM_MARKED;
    }
}

void CTest4Dlg::OnFavorite() {
    if (m_pTest == nullptr || m_nCurTM < 1 ||
        m_nCurTM > static_cast<int>(m_pTest->m_arrTestTM.size())) {
        return;
    }
    CTM* tm = m_pTest->m_arrTestTM[static_cast<std::size_t>(m_nCurTM - 1)]->m_pTM;
    if (tm == nullptr) {
        return;
    }
    // Any non-zero value counts as set and goes to 0, while 0 goes to 1. The label is refreshed
    // afterwards because FavoriteText reads the new value.
    tm->m_bFavorite = tm->m_bFavorite != 0 ? 0 : 1;
    if (m_pFavorite != nullptr) {
        m_pFavorite->SetWindowText(FavoriteText(tm));
    }
}

void CTest4Dlg::OnSlide() {
    if (Globals::s_bDemoRunning != 0 || m_pStage == nullptr) {
        return;
    }
    // Reloads the current question first, so that the demonstration begins on a freshly opened one
    // and not on a half-answered state.
    GotoQuestion(m_nCurTM);
    // The stage brings the panel back when the demonstration ends.
    if (StartDemoThread(m_pStage, 0)) {
        ShowWindow(ui::SW_HIDE);
    }
}

void CTest4Dlg::OnAnswerHint() {
    if (!m_bShowHelp) {
        if (m_pfnShowTips) {
            m_pfnShowTips();
        }
        return;
    }
    roadkit::ToggleStepHints();  // does not mark the answer viewed
}

void CTest4Dlg::OnInputMethod() {
    m_layouts.ChooseFromMenu(GetSafeHwnd());
}

std::function<void(int)> CTest4Dlg::GotoQuestionHook() {
    // Captures the window handle and not the panel, because the hook can outlive it. The lookup
    // gives null for a window that has gone, and the cast turns away a handle that now belongs to
    // another kind of window.
    return [hwnd = GetSafeHwnd()](int n) {
        if (auto* panel = dynamic_cast<CTest4Dlg*>(ui::Window::FromHandle(hwnd))) {
            panel->GotoQuestion(n);
        }
    };
}

void CTest4Dlg::OnSelectTM() {
    if (m_pTest == nullptr) {
        return;
    }
    PageWriter page(".SelectTM.htm");
    if (!page.Open()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!");
        return;
    }
    page.Line(exam::SelectGridPage(*m_pTest));
    // Closing is checked as well as opening, so the grid is shown only from a file that was
    // finished.
    if (!page.Close()) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!");
        return;
    }
    if (m_pfnShowGrid) {
        m_pfnShowGrid(page.path().string());
    }
}

void CTest4Dlg::OnEndExam() {
    if (m_bHandedIn || m_pTest == nullptr) {
        return;
    }
    // Both prompts are decided from one clock reading at the click. The result is a local copy, so
    // it can still be read after a box even if the panel has gone.
    const exam::HandInPrompts prompts =
        exam::PromptsFor(*m_pTest, m_tmEnd, Globals::Clock().WallTime());
    // The countdown may hand in while a box is open, and the panel then goes (and is freed) from
    // the box's own loop: after each box the panel is looked up by its window first.
    const ui::Hwnd self = GetSafeHwnd();
    // True only when the answer is yes and the panel's window still exists. It captures the handle
    // alone, so it touches no member after the box closes.
    const auto yes = [self](const char* text, const char* caption) {
        return ui::MessageBox(self, text, caption, ui::MB_YESNO | ui::MB_ICONINFORMATION) ==
                   ui::IDYES &&
               ui::Window::FromHandle(self) != nullptr;
    };
    // The order of the tests matters: m_bHandedIn is a member and is read only after yes() has
    // shown that the panel is still there. Swapped, the test would come before the box and miss a
    // hand-in made while it was open.
    if (prompts.time_left && (!yes("考试时间未到,您确定要交卷吗", "考试时间询问") || m_bHandedIn)) {
        return;
    }
    if (prompts.unfinished &&
        (!yes("您还有题目未完成,您确定要交卷吗", "重要提示") || m_bHandedIn)) {
        return;
    }
    HandIn(true);
}

void CTest4Dlg::HandIn(bool remove_banners) {
    if (m_bHandedIn) {
        return;
    }
    // Set before anything else, since the messages sent and the boxes opened below can lead back
    // into this method.
    m_bHandedIn = true;
    KillTimer(IDT_TEST_COUNTDOWN);
    if (m_pStage != nullptr) {
        // Sent, not posted: the last question's visit is recorded before the paper is scored.
        m_pStage->SendMessage(WM_LOAD_QUESTION, 1000, 0);
    }
    if (m_pRoad != nullptr) {
        m_pRoad->RestoreHomePage();
        if (remove_banners) {
            m_pRoad->RemoveBanners();
        }
    }
    exam::ReleaseExamLock();
    if (m_pTest != nullptr) {
        // Must come before CTest5Dlg::Open, which records the attempt with this end time while it
        // makes the page.
        m_pTest->m_tEnd = Globals::Clock().WallTime();
        ui::Window* owner = m_pRoad != nullptr ? &m_pRoad->MainWindow() : nullptr;
        CTest5Dlg* result = CTest5Dlg::Open(m_pRoad, m_pTest, owner);
        // The stage is hidden only after the result page has been tried, and in both outcomes.
        if (m_pStage != nullptr) {
            m_pStage->ShowWindow(ui::SW_HIDE);
        }
        if (result != nullptr) {
            // The whole main window, which has its own place again, so that the page stays on
            // the screen (the screen's size without a main window).
            const plat::Size size = owner != nullptr
                                        ? owner->GetClientRect().Size()
                                        : plat::Size{ui::GetSystemMetrics(ui::SM_CXSCREEN),
                                                     ui::GetSystemMetrics(ui::SM_CYSCREEN)};
            // SWP_NOMOVE makes the two zeros count for nothing: the page is resized where it
            // stands.
            result->SetWindowPos(ui::ZOrder::Top, 0, 0, size.cx, size.cy,
                                 ui::SWP_NOMOVE | ui::SWP_SHOWWINDOW);
        } else {
            // No result page: the attempt is recorded all the same; the learner is told its
            // score and goes on to the hall, as the page's 退出 would take them.
            ui::MessageBox(
                owner != nullptr ? owner->GetSafeHwnd() : Globals::s_hMainWnd,
                "成绩页无法显示。本次考试已记录，成绩" + std::to_string(m_pTest->m_nScore) + "分。",
                "", ui::MB_OK);
            if (m_pRoad != nullptr) {
                m_pRoad->ReturnToOrigin(roadkit::ORIGIN_EXAMHALL);
            }
        }
    }
    // Comes last, as the panel frees itself with its window and the steps above still use its
    // members.
    DestroyLater();
}

void CTest4Dlg::OnTimer(ui::UINT id) {
    if (id != IDT_TEST_COUNTDOWN) {
        NativePanel::OnTimer(id);
        return;
    }
    const std::int64_t now = Globals::Clock().WallTime();
    // The comparison is strict: a tick exactly at m_tmEnd still updates the label and the bar, and
    // the first tick after it ends the exam.
    if (now > m_tmEnd) {
        // Stopped before the box opens; otherwise further ticks, delivered by the box's own loop,
        // would each open another one.
        KillTimer(IDT_TEST_COUNTDOWN);
        ui::MessageBox(GetSafeHwnd(), "考试结束时间已到，您不能再答题!", "重要提示",
                       ui::MB_OK | ui::MB_ICONINFORMATION);
        // Unlike the end button, running out of time leaves the banners in place.
        HandIn(false);
        return;
    }
    m_strLeftTime = exam::PanelLeftText(m_tmEnd, now);
    if (m_pProgress != nullptr) {
        m_pProgress->SetPos(exam::PanelProgress(m_tmEnd, now));
    }
    UpdateControls();
}
