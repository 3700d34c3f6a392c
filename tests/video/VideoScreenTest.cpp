// The video screen on a host of its own with a 20-second clock lesson: its page, its states, what
// it tells the learner, and the lesson's record.

#include "video/VideoScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CVideo.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/shell/Shell.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/support/FakeScreenHost.h"
#include "tests/support/ProgramGlobals.h"
#include "tests/support/SampleHome.h"

namespace fs = std::filesystem;
using State = plat::html::VideoWanted::State;
using Kind = plat::html::VideoReport::Kind;

namespace {

// One catalogue lesson, one question and one file share the number 8001, and a fake host records
// the pages, window places and video requests the screen asks for. The host is declared before the
// screen because the screen is constructed with it.
class VideoScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::ResetProgramGlobals();
        home = test_support::TestFolder("video");
        fs::remove_all(home);
        fs::create_directories(home / "resource");
        fs::create_directories(home / "video");
        const fs::path sample = test_support::PreparedSample();
        ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
        fs::copy_file(VESTRO_TEST_CLOCK_LESSON, home / "video" / "8001.wmv");
        // With 0 the video plays on the program's own page. The test of the system player
        // overwrites this setting with 1.
        Settings("SystemVideo=0");
        Globals::s_strExePath = home.string();
        auto km = std::make_unique<CKM>();
        auto lesson = std::make_unique<CVideo>();
        lesson->m_strFileName = "8001.wmv";
        lesson->m_nLength = 185;  // the catalogue's figure; the file's own length wins
        // The local owner hides the member of the same name, hence `this`. The pointer is kept
        // before the move below and stays good as long as the catalogue holds the lesson.
        this->lesson = lesson.get();
        km->m_arrVideo.push_back(std::move(lesson));
        Globals::s_arrKM.push_back(std::move(km));
        Globals::s_pCurKM = Globals::s_arrKM.back().get();
        question.m_nID = 8001;
        host.m_pCurTM = &question;
        // Returning from the video shows this page again, so it must be set before a video starts.
        host.current_page = (home / "resource" / ".exerrealtm.htm").string();
        host.m_rcSaved = plat::Rect{10, 20, 1012, 702};
    }
    void TearDown() override {
        // One test installs its own shell backend. Removing it here keeps it from serving the
        // tests that follow.
        plat::shell::SetBackend(nullptr);
        test_support::ResetProgramGlobals();
        fs::remove_all(home);
    }
    // The whole file is replaced, so a call leaves just the lines it was given and nothing from
    // SetUp.
    void Settings(const std::string& lines) {
        plat::ReplaceFile(home / "cfg.ini", "[Settings]\r\n" + lines + "\r\n");
    }
    // The element's report for the stream offered last.
    void Report(Kind kind, std::int64_t position, double clock) {
        // The listener is there once a video has been asked for. The report then goes straight to
        // it with the source of the latest request, so requests made in between do not leave it
        // pointing at an old stream.
        ASSERT_TRUE(host.video_listener);
        host.video_listener({kind, host.videos.back().source, position, clock, ""});
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : desk.message_boxes()) {
            texts.push_back(box.request.text);
        }
        return texts;
    }
    // The host keeps the requests in order, so this list shows repeated requests as well as the
    // ones that were rightly not made.
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& v : host.videos) {
            states.push_back(v.state);
        }
        return states;
    }

    plat::ui::testing::Desktop desk;
    fs::path home;
    CTM question;
    CVideo* lesson = nullptr;
    test_support::FakeScreenHost host;
    VideoScreen screen{host};
};

