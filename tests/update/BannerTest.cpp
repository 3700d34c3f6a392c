// The banner windows: where they go for each creator and screen, and their rotation on the
// manual clock. Nothing in the program creates them; these tests are the only creators.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/Globals.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/support/FakeScreenHost.h"
#include "tests/support/ProgramGlobals.h"
#include "tests/support/SampleHome.h"
#include "update/BannerLayout.h"
#include "update/CAdHtmlDlg.h"
#include "update/UpdateScreen.h"

namespace fs = std::filesystem;
namespace ui = plat::ui;

namespace {

// Takes a width and height and gives edges: At(830, 0, 184, 610) ends at x = 1014.
plat::Rect At(int x, int y, int w, int h) {
    return plat::Rect{x, y, x + w, y + h};
}

}  // namespace

TEST(BannerLayout, NoBannerWhileBothCountsAreZero) {
    for (BannerCreator creator :
         {BannerCreator::ExamStart, BannerCreator::LoginTimer, BannerCreator::PracticeStart}) {
        for (plat::Size screen : {plat::Size{1024, 768}, plat::Size{1920, 1200}}) {
            EXPECT_TRUE(PlaceBanners(screen, creator, 7, BannerCounts{}).banners.empty());
        }
    }
}

// The side banners get half of the width the stage leaves free, less 10. With a stage of 820 on
// 1440 that is (1440 - 820) / 2 - 10 = 300, and with 1024 on 1280 it is 128 - 10 = 118. On 1024
// the stage of 820 leaves only 204, so a single right banner takes 204 - 20 = 184, starting at 820
// + 10.
TEST(BannerLayout, PlacesFollowTheScreenTheCreatorAndTheSubject) {
    BannerCounts counts;
    counts.side = 2;
    counts.bottom = 2;
    struct Case {
        const char* what;
        plat::Size screen;
        BannerCreator creator;
        int km;
        std::vector<BannerPlace> banners;
        int first_delay;
    };
    // The bottom banner starts 20 below the centred stage and ends 10 above the screen's edge. On
    // 900 lines with half a stage of 344 it starts at 450 + 344 + 20 = 814 and is 450 - 344 - 30 =
    // 76 high. On 600 lines the same sum is negative and there is none.
    const Case cases[] = {
        {"free width 204: the right banner only, 184 wide at x 830",
         {1024, 768},
         BannerCreator::LoginTimer,
         7,
         {{AD_POS_RIGHT, At(830, 0, 184, 610), true}},
         10},
        {"a screen of 600 lines: margin 0",
         {1024, 600},
         BannerCreator::ExamStart,
         7,
         {{AD_POS_RIGHT, At(830, 0, 184, 600), true}},
         30},
        {"wide: left and right, the bottom banner too; the login's bottom has no long pause",
         {1440, 900},
         BannerCreator::LoginTimer,
         7,
         {{AD_POS_LEFT, At(0, 0, 300, 610), true},
          {AD_POS_RIGHT, At(1140, 0, 300, 610), true},
          {AD_POS_BOTTOM, At(0, 450 + 344 + 20, 1440, 450 - 344 - 30), false}},
         10},
        {"subject 31 is 1024 wide: no room beside it",
         {1024, 768},
         BannerCreator::ExamStart,
         31,
         {},
         30},
        {"practice: 1024 x 686, no long pause",
         {1280, 900},
         BannerCreator::PracticeStart,
         7,
         {{AD_POS_LEFT, At(0, 0, 118, 610), false},
          {AD_POS_RIGHT, At(1162, 0, 118, 610), false},
          {AD_POS_BOTTOM, At(0, 450 + 343 + 20, 1280, 450 - 343 - 30), false}},
         10},
        {"practice at 1280 x 1024: 118 wide at 0 and 1162, the bottom below",
         {1280, 1024},
         BannerCreator::PracticeStart,
         7,
         {{AD_POS_LEFT, At(0, 0, 118, 610), false},
          {AD_POS_RIGHT, At(1162, 0, 118, 610), false},
          {AD_POS_BOTTOM, At(0, 512 + 343 + 20, 1280, 512 - 343 - 30), false}},
         10},
        {"practice on 600 lines: margin 0, no room below",
         {1280, 600},
         BannerCreator::PracticeStart,
         7,
         {{AD_POS_LEFT, At(0, 0, 118, 600), false}, {AD_POS_RIGHT, At(1162, 0, 118, 600), false}},
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BannerLayout layout = PlaceBanners(c.screen, c.creator, c.km, counts);
        // Must stop the test here on failure, because the loop indexes layout.banners by the
        // expected count.
        ASSERT_EQ(layout.banners.size(), c.banners.size());
        for (std::size_t i = 0; i < c.banners.size(); ++i) {
            EXPECT_EQ(layout.banners[i].kind, c.banners[i].kind) << i;
            EXPECT_EQ(layout.banners[i].rect, c.banners[i].rect) << i;
            EXPECT_EQ(layout.banners[i].long_pause, c.banners[i].long_pause) << i;
        }
        // Checked also where no banner fits: the delay follows the creator, 30 minutes for the
        // exam and 10 for the other two.
        EXPECT_EQ(layout.first_delay_minutes, c.first_delay);
    }
}

// Goes through the exam start alone, whose banners all take the long pause. Besides the exact
// places it checks that nothing reaches past the right or lower edge of the screen.
TEST(BannerLayout, TheExamStartOnCommonScreens) {
    BannerCounts counts;
    counts.side = 2;
    counts.bottom = 1;
    struct Case {
        plat::Size screen;
        int km;
        BannerCounts counts;
        std::vector<plat::Rect> banners;  // left, right, bottom, those placed
    };
    // Default counts: even the widest screen here stays empty when there is nothing to show.
    const BannerCounts none;
    const Case cases[] = {
        // Both sides end 10 short of the 820 stage; the right one ends at the screen's edge.
        {{1280, 1024},
         7,
         counts,
         {At(0, 0, 220, 610), At(1060, 0, 220, 610), At(0, 512 + 344 + 20, 1280, 512 - 344 - 30)}},
        {{1280, 1024},
         31,
         counts,
         {At(0, 0, 118, 610), At(1162, 0, 118, 610), At(0, 876, 1280, 138)}},
        {{1024, 768}, 7, counts, {At(830, 0, 184, 610)}},
        {{800, 600}, 7, counts, {}},
        {{1920, 1080},
         7,
         counts,
         {At(0, 0, 540, 610), At(1380, 0, 540, 610), At(0, 904, 1920, 166)}},
        {{1920, 1080}, 7, none, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.cx) + "x" + std::to_string(c.screen.cy) + " km " +
                     std::to_string(c.km));
        const BannerLayout layout =
            PlaceBanners(c.screen, BannerCreator::ExamStart, c.km, c.counts);
        std::vector<plat::Rect> rects;
        for (const BannerPlace& b : layout.banners) {
            rects.push_back(b.rect);
            EXPECT_LE(b.rect.right, c.screen.cx);
            EXPECT_LE(b.rect.bottom, c.screen.cy);
            EXPECT_TRUE(b.long_pause);
        }
        EXPECT_EQ(c.banners, rects);
        EXPECT_EQ(30, layout.first_delay_minutes);
    }
}

