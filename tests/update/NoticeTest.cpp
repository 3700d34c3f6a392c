// The start-up worker's version check and notice against a server started here: what each reply
// stores and whether the close opens it, the identifiers as the server gets them, and a hostile
// notice that is stored where none of it can act.

#include <gtest/gtest.h>

#include <optional>

#include "tests/update/UpdateFixture.h"
#include "update/NoticePage.h"

using namespace update_test;

namespace {

constexpr const char* kNotifyPath = "/notify.jsp";

// The notice inside a stored .notify.htm: its srcdoc, entities resolved; and the page without it.
struct StoredNotice {
    std::string notice;
    std::string outside;
};

// Returns nullopt only when the file is missing. A page without a complete srcdoc value comes back
// as an empty notice with the whole page outside, so a test can tell "nothing stored" from "stored
// without a notice".
std::optional<StoredNotice> ReadStoredNotice(const fs::path& file) {
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    const std::string page = Slurp(file);
    const std::string open = "srcdoc=\"";
    const std::size_t at = page.find(open);
    // A missing attribute passes npos on, so the one test below covers both that and a missing
    // closing quote. The value ends at the first raw quote: a quote the page writer had left
    // unescaped would cut the notice short here, and its rest would land in `outside`.
    const std::size_t end = at == std::string::npos ? at : page.find('"', at + open.size());
    if (end == std::string::npos) {
        return StoredNotice{"", page};
    }
    StoredNotice stored;
    // Both quotes of the attribute stay, so the page without its notice reads srcdoc="" at this
    // place. The hostile notice test looks for exactly that text.
    stored.outside = page.substr(0, at + open.size()) + page.substr(end);
    const std::string escaped = page.substr(at + open.size(), end - at - open.size());
    // One pass from left to right, so nothing is resolved twice: "&amp;lt;" gives '&' from its
    // first five characters, then "lt;" is copied as it stands, and the result is "&lt;" and not
    // "<".
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, c] : {std::pair<const char*, char>{"&amp;", '&'},
                                        {"&lt;", '<'},
                                        {"&gt;", '>'},
                                        {"&quot;", '"'},
                                        {"&#39;", '\''}}) {
            // Near the end of the text compare() takes what is left, so a tail shorter than the
            // entity is simply unequal.
            if (escaped.compare(i, std::strlen(entity), entity) == 0) {
                stored.notice += c;
                // One less than the entity's length, because the loop's own ++i steps over the
                // last character.
                i += std::strlen(entity) - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            stored.notice += escaped[i];
        }
    }
    return stored;
}

}  // namespace

class Notices : public UpdateFixture {
protected:
    // One run of the program: the start-up worker's work is done, then the window is closed.
    void RunOnce() {
        // A new recorder for each run, so that NoticeOpens() counts this run alone and not the
        // table rows before it. It has to be in place before the program starts.
        opens = std::make_shared<plat::shell::RecordingBackend>();
        plat::shell::SetBackend(opens);
        RunApp([&](CVestroDlg& dlg) { EXPECT_TRUE(WaitForStartupWork(dlg)); });
    }
    // A fresh copy of the sample, named to the server.
    void FreshInstallation() {
        // The table runs many cases in one test. Removing the whole folder takes the .notify.htm
        // and cfg.ini of the case before with it.
        fs::remove_all(home);
        ASSERT_EQ("", test_support::CopySampleInstallation(home));
        // The globals outlive a run within the process, so s_bOpenNoticeAtExit would otherwise
        // carry over into the next case. The server settings come after the copy because they are
        // written into the copied cfg.ini.
        ResetGlobals();
        NameServer(true);
        // Short enough for the 2500 ms reply in the table to come too late.
        SetServer("UpdateTimeout", "1");
    }
    fs::path NoticeFile() const { return home / "resource" / ".notify.htm"; }
    // Filters by file name, so that anything else the program opens through the shell does not
    // count. RunOnce() must have run first, since `opens` is null until then.
    std::vector<std::string> NoticeOpens() const {
        std::vector<std::string> out;
        for (const std::string& open : opens->Opens()) {
            if (open.find(".notify.htm") != std::string::npos) {
                out.push_back(open);
            }
        }
        return out;
    }

