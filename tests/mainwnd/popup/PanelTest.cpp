// The window behaviour every popup page shares: the exam countdown, the minimised box and its
// grip, dragging by a strip, keys, data exchange and the keyboard-layout menu.

#include "app/CSplashWnd.h"
#include "app/MainWindowIds.h"
#include "engine/QuestionMessages.h"
#include "platform/base/AtomicFile.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/mainwnd/StartupFixture.h"
#include "tests/mainwnd/popup/PopupTestSupport.h"
#include "tests/support/ScreenSeams.h"

using namespace popup_test;
namespace ui = plat::ui;

namespace {

// Shows a page of the test's own making in the popup.
void ShowPage(CHtmlPopupDlg& p, const std::filesystem::path& home, const std::string& name,
              const std::string& body) {
    // ASSERT_TRUE returns only from this helper, so a failed write ends ShowPage early but does
    // not stop the test that called it.
    const auto file = home / "resource" / name;
    ASSERT_TRUE(plat::ReplaceFile(
        file, "<html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>"));
    ASSERT_TRUE(p.Navigate(file.string()));
}

// An exam panel as the exam start makes it, on its control page.
CHtmlPopupDlg* MakePanel(CVestroDlg& dlg, const std::filesystem::path& home) {
    CHtmlPopupDlg* p = CHtmlPopupDlg::Create();
    // The exam gets the panel through the seam, so what the exam does with its panel, such as the
    // time left and ending, acts on this window and can be asked of dlg.Exam().
    ExamScreenSeam::SetPanel(dlg.Exam(), p);
    p->SizeTo(CHtmlPopupDlg::kPanelWidth, CHtmlPopupDlg::kPanelHeight);
    // SWP_NOSIZE makes the two zeros for width and height count for nothing; the size set by
    // SizeTo stays.
    p->SetWindowPos(ui::ZOrder::TopMost, CHtmlPopupDlg::PanelX(1024, 320), 384, 0, 0,
                    ui::SWP_SHOWWINDOW | ui::SWP_NOSIZE);
    // The page holds just what the tests touch: the field the countdown writes and the element
    // whose click minimises the panel.
    ShowPage(*p, home, ".control.htm", "<input id=\"lefttime\" value=\"\"><div id=\"btn_min\">");
    return p;
}

}  // namespace

using Panels = StartupFixture;

// The timer ticks every 5 seconds and the end is 5 seconds ahead. The first tick falls on the end
// second, with 0 left, and the exam still runs; the second, 5 seconds past the end, closes it. An
// end reached exactly is therefore not yet over.
TEST_F(Panels, TheCountdownRunsOnTheEndSecondAndEndsTheExamAtTheNextTick) {
    RunApp([&](CVestroDlg& dlg) {
        CHtmlPopupDlg* p = MakePanel(dlg, home);
        ExamScreenSeam::SetInExam(dlg.Exam(), true);
        const std::int64_t now = Globals::Clock().WallTime();
        ExamScreenSeam::SetPanelEnd(dlg.Exam(), now + 5);
        p->SetTimer(IDT_TEST_COUNTDOWN, 5000);
        desk.advance(5000);  // the end second itself
        EXPECT_EQ("剩余0分钟", dlg.Exam().PanelLeftTime());
        EXPECT_EQ("剩余0分钟", p->browser().document().GetElementById("lefttime")->value);
        EXPECT_TRUE(dlg.Exam().InExam());
        // Reaching zero must not ask for the exam's finish either, so the message is looked for as
        // well as the state.
        EXPECT_TRUE(desk.posted(WM_QUESTION_DONE).empty());

        desk.advance(5000);
        EXPECT_FALSE(dlg.Exam().InExam());
        // The exam has let go of its panel by now, so p is not used again and the desktop is asked
        // what is on screen.
        EXPECT_EQ(nullptr, dlg.Exam().Panel());
        EXPECT_TRUE(VisiblePopups().empty());
    });
}

