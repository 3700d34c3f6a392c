// The table interpreter at the edges that matter: inclusive rectangles, modifiers that are not
// looked at, exact texts, radio groups, dismissed context menus, double-click mode, menus that
// close before a press is judged, presses in a red box beyond its place, and callbacks that find
// their question gone or moved on.

#include "tests/questions/scripts/ScriptFixture.h"

#include "engine/CButtonST.h"
#include "engine/CHelpLine.h"
#include "platform/ui/Button.h"
#include "questions/TableParser.h"
#include "simshell/CMenu_OrvixOfficeMain.h"

namespace {

questions::QuestionTable ParseOne(const std::string& text) {
    return questions::TableParser::Parse(text, "test").at(0);
}

}  // namespace

using EdgeCases = ScriptFixture;

TEST_F(EdgeCases, RectanglesIncludeBothEdgesAndNothingBeyond) {
    // 1001: double-click x 5-73, y 322-389.
    struct Case {
        int x, y;
        bool accepted;
    } cases[] = {{73, 322, true}, {5, 389, true},   {74, 322, false},
                 {4, 330, false}, {40, 321, false}, {40, 390, false}};
    for (const Case& c : cases) {
        Open(1001);
        desk.advance(1000);
        desk.dblclick(Screen(c.x, c.y));
        EXPECT_EQ(CurFrame(), c.accepted ? 2 : 1) << c.x << "," << c.y;
    }
}

TEST_F(EdgeCases, APressInARedBoxCountsAsAPressOnThePlaceItMarks) {
    // The red box stands within its place, a few pixels of room round it: 1145 frame 1's place is
    // x 470-489, y 102-119 on 培 of 培训, its box the place; 1169 frame 2's place is x 274-668,
    // y 363-398, its box x 274-669, y 363-399 (the cells inside the place, not the row from 100).
    struct Case {
        int id, frame, x, y;
        bool accepted;
    } cases[] = {{1145, 1, 480, 110, true},  {1145, 1, 489, 119, true}, {1145, 1, 494, 110, false},
                 {1145, 1, 480, 128, false}, {1169, 2, 400, 399, true}, {1169, 2, 150, 380, false},
                 {1169, 2, 90, 380, false}};
    for (const Case& c : cases) {
        ASSERT_NE(Open(c.id), nullptr);
        Current()->GotoFrame(c.frame);
        desk.advance(1000);
        desk.click(Screen(c.x, c.y));
        EXPECT_EQ(CurFrame(), c.accepted ? c.frame + 1 : c.frame)
            << c.id << ": " << c.x << "," << c.y;
    }
}

TEST_F(EdgeCases, ARightPressInARedBoxTakesTheCommandOfThePlaceItMarks) {
    // 1169 frame 1: right press x 274-669, y 294-330, menu 276: 33806 复制行; its box reaches a
    // line lower, to y 331. The menu opened there takes the command as one from the place.
    ASSERT_NE(Open(1169), nullptr);
    desk.advance(1000);
    desk.answer_menu(33806);
    desk.right_click(Screen(400, 331));
    EXPECT_EQ(desk.menus().size(), 1u);
    EXPECT_EQ(CurFrame(), 2);
}

TEST_F(EdgeCases, APressOnAMenuTitleIsTakenOnTheTitleAsTheBarDrawsIt) {
    // The tables' boxes for these presses are of a wider bar. 1077 frame 2: x 3-29, y 20-47, the
    // bar's grip and the first pixels of 文件 (drawn at 28-73, 30-47); 1245: x 277-344, y 26-45,
    // the gap and 工具 (313-356) beside 对象 (266-311, 30-47). The red box round the title (1077:
    // 29-75, 29-49; 1245: 264-311, 29-49) takes the press as well.
    struct Case {
        int id, frame, x, y;
        bool accepted;
    } cases[] = {{1077, 2, 28, 30, true},   {1077, 2, 73, 47, true},  {1077, 2, 50, 38, true},
                 {1077, 2, 27, 38, false},  {1077, 2, 16, 33, false}, {1077, 2, 50, 28, false},
                 {1245, 1, 266, 38, true},  {1245, 1, 311, 47, true}, {1245, 1, 312, 38, false},
                 {1245, 1, 330, 38, false}, {1245, 1, 288, 50, false}};
    for (const Case& c : cases) {
        ASSERT_NE(Open(c.id), nullptr);
        Current()->GotoFrame(c.frame);
        desk.advance(1000);
        desk.click(Screen(c.x, c.y));
        EXPECT_EQ(CurFrame(), c.accepted ? c.frame + 1 : c.frame)
            << c.id << ": " << c.x << "," << c.y;
    }
}

