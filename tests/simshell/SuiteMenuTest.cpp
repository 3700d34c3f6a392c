// The simulated suite menu on a frame: where the bar, titles, panels and items sit, the open and
// close state machine under the pointer, and a question's hooked item.

#include <string>
#include <vector>

#include "engine/CBkDialog.h"
#include "engine/CButtonST.h"
#include "simshell/CMenu_OrvixOfficeMain.h"
#include "simshell/MenuFinders.h"
#include "tests/simshell/ShellFixture.h"
#include "tools/content/OrvixMenuPack.h"

// Builds the menu while frame 1 is being installed and keeps a pointer to it for the tests. The
// handlers reach the menu through the global finder, so each test depends on that finder as much
// as on the menu itself.
class SuiteMenu : public ShellFixture {
protected:
    // Opens a question whose frame 1 carries the menu at (x, y); `prepare` runs after the
    // finder is set, as a question script's installation would.
    CMenu_OrvixOfficeMain* OpenWithMenu(int x = 27, int y = 29,
                                        std::function<void(CMenu_OrvixOfficeMain*)> prepare = {}) {
        Open(1007, 3, [this, x, y, prepare](int n) {
            if (n != 1) {
                return;
            }
            menu = CMenu_OrvixOfficeMain::Create(Frame(1), x, y);
            // Open has already replaced the old question when this runs. Deleting a question
            // clears the finder, so setting it earlier would lose it on a second call. The finder
            // yields the menu only while frame 1 is current; after a move to another frame the
            // handlers find none.
            g_pfnGetCurrentMenu = [this]() -> CMenu_OrvixOfficeMain* {
                return question && question->m_nCurFrame == 1 ? menu : nullptr;
            };
            if (prepare) {
                prepare(menu);
            }
        });
        return menu;
    }
    bool Shown(std::string_view panel) const {
        CBkDialog* p = menu->Panel(panel);
        // Panels are built on demand, so one that does not exist yet counts as not shown.
        return p != nullptr && p->IsVisibleFlag();
    }
    std::vector<std::string> ShownPanels() const {
        std::vector<std::string> shown;
        // The result follows the order of the table, not the order of opening, and expected lists
        // have to be written the same way.
        for (const auto& spec : simshell::kMenuPanels) {
            if (Shown(spec.id)) {
                shown.emplace_back(spec.id);
            }
        }
        return shown;
    }
    using Ids = std::vector<std::string>;

    CMenu_OrvixOfficeMain* menu = nullptr;
};

TEST_F(SuiteMenu, TheBarAndTitlesFollowThePlacingRule) {
    ASSERT_NE(OpenWithMenu(), nullptr);
    EXPECT_EQ(menu->m_pBar->GetRect(), plat::Rect(27, 29, 27 + content::OrvixMenuPack::kBarWidth,
                                                  29 + content::OrvixMenuPack::kBarHeight));
    int left = 1;
    for (int n = 1; n <= 10; ++n) {
        // Even titles stand one pixel further off. With w as the width of title 1, title 1 starts
        // at 1, title 2 at w + 3, and title 3 one pixel after the right edge of title 2.
        left += n % 2 == 0 ? 1 : 0;
        CButtonST* title = menu->Title(n);
        const int width = content::OrvixMenuPack::TitleWidth(n);
        EXPECT_EQ(title->GetRect(), plat::Rect(left, 1, left + width, 19)) << n;
        EXPECT_EQ(title->GetDlgCtrlID(), 1001) << n;
        EXPECT_EQ(title->GetParent(), menu->m_pBar);
        left += width + 1;
    }
    // Creating the menu makes the bar and its titles but no panel.
    for (int slot = 0; slot < simshell::kMenuPanelSlots; ++slot) {
        EXPECT_EQ(menu->m_pPanels[static_cast<std::size_t>(slot)], nullptr);
    }
}

TEST_F(SuiteMenu, PanelsAndItemsStandWhereTheTableSays) {
    // Two positions show that the panel offsets are added to the place of the menu. Panels of all
    // three levels are children of the frame, so dx and dy count from the menu and not from the
    // parent panel.
    for (int x : {27, 10}) {
        OpenWithMenu(x, 29);
        for (const char* id : {"01", "03_11", "05_01", "05_15_07"}) {
            const simshell::MenuPanelSpec* spec = simshell::FindMenuPanel(id);
            CBkDialog* panel = menu->BuildPanel(id);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->GetRect().TopLeft(), plat::Point(x + spec->dx, 29 + spec->dy)) << id;
            EXPECT_FALSE(panel->IsVisibleFlag());
            EXPECT_EQ(panel->GetParent(), Frame(1));
            for (int k = 1; k <= spec->items; ++k) {
                CButtonST* item = menu->Item(id, k);
                // The item lookup and the flat slot array must give the same button, since
                // question code may use either. Control ids, unlike slots, restart in each panel.
                ASSERT_EQ(item, menu->m_pItems[spec->first_item_slot + k - 1]);
                EXPECT_EQ(item->GetRect().TopLeft(), plat::Point(spec->item_x, spec->ItemTop(k)))
                    << id << "#" << k;
                EXPECT_EQ(item->GetRect().Height(), content::OrvixMenuPack::kItemHeight);
                EXPECT_EQ(item->GetDlgCtrlID(), spec->first_id + k - 1);
            }
        }
    }
}