TEST(BannerLayout, SizeClassesPagesAndAddresses) {
    // The class is chosen from half the width left beside 800 for subject 7, not beside the 820
    // used for the places. It is a fixed size near that value and may be larger, as 120 for 112,
    // or smaller, as 300 for 320.
    EXPECT_EQ(SideSizeClass(1024, 7), 120);   // (1024 - 800) / 2 = 112
    EXPECT_EQ(SideSizeClass(1280, 7), 250);   // 240
    EXPECT_EQ(SideSizeClass(1440, 7), 300);   // 320
    EXPECT_EQ(SideSizeClass(1280, 32), 160);  // (1280 - 1024) / 2 = 128
    EXPECT_EQ(BottomSizeClass(759), 100);
    // The larger class starts at exactly 760 lines.
    EXPECT_EQ(BottomSizeClass(760), 140);
    // Only odd ticks show a page, so the page moves on by one for every two ticks: 1, 3 and 5 give
    // pages 1 to 3, and 7 starts again at 1.
    const int pages[] = {BannerPage(1, 3), BannerPage(3, 3), BannerPage(5, 3), BannerPage(7, 3)};
    EXPECT_EQ(std::vector<int>(std::begin(pages), std::end(pages)), (std::vector<int>{1, 2, 3, 1}));
    // The serial is percent-encoded as UTF-8. A bare & or # in it would otherwise end the
    // parameter and cut off the rest.
    EXPECT_EQ(BannerAddress("ads.example:8080", AD_POS_LEFT, 120, 2, "A&b=c #1 中"),
              "http://ads.example:8080/adver/adleft120_2.jsp?serial=A%26b%3Dc%20%231%20%E4%B8%AD");
    EXPECT_EQ(BannerAddress("h", AD_POS_BOTTOM, 100, 1, ""),
              "http://h/adver/adbottom100_1.jsp?serial=");
}