TEST_F(EdgeCases, AKeyTestLooksOnlyAtTheModifiersItNames) {
    // 1007 frame 1: key Ctrl+O is method 3.
    struct Case {
        plat::ui::UINT mods;
        int frame;
    } cases[] = {{plat::ui::MOD_CONTROL | plat::ui::MOD_SHIFT, 2},
                 {plat::ui::MOD_CONTROL, 2},
                 {plat::ui::MOD_SHIFT, 1},
                 {0, 1}};
    for (const Case& c : cases) {
        Open(1007);
        plat::ui::SetFocus(Frame(1)->GetSafeHwnd());
        desk.key('O', c.mods);
        EXPECT_EQ(CurFrame(), c.frame) << c.mods;
        // A second delivery of the same key finds the question on frame 2, which ignores it.
        desk.key('O', c.mods);
        EXPECT_EQ(CurFrame(), c.frame) << c.mods;
    }
}

TEST_F(EdgeCases, TypedTextMustMatchExactly) {
    // 1011 frame 2: the save button counts when Edit1 holds "工作日志" or "工作日志.orvix".
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {{"工作日志.orvix", true},   {"工作日志", true},   {"工作日志.ORVIX", false},
                 {"工作日志.orvix ", false}, {" 工作日志", false}, {"新文件2.orvix", false}};
    const questions::ControlRef edit{questions::ControlKind::Edit, 1};
    const questions::ControlRef button{questions::ControlKind::Button, 1};
    for (const Case& c : cases) {
        TableQuestion* q = Open(1011);
        q->GotoFrame(2);
        const auto& table = q->Table();
        Play({content::LearnerStep::Kind::Click, *content::ControlPoint(table, 2, edit)});
        Play({content::LearnerStep::Kind::Type, {}, 0, 0, c.text});
        EXPECT_EQ(q->Control(edit)->GetWindowText(), c.text);
        Play({content::LearnerStep::Kind::Click, *content::ControlPoint(table, 2, button)});
        EXPECT_EQ(CurFrame(), c.accepted ? 3 : 2) << c.text;
    }
}

TEST_F(EdgeCases, ARadioChosenWronglyMakesTheButtonDoNothing) {
    // 1072 frame 3: the find button counts with Radio2 checked; Radio1 starts checked.
    TableQuestion* q = Open(1072);
    q->GotoFrame(3);
    const auto& table = q->Table();
    const auto point = [&](questions::ControlKind kind, int n) {
        return *content::ControlPoint(table, 3, {kind, n});
    };
    using K = questions::ControlKind;
    Play({content::LearnerStep::Kind::Click, point(K::Button, 1)});
    EXPECT_EQ(CurFrame(), 3);
    Play({content::LearnerStep::Kind::Click, point(K::Radio, 2)});
    Play({content::LearnerStep::Kind::Click, point(K::Radio, 1)});  // back to the wrong one
    Play({content::LearnerStep::Kind::Click, point(K::Button, 1)});
    EXPECT_EQ(CurFrame(), 3);
    Play({content::LearnerStep::Kind::Click, point(K::Radio, 2)});
    auto* radio1 = dynamic_cast<plat::ui::Button*>(q->Control({K::Radio, 1}));
    EXPECT_EQ(radio1->GetCheck(), 0);  // the frame's radio buttons are one group
    Play({content::LearnerStep::Kind::Click, point(K::Button, 1)});
    EXPECT_EQ(CurFrame(), 4);
}

