// The simulated Windows XP start menu on a frame: the start button, the main panel, and the
// chains of cascading panels under the pointer.

#include <string>
#include <vector>

#include "engine/CBkDialog.h"
#include "engine/CButtonST.h"
#include "simshell/CTbXPSMenu.h"
#include "simshell/MenuFinders.h"
#include "tests/simshell/ShellFixture.h"
#include "tools/content/StartMenuPack.h"

class StartMenu : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Open(1008, 3, [this](int n) {
            if (n == 1) {
                menu = CTbXPSMenu::Create(Frame(1));
                g_pfnGetStartMenu = [this] { return menu; };
            }
        });
        ASSERT_NE(menu, nullptr);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& spec : simshell::kStartPanelTable) {
            CBkDialog* panel = menu->Panel(spec.id);
            if (panel != nullptr && panel->IsVisibleFlag()) {
                shown.emplace_back(spec.id);
            }
        }
        return shown;
    }
    using Ids = std::vector<std::string>;

    CTbXPSMenu* menu = nullptr;
};

TEST_F(StartMenu, TheStartButtonOpensAndClosesTheMainPanelWithItsSubPanels) {
    CBkDialog* main = menu->Panel("smenu");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetRect(), plat::Rect(0, 570 - content::StartMenuPack::kMainHeight,
                                          content::StartMenuPack::kMainWidth, 570));
    EXPECT_EQ(menu->m_pStartButton->GetRect().TopLeft(), plat::Point(0, 570));
    EXPECT_EQ(menu->m_pStartButton->m_tooltip.text, "单击这里开始");
    EXPECT_EQ(menu->Item("smenu", 19)->GetRect().TopLeft(), plat::Point(180, 441));
    EXPECT_EQ(menu->Panel("prog"), nullptr);
    EXPECT_TRUE(Shown().empty());

    Click(menu->m_pStartButton);
    EXPECT_EQ(Shown(), Ids({"smenu"}));
    Rest(menu->Item("smenu", 7));
    Rest(menu->Item("prog", 6));
    EXPECT_EQ(Shown(), Ids({"smenu", "prog", "prog_06"}));
    Click(menu->m_pStartButton);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(StartMenu, ChainsOpenBesideTheirOpenersAndCloseSiblings) {
    Click(menu->m_pStartButton);
    Rest(menu->Item("smenu", 7));
    EXPECT_EQ(Shown(), Ids({"smenu", "prog"}));
    // Popups sit at their offset from the frame's screen origin, children in its client area.
    const plat::Rect frame = Frame(1)->GetWindowRect();
    EXPECT_EQ(menu->Panel("prog")->GetWindowRect().TopLeft(),
              plat::Point(frame.left + 148, frame.top + 107));
    Rest(menu->Item("prog", 6));
    EXPECT_EQ(Shown(), Ids({"smenu", "prog", "prog_06"}));
    Rest(menu->Item("prog_06", 1));
    EXPECT_EQ(menu->Panel("prog_06_01")->GetRect().TopLeft(), plat::Point(506, 231));
    Rest(menu->Item("prog_06", 2));
    EXPECT_EQ(Shown(), Ids({"smenu", "prog", "prog_06", "prog_06_02"}));
    // An ordinary item re-shows its own chain: the deeper panel closes.
    Rest(menu->Item("prog_06", 7));
    EXPECT_EQ(Shown(), Ids({"smenu", "prog", "prog_06"}));
    Rest(menu->Item("prog", 3));
    EXPECT_EQ(Shown(), Ids({"smenu", "prog"}));
    Rest(menu->Item("prog", 16));
    Rest(menu->Item("prog_16", 1));
    EXPECT_EQ(Shown(), Ids({"smenu", "prog", "prog_16", "prog_16_01"}));
    // An ordinary item of the main panel closes every sub-panel (the program chain covers the
    // right column, so the pointer goes by the left one).
    Rest(menu->Item("smenu", 2));
    EXPECT_EQ(Shown(), Ids({"smenu"}));
    Rest(menu->Item("smenu", 7));
    Rest(menu->Item("prog", 6));
    // The right column's opener closes the whole program chain.
    menu->Item("smenu", 9)->m_pfnOnHover(nullptr);
    EXPECT_EQ(Shown(), Ids({"smenu", "smenu_09"}));
    // Clicking an ordinary item closes it all.
    Rest(menu->Item("smenu", 7));
    Rest(menu->Item("prog", 14));
    Click(menu->Item("prog_14", 2));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(question->m_nCurFrame, 1);
}

TEST_F(StartMenu, PanelsBuiltDuringADemonstrationOpenByClicksOnly) {
    Globals::s_bDemoRunning = 1;
    Click(menu->m_pStartButton);
    Click(menu->Item("smenu", 7));  // built now, while the demonstration runs
    EXPECT_EQ(Shown(), Ids({"smenu", "prog"}));
    EXPECT_FALSE(menu->Item("prog", 6)->m_pfnOnHover);
    Rest(menu->Item("prog", 6));
    EXPECT_EQ(Shown(), Ids({"smenu", "prog"}));
    Click(menu->Item("prog", 6));
    EXPECT_EQ(Shown(), Ids({"smenu", "prog", "prog_06"}));
    // The main panel's ordinary items keep their hover: it was built before.
    EXPECT_TRUE(menu->Item("smenu", 1)->m_pfnOnHover);
}

TEST_F(StartMenu, WithoutTheFinderTheStartButtonDoesNothing) {
    g_pfnGetStartMenu = nullptr;
    Click(menu->m_pStartButton);
    EXPECT_TRUE(Shown().empty());
    // Making a start menu clears a finder left behind.
    g_pfnGetStartMenu = [this] { return menu; };
    CTbXPSMenu::Create(Frame(1));
    EXPECT_FALSE(g_pfnGetStartMenu);
}
