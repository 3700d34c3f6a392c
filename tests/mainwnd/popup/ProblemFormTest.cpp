// The problem feedback form over the main window, against a feedback server the test runs on
// 127.0.0.1: the form's place, its captcha, and the answer's tip with the form kept or closed.

#include <mutex>
#include <thread>

#include "platform/ui/Api.h"
#include "platform/ui/Styles.h"
#include "tests/mainwnd/StartupFixture.h"
#include "tests/mainwnd/popup/PopupTestSupport.h"
#include "tests/support/LocalHttpServer.h"

using namespace popup_test;
namespace ui = plat::ui;

namespace {

// The handlers may run while the test's own thread is at work, so posts, report and answer are
// used under the mutex; the captcha count is atomic and needs no lock. The test sets answer before
// a report is sent and reads report after it.
class FeedbackServer {
public:
    FeedbackServer() {
        http_.server().Get("/yzmdraw", [this](const httplib::Request&, httplib::Response& res) {
            ++captchas;
            res.set_header("Set-Cookie", "JSESSIONID=abc");
            res.set_content(std::string("GIF89a", 6), "image/gif");
        });
        http_.server().Post("/problemyz.jsp",
                            [this](const httplib::Request& req, httplib::Response& res) {
                                std::lock_guard<std::mutex> lock(mutex);
                                ++posts;
                                report = req.get_param_value("fkinfo");
                                res.set_content(answer, "text/plain");
                            });
        // Started once both routes are in place, so no request can come before its handler.
        http_.Start();
    }
    std::string host() const { return http_.host(); }

    std::atomic<int> captchas{0};
    std::mutex mutex;
    int posts = 0;
    std::string report;
    std::string answer;

private:
    // Declared last and so destroyed first, while the fields its handlers use still exist.
    LocalHttpServer http_;
};

// Gives the lowest such popup if several show the file, and null if none does.
CHtmlPopupDlg* PopupShowing(const std::string& file) {
    for (CHtmlPopupDlg* p : VisiblePopups()) {
        if (PageFile(*p) == file) {
            return p;
        }
    }
    return nullptr;
}

// The tip page is stored in GBK. A file not yet written reads as empty text, so a caller can poll
// until the words appear.
std::string TipText(const std::filesystem::path& home) {
    return plat::text::from_gbk(plat::ReadFile(home / "resource" / ".answertip.htm").value_or(""));
}

}  // namespace

using ProblemForm = StartupFixture;

TEST_F(ProblemForm, TheFormShowsTheCaptchaAndClosesOnlyWhenTheReportIsTaken) {
    FeedbackServer server;
    plat::WriteIniString(home / "cfg.ini", "Server", "FeedbackHost", server.host());
    RunApp([&](CVestroDlg& dlg) {
        dlg.OnProblem();
        CHtmlPopupDlg* form = PopupShowing(".problem.htm");
        ASSERT_NE(nullptr, form);
        // 550 by 540, centred in 1024 by 768: (1024 - 550) / 2 = 237 and (768 - 540) / 2 = 114.
        EXPECT_EQ((plat::Rect{237, 114, 787, 654}), form->GetWindowRect());
        EXPECT_NE(0u, form->GetExStyle() & ui::WS_EX_TOPMOST);
        const auto captcha = [&] {
            for (const auto& change : form->PageChanges()) {
                if (change.id == "yzmsrc") {
                    return change.value;
                }
            }
            return std::string();
        };
        ASSERT_TRUE(desk.pump_until([&] { return !captcha().empty(); }));
        // The server's six bytes GIF89a become these eight base64 characters, with no padding.
        EXPECT_EQ("data:image/gif;base64,R0lGODlh", captcha());
        Call(*form, "reloadcaptcha");
        // One picture was fetched when the form opened, the second by the reload.
        ASSERT_TRUE(desk.pump_until([&] { return server.captchas == 2; }));

        {
            // The block ends before the report is sent, so the handler can take the mutex.
            std::lock_guard<std::mutex> lock(server.mutex);
            server.answer = "3";
        }
        Call(*form, "sendproblem", {"x", "A&B 报告", "qq", "1"});
        Click(*form, "btn_submit");  // the picture's own click closes nothing
        ASSERT_TRUE(desk.pump_until(
            [&] { return TipText(home).find("验证码错误！") != std::string::npos; }));
        EXPECT_TRUE(form->IsWindowVisible());  // what the learner typed stays

        {
            std::lock_guard<std::mutex> lock(server.mutex);
            // The blanks and line end around the code must not keep it from being read as 0.
            server.answer = " 0 \r\n";
        }
        Call(*form, "sendproblem", {"ab", "A&B 报告", "qq", "1"});
        // The earlier tip has other words, so the file left from the first report cannot end this
        // wait.
        ASSERT_TRUE(desk.pump_until(
            [&] { return TipText(home).find("问题提交成功！") != std::string::npos; }));
        EXPECT_EQ(nullptr, PopupShowing(".problem.htm"));
        std::lock_guard<std::mutex> lock(server.mutex);
        EXPECT_EQ(2, server.posts);
        // The ampersand came through whole, so it was encoded in the form data and did not split
        // the field.
        EXPECT_EQ("A&B 报告", server.report);
    });
}

TEST_F(ProblemForm, WithoutAServerTheFormOpensAndSubmitFailsAtOnce) {
    RunApp([&](CVestroDlg& dlg) {
        dlg.OnProblem();
        CHtmlPopupDlg* form = PopupShowing(".problem.htm");
        ASSERT_NE(nullptr, form);
        desk.pump();
        EXPECT_TRUE(form->PageChanges().empty() || form->PageChanges()[0].value.empty());
        Call(*form, "sendproblem", {"", "text", "qq", ""});
        // No pumping comes before this: the tip must be written by the time the call returns.
        EXPECT_NE(std::string::npos, TipText(home).find("问题提交失败！"));
        EXPECT_TRUE(form->IsWindowVisible());
        Click(*form, "btn_return");
        EXPECT_EQ(nullptr, PopupShowing(".problem.htm"));
    });
}