TEST_F(VideoScreenTest, TheButtonShowsThePageAndPlaysTheQuestionsFileThroughItsStates) {
    screen.OnBtnVideo();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(fs::path(host.shown[0]).filename(), ".videoplay.htm");
    const std::string page = plat::text::from_gbk_lossy(*plat::ReadFile(host.shown[0]));
    for (const char* part :
         {"id=\"vestro_video\"", "class=\"video_center\"", "id=\"btn_return\"",
          "id=\"btn_videostop\"", "id=\"btn_videopause\"", "id=\"btn_videoplay\"", "video.css"}) {
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
    ASSERT_EQ(host.videos.size(), 1u);
    const auto& wanted = host.videos[0];
    EXPECT_EQ(wanted.state, State::Play);
    EXPECT_EQ(desk.backend().OfferedVideo(wanted.source), home / "video" / "8001.wmv");
    // The file's real length may miss 20 seconds by a few frames, so the milliseconds are compared
    // with a margin while the whole seconds below must be exactly 20.
    EXPECT_NEAR(wanted.duration_ms, 20000, 100);
    EXPECT_TRUE(wanted.sound);
    EXPECT_EQ(screen.PlayState(), 2);
    EXPECT_EQ(screen.DurationSeconds(), 20);
    // 1 stands for a video opened by the button, 2 for a step's video, and 0 is what remains when
    // no page was shown.
    EXPECT_EQ(screen.VideoFrom(), 1);
    EXPECT_EQ(lesson->m_nLength, 20);

    // Pause only while running; play goes on from a pause; stop rewinds even when stopped.
    screen.OnBtnVideoPause();
    screen.OnBtnVideoPause();
    EXPECT_EQ(screen.PlayState(), 1);
    screen.OnBtnVideoPlay();
    EXPECT_EQ(screen.PlayState(), 2);
    screen.OnBtnVideoStop();
    EXPECT_EQ(screen.PlayState(), 0);
    screen.OnBtnVideoPause();  // nothing while stopped
    screen.OnBtnVideoStop();
    // Seven button calls, counting the opening one as a play, do not give seven requests: the
    // second pause and the pause while stopped leave no entry, whereas both stops do.
    EXPECT_EQ(States(), (std::vector<State>{State::Play, State::Pause, State::Play, State::Stop,
                                            State::Stop}));
    EXPECT_LT(host.videos[3].serial, host.videos[4].serial);  // the second stop is a request too
    EXPECT_TRUE(Boxes().empty());

    // Back to the real-task page at the saved place; the stream is gone.
    screen.OnVideoReturn();
    EXPECT_EQ(host.shown.back(), host.current_page);
    EXPECT_EQ(desk.backend().OfferedVideoCount(), 0u);
}

TEST_F(VideoScreenTest, TheEndSaysSoOnceAndRewindsAndTheListeningIsRecordedOnce) {
    screen.OnBtnVideo();
    // The page clock starts at 1000, not 0, because only differences count. Position and clock
    // then advance by 250 ms together, 80 times, which makes 20 seconds.
    Report(Kind::Playing, 0, 1000);
    for (int ms = 250; ms <= 20000; ms += 250) {
        Report(Kind::Position, ms, 1000 + ms);
    }
    // The clock is 10 ms further on but the position has not moved, so the end adds no listening
    // time.
    Report(Kind::Ended, 20000, 21010);
    Report(Kind::Ended, 20000, 21020);  // told twice: one box
    EXPECT_EQ(Boxes(), std::vector<std::string>{"播放完毕"});
    EXPECT_EQ(host.videos.back().state, State::Stop);
    EXPECT_EQ(screen.PlayState(), 0);
    EXPECT_EQ(lesson->m_nTimeUsed, 20);
    EXPECT_EQ(lesson->m_nStatus, 1);
    EXPECT_EQ(lesson->m_bChanged, 1);

    // Play starts again; leaving the page by another road ends and records this viewing.
    screen.OnBtnVideoPlay();
    EXPECT_EQ(host.videos.back().state, State::Play);
    Report(Kind::Playing, 0, 30000);
    Report(Kind::Position, 3000, 33000);
    screen.OnVideoReturn();
    screen.LeaveVideo();
    // The second viewing adds its 3 seconds to the 20 already recorded. The end position is
    // replaced by the latest place, 3, while the finished status stays; the extra leave after the
    // return adds nothing.
    EXPECT_EQ(lesson->m_nTimeUsed, 23);
    EXPECT_EQ(lesson->m_nEndPos, 3);
    EXPECT_EQ(lesson->m_nStatus, 1);
}

TEST_F(VideoScreenTest, AFileThatCannotPlayIsToldAndRecordsNothing) {
    // The learner is told the file by its place in the installation, not the machine's path. A
    // question without its lesson gets no player page: the box says so where the learner is.
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file
        std::string box;
        bool page;
    };
    const fs::path file = home / "video" / "8001.wmv";
    const Case cases[] = {
        {"missing", "", "video/8001.wmv 不存在，无法播放！", false},
        {"text", "只是文字", "video/8001.wmv 无法播放：不是视频文件", true},
    };
    // The missing file has to come first: it expects that no page was ever shown, and the second
    // case does show one on the same host.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        if (!c.bytes.empty()) {
            plat::ReplaceFile(file, c.bytes);
        }
        // Boxes pile up over the cases, so the count before the start is what proves that exactly
        // one was added.
        const std::size_t boxes = Boxes().size();
        screen.OnBtnVideo();
        ASSERT_EQ(Boxes().size(), boxes + 1);
        EXPECT_EQ(Boxes().back(), c.box);
        if (c.page) {
            ASSERT_FALSE(host.shown.empty());
            EXPECT_EQ(fs::path(host.shown.back()).filename(), ".videoplay.htm");  // 返回 stays
        } else {
            EXPECT_TRUE(host.shown.empty());
            EXPECT_TRUE(host.placed.empty());
            EXPECT_EQ(screen.VideoFrom(), 0);
        }
        EXPECT_TRUE(host.videos.empty());
        EXPECT_EQ(desk.backend().OfferedVideoCount(), 0u);
        screen.OnBtnVideoStop();  // a stop after a failed start adds nothing
        screen.OnVideoReturn();
        EXPECT_EQ(lesson->m_bChanged, 0);
        EXPECT_EQ(lesson->m_nTimeUsed, 0);
        // A failed start leaves the catalogue's 185 in place; the length is replaced only when the
        // file could be opened as a video.
        EXPECT_EQ(lesson->m_nLength, 185);
    }
}