TEST_F(EdgeCases, TheContextMenuOpensBelowThePressAndOnlyItsCommandCounts) {
    // 1009: right press x 1-796, y 522-546, menu 272: 33683.
    TableQuestion* q = Open(1009);
    desk.right_click(Screen(796, 547));  // beside the rectangle: no menu
    EXPECT_TRUE(desk.menus().empty());

    desk.advance(1000);  // not a double click
    desk.dismiss_menu();
    desk.right_click(Screen(796, 546));
    ASSERT_EQ(desk.menus().size(), 1u);
    const auto& shown = desk.menus().back().request;
    EXPECT_EQ(shown.pt.x, Screen(796, 546).x);
    EXPECT_EQ(shown.pt.y, Screen(796, 546).y + 1);
    EXPECT_EQ(shown.flags, 0x182u);
    EXPECT_EQ(CurFrame(), 1);

    desk.advance(1000);
    desk.answer_menu(33682);  // another command of the menu
    desk.right_click(Screen(400, 530));
    EXPECT_EQ(CurFrame(), 1);

    EXPECT_EQ(desk.menus().size(), 2u);
    desk.advance(1000);
    desk.answer_menu(33683);
    desk.right_click(Screen(400, 530));
    EXPECT_EQ(CurFrame(), 2);
}

TEST_F(EdgeCases, AContextMenuThatOutlivesItsFrameRecordsNothing) {
    OpenDatabase();
    AddRecord(1009);
    TableQuestion* q = Open(1009);
    // While the menu is open the question is moved on (as the demonstration's Goto does); the
    // command chosen afterwards must not count for the frame the menu was opened on.
    struct Jumper : plat::ui::Window {
        CFrameMgr* q = nullptr;
        void OnTimer(plat::ui::UINT) override {
            KillTimer(1);
            q->GotoFrame(2);
        }
    } jumper;
    jumper.q = q;
    ASSERT_TRUE(jumper.Create(nullptr, plat::ui::WS_POPUP, {0, 0, 1, 1}));
    jumper.SetTimer(1, 20);
    desk.answer_menu(33683, 50);
    desk.right_click(Screen(400, 530));
    desk.advance(100);
    EXPECT_EQ(desk.menus().size(), 1u);
    EXPECT_EQ(CurFrame(), 2);
    EXPECT_EQ(q->FrameRecord(1)->m_helpInfo.m_arrLines.at(2)->m_bDone, 0);
    EXPECT_EQ(q->RecordMethod(1, 3), 1);  // the line exists: only the judging kept it unused
}

TEST_F(EdgeCases, DoubleClickModeSeparatesTheSingleClickFromTheDoubleClick) {
    // A frame in double-click mode with a press and a double click on the same place, each
    // leading elsewhere: the single click is judged only when no second click follows.
    const questions::QuestionTable table = ParseOne(
        "question 1390: 4 frames\n"
        "1 | setup: double-click mode\n"
        "1 | press x 100-200, y 100-150 | 1 | next\n"
        "1 | double-click x 100-200, y 100-150 | 2 | frame 3\n"
        "2 | press x 10-20, y 10-20 | 1 | frame 4\n"
        "3 | press x 10-20, y 10-20 | 1 | next\n");
    RegisterQuestionClass(1390, [table] { return new TableQuestion(table); });
    struct Case {
        bool second_click;
        int frame;
    } cases[] = {{false, 2}, {true, 3}};
    for (const Case& c : cases) {
        Open(table);
        EXPECT_EQ(Frame(1)->m_bDblClkMode, 1);
        desk.advance(1000);
        desk.click(Screen(150, 120));
        if (c.second_click) {
            desk.advance(100);
            desk.dblclick(Screen(150, 120));
        }
        desk.advance(1000);
        EXPECT_EQ(CurFrame(), c.frame) << c.second_click;
    }
    RegisterQuestionScripts();
}

TEST_F(EdgeCases, APressOnAMenuFrameClosesTheMenuFirstAndMayStillCount) {
    // 1007 frame 1: press closes the menu first; press x 31-53, y 52-74 is method 2.
    TableQuestion* q = Open(1007);
    CMenu_OrvixOfficeMain* menu = q->Menu(1);
    ASSERT_NE(menu, nullptr);
    desk.click(menu->Title(1)->GetWindowRect().CenterPoint());
    EXPECT_EQ(menu->m_bOpen, 1);
    desk.click(Screen(600, 500));  // a miss: the menu closes all the same
    EXPECT_EQ(menu->m_bOpen, 0);
    EXPECT_FALSE(menu->Panel("01")->IsWindowVisible());
    EXPECT_EQ(CurFrame(), 1);
    desk.click(menu->Title(1)->GetWindowRect().CenterPoint());
    desk.click(Screen(53, 74));
    EXPECT_EQ(menu->m_bOpen, 0);
    EXPECT_EQ(CurFrame(), 2);
}

