// The sample-picture dialog: the page of a folder's pictures, the dialog's size on small and
// large screens, the ways it ends, and the buttons that open it for a question and a task.

#include <memory>

#include "app/CTM.h"
#include "platform/html/DomEvent.h"
#include "platform/ui/VirtualKeys.h"
#include "realtask/CSampleDlg.h"
#include "realtask/RealTaskScreen.h"
#include "realtask/SamplePage.h"
#include "tests/graders/GradingFixture.h"
#include "tests/support/FakeScreenHost.h"

namespace fs = std::filesystem;

// Drives the sample-picture dialog on the fixture's desktop, with real folders and picture files
// under the fixture's home. Run installs a hook that notes the rectangle and address of each
// dialog that comes up and then ends it, so an empty result means that no dialog was shown. One
// test calls the page builder directly; the others go through DoModal or the buttons of the
// real-task screen and compare what Run brought back.
class SampleDialogTest : public GradingFixture {
protected:
    // What the dialog showed when it came up: its rectangle and its page.
    struct Shown {
        plat::Rect rect;
        std::string url;
    };
    // Runs `open`, which shows the dialog; `act` ends it (null: the test's hook cancels it).
    std::vector<Shown> Run(const std::function<void()>& open,
                           const std::function<void(CSampleDlg&)>& act = nullptr) {
        std::vector<Shown> shown;
        // The hook refers to `shown` and `act`, which live only as long as this call, so dialogs
        // have to be opened inside `open`.
        desk.on_modal_dialog([&](plat::ui::Window& w) {
            auto* dlg = dynamic_cast<CSampleDlg*>(&w);
            // A failed ASSERT returns from the hook alone; Run returns a value and could not hold
            // one itself.
            ASSERT_NE(nullptr, dlg);
            // Noted before the dialog is ended, so these are the values it came up with.
            shown.push_back({dlg->GetWindowRect(), dlg->GetCurrentUrl()});
            if (act) {
                act(*dlg);
            } else {
                dlg->EndDialog(plat::ui::IDCANCEL);
            }
        });
        open();
        return shown;
    }
    std::string Page(const fs::path& folder) const {
        // A page that was not written reads as empty text, so a search in it fails the check.
        return plat::ReadFile(folder / ".sample.htm").value_or("");
    }
};

TEST_F(SampleDialogTest, ThePageListsTheFoldersPicturesByNameEscapedAndEncoded) {
    const fs::path smp = home / "db" / "8001" / "SMP";
    // Only the extension .jpg counts, in either case: notes.txt and d.jpeg stay out.
    for (const char* name : {"b.jpg", "a.jpg", "C.JPG", "<b>&#1.jpg", "notes.txt", "d.jpeg"}) {
        File(smp, name, "jpeg");
    }
    // A folder is left out even when its name ends in .jpg.
    Dir(smp, "folder.jpg");
    // The order goes by character code: '<' (0x3C), 'C' (0x43), 'a' (0x61), so capitals precede
    // small letters.
    EXPECT_EQ(realtask::SamplePictureNames(smp),
              (std::vector<std::string>{"<b>&#1.jpg", "C.JPG", "a.jpg", "b.jpg"}));
    const std::string page = realtask::SamplePage(smp, 600);
    // The caption loses its extension and is escaped as HTML, while the address is
    // percent-encoded: '#' becomes %23, since a bare '#' would start a fragment and cut the file
    // name short.
    EXPECT_NE(std::string::npos,
              page.find("&lt;b&gt;&amp;#1<P>\r\n<img src=\"%3Cb%3E%26%231.jpg\" /><P>\r\n"
                        "C<P>\r\n<img src=\"C.JPG\" /><P>\r\na<P>\r\n<img src=\"a.jpg\" /><P>\r\n"
                        "b<P>\r\n<img src=\"b.jpg\" /><P>\r\n</DIV>"));
    EXPECT_NE(std::string::npos, page.find("id=\"ButtonCancel\""));
    // The picture area is 40 lower than the height asked for: 600 gives 560, and 660 below gives
    // 620.
    EXPECT_NE(std::string::npos, page.find("width:800px;height:560px;"));

    // An existing folder without pictures still gets a page, with nothing in its list; a missing
    // path or a plain file gets the message instead.
    Dir(home, "empty");
    EXPECT_NE(std::string::npos, realtask::SamplePage(home / "empty", 660)
                                     .find("height:620px;background:#fff;\">"
                                           "\r\n</DIV>"));
    File(home, "afile");
    for (const fs::path& none : {home / "missing", home / "afile"}) {
        EXPECT_NE(std::string::npos, realtask::SamplePage(none, 600).find("目录不存在"));
    }
}

