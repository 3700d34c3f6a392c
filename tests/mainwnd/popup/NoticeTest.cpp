// The confirmation and notice popups over the main window: where they appear, what their
// buttons do, and how they go away.

#include "app/CSplashWnd.h"
#include "app/CTM.h"
#include "platform/base/AtomicFile.h"
#include "platform/ui/Api.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/mainwnd/StartupFixture.h"
#include "tests/mainwnd/popup/PopupTestSupport.h"
#include "tests/support/ScreenSeams.h"

using namespace popup_test;
namespace ui = plat::ui;

using Notices = StartupFixture;

TEST_F(Notices, TheCloseButtonAsksInAPopupWhoseCancelKeepsTheProgramAndWhoseOkEndsIt) {
    RunApp([&](CVestroDlg& dlg) {
        dlg.OnBtnClose();
        auto popups = VisiblePopups();
        ASSERT_EQ(1u, popups.size());
        EXPECT_EQ(".exit.htm", PageFile(*popups[0]));
        Click(*popups[0], "btn_close");
        desk.pump();
        EXPECT_TRUE(VisiblePopups().empty());
        EXPECT_TRUE(dlg.IsWindowVisible());

        dlg.OnBtnClose();
        CHtmlPopupDlg* second = VisiblePopups().at(0);
        Click(*second, "btn_ok");  // hides the notice and closes the main window
        EXPECT_FALSE(second->IsWindowVisible());
    });
    // The main window's close wrote its settings back.
    EXPECT_EQ("0", plat::ReadIniString(home / "cfg.ini", "Settings", "isKnown2", "absent", 64));
}

// The close confirmation is a box: it holds the main window while it shows (nothing under it
// takes a click, and × cannot open a second one), Esc answers it with its cancel and Enter with
// OK, which closes the program; the answer tip, with OK alone, takes both keys as OK.
TEST_F(Notices, ABoxHoldsTheMainWindowAndTakesEnterAndEsc) {
    RunApp([&](CVestroDlg& dlg) {
        // A key the learner makes on the main window's page, as the display hands it on.
        auto key = [&](int vk) {
            ui::SetFocus(ui::Desktop::Get().GetInputPage(dlg.GetSafeHwnd()));
            desk.key(vk);
            desk.pump();
        };
        CSplashWnd::Hide();  // or the start-up picture takes the keys
        dlg.OnBtnClose();
        CHtmlPopupDlg* box = VisiblePopups().at(0);
        EXPECT_TRUE(box->IsBox());
        EXPECT_FALSE(dlg.IsWindowEnabled());
        EXPECT_EQ(box->GetSafeHwnd(), ui::Desktop::Get().GetInputPage(dlg.GetSafeHwnd()));
        key(ui::VK_ESCAPE);
        EXPECT_TRUE(VisiblePopups().empty());
        EXPECT_TRUE(dlg.IsWindowEnabled());
        EXPECT_TRUE(dlg.IsWindowVisible());

        CHtmlPopupDlg* form = CHtmlPopupDlg::OpenInSlide();  // a plain notice: no box
        EXPECT_FALSE(form->IsBox());
        EXPECT_TRUE(dlg.IsWindowEnabled());
        Call(*form, "showtip", {"xx.png", "问题提交失败！"});
        CHtmlPopupDlg* tip = VisiblePopups().back();
        EXPECT_EQ(form, tip->GetOwner());  // on the page that asked, which it holds
        EXPECT_FALSE(form->IsWindowEnabled());
        EXPECT_TRUE(dlg.IsWindowEnabled());
        // Keys on the form's page: the tip takes them.
        ui::SetFocus(ui::Desktop::Get().GetInputPage(form->GetSafeHwnd()));
        desk.key(ui::VK_ESCAPE);
        desk.key(ui::VK_RETURN);  // on the form now, which is no box: nothing
        desk.pump();
        EXPECT_EQ(std::vector<CHtmlPopupDlg*>{form}, VisiblePopups());
        EXPECT_TRUE(form->IsWindowEnabled());
        Click(*form, "btn_close");
        desk.pump();

        dlg.OnBtnClose();
        ASSERT_EQ(1u, VisiblePopups().size());
        key(ui::VK_RETURN);  // OK: the main window closes
    });
    EXPECT_EQ("0", plat::ReadIniString(home / "cfg.ini", "Settings", "isKnown2", "absent", 64));
}