// Two things decide what a title does: whether its panel exists and whether m_bOpen is set.
// Hovering builds a missing panel but shows it only while the menu is open. A click turns the open
// state on or off.
TEST_F(SuiteMenu, ATitleOpensAndClosesAndTheOpenMenuFollowsThePointer) {
    OpenWithMenu();
    const std::size_t windows = question->m_arrWnds.size();
    // Resting while closed builds the panel hidden.
    Rest(menu->Title(2));
    CBkDialog* edit = menu->Panel("02");
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->IsVisibleFlag());
    EXPECT_EQ(menu->m_bOpen, 0);
    // The window count is the proof of reuse: a panel built a second time would add its windows to
    // the question's list.
    const std::size_t built = question->m_arrWnds.size();
    EXPECT_GT(built, windows);

    // A click shows the same panel, not a new one.
    Click(menu->Title(2));
    EXPECT_EQ(menu->m_bOpen, 1);
    EXPECT_EQ(menu->Panel("02"), edit);
    EXPECT_EQ(ShownPanels(), Ids({"02"}));
    EXPECT_EQ(question->m_arrWnds.size(), built);

    // Open, the menu follows the pointer along the bar: one top panel at a time.
    for (int n : {3, 4, 9, 1}) {
        Rest(menu->Title(n));
        EXPECT_EQ(ShownPanels(), Ids({simshell::TopPanelId(n)})) << n;
    }
    // A click on another title closes everything.
    Click(menu->Title(6));
    EXPECT_EQ(menu->m_bOpen, 0);
    EXPECT_TRUE(ShownPanels().empty());
    // With m_bOpen back at 0, hovering shows nothing again.
    Rest(menu->Title(5));
    EXPECT_TRUE(ShownPanels().empty());
}

TEST_F(SuiteMenu, OpenersCascadeAndPlainItemsCloseLowerLevels) {
    OpenWithMenu();
    Click(menu->Title(5));
    Rest(menu->Item("05", 15));
    EXPECT_EQ(ShownPanels(), Ids({"05", "05_15"}));
    Rest(menu->Item("05_15", 7));
    EXPECT_EQ(ShownPanels(), Ids({"05", "05_15", "05_15_07"}));
    Rest(menu->Item("05_15", 8));
    EXPECT_EQ(ShownPanels(), Ids({"05", "05_15", "05_15_08"}));
    // A plain item of a second-level panel hides the third level; of a third-level panel,
    // nothing.
    Rest(menu->Item("05_15_08", 3));
    EXPECT_EQ(ShownPanels(), Ids({"05", "05_15", "05_15_08"}));
    Rest(menu->Item("05_15", 4));
    EXPECT_EQ(ShownPanels(), Ids({"05", "05_15"}));

    // A top-panel opener hides the second level but leaves a third-level panel visible.
    Rest(menu->Item("05_15", 9));
    // The handler is called directly, so the pointer does not cross other items on the way, and it
    // gets a null button. The second level changes from 05_15 to 05_12, yet 05_15_09 stays
    // although its own parent is now hidden.
    menu->Item("05", 12)->m_pfnOnHover(nullptr);
    EXPECT_EQ(ShownPanels(), Ids({"05", "05_12", "05_15_09"}));
    // A plain top-panel item hides both lower levels.
    Rest(menu->Item("05", 3));
    EXPECT_EQ(ShownPanels(), Ids({"05"}));

    // Clicking an opener does not close the menu; clicking a plain item closes everything.
    Click(menu->Item("05", 16));
    EXPECT_EQ(ShownPanels(), Ids({"05", "05_16"}));
    EXPECT_EQ(menu->m_bOpen, 1);
    Click(menu->Item("05_16", 2));
    EXPECT_EQ(menu->m_bOpen, 0);
    EXPECT_TRUE(ShownPanels().empty());
    EXPECT_EQ(question->m_nCurFrame, 1);
}