TEST_F(EdgeCases, AMenuWhosePackIsDamagedIsAnInertBarAndTheFrameStillWorks) {
    // The shared pack's list is damaged: the pass says so once and stores no menu picture.
    std::vector<std::string> messages;
    Globals::s_pfnCatalogueMessage = [&](const std::string& text) { messages.push_back(text); };
    ASSERT_TRUE(plat::ReplaceFile(home / "db" / "share" / "menu_orvixofficemain.dll",
                                  std::string(64, 'x') + "\xff\xff\xff\x7f"));
    km.FreeImageStore();
    km.ExtractSharedPacks();
    Globals::s_pfnCatalogueMessage = nullptr;
    EXPECT_EQ(messages, (std::vector<std::string>{"读取文件列表失败，请与技术支持联系！"}));

    // 1007 frame 1: the bar at (27, 29) keeps a menu bar's height, its panels take no room, and
    // the frame's press (x 31-53, y 52-74, just below the bar) and key (Ctrl+O) still count.
    for (bool by_key : {false, true}) {
        SCOPED_TRACE(by_key ? "Ctrl+O" : "press");
        TableQuestion* q = Open(1007);
        CMenu_OrvixOfficeMain* menu = q->Menu(1);
        ASSERT_NE(menu, nullptr);
        const plat::Rect bar = menu->m_pBar->GetRect();
        EXPECT_EQ(bar.top, 29);
        EXPECT_EQ(bar.Height(), 19);
        EXPECT_EQ(bar.right, Frame(1)->GetClientRect().right);
        EXPECT_EQ(menu->Panel("01")->GetRect().Width(), 0);
        EXPECT_EQ(menu->Panel("01")->GetRect().Height(), 0);
        EXPECT_EQ(desk.window_at(Screen(40, 60)), Frame(1)->GetSafeHwnd());
        if (by_key) {
            plat::ui::SetFocus(Frame(1)->GetSafeHwnd());
            desk.key('O', plat::ui::MOD_CONTROL);
        } else {
            desk.click(Screen(40, 60));
        }
        EXPECT_EQ(CurFrame(), 2);
    }
}

TEST_F(EdgeCases, OnAFrameWhosePressOnlyClosesTheMenuNoPressCounts) {
    // 1004 frame 1: press closes the menu; the menu item is the only way on.
    TableQuestion* q = Open(1004);
    CMenu_OrvixOfficeMain* menu = q->Menu(1);
    ASSERT_NE(menu, nullptr);
    for (plat::Point p : {plat::Point{134, 200}, plat::Point{600, 500}}) {
        desk.click(menu->Title(1)->GetWindowRect().CenterPoint());
        desk.click(Screen(p));
        EXPECT_EQ(menu->m_bOpen, 0);
        EXPECT_EQ(CurFrame(), 1);
    }
    Play(q->Table().actions.front());
    EXPECT_EQ(CurFrame(), 2);
    EXPECT_EQ(menu->m_bOpen, 0);
    EXPECT_FALSE(menu->Panel("01")->IsWindowVisible());
}

TEST_F(EdgeCases, TemplatesShowTheirFramesAndAcceptNothing) {
    TableQuestion* q = Open(1300);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->Table().empty_template);
    desk.answer_menu(33683);
    desk.right_click(Screen(100, 100));
    EXPECT_TRUE(desk.menus().empty());
    desk.click(Screen(100, 100));
    desk.dblclick(Screen(100, 100));
    plat::ui::SetFocus(Frame(1)->GetSafeHwnd());
    desk.key('O', plat::ui::MOD_CONTROL);
    desk.key(plat::ui::VK_RETURN);
    EXPECT_EQ(CurFrame(), 1);
}
