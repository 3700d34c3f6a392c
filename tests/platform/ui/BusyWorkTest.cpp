// Work under a busy box: it runs off the UI thread while the box takes the owner's input, its
// own boxes come up on the UI thread, and 取消 makes it end without showing any more of them.

#include "platform/ui/BusyWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/platform/ui/RecordingWindow.h"

namespace plat::ui {
namespace {

using namespace std::chrono_literals;

class BusyWorkTest : public ::testing::Test {
protected:
    testing::Desktop desk;
    test::RecordingWindow main;

    void SetUp() override {
        ASSERT_TRUE(main.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 300, 200}));
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : desk.message_boxes()) {
            texts.push_back(box.request.text);
        }
        return texts;
    }
};

TEST_F(BusyWorkTest, TheWorkRunsOffTheUiThreadAndItsBoxesComeUpOnIt) {
    const std::thread::id ui = std::this_thread::get_id();
    std::thread::id worker;
    bool enabled_meanwhile = true;
    int answer = 0;
    desk.backend().AnswerMessageBox(IDNO);
    const BusyEnd end = RunBusy(
        main.GetSafeHwnd(), "正在评分，请稍候…",
        [&] {
            worker = std::this_thread::get_id();
            enabled_meanwhile = main.IsWindowEnabled();
            answer = MessageBox(main.GetSafeHwnd(), "文件已损坏", "", MB_YESNO);
        },
        [] { ADD_FAILURE() << "cancelled"; });
    EXPECT_EQ(end, BusyEnd::Finished);
    EXPECT_NE(worker, ui);
    EXPECT_FALSE(enabled_meanwhile) << "the owner took input under the busy box";
    EXPECT_TRUE(main.IsWindowEnabled());
    EXPECT_EQ(answer, IDNO);
    ASSERT_EQ(desk.message_boxes().size(), 2u);
    EXPECT_EQ(desk.message_boxes()[0].request.type & MB_TYPEMASK, MB_CANCELONLY);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"正在评分，请稍候…", "文件已损坏"}));
}

// The work may change what its box says (an office that starts), and give the box its own text
// back; on any other thread that does nothing.
TEST_F(BusyWorkTest, TheWorkChangesItsBoxsTextAndGivesItBack) {
    SetBusyText("not busy here");
    const BusyEnd end = RunBusy(
        main.GetSafeHwnd(), "正在评分，请稍候…",
        [&] {
            SetBusyText("正在启动办公软件，请稍候…");
            // A box of the work's own comes up after the change, on the same UI thread.
            MessageBox(main.GetSafeHwnd(), "一", "", MB_OK);
            SetBusyText("");
            MessageBox(main.GetSafeHwnd(), "二", "", MB_OK);
        },
        [] { ADD_FAILURE() << "cancelled"; });
    EXPECT_EQ(end, BusyEnd::Finished);
    EXPECT_EQ(desk.backend().BusyTexts(),
              (std::vector<std::string>{"正在启动办公软件，请稍候…", "正在评分，请稍候…"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"正在评分，请稍候…", "一", "二"}));
}

TEST_F(BusyWorkTest, CancelEndsTheWorkAndAnswersItsLaterBoxesUnseen) {
    std::atomic<bool> stop{false};
    int cancels = 0;
    int answer = 0;
    // The learner presses 取消 while the work waits on something that only the cancel ends.
    std::thread learner([&] {
        std::this_thread::sleep_for(100ms);
        desk.desktop().InjectInput([&] {
            InputEvent ev;
            ev.kind = InputEvent::Kind::Call;
            ev.call = [&] { desk.backend().CancelBusyBox(); };
            return ev;
        }());
    });
    const BusyEnd end = RunBusy(
        main.GetSafeHwnd(), "正在评分，请稍候…",
        [&] {
            while (!stop) {
                std::this_thread::sleep_for(5ms);
            }
            answer = MessageBox(main.GetSafeHwnd(), "打开文件超时", "", MB_OKCANCEL);
        },
        [&] {
            ++cancels;
            stop = true;
        });
    learner.join();
    EXPECT_EQ(end, BusyEnd::Cancelled);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(answer,
              IDCANCEL);  // the work ended because 取消 told it to: it waits for nothing else
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"正在评分，请稍候…"}));
    EXPECT_TRUE(main.IsWindowEnabled());
}

}  // namespace
}  // namespace plat::ui