class BannerWindows : public ::testing::Test {
protected:
    // The reset comes first, since it clears the program folder that is set two steps later. The
    // clock is the desktop's manual one, so timers run only when a test advances it.
    void SetUp() override {
        test_support::ResetProgramGlobals();
        home = test_support::TestFolder("banners");
        fs::create_directories(home);
        Globals::s_strExePath = home.string();
        Globals::SetClock(&desk.clock());
        plat::WriteIniString(home / "cfg.ini", "Server", "AdHost", "ads.example");
        plat::WriteIniString(home / "cfg.ini", "Server", "Serial", "S 1");
    }
    void TearDown() override {
        // The screen goes first, while the desktop and the settings its windows use are still
        // there.
        screen.reset();
        test_support::ResetProgramGlobals();
        // The clock belongs to desk, which dies with this fixture, while Globals lives on into the
        // next test and must not keep a pointer to it.
        Globals::SetClock(nullptr);
        fs::remove_all(home);
    }

    // The page the right banner shows now (empty when hidden).
    std::string Shown(CAdHtmlDlg& ad) {
        return desk.visible(ad.GetSafeHwnd()) ? ad.PageAddress() : std::string();
    }
    ui::UINT Interval(CAdHtmlDlg& ad) {
        const auto timers = desk.timers(ad.GetSafeHwnd());
        // Gives 0 unless the window has exactly one timer, so a second timer left running fails
        // the comparison as well.
        return timers.size() == 1 ? timers[0].interval_ms : 0;
    }

    // Declared before the screen and so destroyed after it, even if TearDown has not reset the
    // screen.
    ui::testing::Desktop desk;  // 1024 x 768
    fs::path home;
    test_support::FakeScreenHost host;
    std::unique_ptr<UpdateScreen> screen = std::make_unique<UpdateScreen>(host);
};

// Sets no counts itself and relies on the state that the reset in SetUp leaves.
TEST_F(BannerWindows, NoCreatorMakesAWindowWhileTheCountsAreZero) {
    for (BannerCreator creator :
         {BannerCreator::ExamStart, BannerCreator::LoginTimer, BannerCreator::PracticeStart}) {
        screen->CreateBanners(creator);
    }
    EXPECT_FALSE(screen->LeftBanner() || screen->RightBanner() || screen->BottomBanner());
}