// Every caller's size, place and z-order on a 1024x768 screen, over the main window.
TEST_F(Notices, PopupsAppearAtTheirSizesAndPlacesAboveTheMainWindow) {
    RunApp([&](CVestroDlg& dlg) {
        struct Case {
            const char* name;
            CHtmlPopupDlg* (*open)();
            plat::Rect rect;
            bool topmost;
            const char* closer;
        };
        const Case cases[] = {
            {"exit", &CHtmlPopupDlg::OpenExit, {332, 264, 692, 504}, true, "btn_close"},
            {"need hand-in",
             &CHtmlPopupDlg::OpenNeedHandIn,
             {332, 264, 692, 504},
             true,
             "btn_close"},
            {"in slide", &CHtmlPopupDlg::OpenInSlide, {332, 264, 692, 504}, false, "btn_close"},
            {"clear favourites",
             &CHtmlPopupDlg::OpenClearFav,
             {332, 264, 692, 504},
             true,
             "btn_close"},
            {"clear error book",
             &CHtmlPopupDlg::OpenClearError,
             {332, 264, 692, 504},
             true,
             "btn_close"},
            {"exercise list",
             [] { return CHtmlPopupDlg::OpenExerSelect(); },
             {112, 84, 912, 684},
             false,
             "btn_ok"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            CHtmlPopupDlg* p = c.open();
            ASSERT_NE(nullptr, p);
            EXPECT_EQ(c.rect, desk.rect(p->GetSafeHwnd()));
            EXPECT_EQ(c.topmost, (p->GetExStyle() & ui::WS_EX_TOPMOST) != 0);
            EXPECT_EQ(dlg.GetSafeHwnd(), p->GetOwner()->GetSafeHwnd());
            const auto z = desk.z_order();
            EXPECT_EQ(p->GetSafeHwnd(), z.back());
            EXPECT_NE(z.end(), std::find(z.begin(), z.end(), dlg.GetSafeHwnd()));
            Click(*p, c.closer);  // the list closes by its button
            desk.pump();
        }
        EXPECT_TRUE(VisiblePopups().empty());
        EXPECT_EQ(nullptr, dlg.Practice().QuestionList());
    });
}

TEST_F(Notices, AClearingConfirmationNotAskedForByItsPageClearsNothingAndCloses) {
    RunApp([&](CVestroDlg& dlg) {
        ASSERT_GE(Globals::s_arrTM.size(), 2u);
        dlg.SetQuestions({Globals::s_arrTM[0].get(), Globals::s_arrTM[1].get()});
        for (CTM* tm : dlg.Questions()) {
            tm->m_bFavorite = 1;
        }
        // What a confirmation clears is what the page listed when its clear picture asked
        // (tests/review): popups opened by no page leave the favourites alone.
        CHtmlPopupDlg* first = CHtmlPopupDlg::OpenClearFav();
        CHtmlPopupDlg* second = CHtmlPopupDlg::OpenClearFav();
        ASSERT_EQ(2u, VisiblePopups().size());
        EXPECT_NE(first, second);

        Click(*second, "btn_ok");
        desk.pump();
        for (CTM* tm : dlg.Questions()) {
            EXPECT_EQ(1, tm->m_bFavorite);
        }
        ASSERT_EQ(std::vector<CHtmlPopupDlg*>{first}, VisiblePopups());
        Click(*first, "btn_close");
        desk.pump();
        EXPECT_TRUE(VisiblePopups().empty());
    });
}

TEST_F(Notices, ThePagesCarryTheirButtonsAndTheNoticeWithoutCancelHasNone) {
    RunApp([&](CVestroDlg&) {
        struct Case {
            CHtmlPopupDlg* (*open)();
            const char* file;
            const char* text;
            bool cancel;
        };
        const Case cases[] = {
            {&CHtmlPopupDlg::OpenExit, ".exit.htm", "你确定要关闭程序？", true},
            {&CHtmlPopupDlg::OpenInSlide, ".inslide.htm",
             "当前正在演示，请停止演示或等待演示结束后再切换题目！", false},
            {&CHtmlPopupDlg::OpenNeedHandIn, ".needjj.htm", "", true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            CHtmlPopupDlg* p = c.open();
            EXPECT_EQ(c.file, PageFile(*p));
            const auto& doc = p->browser().document();
            EXPECT_EQ("重要提示", doc.title());
            EXPECT_NE(nullptr, doc.GetElementById("btn_ok"));
            EXPECT_EQ(c.cancel ? 2u : 1u, doc.GetElementsByName("btn_close").size() +
                                              (doc.GetElementsByClass("top_close_img").size()));
            ASSERT_EQ(1u, doc.GetElementsByClass("import_maintext").size());
            EXPECT_EQ(c.text, doc.GetElementsByClass("import_maintext")[0]->text);
            Click(*p, "btn_close");
        }
    });
}

TEST_F(Notices, APageThatCannotBeWrittenIsReportedAndThePopupStaysBlank) {
    RunApp([&](CVestroDlg&) {
        std::filesystem::remove_all(home / "resource");
        std::filesystem::create_directories(home / "resource" / ".clearfav.htm");  // not a file
        desk.answer_message_box(ui::IDOK);
        CHtmlPopupDlg* p = CHtmlPopupDlg::OpenClearFav();
        ASSERT_NE(nullptr, p);
        ASSERT_FALSE(desk.message_boxes().empty());
        EXPECT_EQ("创建文件失败！", desk.message_boxes().back().request.text);
        EXPECT_EQ("about:blank", p->GetCurrentUrl());
        EXPECT_TRUE(p->IsWindowVisible());
    });
}

// The close confirmation whose page cannot be written (a full disk, a folder in its place) is no
// blank box holding the window: the records are saved first, one notice says in the learner's
// words what could not be (no file of the program's named), and the desktop's own box asks; its
// Cancel keeps the program, its OK ends it with nothing more said.
TEST_F(Notices, AnExitBoxWhosePageCannotBeWrittenAsksInADesktopBoxAndStillEnds) {
    RunApp([&](CVestroDlg& dlg) {
        // The main window's close writes cfg.ini: gone until the program ends.
        std::filesystem::remove(home / "cfg.ini");
        plat::SetWriteFailureProbe([](const std::filesystem::path& file) {
            const auto name = file.filename();
            return name == ".exit.htm" || name == ".favorite.dat" || name == ".error.dat"
                       ? std::make_error_code(std::errc::no_space_on_device)
                       : std::error_code();
        });
        const std::string notice =
            "磁盘空间不足，您的收藏夹、错题本未能保存。之前保存的记录没有丢失。";
        desk.answer_message_box(ui::IDOK);      // what could not be saved
        desk.answer_message_box(ui::IDCANCEL);  // the question
        dlg.OnBtnClose();
        desk.pump();
        ASSERT_EQ(2u, desk.message_boxes().size());
        EXPECT_EQ(notice, desk.message_boxes()[0].request.text);
        EXPECT_EQ("你确定要关闭程序？", desk.message_boxes()[1].request.text);
        EXPECT_TRUE(VisiblePopups().empty());
        EXPECT_FALSE(std::filesystem::exists(home / "cfg.ini"));  // Cancel: still running

        desk.answer_message_box(ui::IDOK);
        desk.answer_message_box(ui::IDOK);
        dlg.OnBtnClose();
        desk.pump();
        EXPECT_EQ(4u, desk.message_boxes().size());
        EXPECT_EQ(notice, desk.message_boxes()[2].request.text);
        EXPECT_TRUE(std::filesystem::exists(home / "cfg.ini"));  // OK: the window closed
    });
    // Shut-down's saves fail as well and say nothing more.
    plat::SetWriteFailureProbe(nullptr);
    EXPECT_EQ(4u, desk.message_boxes().size());
}

// Closing a popup from the main window's side: a one-shot popup is freed, a kept panel only
// hides.
TEST_F(Notices, AKeptPanelOnlyHidesWhileAOneShotPopupIsFreed) {
    RunApp([&](CVestroDlg& dlg) {
        CHtmlPopupDlg* panel = CHtmlPopupDlg::Create();
        ExamScreenSeam::SetPanel(dlg.Exam(), panel);
        panel->Close();
        CHtmlPopupDlg* once = CHtmlPopupDlg::OpenExit();
        const ui::Hwnd once_hwnd = once->GetSafeHwnd();
        once->Close();
        desk.pump();
        EXPECT_TRUE(panel->IsWindow());
        EXPECT_FALSE(ui::IsWindow(once_hwnd));
        EXPECT_EQ(panel, dlg.Exam().Panel());
    });
}
