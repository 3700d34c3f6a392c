// The running exam: the panel beside an operation question, the buttons of the objective exam
// pages, and every road that hands the paper in. A hand-in happens once: each road asks its
// boxes and goes on only while the exam still runs, so a countdown that ended the exam while a
// box was open leaves nothing for the box's road to do. Members of the exam screen.

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "app/MainWindowIds.h"
#include "exam/ExamClock.h"
#include "exam/ExamLock.h"
#include "exam/ExamScreen.h"
#include "exam/PanelPages.h"
#include "graders/BusyGrading.h"
#include "graders/PaperScore.h"
#include "platform/base/Clock.h"
#include "platform/base/IniFile.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;

namespace {

const char* const kConfirm1 = "您确定要交卷吗？\r\n选择“是”结束考试，选择“否”可继续答题！";
const char* const kConfirm2 = "请再次确认是否交卷?\r\n选择“是”结束考试，选择“否”可继续答题！";
const char* const kHandInGradingText = "正在阅卷，请稍候…";
const char* const kHandInCancelledText = "阅卷已取消，试卷尚未交卷，您的答案都已保留。";
const char* const kHandInNoOfficeText =
    "办公软件未能启动，试卷尚未交卷，您的答案都已保留，请稍后再交卷。";
const char* const kHandInTimedOutText =
    "办公软件未能在限定时间内读完您的文件，试卷尚未交卷，您的答案都已保留，请稍后再交卷。";

// The hand-in's one box when the office did not read the files of some tasks in time: which
// tasks (by their numbers on the paper), and that the paper stays open with every answer kept.
std::string TimedOutText(const std::vector<int>& slots) {
    if (slots.empty()) {
        return kHandInTimedOutText;
    }
    std::string tasks;
    for (int slot : slots) {
        tasks += (tasks.empty() ? "" : "、") + std::to_string(slot);
    }
    return "办公软件未能在限定时间内读完第" + tasks +
           "题的文件，这些题未能评分。试卷尚未交卷，您的答案都已保留，请稍后再交卷。";
}
const char* const kConfirmGrading =
    "请再次确认是否交卷?\r\n选择“是”结束考试，开始自动阅卷（这可能需要数十秒时间），"
    "选择“否”可继续答题！";

}  // namespace

void ExamScreen::ShowTestPanel() {
    if (m_pTestPanel == nullptr) {
        m_pTestPanel = m_host.OpenExamPanel();
        // The panel shows the exam's own clock, whenever in the exam it is first shown.
        m_tPanelEnd = m_pCurTest != nullptr ? exam::ExamEnd(*m_pCurTest)
                                            : Globals::Clock().WallTime() + exam::kPanelSeconds;
    }
}

void ExamScreen::PrepareExamQuestion(bool operation) {
    if (operation) {
        ShowTestPlay();
        ShowTestPanel();
        if (m_pTestPanel != nullptr) {
            // The panel numbers the paper's slots; the list leaves out slots without a record.
            const int n = m_host.CurrentIndex();
            m_nPanelTM = m_pCurTest != nullptr ? exam::SlotNumber(*m_pCurTest, n) : n;
            m_host.ShowPopup(*m_pTestPanel);
            ShowPanelControl(*m_pTestPanel);
        }
    } else if (m_pTestPanel != nullptr) {
        // A page of its own answers this question; the panel comes back with its countdown at
        // the next operation question.
        m_host.HidePopup(*m_pTestPanel);
    }
}

int ExamScreen::OnBtnIdentify() {
    if (m_pCurTest == nullptr || m_host.CurrentIndex() < 1 ||
        m_host.CurrentIndex() > static_cast<int>(m_pCurTest->m_arrTestTM.size())) {
        return 0;
    }
    if (auto& slot = m_pCurTest->m_arrTestTM[static_cast<std::size_t>(m_host.CurrentIndex() - 1)]) {
        slot->m_nState = TESTTM_MARKED;
    }
    m_host.MoveToQuestion(m_host.CurrentIndex());
    return 0;
}

int ExamScreen::OnBtnSelect() {
    m_host.ScoreShownAnswer();
    m_host.OpenMockSelect();
    return 0;
}

int ExamScreen::OnBtnExerSelect() {
    m_host.ScoreShownAnswer();
    m_host.ShowPracticeSelect();
    return 0;
}

