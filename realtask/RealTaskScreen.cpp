// The real-task screen's page entries and handlers.

#include "realtask/RealTaskScreen.h"

#include <chrono>

#include "app/CTM.h"
#include "app/Globals.h"
#include "graders/BusyGrading.h"
#include "graders/CCheckPoint.h"
#include "graders/Judge.h"
#include "graders/TaskFolders.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MessageBox.h"
#include "realtask/CSampleDlg.h"
#include "realtask/SamplePage.h"
#include "realtask/StepsPage.h"

namespace html = plat::html;

namespace {

// The support contact the "no answer yet" texts name: cfg.ini [Settings] SupportContact.
std::string SupportContact() {
    plat::IniFile ini;
    ini.Load(Globals::s_strExePath + "/cfg.ini");
    return ini.GetString("Settings", "SupportContact");
}

// A page's element id names a file or folder only when it is a plain name; any other id is
// traced and does nothing.
bool PlainId(const std::string& id) {
    if (id.empty()) {
        return false;
    }
    if (!plat::paths::IsPlainName(id)) {
        Globals::WriteLog("真题按钮的标识不是文件名，不予处理：" + id);
        return false;
    }
    return true;
}

constexpr char kGradingCancelledText[] = "评分已取消，本题未评分。";

// How long 打开题目 waits for the desktop's opener to say whether it opened the folder (it ends
// within a second on a desktop; one that runs the file manager itself is still running then).
constexpr std::chrono::milliseconds kOpenerWait{3000};

// Where the task's folder is and what the desktop did with it.
std::string FolderOpenedText(const std::string& folder, bool opened) {
    return opened
               ? "题目文件夹已在桌面的文件管理器中打开（如果没有看到，请在任务栏中找到它）：\r\n" +
                     folder
               : "题目文件夹已准备好，但桌面未能打开它，请在文件管理器中自己打开这个文件夹：\r\n" +
                     folder;
}

}  // namespace

void RealTaskScreen::AddPageEntries(html::EventMap& events, html::ExternalTable& external) {
    auto bind = [this](int (RealTaskScreen::*handler)()) {
        return [this, handler](const html::ElementRef&) { return (this->*handler)(); };
    };
    auto element = [this](int (RealTaskScreen::*handler)(const html::ElementRef&)) {
        return [this, handler](const html::ElementRef& e) { return (this->*handler)(e); };
    };
    events.OnId("btn_zhenti", bind(&RealTaskScreen::OnBtnZhenti))
        .OnId("btn_open", bind(&RealTaskScreen::OnBtnOpen))
        .OnId("btn_showanswer", bind(&RealTaskScreen::OnBtnShowAnswer))
        .OnId("btn_sample", bind(&RealTaskScreen::OnBtnSample))
        .OnClass("dkbt", element(&RealTaskScreen::OnOpenTask))
        .OnClass("czbz", element(&RealTaskScreen::OnOperationSteps))
        .OnClass("bzda", element(&RealTaskScreen::OnStandardAnswer))
        .OnClass("judge", element(&RealTaskScreen::OnJudge))
        .OnClass("exit", bind(&RealTaskScreen::OnExit))
        .OnId("exit", bind(&RealTaskScreen::OnExit));
}

void RealTaskScreen::Open(const std::string& target) {
    plat::shell::ShellExecute(m_host.HostWindow().GetSafeHwnd(), "open", target);
}

bool RealTaskScreen::OpenAndWait(const std::string& target) {
    return plat::shell::OpenAndWait(target, kOpenerWait);
}

void RealTaskScreen::Tell(const std::string& text) {
    plat::ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), text, "", plat::ui::MB_OK);
}

int RealTaskScreen::OnBtnZhenti() {
    m_host.ShowPage((Globals::ResPath() / "zhenti.htm").string());
    return 0;
}

int RealTaskScreen::OnOpenTask(const html::ElementRef& element) {
    if (!PlainId(element.id)) {
        return 0;
    }
    const auto targets =
        graders::PrepareTaskFolder(Globals::ExamRoot(), Globals::s_strExePath, element.id);
    bool opened = !targets.empty();
    for (const auto& target : targets) {
        opened = OpenAndWait(target.string()) && opened;
    }
    if (!targets.empty()) {
        Tell(FolderOpenedText(targets.front().string(), opened) +
             "\r\n\r\n下一步：用桌面上的办公程序完成题目要求并保存，然后回到本页单击“评分”；"
             "“操作步骤”说明用哪个程序、怎样做。");
    }
    return 0;
}

bool RealTaskScreen::GradeUnderBusyBox(int code, bool& office_not_started) {
    const std::string root = Globals::ExamRoot().string();
    const graders::GradingEnd end =
        graders::GradeUnderBusyBox(m_host.HostWindow().GetSafeHwnd(), graders::kGradingText,
                                   [root, code] { Globals::Grade(root, code); });
    // The grader has said why its document was not read: no further word, and no verdict.
    office_not_started = end == graders::GradingEnd::OfficeNotStarted ||
                         end == graders::GradingEnd::DocumentTimedOut;
    return end == graders::GradingEnd::Finished;
}

