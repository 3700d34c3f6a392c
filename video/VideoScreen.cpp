/*
 * Runs the video page of the main window and the playback shown on it. A task or step button
 * remembers the page to go back to, shows the video page and starts the file, unless the settings
 * send videos to the system's player. Element reports then drive the end, error and damage
 * messages, and each way out ends the viewing so that its listening time is recorded. m_nPlayState
 * is a copy of the playback's state and is refreshed after each operation that may change it.
 */
#include "video/VideoScreen.h"

#include <cstdio>
#include <filesystem>

#include "app/CTM.h"
#include "app/CVideo.h"
#include "app/Globals.h"
#include "app/RecordLookup.h"
#include "pages/PageFrame.h"
#include "pages/PageWriter.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/media/Probe.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "video/LessonFile.h"

namespace fs = std::filesystem;
namespace html = plat::html;

namespace {

// A missing key reads as 0, which means the program's own video page; any other number opens the
// file with the system's player. The file is read on every call, so an edited setting applies to
// the next video.
int SystemVideo() {
    return plat::AtoI(
        plat::ReadIniString(Globals::PathOf("cfg.ini"), "Settings", "SystemVideo", "0", 64));
}

// 125000 ms is shown as "02:05"; minutes run past 59 without hours.
std::string MinutesAndSeconds(std::int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(ms / 60000),
                  static_cast<long long>(ms / 1000 % 60));
    return text;
}

std::time_t Now() {
    return Globals::Clock().WallTime();
}

}  // namespace

void VideoScreen::AddPageEntries(html::EventMap& events, html::ExternalTable&) {
    events.OnId("btn_videoplay", [this](const html::ElementRef&) { return OnBtnVideoPlay(); })
        .OnId("btn_videopause", [this](const html::ElementRef&) { return OnBtnVideoPause(); })
        .OnId("btn_videostop", [this](const html::ElementRef&) { return OnBtnVideoStop(); });
}

void VideoScreen::Tell(const std::string& text) {
    plat::ui::MessageBox(m_host.HostWindow().GetSafeHwnd(), text, "", plat::ui::MB_OK);
}

int VideoScreen::OnBtnVideo() {
    if (m_host.CurrentQuestion() == nullptr) {
        return 0;
    }
    // A question without its lesson says so where the learner is, in the learner's words (the
    // file's name is for the trace): no empty player is shown.
    const int id = m_host.CurrentQuestion()->m_nID;
    if (!video::FindLesson(id)) {
        Globals::WriteLog("PlayVideoFile: " + video::LessonPath(id).string() + " missing");
        Tell(video::kNoLessonText);
        return 0;
    }
    if (SystemVideo() == 0) {
        // The current page has to be noted before the video page replaces it, or the return button
        // would lead back to the video page.
        m_strTaskPage = m_host.CurrentPage();
        ShowVideoPageCentred();
    }
    // 1 makes OnVideoReturn go back to m_strTaskPage; the 2 set by PlayStepsVideo selects
    // m_strVideoReturnPage.
    m_bVideoFromTask = 1;
    PlayVideoFile(video::LessonPath(id).string());
    return 0;
}

int VideoScreen::PlayStepsVideo(const std::string& path) {
    if (SystemVideo() == 0) {
        // The window's place is saved before it is centred; saved afterwards, it would make the
        // return button restore the centred place. With the system's player the window does not
        // change, so nothing is saved.
        m_host.SetSavedRect(m_host.WindowRect());
        m_strVideoReturnPage = m_host.CurrentPage();
        ShowVideoPageCentred();
        m_bVideoFromTask = 2;
    }
    return PlayVideoFile(path);
}

void VideoScreen::ShowVideoPageCentred() {
    ShowVideoPage();
    // The return button gives back the saved place.
    const int x = (plat::ui::GetSystemMetrics(plat::ui::SM_CXSCREEN) - kPageWidth) / 2;
    // On a screen 1080 high the top edge lands at (1080 - 720) / 2 = 180. The window stays topmost
    // until OnVideoReturn takes that away.
    const int y = (plat::ui::GetSystemMetrics(plat::ui::SM_CYSCREEN) - 720) / 2;
    m_host.PlaceWindow(plat::ui::ZOrder::TopMost,
                       plat::Rect{x, y, x + kPageWidth, y + kPageHeight});
}