int ExamScreen::OnBtnCompute() {
    // The desktop's calculator: cfg.ini [Settings] Calculator, else the first one on the PATH;
    // started without a shell. None found: nothing is shown.
    std::string program =
        plat::ReadIniString(Globals::ExePath() / "cfg.ini", "Settings", "Calculator", "");
    if (program.empty()) {
        for (const char* name :
             {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
            if (!plat::shell::FindProgram(name).empty()) {
                program = name;
                break;
            }
        }
    }
    if (const std::string path = plat::shell::FindProgram(program); !path.empty()) {
        plat::shell::RunProgram(path, {});
    }
    return 0;
}

int ExamScreen::OnBtnKsxx() {
    m_host.OpenCandidateInfo();
    return 0;
}

int ExamScreen::OnBtnJiaojuan() {
    if (!m_bInTest || !AskYes(kConfirm1) || !m_bInTest || !AskYes(kConfirm2) || !m_bInTest) {
        return 0;
    }
    EndExam(HandInRoad::JiaoJuan);
    return 0;
}

void ExamScreen::OnPanelFinish() {
    if (!m_bInTest || !AskYes(kConfirm1) || !m_bInTest || !AskYes(kConfirm2) || !m_bInTest) {
        return;
    }
    EndExam(HandInRoad::PanelFinish);
}

void ExamScreen::OnPanelTimeUp() {
    EndExam(HandInRoad::PanelTimeUp);
}

void ExamScreen::OnCloseRealTaskExam() {
    if (!m_bInTest || !AskYes(kConfirm1) || !m_bInTest || !AskYes(kConfirmGrading) || !m_bInTest) {
        return;
    }
    EndExam(HandInRoad::CloseRealTask);
}

void ExamScreen::OnExitRealTaskExam() {
    if (!m_bInTest || !AskYes(kConfirm1) || !m_bInTest || !AskYes(kConfirmGrading) || !m_bInTest) {
        return;
    }
    EndExam(HandInRoad::ExitRealTask);
}

bool ExamScreen::OnWindowClose() {
    if (!m_bInTest) {
        return false;
    }
    if (m_pCurTest != nullptr && m_pCurTest->m_nKind == TESTKIND_REALTASK) {
        OnCloseRealTaskExam();
    } else {
        m_host.OpenNeedHandIn();
    }
    return true;
}

void ExamScreen::OnHandInConfirmed() {
    EndExam(HandInRoad::PanelFinish);
}

void ExamScreen::OnForcedHandIn() {
    if (m_bInTest) {
        m_host.ShowHomePageRestored();
        EndExam(HandInRoad::PanelFinish);
    }
}

void ExamScreen::ForgetPopup(const CHtmlPopupDlg& popup) {
    if (m_pTestPanel == &popup) {
        m_pTestPanel = nullptr;
    }
}

std::optional<graders::PaperScore> ExamScreen::GradeRealTaskPaper() {
    // No clock hands the paper in again while it is graded.
    m_host.StopTimer(IDT_TEST_COUNTDOWN);
    m_bHandingIn = true;
    std::vector<std::pair<int, int>> slots = graders::PaperSlots(*m_pCurTest);
    const std::string root = Globals::ExamRoot().string();
    graders::PaperScore score;
    const graders::GradingEnd end = graders::GradeUnderBusyBox(
        m_host.HostWindow().GetSafeHwnd(), kHandInGradingText,
        [&score, root, slots = std::move(slots)] { score = graders::GradePaper(root, slots); });
    m_bHandingIn = false;
    if (end == graders::GradingEnd::Finished) {
        return score;
    }
    // Cancelled, the office did not start (no task would score) or did not read a task's file in
    // time (that task has no verdict): the exam goes on as it was (a clock past its end hands the
    // paper in again at its next tick, after this box).
    // One box says it: the graders showed none of their own for the paper's unread files.
    const std::string text = end == graders::GradingEnd::OfficeNotStarted ? kHandInNoOfficeText
                             : end == graders::GradingEnd::DocumentTimedOut
                                 ? TimedOutText(score.unread)
                                 : kHandInCancelledText;
    ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), text, Globals::s_strProductName,
                   ui::MB_OK | ui::MB_ICONINFORMATION);
    if (m_bInTest) {
        m_host.StartTimer(IDT_TEST_COUNTDOWN, 1000);
    }
    return std::nullopt;
}

void ExamScreen::EndExam(HandInRoad road) {
    if (!m_bInTest || m_bHandingIn) {
        return;
    }
    // A real-task paper is graded first, while the exam still runs: a grading the learner
    // cancels leaves the paper unsubmitted, with the work in its task folders as it was.
    std::optional<graders::PaperScore> score;
    if (m_pCurTest != nullptr && m_pCurTest->m_nKind == TESTKIND_REALTASK) {
        score = GradeRealTaskPaper();
        if (!score) {
            return;
        }
    }
    // The answer on the page is scored, and the live question's visit recorded, before the
    // paper is: nothing the learner did last is lost.
    m_host.MoveToQuestion(1000);
    m_host.StopTimer(IDT_TEST_COUNTDOWN);
    if (CHtmlPopupDlg* panel = m_pTestPanel) {
        m_pTestPanel = nullptr;
        m_host.CloseExamPanel(*panel);
    }
    exam::ReleaseExamLock();
    m_bInTest = false;
    if (m_pCurTest == nullptr) {
        return;
    }
    if (score) {
        const std::int64_t now = Globals::Clock().WallTime();
        m_pCurTest->m_tEnd = now;
        m_pCurTest->m_nTimeUsed = static_cast<std::int32_t>(now - m_pCurTest->m_tStart);
        m_pCurTest->m_tLastChange = now;
        if (road == HandInRoad::MainTimeUp || road == HandInRoad::ExitRealTask) {
            m_pCurTest->m_nExamScore = 0;
        }
        ShowRealTaskScore(*score);
    } else {
        ShowScore();
    }
}