int RealTaskScreen::OnJudge(const html::ElementRef& element) {
    // A click that came while a grading ran (a double click, one queued behind the first) or
    // while its box shows does nothing.
    if (element.id.empty() || m_grading) {
        return 0;
    }
    m_grading = true;
    struct Served {
        bool& flag;
        ~Served() { flag = false; }
    } served{m_grading};
    Globals::s_arrCheckPoint.clear();
    const bool on_task_page = m_host.CurrentPage().find("zhenti.htm") != std::string::npos;
    const int code = on_task_page ? graders::JudgeCode(element.id) : 0;
    if (code != 0 && graders::TaskNeverOpened(Globals::ExamRoot().string(), code)) {
        Tell(graders::kOpenTaskFirst);
        return 0;
    }
    bool office_not_started = false;
    if (code != 0 && !GradeUnderBusyBox(code, office_not_started)) {
        if (!office_not_started) {
            Tell(kGradingCancelledText);
        }
        return 0;
    }
    Tell(graders::JudgeText(Globals::s_arrCheckPoint));
    return 0;
}

int RealTaskScreen::OnStandardAnswer(const html::ElementRef& element) {
    if (!PlainId(element.id)) {
        return 0;
    }
    if (auto answer = graders::StandardAnswer(Globals::s_strExePath, element.id)) {
        Open(answer->string());
    } else {
        Tell("该题目目前尚无标准答案，请加好友" + SupportContact() + "咨询");
    }
    return 0;
}

int RealTaskScreen::OnOperationSteps(const html::ElementRef& element) {
    if (!PlainId(element.id)) {
        return 0;
    }
    const auto steps = graders::OperationSteps(Globals::s_strExePath, element.id);
    if (!steps) {
        Tell("该题目目前尚无操作步骤说明，请加好友" + SupportContact() + "咨询");
    } else if (steps->extension() != ".htm") {
        m_host.PlayStepsVideo(steps->string());
    } else {
        // A popup of its own, 200 right of and 100 below the window's corner, closed by its
        // own button and freed then; every click opens one more.
        const plat::Rect window = m_host.WindowRect();
        const plat::Rect place{window.left + 200, window.top + 100, window.left + 800,
                               window.top + 500};
        const auto bytes = plat::ReadFile(*steps);
        if (!bytes) {
            Tell("无法读取文件：" + steps->string());
        } else if (CHtmlPopupDlg* popup = m_host.OpenPopup(plat::ui::ZOrder::Top, place)) {
            // The task's sample pictures, when it has any, get a button of the popup.
            const std::string sample_rel = "db\\SMP\\" + element.id;
            const auto samples = plat::paths::ResolveRelative(Globals::s_strExePath, sample_rel);
            const bool has_samples = samples && !realtask::SamplePictureNames(*samples).empty();
            if (!m_host.ShowPopupPage(
                    *popup, ".czbz.htm",
                    realtask::StepsPopupPage(*bytes, has_samples ? element.id : std::string()))) {
                m_host.ClosePopup(*popup);
            }
        }
    }
    return 0;
}

int RealTaskScreen::OnExit() {
    // During an exam the exit hands the paper in (after its boxes, while the exam still runs);
    // outside one no paper is handed in, not even the last one sat.
    if (m_host.InExam()) {
        m_host.HandInFromRealTaskPage();
        return 0;
    }
    m_host.ShowUnitStudyAllChapters();
    return 0;
}

int RealTaskScreen::OnBtnOpen() {
    if (m_host.CurrentQuestion() == nullptr) {
        return 0;
    }
    if (auto folder = graders::RenewQuestionFolder(Globals::ExamRoot(), Globals::s_strExePath,
                                                   m_host.CurrentQuestion()->m_nID)) {
        // The learner is told where the folder is, whether the desktop opened it, and what
        // comes next, naming the page's own buttons.
        Tell(FolderOpenedText(folder->string(), OpenAndWait(folder->string())) +
             "\r\n\r\n下一步：用桌面上的办公程序打开这个文件夹中的文件，按题目要求完成操作"
             "并保存。完成后可单击“查看答案”对照答案，或单击“显示样张”查看完成后的样子。");
    }
    return 0;
}

int RealTaskScreen::OnBtnShowAnswer() {
    if (m_host.CurrentQuestion() == nullptr) {
        return 0;
    }
    const std::string rel = "db\\" + std::to_string(m_host.CurrentQuestion()->m_nID) + "\\KEY";
    const auto folder = plat::paths::ResolveRelative(Globals::s_strExePath, rel);
    Open(folder.value_or(plat::paths::Join(Globals::s_strExePath, rel)).string());
    return 0;
}

int RealTaskScreen::OnBtnSample() {
    if (m_host.CurrentQuestion() == nullptr) {
        return 0;
    }
    CSampleDlg::ShowFor(nullptr,
                        "db\\" + std::to_string(m_host.CurrentQuestion()->m_nID) + "\\SMP");
    return 0;
}

int RealTaskScreen::OnTaskSample(const html::ElementRef& element) {
    if (!PlainId(element.id)) {
        return 0;
    }
    CSampleDlg::ShowFor(nullptr, "db\\SMP\\" + element.id);
    return 0;
}
