// The lesson list and the lesson player beside the main window, on the headless display's media
// fake with a 20-second clock lesson: the list's columns and starts, the player's status
// line, slider, end and the listening record.

#include <gtest/gtest.h>

#include <memory>

#include "app/CKM.h"
#include "app/CVideo.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/ui/Styles.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/practice/RecordingRoad.h"
#include "tests/support/ProgramGlobals.h"
#include "tests/support/SampleHome.h"
#include "video/VideoListPage.h"
#include "video/dialogroad/CVideoDlg.h"
#include "video/dialogroad/CVideoPlayDlg.h"

namespace fs = std::filesystem;
namespace html = plat::html;
using State = html::VideoWanted::State;
using Kind = html::VideoReport::Kind;

namespace {

// The number runs from just after the first full stop to just before the last, so "2.3.wmv" gives
// "3" and "a.b.c.wmv" keeps its inner stop as "b.c". With a single stop both ends coincide, and
// with none there is nothing to delimit, so both cases give an empty text rather than an error.
TEST(VideoListPage, TheNumberIsTheNameBetweenItsFirstAndLastFullStop) {
    const struct {
        const char* name;
        const char* number;
    } cases[] = {{"2.3.wmv", "3"}, {"a.b.c.wmv", "b.c"}, {"one.wmv", ""}, {"nostop", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(video::LessonNumber(c.name), c.number) << c.name;
    }
}

// Sections count from 1, so a playlist of 3 accepts 1 to 3. A value beyond either end falls back
// to 1 and is not clamped to the nearest section: 4 gives 1, not 3.
TEST(VideoListPage, AStartOutsideThePlaylistStartsSectionOne) {
    for (const int start : {0, -1, 4, 1 << 30}) {
        EXPECT_EQ(video::SectionToStart(start, 3), 1) << start;
    }
    EXPECT_EQ(video::SectionToStart(3, 3), 3);
}

// The fixture builds a small catalogue on disk and in the globals, then drives the two dialogs by
// page events and video reports. Member order matters: the desktop fake is constructed before the
// dialogs and destroyed after them, and the road and the player exist before the list that is
// given their addresses.
class VideoDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::ResetProgramGlobals();
        home = test_support::TestFolder("videodlg");
        fs::remove_all(home);
        fs::create_directories(home / "resource");
        fs::create_directories(home / "video");
        const fs::path sample = test_support::PreparedSample();
        ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
        Globals::s_strExePath = home.string();
        auto km = std::make_unique<CKM>();
        // Three lessons of chapter 5 (the 20-second clock lesson under three names), one of
        // chapter 6 whose file is missing.
        for (const char* name : {"5.1.wmv", "5.2.wmv", "5.3.wmv", "6.1.wmv"}) {
            if (name[0] == '5') {
                fs::copy_file(VESTRO_TEST_CLOCK_LESSON, home / "video" / name);
            }
            auto lesson = std::make_unique<CVideo>();
            lesson->m_strFileName = name;
            // The file name carries both numbers as single digits: "5.2.wmv" gives chapter 5 here
            // and the description 第2节 below. A name with a two-digit part would break this.
            lesson->m_nZJID = name[0] - '0';
            lesson->m_strDesc = std::string("第") + name[2] + "节";
            // The plain pointer is taken before the move below. Moving the unique_ptr hands over
            // ownership without moving the object, so the pointer stays good until the catalogue
            // is reset. Indexes 0 to 2 are sections 1 to 3 of chapter 5, and index 3 is 6.1.
            lessons.push_back(lesson.get());
            km->m_arrVideo.push_back(std::move(lesson));
        }
        Globals::s_arrKM.push_back(std::move(km));
        // The current catalogue is a plain pointer to an object the array owns. It has to be read
        // back from the array because `km` is empty after the move.
        Globals::s_pCurKM = Globals::s_arrKM.back().get();
        // The main window comes first because the player and the list are created with it as their
        // parent; TearDown destroys them in the opposite sense, children before parent.
        ASSERT_TRUE(main.CreateDialog(nullptr));
        main.ShowWindow(plat::ui::SW_SHOW);
        ASSERT_TRUE(player.CreateDialog(&main));
        ASSERT_TRUE(list.CreateDialog(&main));
    }
    void TearDown() override {
        player.OnReturn();  // the lesson records go with the catalogue below
        player.DestroyWindow();
        list.DestroyWindow();
        main.DestroyWindow();
        test_support::ResetProgramGlobals();
        fs::remove_all(home);
    }
    // The event's path holds one element with the given id, and it carries the browser's current
    // generation, so it counts as coming from the page shown now. Field values travel in `form`,
    // the way the start box and the slider hand over theirs.
    bool Click(html::HtmlDialog& dlg, const std::string& id, html::FormState form = {}) {
        html::DomEvent ev;
        ev.form = std::move(form);
        ev.generation = dlg.browser().generation();
        ev.path.push_back({"img", id, {}});
        return dlg.OnPageEvent(ev);
    }
    // Starts the list's lessons at the start box's `seq`.
    void Start(const std::string& seq) { Click(list, "btnStart", {{"seq", "seq", "text", seq}}); }
    // The element's report for the stream wanted now.
    void Report(Kind kind, std::int64_t position_ms, double clock_ms = -1) {
        // ASSERT leaves only this helper, not the calling test, but it does keep the lines below
        // from reading a source that is not there. When no clock is given the position serves as
        // the page clock, so media time and page time advance alike and the whole span counts as
        // listened.
        ASSERT_TRUE(player.browser().video());
        player.OnVideoReport(player.browser().generation(),
                             {kind, player.browser().video()->source, position_ms,
                              clock_ms < 0 ? static_cast<double>(position_ms) : clock_ms, ""});
    }
    // There is no check here: call it only once a lesson has been started, since otherwise there
    // is nothing to refer to.
    const html::VideoWanted& Wanted() const { return *player.browser().video(); }
    // The texts cover the whole test so far, in order. Comparing the full list therefore also
    // proves that no other box appeared.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : desk.message_boxes()) {
            texts.push_back(box.request.text);
        }
        return texts;
    }
    // The page is stored as GBK and converted here so that it can be searched for the UTF-8
    // literals of the tests. A page that was not written reads as empty text.
    std::string ListPage() const {
        return plat::text::from_gbk_lossy(
            plat::ReadFile(home / "resource" / CVideoDlg::kListPage).value_or(""));
    }

    plat::ui::testing::Desktop desk;
    fs::path home;
    std::vector<CVideo*> lessons;
    RecordingRoad road;
    html::HtmlDialog main{plat::ui::DialogTemplate{102, 167, 57, plat::ui::WS_POPUP}};
    CVideoPlayDlg player{&road};
    CVideoDlg list{&road, &player};
};