TEST_F(VideoScreenTest, DamageFoundWhilePlayingIsToldWithItsTimeAndTheEndIsNotFinished) {
    screen.OnBtnVideo();
    Report(Kind::Playing, 0, 0);
    // The damage is set at 83000 ms, which the box shows as 01:23. The element merely reports an
    // end at 500 ms, so the screen has to look at the stream's state to tell this from a lesson
    // played through.
    desk.backend().DamageVideo(host.videos.back().source, 83000);
    Report(Kind::Ended, 500, 500);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"video/8001.wmv 无法播放：文件在 01:23 处已损坏"});
}

TEST_F(VideoScreenTest, AStepsVideoPlaysOnThePageAndItsReturnComesBackToTheTaskPage) {
    fs::copy_file(home / "video" / "8001.wmv", home / "xp_3.wmv");
    const std::string task_page = (home / "resource" / "zhenti.htm").string();
    host.current_page = task_page;
    // This copy is taken before the video starts, so the last check can compare the window's place
    // after the return with the one before it.
    const plat::Rect window = host.m_rcSaved;
    screen.PlayStepsVideo((home / "xp_3.wmv").string());
    EXPECT_EQ(screen.VideoFrom(), 2);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(fs::path(host.shown[0]).filename(), ".videoplay.htm");
    ASSERT_EQ(host.videos.size(), 1u);
    EXPECT_EQ(host.videos[0].state, State::Play);
    EXPECT_EQ(desk.backend().OfferedVideo(host.videos[0].source), home / "xp_3.wmv");
    ASSERT_EQ(host.placed.size(), 1u);
    // The window was 1002 wide, from 10 to 1012; the video page gets its own width of 802.
    EXPECT_EQ(host.placed[0].right - host.placed[0].left, 802);

    // The player page is made the current one by hand. The return must therefore use the task page
    // remembered at the start; showing the current page would bring the player back.
    host.current_page = host.shown[0];
    screen.OnVideoReturn();
    EXPECT_EQ(host.shown.back(), task_page);
    EXPECT_EQ(host.placed.back(), window);
}

TEST_F(VideoScreenTest, TheSystemPlayerOpensTheFileAndLeavesPageAndWindowAlone) {
    Settings("SystemVideo=1");
    // The recording backend must be in place before the button is pressed. It notes the path to be
    // opened, so the test can compare it with the lesson's full path.
    auto opens = std::make_shared<plat::shell::RecordingBackend>();
    plat::shell::SetBackend(opens);
    screen.OnBtnVideo();
    EXPECT_EQ(opens->Opens(), std::vector<std::string>{(home / "video" / "8001.wmv").string()});
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(host.videos.empty());
}

}  // namespace