TEST_F(SampleDialogTest, TheDialogIsCentredAtItsHeightAndEndsByEscOrItsCloseButton) {
    const fs::path smp = home / "db" / "8001" / "SMP";
    File(smp, "a.jpg", "jpeg");
    struct Case {
        int screen_height;
        int height;
        bool esc;
    };
    // The two sides of the limit: a screen 660 high still gets the 600 dialog, one of 661 the 660
    // dialog.
    for (const Case& c : {Case{660, 600, true}, Case{661, 660, false}}) {
        SCOPED_TRACE(c.screen_height);
        desk.set_screen_size({1024, c.screen_height});
        bool ended_by_page = false;
        const auto shown = Run(
            [&] {
                CSampleDlg dlg;
                dlg.m_strFolder = smp.string();
                EXPECT_EQ(plat::ui::IDCANCEL, dlg.DoModal());
            },
            [&](CSampleDlg& dlg) {
                if (c.esc) {
                    desk.key(plat::ui::VK_ESCAPE);
                } else {
                    plat::html::DomEvent ev;
                    ev.generation = dlg.browser().generation();
                    ev.path.push_back({"input", "ButtonCancel", {}});
                    ended_by_page = dlg.OnPageEvent(ev);
                }
            });
        ASSERT_EQ(1u, shown.size());
        // Width 800 on 1024 leaves (1024 - 800) / 2 = 112 on the left. The top is (660 - 600) / 2
        // = 30, then (661 - 660) / 2 = 0 by whole-number division.
        EXPECT_EQ(shown[0].rect, (plat::Rect{112, (c.screen_height - c.height) / 2, 912,
                                             (c.screen_height - c.height) / 2 + c.height}));
        EXPECT_EQ(fs::path(shown[0].url), smp / ".sample.htm");
        EXPECT_EQ(ended_by_page, !c.esc);
    }
    // Read after both dialogs have ended: the page file stays in the folder.
    EXPECT_NE(std::string::npos, Page(smp).find("<img src=\"a.jpg\" />"));
}

TEST_F(SampleDialogTest, AMissingFolderIsToldAndEndsTheDialog) {
    const auto shown = Run([&] {
        CSampleDlg dlg;
        dlg.m_strFolder = (home / "db" / "9999" / "SMP").string();
        EXPECT_EQ(plat::ui::IDCANCEL, dlg.DoModal());
    });
    EXPECT_TRUE(shown.empty());  // never shown empty
    ASSERT_EQ(1u, desk.message_boxes().size());
    EXPECT_EQ("文件创建失败!", desk.message_boxes()[0].request.text);
}

TEST_F(SampleDialogTest, TheQuestionsAndTheTasksButtonsShowTheirOwnFolders) {
    File(home, "db/8001/smp/a.jpg", "jpeg");  // found in any letter case
    File(home, "db/SMP/xp_1/a.jpg", "jpeg");
    test_support::FakeScreenHost host;
    RealTaskScreen screen{host};
    CTM tm;
    tm.m_nID = 8001;
    host.m_pCurTM = &tm;
    auto shown = Run([&] { screen.OnBtnSample(); });
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(fs::path(shown[0].url), home / "db/8001/smp/.sample.htm");
    // Question 8001 is still the current one, so the address proves that this button goes by the
    // name in the event, xp_1.
    shown = Run([&] { screen.OnTaskSample({"input", "xp_1", {"btn_sample"}}); });
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(fs::path(shown[0].url), home / "db/SMP/xp_1/.sample.htm");
    // A task name that is no plain name opens nothing.
    EXPECT_TRUE(Run([&] { screen.OnTaskSample({"input", "../8001", {"btn_sample"}}); }).empty());
    host.m_pCurTM = nullptr;
    EXPECT_TRUE(Run([&] { screen.OnBtnSample(); }).empty());
}