// Returns 0 when the file was started or handed to the system's player, and 1 for an empty path, a
// missing file or one that cannot be played. Except for the empty path, the learner is told of
// each failure.
int VideoScreen::PlayVideoFile(const std::string& path) {
    if (path.empty()) {
        return 1;
    }
    const fs::path asked(path);
    const auto file = plat::paths::Resolve(asked.parent_path(), asked.filename().string());
    if (!file) {
        Globals::WriteLog("PlayVideoFile: " + path + " missing");
        Tell(video::MissingText(asked));
        return 1;
    }
    // An outside player sends no element reports, so a video opened this way adds nothing to the
    // lesson's listening record.
    if (SystemVideo() != 0) {
        plat::shell::ShellExecute(m_host.HostWindow().GetSafeHwnd(), "open", file->string());
        return 0;
    }
    // Open overwrites the stream's name without withdrawing the old stream, so closing has to come
    // first.
    EndPlayback();  // the playback before ends here and is recorded
    CVideo* lesson = records::FindVideo(asked.filename().string());
    // The name on the disk may differ in case from the one asked for, so it is tried second. When
    // neither matches, the file still plays but no lesson is updated.
    if (lesson == nullptr) {
        lesson = records::FindVideo(file->filename().string());
    }
    const std::string failure =
        m_playback.Open(*file, lesson, [this](std::int64_t ms) { OnVideoDamaged(ms); });
    if (!failure.empty()) {
        Globals::WriteLog("PlayVideoFile: " + path + " " + failure);
        Tell(video::ShownPath(asked) + " 无法播放：" + failure);
        return 1;
    }
    // Kept in units of 100 ns: 1000 ms becomes 10000000.
    m_llDuration = m_playback.duration_ms() * 10000;
    m_nDuration = static_cast<std::int32_t>(m_playback.duration_ms() / 1000);
    m_strVideoPath = video::ShownPath(asked);
    m_host.SetPageVideoListener([this](const html::VideoReport& r) { OnElementReport(r); });
    m_nPlayState = m_playback.state();
    return 0;
}

void VideoScreen::ShowVideoPage() {
    PageWriter page(kVideoPage);
    // When the page cannot be opened for writing, the page shown before stays in place.
    if (!pages::OpenPage(page)) {
        return;
    }
    pages::PageHead head;
    head.title = "Lomarin-单元学习";
    head.styles = {"video.css"};
    head.preload = pages::FramePreload({"images/clearexercise_in.png", "images/toreview_in.png"});
    pages::WritePageHead(page, head);
    // The video element is written without a source; the playback names the stream in the requests
    // it sends to the page.
    page.Line(
        "<div class=\"video_main\">\r\n"
        "<div class=\"video_center\" style=\"position:relative\">"
        "<video id=\"vestro_video\" playsinline=\"playsinline\" "
        "style=\"display:block;width:100%;height:100%;background:#000\"></video></div>\r\n"
        "<div class=\"fav_bot\">"
        "<div class=\"starttoback\" id=\"btn_return\">返&nbsp;&nbsp;回</div>"
        "<div class=\"starttoback\" id=\"btn_videostop\">停&nbsp;止</div>"
        "<div class=\"starttoback\" id=\"btn_videopause\">暂&nbsp;停</div>"
        "<div class=\"starttoback\" id=\"btn_videoplay\">播&nbsp;放</div></div>\r\n"
        "</div>\r\n");
    pages::WritePageFoot(page);
    page.Close();
    m_host.ShowPage(page.path().string());
}

int VideoScreen::RunVideo() {
    m_playback.Run();
    m_nPlayState = m_playback.state();
    return 0;
}

int VideoScreen::PauseVideo() {
    m_playback.Pause();
    m_nPlayState = m_playback.state();
    return 0;
}