// A press on the box has two outcomes. On the grip, x up to 54 and y up to 18 with both limits
// included, it starts a drag; one pixel further either way, at 55 or at 19, it brings the full
// panel back to its old place.
TEST_F(Panels, TheMinimisedBoxSitsOnTheBottomEdgeAndOnlyItsGripDrags) {
    struct Case {
        plat::Point client;
        bool drags;
    };
    const Case cases[] = {{{0, 0}, true}, {{54, 18}, true}, {{55, 18}, false}, {{10, 19}, false}};
    // Each case runs the app afresh, because the press leaves the box either dragged or turned
    // back into the panel.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.x << "," << c.client.y);
        RunApp([&](CVestroDlg& dlg) {
            CHtmlPopupDlg* p = MakePanel(dlg, home);
            // Taken before the click, since the box uses the same window and its rectangle
            // replaces this one.
            const plat::Rect panel = desk.rect(p->GetSafeHwnd());
            Click(*p, "btn_min");
            EXPECT_EQ(".min.htm", PageFile(*p));
            const plat::Rect box{85, 710, 85 + 54, 768};  // ((1024 - 800 - 54) / 2, 768 - 58)
            EXPECT_EQ(box, desk.rect(p->GetSafeHwnd()));
            EXPECT_NE(0u, p->GetExStyle() & ui::WS_EX_TOPMOST);

            // The page's call carries no position, so the pointer has to be in place before it.
            // For the case {54, 18} that is 85 + 54 = 139 and 710 + 18 = 728.
            desk.move(plat::Point{box.left + c.client.x, box.top + c.client.y});
            Call(*p, "onmousedown");
            EXPECT_EQ(c.drags, p->IsDragging());
            EXPECT_EQ(c.drags ? box : panel, desk.rect(p->GetSafeHwnd()));
            if (c.drags) {
                // Releasing where the drag began ends it without moving the box, so no drag is
                // open when the app closes.
                desk.release(plat::Point{box.left + c.client.x, box.top + c.client.y});
            }
        });
    }
}

// The practice's side panel minimises with the practice window; either tab brings both back,
// the panel where it was.
TEST_F(Panels, APracticeComesBackWholeFromEitherOfItsTabs) {
    // Both directions are run because the restore is sent to one window only and the other has to
    // follow it.
    for (const bool by_main : {true, false}) {
        SCOPED_TRACE(by_main ? "the main window's tab" : "the panel's tab");
        RunApp([&](CVestroDlg& dlg) {
            // Unlike the exam panel, this one is created with the main window as its argument and
            // is placed with ZOrder::Top, not TopMost.
            CHtmlPopupDlg* p = CHtmlPopupDlg::Create(&dlg);
            PracticeScreenSeam::SetExerPanel(dlg.Practice(), p);
            p->SetWindowPos(ui::ZOrder::Top, 700, 100, 300, 500, ui::SWP_SHOWWINDOW);
            ShowPage(*p, home, ".exerplay_right.htm", "<div id=\"btn_min\"></div>");
            const plat::Rect panel = desk.rect(p->GetSafeHwnd());
            Click(*p, "btn_min");
            // One click has to minimise both windows; if either were still up, the checks after
            // the restore would prove nothing about it.
            ASSERT_TRUE(p->IsIconic());
            ASSERT_TRUE(dlg.IsIconic());

            (by_main ? static_cast<ui::Window&>(dlg) : *p)
                .SendMessage(ui::WM_SYSCOMMAND, ui::SC_RESTORE);
            EXPECT_FALSE(dlg.IsIconic());
            EXPECT_FALSE(p->IsIconic());
            EXPECT_TRUE(dlg.IsWindowVisible());
            EXPECT_TRUE(p->IsWindowVisible());
            EXPECT_EQ(panel, desk.rect(p->GetSafeHwnd()));
            // Neither window may stay behind as a minimised entry once the pair is back.
            EXPECT_TRUE(ui::Desktop::Get().MinimisedTopLevels().empty());
        });
    }
}