TEST_F(SuiteMenu, AHookedItemIsReachedThroughTitleOpenerAndItem) {
    int hooked = 0;
    OpenWithMenu(27, 29, [&](CMenu_OrvixOfficeMain* m) {
        // The item must exist before a handler can be attached, so the whole chain is built in
        // advance instead of on the first hover.
        ASSERT_TRUE(m->BuildPath("05_15_07"));
        m->Item("05_15_07", 7)->m_pfnOnLButtonDown = [&](CButtonST*) {
            ++hooked;
            CMenu_OrvixOfficeMain* current = CMenu_OrvixOfficeMain::Current();
            // The order matters. CloseAll works through the finder, which answers only on frame 1,
            // so the menu is closed before OnNextFrame leaves that frame.
            current->m_bOpen = 0;
            current->CloseAll();
            CFrameMgr::OnNextFrame();
        };
        m->AddBlinkChain(Frame(1), "05_15_07", 7);
    });
    ASSERT_NE(menu, nullptr);
    CBkDialog* prebuilt = menu->Panel("05_15_07");
    ASSERT_NE(prebuilt, nullptr);
    const std::size_t windows = question->m_arrWnds.size();

    std::vector<plat::ui::Window*> blink;
    for (const BlinkCtrl& ctrl : Frame(1)->m_arrBlinkCtrls) {
        blink.push_back(ctrl.m_pWnd);
    }
    // The blink chain runs from the title to the hooked item. Title 5 is slot 4; item 15 of 05 is
    // 61 + 14 = 75; item 7 of 05_15 is 171 + 6 = 177; item 7 of 05_15_07 is 191 + 6 = 197.
    EXPECT_EQ(blink, (std::vector<plat::ui::Window*>{menu->m_pItems[4], menu->m_pItems[75],
                                                     menu->m_pItems[177], menu->m_pItems[197]}));

    Click(menu->Title(5));
    Rest(menu->Item("05", 15));
    Rest(menu->Item("05_15", 7));
    EXPECT_EQ(ShownPanels(), Ids({"05", "05_15", "05_15_07"}));
    EXPECT_EQ(menu->Panel("05_15_07"), prebuilt);
    EXPECT_EQ(question->m_arrWnds.size(), windows);  // nothing was built again
    Click(menu->Item("05_15_07", 7));
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(question->m_nCurFrame, 2);
    EXPECT_EQ(menu->m_bOpen, 0);
    EXPECT_TRUE(ShownPanels().empty());
}

// Covers an empty finder and one that returns null: clicks and hovers then neither open the menu
// nor build a panel. BuildPanel is called on the menu itself and still works, but CloseAll needs
// the finder and leaves the panel visible.
TEST_F(SuiteMenu, WithoutTheFinderTheMenuDoesNothing) {
    OpenWithMenu();
    g_pfnGetCurrentMenu = nullptr;
    Click(menu->Title(1));
    EXPECT_EQ(menu->m_bOpen, 0);
    EXPECT_EQ(menu->Panel("01"), nullptr);
    g_pfnGetCurrentMenu = [] { return static_cast<CMenu_OrvixOfficeMain*>(nullptr); };
    Rest(menu->Title(2));
    EXPECT_EQ(menu->Panel("02"), nullptr);
    menu->BuildPanel("03")->ShowWindow(plat::ui::SW_SHOW);
    menu->CloseAll();
    EXPECT_TRUE(Shown("03"));
}

TEST_F(SuiteMenu, DeletingTheQuestionClearsItsFinder) {
    OpenWithMenu();
    ASSERT_TRUE(g_pfnGetCurrentMenu);
    question.reset();
    EXPECT_FALSE(g_pfnGetCurrentMenu);
    EXPECT_EQ(CMenu_OrvixOfficeMain::Current(), nullptr);
}

TEST_F(SuiteMenu, AMissingTitlePictureLeavesAnEmptyButtonAndTheNextTitleCloseBy) {
    // The picture has to go before the menu is created, because the title takes its size from it.
    // SetUp makes a new picture store for each test, so the loss stays in this one.
    subject->m_mapImageStore.erase("menu_orvixofficemain\\btn_03_in.jpg");
    OpenWithMenu();
    const plat::Rect third = menu->Title(3)->GetRect();
    EXPECT_EQ(third.Width(), 0);
    EXPECT_EQ(third.Height(), 0);
    // The empty title adds no width, which leaves the usual one pixel plus the extra one before an
    // even title.
    EXPECT_EQ(menu->Title(4)->GetRect().left, third.left + 2);
    EXPECT_EQ(CMenu_OrvixOfficeMain::Create(nullptr, 27, 29), nullptr);
}