int VideoScreen::StopVideo() {
    // Stop returns nothing when the playback is already stopped or not loaded, so a second press
    // writes no second log line.
    if (const auto added = m_playback.Stop(Now())) {
        Logged("stopped", *added, m_playback.lesson());
    }
    m_nPlayState = m_playback.state();
    return 0;
}

int VideoScreen::OnBtnVideoStop() {
    StopVideo();
    m_playback.Rewind();  // back at the first picture, also when stopped already
    return 0;
}

int VideoScreen::OnVideoReturn() {
    // Stopping first records the viewing and sends the element back to its start. EndPlayback then
    // finds the viewing closed, adds no time twice and only withdraws the stream.
    OnBtnVideoStop();
    EndPlayback();
    const std::string back = m_bVideoFromTask == 1 ? m_strTaskPage : m_strVideoReturnPage;
    if (!back.empty()) {
        m_host.ShowPage(back);
    } else {
        // No page was remembered, so the home page is the way back.
        m_host.ShowHomePage();
    }
    m_host.PlaceWindow(plat::ui::ZOrder::NoTopMost, m_host.SavedRect());
    return 0;
}

bool VideoScreen::IsVideoPageShown() const {
    // The current page may carry a folder, as ShowVideoPage passes a full path, so only the file
    // names are compared.
    return fs::path(m_host.CurrentPage()).filename() == kVideoPage;
}

void VideoScreen::LeaveVideo() {
    EndPlayback();
}

void VideoScreen::OnElementReport(const html::VideoReport& report) {
    // Taken before the report is handled, because a refusal changes the state. An end or error
    // that arrives after a stop then shows no message.
    const bool running = m_playback.state() != 0;
    switch (m_playback.OnReport(report, Now())) {
        case video::Playback::Event::Ended:
            if (running) {
                // The viewing is closed before the message box, so the time spent reading the
                // message cannot affect the record.
                StopVideo();
                m_host.ExchangeData(true);
                // For a damaged file OnVideoDamaged has already told the learner, and a message of
                // normal completion would contradict it.
                if (!m_playback.damaged()) {
                    Tell("播放完毕");
                }
                m_playback.Rewind();  // play starts again from the beginning
            }
            break;
        case video::Playback::Event::Error:
            // The element's own detail goes to the log only; the learner gets the general wording
            // for damage.
            Globals::WriteLog("PlayVideoFile: " + m_strVideoPath + " " + report.detail);
            if (running) {
                StopVideo();
                Tell(m_strVideoPath + " 无法播放：" +
                     plat::media::DescribeMediaError(plat::media::MediaError::Damaged));
            }
            break;
        default:
            break;
    }
    // Needed for a refused start as well, which the playback turns into a pause with no call from
    // this class.
    m_nPlayState = m_playback.state();
}

void VideoScreen::OnVideoDamaged(std::int64_t ms) {
    // The mark outlives this message: it is read when the end is reached and is reset by the next
    // successful Open.
    m_playback.set_damaged();
    const std::string reason = "文件在 " + MinutesAndSeconds(ms) + " 处已损坏";
    Globals::WriteLog("PlayVideoFile: " + m_strVideoPath + " " + reason);
    Tell(m_strVideoPath + " 无法播放：" + reason);
}

void VideoScreen::Logged(const char* how, std::int32_t added, const CVideo* lesson) {
    // With a lesson the entry ends like "stopped, listened 42 s, at 95 s"; without one the
    // position is left out.
    Globals::WriteLog("PlayVideoFile: " + m_strVideoPath + " " + how + ", listened " +
                      std::to_string(added) + " s" +
                      (lesson ? ", at " + std::to_string(lesson->m_nEndPos) + " s" : ""));
}

void VideoScreen::EndPlayback() {
    if (!Playing()) {
        return;
    }
    // The state and the lesson are read before Close, which resets both.
    const char* how = m_playback.state() == 0 ? "stopped" : "left";
    CVideo* lesson = m_playback.lesson();
    if (const auto added = m_playback.Close(Now())) {
        Logged(how, *added, lesson);
    }
    m_nPlayState = 0;
}