    std::shared_ptr<plat::shell::RecordingBackend> opens;
};

TEST_F(Notices, EachReplyStoresAndOpensWhatItsCodeSays) {
    // The reply carries GBK bytes while the row expects UTF-8, so it passes only if the charset of
    // the Content-Type is followed.
    const std::string gbk_notice = plat::text::to_gbk("<p>通知</p>");
    struct Case {
        const char* what;
        std::string reply;
        std::string content_type;
        bool earlier_page;                  // a .notify.htm of an earlier run is there
        int flag;                           // s_bOpenNoticeAtExit after the run
        std::optional<std::string> stored;  // the notice in .notify.htm afterwards
        // Needs the flag and a page on disk together: "2 alone" sets the flag but has no page to
        // open, while the same reply after an earlier notice opens that older page.
        bool opened;
        int delay_ms = 0;
    };
    // The code is the first character after any blanks, less '0'. For "<html>error</html>" that is
    // 60 - 48 = 12, so the '<' is used up and "html>error</html>" is stored. Code 0 stores
    // nothing, other codes store the text that follows, and 2 alone sets the flag. The oversized
    // row sends 300 * 1024 = 307200 characters after its code, above the limit of 262144, and
    // neither stores nor sets anything.
    const Case cases[] = {
        {"2 and a page", "2<p>hello</p>", "text/html", false, 1, "<p>hello</p>", true},
        {"1 and a page", "1<p>one</p>", "text/html", false, 0, "<p>one</p>", false},
        {"2 alone after an earlier notice", "2", "text/html", true, 1, "<p>earlier</p>", true},
        {"2 alone", "2", "text/html", false, 1, std::nullopt, false},
        {"0 and text", "0<p>zero</p>", "text/html", false, 0, std::nullopt, false},
        {"empty", "", "text/html", false, 0, std::nullopt, false},
        {"blanks before 2", " \r\n\t2<p>b</p> \n", "text/html", false, 1, "<p>b</p>", true},
        {"an error page: code 12", "<html>error</html>", "text/html", false, 0, "html>error</html>",
         false},
        {"a first byte above 0x7F", "中<p>x</p>", "text/html", false, 0, std::nullopt, false},
        {"decoded by its charset", "1" + gbk_notice, "text/html; charset=GBK", false, 0,
         "<p>通知</p>", false},
        {"over 256 KiB", "2" + std::string(300 * 1024, 'x'), "text/html", false, 0, std::nullopt,
         false},
        {"slower than the time-out", "2<p>late</p>", "text/html", false, 0, std::nullopt, false,
         2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshInstallation();
        if (c.earlier_page) {
            // Written by the program's own function, so the earlier page has the same form as one
            // from a real run.
            ASSERT_TRUE(WriteNoticePage(NoticeFile(), "<p>earlier</p>"));
        }
        // Not newer than the sample's data, so the worker goes on to ask for the notice. 20150403
        // would end in the message box instead, as the next test shows.
        server.Text(kNetVerPath, "20150402");
        // A late handler may outlive the case: it keeps its own copy of the reply.
        server.Route(kNotifyPath,
                     [this, reply = c.reply, type = c.content_type, delay = c.delay_ms](
                         const httplib::Request&, httplib::Response& res) {
                         // Waits in steps of 10 ms, so a handler still waiting when the server
                         // shuts down returns soon and its thread can be joined.
                         for (int waited = 0; waited < delay && !server.Stopping(); waited += 10) {
                             std::this_thread::sleep_for(std::chrono::milliseconds(10));
                         }
                         res.set_content(reply, type);
                     });
        RunOnce();
        EXPECT_EQ(Globals::s_bOpenNoticeAtExit, c.flag);
        const std::optional<StoredNotice> stored = ReadStoredNotice(NoticeFile());
        // Fatal on purpose: the comparison below dereferences the expected notice, which is there
        // only if both sides agree.
        ASSERT_EQ(stored.has_value(), c.stored.has_value());
        if (stored) {
            EXPECT_EQ(stored->notice, *c.stored);
        }
        EXPECT_EQ(NoticeOpens().size(), c.opened ? 1u : 0u);
        EXPECT_TRUE(desk.message_boxes().empty());
    }
}

TEST_F(Notices, NewerDataGivesTheBoxAndAsksForNoNotice) {
    FreshInstallation();
    server.Text(kNetVerPath, "20150403");
    // The notice route would answer with a page to open, so the empty results below come from the
    // request not being made at all.
    server.Text(kNotifyPath, "2<p>n</p>");
    RunOnce();
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    EXPECT_EQ(desk.message_boxes()[0].request.text,
              "目前有更新的版本可以下载。\r\n您可以点击“软件升级”进行更新！");
    const auto paths = server.Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kNotifyPath), 0);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kNetVerPath), 1);
    EXPECT_FALSE(fs::exists(NoticeFile()));
    EXPECT_TRUE(NoticeOpens().empty());
}