// The popup follows the distance between press and release. The release at (-20, +50) from the
// grab decides the final place, not the move to (+30, +40) before it.
TEST_F(Panels, DraggingByTheStripMovesThePopupAndTheReleasingClickDoesNotAct) {
    RunApp([&](CVestroDlg&) {
        CHtmlPopupDlg* p = CHtmlPopupDlg::OpenExit();
        const plat::Rect before = desk.rect(p->GetSafeHwnd());
        const plat::Point grab{before.left + 100, before.top + 5};
        // The button is down before the page reports it, the usual order; the next test covers the
        // reverse.
        desk.press(grab);
        Call(*p, "onmousedown");
        ASSERT_TRUE(p->IsDragging());
        desk.move(plat::Point{grab.x + 30, grab.y + 40});
        desk.release(plat::Point{grab.x - 20, grab.y + 50});
        EXPECT_FALSE(p->IsDragging());
        plat::Rect moved = before;
        moved.OffsetRect(-20, 50);
        EXPECT_EQ(moved, desk.rect(p->GetSafeHwnd()));

        // The browser reports a click on the cross the drag started on: it is dropped.
        Click(*p, "btn_close");
        // Messages are run first, so that a close which was only posted would have happened before
        // the window is checked.
        desk.pump();
        EXPECT_TRUE(p->IsWindowVisible());
        // The next press and click acts.
        desk.press(grab);
        desk.release(grab);
        Click(*p, "btn_close");
        desk.pump();
        EXPECT_TRUE(VisiblePopups().empty());
    });
}

TEST_F(Panels, ADragAskedForBeforeItsPressStartsFromThePress) {
    // In the browser the page's request can reach the program before the press that ran it,
    // while the pointer is still where the last move left it: the drag starts from the press,
    // and a move before the press moves nothing.
    RunApp([&](CVestroDlg&) {
        CSplashWnd::Hide();  // or the start-up picture takes the press
        CHtmlPopupDlg* p = CHtmlPopupDlg::OpenExit();
        const plat::Rect before = desk.rect(p->GetSafeHwnd());
        const plat::Point grab{before.left + 100, before.top + 5};
        // Leaves the pointer at (-30, +150) from the later press. If the drag took its start from
        // here, the release would shift the popup by (55, -115) instead of (25, 35).
        desk.move(plat::Point{grab.x - 30, grab.y + 150});
        Call(*p, "onmousedown");
        ASSERT_TRUE(p->IsDragging());
        // The drag is already on, but with no press yet it has no starting point, so this move
        // must leave the popup where it is.
        desk.move(plat::Point{grab.x - 10, grab.y + 100});
        EXPECT_EQ(before, desk.rect(p->GetSafeHwnd()));
        desk.press(grab);
        desk.move(plat::Point{grab.x + 10, grab.y + 20});
        desk.release(plat::Point{grab.x + 25, grab.y + 35});
        EXPECT_FALSE(p->IsDragging());
        plat::Rect moved = before;
        moved.OffsetRect(25, 35);
        EXPECT_EQ(moved, desk.rect(p->GetSafeHwnd()));
    });
}

// The messages are tried twice: directly on PreTranslateMessage, where true means the message is
// handled and goes no further, and then, for the two keys, through the desktop as real typing
// would come.
TEST_F(Panels, EnterEscAndTheRightButtonDoNothingInAPopupThatIsNoBox) {
    RunApp([&](CVestroDlg&) {
        CHtmlPopupDlg* p = CHtmlPopupDlg::OpenInSlide();
        const std::pair<ui::UINT, ui::WPARAM> swallowed[] = {
            {ui::WM_KEYDOWN, ui::VK_RETURN},
            {ui::WM_KEYDOWN, ui::VK_ESCAPE},
            {ui::WM_RBUTTONDOWN, 0},
            {ui::WM_RBUTTONDBLCLK, 0},
        };
        for (const auto& [message, wParam] : swallowed) {
            ui::Message m{p->GetSafeHwnd(), message, wParam};
            EXPECT_TRUE(p->PreTranslateMessage(m)) << message << " " << wParam;
        }
        desk.key(ui::VK_RETURN);
        desk.key(ui::VK_ESCAPE);
        EXPECT_TRUE(p->IsWindowVisible());
    });
}

