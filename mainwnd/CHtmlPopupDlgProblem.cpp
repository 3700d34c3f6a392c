// The problem feedback form: its page, and the exchange the program makes for it with the
// feedback server (stats/ProblemExchange.h). The UI thread never waits for the server: each reply
// comes back as WM_PROBLEM_REPLY.

#include "app/Globals.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "platform/ui/Api.h"
#include "stats/ProblemPage.h"

namespace ui = plat::ui;

void CHtmlPopupDlg::ShowProblem() {
    m_pProblem.reset();  // a form shown again starts afresh
    m_strCaptcha.clear();
    if (!WritePage(".problem.htm", stats::ProblemPage())) {
        return;
    }
    m_pProblem = std::make_unique<stats::ProblemExchange>(
        stats::ProblemServer::Read(std::filesystem::path(Globals::s_strExePath) / "cfg.ini"));
    reloadcaptcha();
}

void CHtmlPopupDlg::reloadcaptcha() {
    if (m_pProblem == nullptr) {
        return;
    }
    const ui::Hwnd self = GetSafeHwnd();
    m_pProblem->FetchCaptcha([self] { ui::PostMessage(self, WM_PROBLEM_REPLY, 0); });
}

void CHtmlPopupDlg::sendproblem(const std::string& yzm, const std::string& fkinfo,
                                const std::string& lxtype, const std::string& lxnumber) {
    if (m_pProblem == nullptr || !UrlHas(".problem.htm")) {
        return;
    }
    const ui::Hwnd self = GetSafeHwnd();
    if (m_pProblem->Submit({yzm, fkinfo, lxtype, lxnumber},
                           [self] { ui::PostMessage(self, WM_PROBLEM_REPLY, 1); }) &&
        !m_pProblem->HasServer()) {
        OnProblemReply(1);  // no server: the failure at once
    }
}

void CHtmlPopupDlg::OnProblemReply(ui::WPARAM kind) {
    if (m_pProblem == nullptr || !UrlHas(".problem.htm")) {
        return;
    }
    if (kind == 0) {
        const std::string captcha = m_pProblem->Captcha();
        if (!captcha.empty()) {
            m_strCaptcha = captcha;
            UpdateData(false);
        }
        return;
    }
    const std::optional<stats::ProblemAnswer> answer = m_pProblem->TakeAnswer();
    if (!answer) {
        return;
    }
    if (answer->sent) {
        Close();  // the report is in; what the learner typed is kept otherwise
        ShowAnswerTip(answer->picture, answer->text, nullptr);  // over the main window
    } else {
        showtip(answer->picture, answer->text);  // over the form, which it holds
    }
}