TEST_F(VideoDialogs, TheListShowsEachLessonsProgressAndAChaptersLessonsOnly) {
    // Status 1 gives the text for a completed lesson and -1 the one for a partly heard lesson.
    // Times are whole seconds shown as minutes and seconds: 125 becomes 02:05, 124 becomes 02:04
    // and 61 becomes 01:01.
    lessons[0]->m_nStatus = 1;
    lessons[0]->m_nLength = 125;
    lessons[0]->m_nEndPos = 124;
    lessons[1]->m_nStatus = -1;
    lessons[1]->m_nEndPos = 61;
    lessons[2]->m_nEndPos = 30;  // never listened: no position shown
    list.WriteVideoListPage(5);
    const std::string page = ListPage();
    for (const char* part :
         {"内容全部学习完成", "仅完成部分内容学习", ">02:05<", ">02:04<", ">01:01<", "第3节",
          "id=\"seq\"", "id=\"btnStart\"", "id=\"btnHelp\""}) {
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
    // The third lesson's 30 seconds would read 00:30. Its status was left alone, and that is what
    // keeps the position off the page.
    EXPECT_EQ(page.find("00:30"), std::string::npos);
    EXPECT_EQ(page.find("6.1"), std::string::npos);  // another chapter's lesson
    EXPECT_EQ(list.StartText(), "1");
}

TEST_F(VideoDialogs, RowThreeStartsSectionThreeAndAStartOutsideThePlaylistSectionOne) {
    // Writing the page also fills the playlist for the chapter, so it has to come before a start.
    list.WriteVideoListPage(5);
    Start("3");
    EXPECT_EQ(player.CurrentSection(), 3);
    EXPECT_EQ(player.SectionCount(), 3);
    EXPECT_EQ(player.CurrentLesson(), lessons[2]);
    EXPECT_EQ(Wanted().state, State::Play);
    // Only the last two calls are compared, so whatever the road recorded earlier does not matter
    // here.
    EXPECT_EQ((std::vector<std::string>{road.calls.end() - 2, road.calls.end()}),
              (std::vector<std::string>{"no left", "only other"}));  // the lesson player alone
    // These cover zero, a negative number, text that is no number, and one past the last of three
    // sections. The fallback is silent, as the empty box list below shows.
    for (const char* seq : {"0", "-1", "abc", "4"}) {
        Start(seq);
        EXPECT_EQ(player.CurrentSection(), 1) << seq;
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(VideoDialogs, AnEmptyChapterStartsNothing) {
    list.WriteVideoListPage(9);
    // The result is 1 although nothing starts. The chapter has no lessons, so one box is shown, no
    // video is wanted and the road is not asked to change any window.
    EXPECT_EQ(list.StartPlaylist(), 1);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"播放列表为空，请重新选择！"}));
    EXPECT_FALSE(player.browser().video());
    EXPECT_TRUE(road.calls.empty());
}