TEST_F(Panels, DataExchangeLeavesWhatThePageLacksAlone) {
    RunApp([&](CVestroDlg& dlg) {
        CHtmlPopupDlg* p = CHtmlPopupDlg::OpenExit();
        ExamScreenSeam::SetPanel(dlg.Exam(), p);  // the exam panel's field of the minutes left too
        // Each value starts as the opposite of what a wrong exchange would leave. The checked box
        // must turn 0 into 1, while the two settings without a box start at 1, so reading a
        // missing box as unchecked would show as 0.
        Globals::s_bAutoTurnNext = 0;
        Globals::s_bAutoShowKey = 1;
        Globals::s_bSlideFromStart = 1;
        ShowPage(*p, home, ".panel-part.htm",
                 "<input type=\"checkbox\" id=\"cb_autoturn\" checked>"
                 "<input id=\"lefttime\" value=\"x\">");
        // True copies from the page to the program, false from the program to the page.
        p->UpdateData(true);
        EXPECT_EQ(1, Globals::s_bAutoTurnNext);
        EXPECT_EQ(1, Globals::s_bAutoShowKey);  // no such box on the page
        EXPECT_EQ(1, Globals::s_bSlideFromStart);
        EXPECT_EQ("x", dlg.Exam().PanelLeftTime());

        ExamScreenSeam::SetPanelLeftTime(dlg.Exam(), "剩余3分钟");
        // Set against the page's checked box, so that the write back has something to change.
        Globals::s_bAutoTurnNext = 0;
        p->UpdateData(false);
        const auto& doc = p->browser().document();
        EXPECT_EQ("剩余3分钟", doc.GetElementById("lefttime")->value);
        EXPECT_FALSE(doc.GetElementById("cb_autoturn")->checked);
    });
}

TEST_F(Panels, TheLayoutMenuListsThePreloadedLayoutsByTheirNumbers) {
    RunApp([&](CVestroDlg&) {
        CHtmlPopupDlg* p = CHtmlPopupDlg::OpenExit();
        // The installation's own list: one Chinese layout, and choosing it works.
        desk.answer_menu(1);
        Click(*p, "imesel");
        ASSERT_EQ(1u, desk.menus().size());
        EXPECT_EQ("00000804", p->m_layouts.active);

        // The numbers are walked upwards from 1 and the walk ends at the first one missing. An
        // entry without a text is skipped but does not end it, so 3 is still reached after 2.
        p->m_layouts.preload = {{1, "00000804"}, {2, "0000040c"}, {3, "00000409"}, {5, "x"}};
        p->m_layouts.layout_text = {{"00000804", "中文(简体)"}, {"00000409", "美式键盘"}};
        p->m_layouts.refuses_activation = {"00000409"};
        // Emptied so that a layout activated in spite of the dismissed menu would be seen.
        p->m_layouts.active.clear();

        desk.dismiss_menu();
        Click(*p, "imesel");
        ASSERT_EQ(2u, desk.menus().size());
        const auto& items = desk.menus().back().request.menu.Items();
        ASSERT_EQ(2u, items.size());  // 2 has no name; 5 comes after the gap at 4
        EXPECT_EQ(1u, items[0].id);
        EXPECT_EQ("中文(简体)", items[0].text);
        // The item's id is the preload number, not its place in the menu: the second item has id
        // 3, and that number is what a choice returns.
        EXPECT_EQ(3u, items[1].id);
        EXPECT_EQ("美式键盘", items[1].text);
        EXPECT_EQ("", p->m_layouts.active);
        // Other message boxes may have been shown; only the failure text is ruled out, since
        // dismissing the menu is not a failed switch.
        EXPECT_TRUE(desk.message_boxes().empty() ||
                    desk.message_boxes().back().request.text != "输入法切换失败!");

        // Number 3 stands for 00000409, which was set to refuse activation, so this choice leads
        // to the failure message. That box needs its answer queued as well.
        desk.answer_menu(3);
        desk.answer_message_box(ui::IDOK);
        Click(*p, "imesel");
        ASSERT_FALSE(desk.message_boxes().empty());
        EXPECT_EQ("输入法切换失败!", desk.message_boxes().back().request.text);
    });
}
