// The splash window: shown once, gone after 750 ms or at the first key or press, which does
// nothing else.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/CSplashWnd.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/ui/Api.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/testing/Desktop.h"

namespace fs = std::filesystem;
namespace ui = plat::ui;

namespace {

// Stands in for the program's own window behind the splash. It counts the keys and presses that
// get through to it, so a count still at 0 means the splash took the input.
class KeyCounter : public ui::Window {
public:
    int keys = 0;
    int presses = 0;

protected:
    void OnKeyDown(ui::UINT, ui::UINT, ui::UINT) override { ++keys; }
    void OnLButtonDown(ui::UINT, plat::Point) override { ++presses; }
};

class Splash : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() /
               ("splash-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home / "resource" / "img");
        Globals::s_strExePath = home.string();
        Globals::ResetStartupState();
        const auto bmp = plat::gfx::EncodeBmp(plat::gfx::Bitmap(200, 100, 0x336699));
        ASSERT_TRUE(bmp && plat::ReplaceFile(home / "resource" / "img" / "prepare.bmp", *bmp));
        // The filter sees each message before it is dispatched to a window. This is how the splash
        // can close on input meant for `target` and keep it from arriving there.
        desk.desktop().SetAppPreTranslate(
            [](ui::Message& msg) { return CSplashWnd::FilterAppMessage(msg); });
        target.Create(nullptr, ui::WS_POPUP | ui::WS_VISIBLE, plat::Rect{0, 0, 1024, 768});
        CSplashWnd::EnableSplashScreen(true);
    }
    void TearDown() override {
        // The splash goes first, while the desktop still exists: `desk` is a member and is
        // destroyed only after TearDown returns.
        CSplashWnd::Hide();
        Globals::ResetStartupState();
        Globals::s_strExePath.clear();
        fs::remove_all(home);
    }

    // Declared before `target`, so it is destroyed after it and the window never outlives its
    // desktop.
    ui::testing::Desktop desk;
    KeyCounter target;
    fs::path home;
};

TEST_F(Splash, ShowsCentredAndGoesAfter750Ms) {
    CSplashWnd::Show(nullptr);
    ASSERT_NE(nullptr, Globals::s_pSplash);
    const plat::Rect r = Globals::s_pSplash->GetWindowRect();
    // The 200 by 100 picture on a 1024 by 768 screen: (1024 - 200) / 2 = 412 and (768 - 100) / 2 =
    // 334.
    EXPECT_EQ((plat::Rect{412, 334, 612, 434}), r);
    CSplashWnd* first = Globals::s_pSplash;
    CSplashWnd::Show(nullptr);  // one at a time
    EXPECT_EQ(first, Globals::s_pSplash);
    // The web display learns its screen late: the splash is centred again.
    desk.set_screen_size({1280, 1024});
    // The new size takes effect once messages are pumped; then (1280 - 200) / 2 = 540 and (1024 -
    // 100) / 2 = 462.
    desk.pump();
    EXPECT_EQ((plat::Rect{540, 462, 740, 562}), Globals::s_pSplash->GetWindowRect());

    // The test moves the clock itself, so both sides of the limit are exact: still there at 749,
    // gone at 750.
    desk.advance(749);
    EXPECT_NE(nullptr, Globals::s_pSplash);
    desk.advance(1);
    EXPECT_EQ(nullptr, Globals::s_pSplash);
}

TEST_F(Splash, AKeyOrAPressClosesItAndGoesNoFurther) {
    CSplashWnd::Show(nullptr);
    // With the focus here, the key would be counted if the filter let it pass.
    ui::SetFocus(target.GetSafeHwnd());
    desk.key('A');
    desk.pump();
    EXPECT_EQ(nullptr, Globals::s_pSplash);
    EXPECT_EQ(0, target.keys);
    desk.key('A');  // with the splash gone, keys arrive
    desk.pump();
    EXPECT_EQ(1, target.keys);

    CSplashWnd::Show(nullptr);
    desk.click({5, 5});  // anywhere in the program
    EXPECT_EQ(nullptr, Globals::s_pSplash);
    EXPECT_EQ(0, target.presses);
}

TEST_F(Splash, ShowsNothingWithoutAPictureOrBeforeItIsAllowed) {
    CSplashWnd::EnableSplashScreen(false);
    CSplashWnd::Show(nullptr);
    EXPECT_EQ(nullptr, Globals::s_pSplash);

    CSplashWnd::EnableSplashScreen(true);
    // The file exists but does not decode, a different path from the missing file below; both must
    // leave the pointer null.
    ASSERT_TRUE(plat::ReplaceFile(home / "resource" / "img" / "prepare.bmp", "not a picture"));
    CSplashWnd::Show(nullptr);
    EXPECT_EQ(nullptr, Globals::s_pSplash);
    fs::remove(home / "resource" / "img" / "prepare.bmp");
    CSplashWnd::Show(nullptr);
    EXPECT_EQ(nullptr, Globals::s_pSplash);
}

}  // namespace