TEST_F(VideoDialogs, TheStatusLineAndTheLessonsStatusFollowThePosition) {
    list.WriteVideoListPage(5);
    Start("1");
    // The length is recorded by the start itself, before the element has reported anything.
    EXPECT_EQ(lessons[0]->m_nLength, 20);
    Report(Kind::Playing, 0);
    Report(Kind::Position, 16000);
    EXPECT_EQ(player.StatusText(), "正在播放 00:16/00:20");
    // The slider shows a whole percentage, cut by integer division. For a duration of exactly
    // 20000 ms, 16000 gives 80; the expectation uses the file's real duration because that may
    // differ from 20 seconds by some milliseconds.
    EXPECT_EQ(player.SliderText(), std::to_string(16000 * 100 / Wanted().duration_ms));
    EXPECT_EQ(lessons[0]->m_nStatus, -1);  // 4 s before the end
    Report(Kind::Position, 18000);
    EXPECT_EQ(lessons[0]->m_nStatus, 1);  // 2 s before the end
    player.OnStop();
    EXPECT_EQ(lessons[0]->m_nEndPos, 18);

    // Replayed from the start, a finished lesson stays finished.
    player.OnPlay();
    // The position goes back to 0 but the page clock runs on from the earlier 18000, as it would
    // on a page that stayed open.
    Report(Kind::Playing, 0, 20000);
    Report(Kind::Position, 2000, 22000);
    EXPECT_EQ(lessons[0]->m_nStatus, 1);
}

TEST_F(VideoDialogs, AResumedLessonStartsAtItsSavedPlace) {
    // The saved place lies beyond the 20-second lesson on purpose: it is passed on unclipped, 300
    // s becoming a seek to 300000 ms and 05:00 in the status line.
    lessons[1]->m_nEndPos = 300;
    list.WriteVideoListPage(5);
    list.SetStartText("2");
    list.StartPlaylist(true);
    EXPECT_EQ(Wanted().seek_ms, 300000);
    EXPECT_EQ(player.StatusText(), "正在播放 05:00/00:20");
    Start("1");  // the list's own button starts from the beginning
    // A seek of -1 means that no place is asked for. The start must clear the earlier 300000, or
    // the new lesson would inherit it.
    EXPECT_EQ(Wanted().seek_ms, -1);
}

TEST_F(VideoDialogs, TheSliderMovesTheVideoAndLeavesItRunningOrPaused) {
    list.WriteVideoListPage(5);
    Start("1");
    // The slider's value is a percentage of the duration, so 50 asks for half of it. The status
    // line shows the target at once, before the element reports its new position.
    Click(player, "slider", {{"slider", "slider", "range", "50"}});
    EXPECT_EQ(Wanted().state, State::Play);
    EXPECT_EQ(Wanted().seek_ms, Wanted().duration_ms / 2);
    EXPECT_EQ(player.StatusText(), "正在播放 00:10/00:20");
    player.OnPause();
    // Moving the slider while paused makes a new seek but keeps the pause: the wanted state stays
    // Pause and the play state stays 1.
    Click(player, "slider", {{"slider", "slider", "range", "25"}});
    EXPECT_EQ(Wanted().state, State::Pause);
    EXPECT_EQ(Wanted().seek_ms, Wanted().duration_ms / 4);
    EXPECT_EQ(player.PlayState(), 1);
}