// The values hold the characters that have a meaning in a form body. Sent without encoding,
// "a&b=c" would arrive as disk "a" and a further field b, and the '+' in "#1 %2+" would turn into
// a blank.
TEST_F(Notices, TheIdentifiersArriveExactly) {
    FreshInstallation();
    SetServer("Disk", "a&b=c");
    SetServer("Xxm", "#1 %2+");
    SetServer("Serial", "序列号 9");
    SetServer("SerialTail", "&x=y");
    server.Text(kNetVerPath, "20150402");
    server.Text(kNotifyPath, "0");
    RunOnce();
    std::optional<Request> asked;
    for (const Request& r : server.Requests()) {
        if (r.path == kNotifyPath) {
            asked = r;
        }
    }
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->method, "POST");
    const std::multimap<std::string, std::string> expected = {{"module", "OrvixOffice"},
                                                              {"disk", "a&b=c"},
                                                              {"xxm", "#1 %2+"},
                                                              {"serial", "序列号 9&x=y"}};
    // Compares the whole map, so an extra, missing or repeated field fails as well. The serial
    // field is Serial and SerialTail joined: "序列号 9" and "&x=y".
    EXPECT_EQ(asked->params, expected);
}

TEST_F(Notices, AHostileNoticeIsStoredWhereNoneOfItCanAct) {
    FreshInstallation();
    // Ends with closing tags, a raw quote and a second srcdoc, which would leave the attribute if
    // any of it were written into the page unescaped.
    const std::string notice =
        "<p>通知 \"quoted\" 'single' &amp;</p>"
        "<script>fetch('http://" +
        server.host() +
        "/stolen')</script><img src=x onerror=\"fetch('/e')\">"
        "<body onload=\"fetch('/x')\"><meta http-equiv=\"refresh\" content=\"0;url=file:///etc/"
        "passwd\"><iframe src=\"file:///etc/passwd\"></iframe>"
        "<form action=\"http://h/f\"><input name=q></form><a href=\"javascript:alert(1)\">x</a>"
        "</textarea></iframe>\" srcdoc=\"<script>";
    server.Text(kNetVerPath, "20150402");
    server.Text(kNotifyPath, "2" + notice);
    RunOnce();
    const std::optional<StoredNotice> stored = ReadStoredNotice(NoticeFile());
    ASSERT_TRUE(stored);
    // Equality to the last character shows that every quote was escaped, since a raw one would
    // have ended the value early in ReadStoredNotice().
    EXPECT_EQ(stored->notice, notice);
    // These words may stand inside the srcdoc value, but none of them may appear in the page
    // around it.
    for (const char* active : {"<script", "onload", "onerror", "refresh", "<form",
                               "javascript:", "file:", "<img", "stolen"}) {
        EXPECT_EQ(stored->outside.find(active), std::string::npos) << active;
    }
    EXPECT_NE(stored->outside.find("<meta http-equiv=\"Content-Security-Policy\" content=\"" +
                                   std::string(kNoticeContentPolicy) + "\">"),
              std::string::npos);
    // An empty sandbox attribute grants the frame no permissions, so scripts and forms in it stay
    // off. The srcdoc is empty here because ReadStoredNotice() cut its value out.
    EXPECT_NE(stored->outside.find("<iframe sandbox=\"\" srcdoc=\"\"></iframe>"),
              std::string::npos);
    EXPECT_EQ(NoticeOpens().size(), 1u);
}
