// The buttons that open the sample-picture dialog from the main window's pages and popups: the
// real-task page's "显示样张", the side panel's "样 张" and a task's steps popup.

#include "realtask/CSampleDlg.h"
#include "tests/mainwnd/popup/PopupTestSupport.h"
#include "tests/practice/PracticeFixture.h"

namespace fs = std::filesystem;

TEST_F(PracticeFixture, EverySampleButtonShowsItsFoldersPicturesInTheDialog) {
    std::vector<fs::path> shown;
    desk.on_modal_dialog([&](plat::ui::Window& w) {
        if (auto* sample = dynamic_cast<CSampleDlg*>(&w)) {
            shown.push_back(sample->GetCurrentUrl());
            sample->EndDialog(plat::ui::IDCANCEL);
            return;
        }
        auto* dlg = dynamic_cast<CVestroDlg*>(&w);
        ASSERT_NE(nullptr, dlg);
        dlg->SetQuestions({Record(1001), Record(8001)});
        dlg->SetViewMode(VIEW_UNITSTUDY);
        dlg->GotoQuestion(2);
        ASSERT_TRUE(Click(*dlg, "btn_sample"));

        dlg->GotoQuestion(1);
        ASSERT_NE(nullptr, dlg->Practice().ExerPanel());
        dlg->SetCurrent(2);  // the real task, as the panel still shows 1001
        ASSERT_TRUE(popup_test::Click(*dlg->Practice().ExerPanel(), "btn_showsmp"));

        ASSERT_TRUE(Click(*dlg, "xp_1", "czbz"));
        CHtmlPopupDlg* steps = popup_test::VisiblePopups().back();
        ASSERT_EQ(".czbz.htm", popup_test::PageFile(*steps));
        ASSERT_TRUE(popup_test::Click(*steps, "xp_1", {"btn_sample"}));

        delete Globals::s_pFrameMgr;
        Globals::s_pFrameMgr = nullptr;
        Globals::s_pCurFrame = nullptr;
        dlg->PostMessage(plat::ui::WM_CLOSE);
    });
    {
        CVestroDlg dlg;
        dlg.DoModal();
    }
    const fs::path smp = home / "db" / "8001" / "SMP";
    EXPECT_EQ(shown, (std::vector<fs::path>{smp / ".sample.htm", smp / ".sample.htm",
                                            home / "db" / "SMP" / "xp_1" / ".sample.htm"}));
    EXPECT_NE(std::string::npos, plat::ReadFile(smp / ".sample.htm")->find("样张2<P>"));
}