TEST_F(VideoDialogs, FullScreenAndSoundRideWithWhatIsWantedOfTheElement) {
    player.ToggleFullScreen();  // nothing loaded: nothing changes
    player.Mute();
    EXPECT_FALSE(player.FullScreen());
    EXPECT_FALSE(player.Muted());
    list.WriteVideoListPage(5);
    Start("1");
    // The serial tells one request from the next. Full screen must leave it as it is, since a new
    // number would stand for another play request in the middle of the lesson.
    const long serial = Wanted().serial;
    player.ToggleFullScreen();
    EXPECT_TRUE(Wanted().full_screen);
    EXPECT_EQ(Wanted().state, State::Play);
    EXPECT_EQ(Wanted().serial, serial);  // the play request is not made again
    player.Mute();
    EXPECT_TRUE(Wanted().muted);
    player.OnPause();  // later requests keep both
    EXPECT_EQ(Wanted().state, State::Pause);
    EXPECT_TRUE(Wanted().muted);
    EXPECT_TRUE(Wanted().full_screen);
    player.Unmute();
    player.ToggleFullScreen();
    EXPECT_FALSE(Wanted().muted);
    EXPECT_FALSE(Wanted().full_screen);
    EXPECT_FALSE(player.FullScreen());
}

TEST_F(VideoDialogs, TheEndSaysSoRewindsAndKeepsTheLessonFinished) {
    list.WriteVideoListPage(5);
    Start("2");
    Report(Kind::Playing, 0);
    Report(Kind::Position, 19800);
    // The end report closes the last stretch as well: 19800 ms up to the previous report plus 200
    // ms here make the 20 seconds recorded below.
    Report(Kind::Ended, 20000);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"文件5.2.wmv播放完毕！"}));
    EXPECT_EQ(Wanted().state, State::Stop);  // back at the first picture
    EXPECT_EQ(player.PlayState(), 0);
    EXPECT_EQ(lessons[1]->m_nEndPos, 20);
    EXPECT_EQ(lessons[1]->m_nStatus, 1);
    EXPECT_EQ(lessons[1]->m_nTimeUsed, 20);
    player.OnStop();  // the stop after the end adds nothing
    EXPECT_EQ(lessons[1]->m_nTimeUsed, 20);
}

TEST_F(VideoDialogs, InContinuousModeAnEndPlaysTheNextSectionUntilTheLast) {
    player.SetContinuous(true);
    list.WriteVideoListPage(5);
    Start("2");
    Report(Kind::Playing, 0);
    Report(Kind::Ended, 20000);
    // The end of section 2 of 3 moves straight on to section 3, and the finished lesson has
    // already been recorded by then.
    EXPECT_EQ(player.CurrentSection(), 3);
    EXPECT_EQ(Wanted().state, State::Play);
    EXPECT_EQ(lessons[1]->m_nEndPos, 20);
    // The helper reads the source wanted now, so these two reports belong to section 3 and not to
    // the lesson that just ended.
    Report(Kind::Playing, 0);
    Report(Kind::Ended, 20000);
    // This is the only box of the whole run: in continuous mode the message naming the finished
    // file does not appear, not even after the last section.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"已到最后一节!"}));
    EXPECT_EQ(player.PlayState(), 0);
}

TEST_F(VideoDialogs, ListeningTimeIsAddedOncePerPlayedSpan) {
    list.WriteVideoListPage(5);
    Start("1");
    // Play 10 s, pause 5 s, play 10 s, stop: 20 s.
    Report(Kind::Playing, 0, 0);
    Report(Kind::Position, 10000, 10000);
    player.OnPause();
    Report(Kind::Paused, 10000, 10000);
    player.OnPlay();
    // The page clock has moved on 5 seconds while the position is still 10000, so the pause adds
    // nothing. The count is 10 s before it and 10 s after it, 20 s in all.
    Report(Kind::Playing, 10000, 15000);
    Report(Kind::Position, 20000, 25000);
    player.OnStop();
    EXPECT_EQ(lessons[0]->m_nTimeUsed, 20);
    player.OnStop();  // a second stop adds nothing
    EXPECT_EQ(lessons[0]->m_nTimeUsed, 20);
    EXPECT_EQ(lessons[0]->m_bChanged, 1);
}