// Tick n sets the next interval to 3 minutes when it shows and 30 when it hides, plus 10 ms times
// n. Tick 1 shows page 1 and asks for 180000 + 10 ms; tick 2 hides it and asks for 1800000 + 20
// ms.
TEST_F(BannerWindows, PagesTurnOnTheClockAndEachIntervalGrowsByTenMsPerTick) {
    Globals::s_nAdSideCount = 3;
    screen->CreateBanners(BannerCreator::PracticeStart);
    screen->CreateBanners(BannerCreator::LoginTimer);  // a second creator takes the same window
    ASSERT_TRUE(screen->RightBanner());
    EXPECT_FALSE(screen->LeftBanner() || screen->BottomBanner());
    CAdHtmlDlg& ad = *screen->RightBanner();
    EXPECT_EQ(desk.rect(ad.GetSafeHwnd()), At(830, 0, 184, 610));
    EXPECT_EQ(Interval(ad), 10u * 60000u);
    EXPECT_EQ(Shown(ad), "");

    const std::string page = "http://ads.example/adver/adright120_";
    const std::string serial = ".jsp?serial=S%201";
    // Shown 3 minutes, hidden 30 (the login's long pause), each interval 10 ms per tick longer.
    const struct {
        int after_ms;
        std::string shown;
        ui::UINT next_ms;
    } steps[] = {
        {10 * 60000, page + "1" + serial, 3 * 60000 + 10},
        {3 * 60000 + 10, "", 30 * 60000 + 20},
        {30 * 60000 + 20, page + "2" + serial, 3 * 60000 + 30},
        {3 * 60000 + 30, "", 30 * 60000 + 40},
        {30 * 60000 + 40, page + "3" + serial, 3 * 60000 + 50},
        {3 * 60000 + 50, "", 30 * 60000 + 60},
        {30 * 60000 + 60, page + "1" + serial, 3 * 60000 + 70},
    };
    int tick = 0;
    for (const auto& step : steps) {
        ++tick;
        // Stops one millisecond short to prove that the tick does not come early; the next single
        // millisecond must bring it.
        desk.advance(step.after_ms - 1);
        EXPECT_EQ(ad.m_nTick, static_cast<unsigned>(tick - 1)) << tick;
        desk.advance(1);
        EXPECT_EQ(ad.m_nTick, static_cast<unsigned>(tick));
        EXPECT_EQ(Shown(ad), step.shown) << tick;
        EXPECT_EQ(Interval(ad), step.next_ms) << tick;
    }

    // A new creation hides it and starts the first delay again; the ticks go on.
    screen->CreateBanners(BannerCreator::ExamStart);
    EXPECT_EQ(Shown(ad), "");
    EXPECT_EQ(Interval(ad), 30u * 60000u);
    desk.advance(30 * 60000);
    EXPECT_EQ(ad.m_nTick, 8u);
    EXPECT_EQ(Shown(ad), "");  // an even tick hides
}

TEST_F(BannerWindows, EnterAndEscNeverCloseABanner) {
    Globals::s_nAdSideCount = 1;
    screen->CreateBanners(BannerCreator::LoginTimer);
    CAdHtmlDlg& ad = *screen->RightBanner();
    // Tick 1 shows the banner. Without it the visibility checks after each key would have nothing
    // to prove.
    desk.advance(10 * 60000);
    ASSERT_TRUE(desk.visible(ad.GetSafeHwnd()));
    for (int vk : {ui::VK_RETURN, ui::VK_ESCAPE}) {
        ui::Message m{ad.GetSafeHwnd(), ui::WM_KEYDOWN, static_cast<ui::WPARAM>(vk)};
        // False means the key was not taken here and goes on to normal handling. The real key
        // press below then shows that this handling does not close the window either.
        EXPECT_FALSE(ad.PreTranslateMessage(m)) << vk;
        ui::SetFocus(ad.GetSafeHwnd());
        desk.key(vk);
        desk.pump();
        EXPECT_TRUE(ad.IsWindow()) << vk;
        EXPECT_TRUE(desk.visible(ad.GetSafeHwnd())) << vk;
    }
}

TEST_F(BannerWindows, WithoutAnAdvertisementServerABannerStaysHidden) {
    plat::WriteIniString(home / "cfg.ini", "Server", "AdHost", "");
    Globals::s_nAdBottomCount = 1;
    // Must come before the creation, which places the banners by the screen size. The default 1024
    // x 768 has no bottom banner.
    desk.set_screen_size({1280, 1024});
    screen->CreateBanners(BannerCreator::PracticeStart);
    ASSERT_TRUE(screen->BottomBanner());
    desk.advance(10 * 60000);
    // An odd tick would normally show a page. The count proves that the timer did fire, so the
    // banner is not hidden merely because its time has not come.
    EXPECT_EQ(screen->BottomBanner()->m_nTick, 1u);
    EXPECT_FALSE(desk.visible(screen->BottomBanner()->GetSafeHwnd()));
    EXPECT_EQ(screen->BottomBanner()->PageAddress(), "");
}