TEST_F(VideoDialogs, AMissingFileIsToldAndRecordsNothing) {
    list.WriteVideoListPage(6);
    Start("1");
    // The first box names the file by its place in the installation, the second reports the failed
    // start in general terms. Their order is part of the check.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"video/6.1.wmv 不存在，无法播放！",
                                                 "播放失败，请与技术支持人员联系"}));
    // The player's page is there with its way back; play and stop do nothing.
    EXPECT_EQ(fs::path(player.GetCurrentUrl()).filename(), CVideoPlayDlg::kPlayerPage);
    player.OnPlay();
    player.OnStop();
    EXPECT_FALSE(player.browser().video());
    EXPECT_EQ(lessons[3]->m_nTimeUsed, 0);
    EXPECT_EQ(lessons[3]->m_bChanged, 0);
}

TEST_F(VideoDialogs, ReturnStopsTheLessonAndLeavesThePlayer) {
    list.WriteVideoListPage(5);
    Start("1");
    Report(Kind::Playing, 0);
    Report(Kind::Position, 5000);
    // No stop comes first: the return itself ends the viewing, and the 5 seconds played up to the
    // last report are added to the lesson.
    player.OnReturn();
    EXPECT_EQ(lessons[0]->m_nTimeUsed, 5);
    EXPECT_FALSE(player.IsWindowVisible());
    // The lesson list it was started from comes back beside the left page.
    EXPECT_EQ(player.ListPage(), &list);
    ASSERT_GE(road.calls.size(), 2u);
    EXPECT_EQ((std::vector<std::string>(road.calls.end() - 2, road.calls.end())),
              (std::vector<std::string>{"only other", "left"}));
    // Leaving also withdraws the stream that was offered to the page, so none stays behind.
    EXPECT_EQ(desk.backend().OfferedVideoCount(), 0u);
}

TEST_F(VideoDialogs, WithoutRoadOrPlayerEveryHandlerSkipsItsStep) {
    // A list without player starts nothing; without road it leaves the windows as they are.
    CVideoDlg alone(nullptr, nullptr);
    ASSERT_TRUE(alone.CreateDialog(&main));
    // The result is 0 although chapter 5 has three lessons, so it is not a count of them.
    EXPECT_EQ(alone.WriteVideoListPage(5), 0);
    Click(alone, "btnStart", {{"seq", "seq", "text", "2"}});
    EXPECT_FALSE(player.browser().video());

    // A player without lesson: every button does nothing.
    CVideoPlayDlg idle(nullptr);
    ASSERT_TRUE(idle.CreateDialog(&main));
    for (const char* id : {"btnPlay", "btnPause", "btnStop", "slider", "btnReturn"}) {
        Click(idle, id, {{"slider", "slider", "range", "50"}});
    }
    // With an empty playlist both directions are already at their limit. Each shows its box, and
    // these are the two texts expected at the end of this test; the two calls after them show
    // none.
    idle.NextSection();
    idle.PrevSection();
    idle.GotoSection();
    idle.LeaveLesson();
    EXPECT_EQ(idle.PlayState(), 0);
    EXPECT_FALSE(idle.browser().video());

    // A lesson played without road: return records it and only hides the player.
    CVideoPlayDlg bare(nullptr);
    ASSERT_TRUE(bare.CreateDialog(&main));
    CVideoDlg list2(nullptr, &bare);
    ASSERT_TRUE(list2.CreateDialog(&main));
    list2.WriteVideoListPage(5);
    Click(list2, "btnStart", {{"seq", "seq", "text", "1"}});
    ASSERT_TRUE(bare.browser().video());
    EXPECT_TRUE(bare.IsWindowVisible());
    // The fixture's own helper reports to `player`, so this one does the same for `bare`, using
    // its generation and source.
    const auto report = [&](Kind kind, std::int64_t ms) {
        bare.OnVideoReport(bare.browser().generation(),
                           {kind, bare.browser().video()->source, ms, static_cast<double>(ms), ""});
    };
    report(Kind::Playing, 0);
    report(Kind::Position, 5000);
    bare.OnReturn();
    EXPECT_EQ(lessons[0]->m_nTimeUsed, 5);
    EXPECT_FALSE(bare.IsWindowVisible());
    EXPECT_TRUE(road.calls.empty());
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"已到最后一节!", "已到第一节!"}));
    // The windows are local to this test but have the fixture's main window as parent, so they are
    // destroyed here while it still exists. The list type is spelled out because the pointers have
    // different dialog types.
    for (plat::html::HtmlDialog* w :
         std::initializer_list<plat::html::HtmlDialog*>{&list2, &bare, &idle, &alone}) {
        w->DestroyWindow();
    }
}

}  // namespace
