/*
 * Plays a playlist of lessons one section at a time and keeps the page's slider, status line and
 * buttons in step with the playback. PlaySection picks the lesson, and PlayFile writes the page
 * and opens the file in m_playback. What the playback wants of the video element goes out through
 * WantVideo, which adds sound and screen state; the element's reports come back through
 * OnElementReport, which moves the slider or finishes the section. Stopping keeps the file loaded
 * for another play, while returning or leaving closes it.
 */
#include "video/dialogroad/CVideoPlayDlg.h"

#include <algorithm>
#include <cstdio>

#include "app/CVideo.h"
#include "app/Globals.h"
#include "pages/PageWriter.h"
#include "platform/base/Clock.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/media/MediaError.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "video/LessonFile.h"

namespace ui = plat::ui;
namespace html = plat::html;
using Event = video::Playback::Event;

namespace {

std::time_t Now() {
    return Globals::Clock().WallTime();
}

std::string Button(const char* id, const char* text) {
    return std::string("<div class=\"starttoback\" id=\"") + id + "\">" + text + "</div>";
}

}  // namespace

CVideoPlayDlg::CVideoPlayDlg(roadkit::DialogRoadHost* road)
    : RoadPage(kTemplateId, 675, 417, road) {
    m_events.OnId("btnPlay", [this](const html::ElementRef&) { return OnPlay(); })
        .OnId("btnPause", [this](const html::ElementRef&) { return OnPause(); })
        .OnId("btnStop", [this](const html::ElementRef&) { return OnStop(); })
        .OnId("btnReturn", [this](const html::ElementRef&) { return OnReturn(); })
        .OnId("slider", [this](const html::ElementRef&) { return OnSlider(); });
}

// Closes the playback while the object is still whole, because the playback's callback captures
// this.
CVideoPlayDlg::~CVideoPlayDlg() {
    LeaveLesson();
}

bool CVideoPlayDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    return true;
}

void CVideoPlayDlg::DoDataExchange(html::DataExchange& dx) {
    dx.Text("status", m_strStatus);
    dx.Text("slider", m_strSlider);
}

void CVideoPlayDlg::Tell(const std::string& text) {
    ui::MessageBox(GetSafeHwnd(), text, "", ui::MB_OK);
}

bool CVideoPlayDlg::WritePlayerPage() {
    PageWriter page(kPlayerPage);
    if (!page.Open()) {
        return false;
    }
    // The element ids must match the names used in the constructor and in DoDataExchange, or a
    // button or field loses its link to the code. The slider runs from 0 to 100 because
    // UpdatePosition and OnSlider treat its value as a percentage.
    page.Line(
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta http-equiv=\"Content-Type\" "
        "content=\"text/html; charset=gb2312\" /><title>Lomarin-视频学习</title>"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"video.css\" /></head>\r\n"
        "<body style=\"background:#10549d\">\r\n"
        "<div style=\"position:absolute;left:0;top:0;width:800px;height:600px\">"
        "<video id=\"vestro_video\" playsinline=\"playsinline\" "
        "style=\"display:block;width:100%;height:100%;background:#000\"></video></div>\r\n"
        "<div style=\"position:absolute;left:810px;top:420px;width:200px\">"
        "<input type=\"text\" id=\"status\" readonly=\"readonly\" value=\"正在播放\" "
        "style=\"width:190px;border:0;color:#fff;background:#10549d;font-size:12px\" />"
        "<input type=\"range\" id=\"slider\" min=\"0\" max=\"100\" step=\"1\" value=\"0\" "
        "style=\"width:190px\" />" +
        Button("btnPlay", "播&nbsp;放") + Button("btnPause", "暂&nbsp;停") +
        Button("btnStop", "停&nbsp;止") + Button("btnReturn", "返&nbsp;&nbsp;回") +
        "</div>\r\n</body></html>\r\n");
    if (!page.Close()) {
        return false;
    }
    return Navigate(page.path().string());
}

// A number outside the playlist returns before anything changes, so a section already playing goes
// on.
void CVideoPlayDlg::PlaySection(int n) {
    if (n < 1 || n > PlaylistSize()) {
        return;
    }
    m_nCurSection = n;
    m_nSectionCount = PlaylistSize();
    m_pCurVideo = m_arrPlaylist[n - 1];
    // A null lesson or an empty file name gets only the general message below; the other failures
    // have already told their own reason in PlayFile. OnStop then leaves the page in its stopped
    // state.
    if (m_pCurVideo == nullptr || PlayFile(m_pCurVideo->m_strFileName) == 1) {
        Tell("播放失败，请与技术支持人员联系");
        OnStop();
    }
}

// Each return of 1 leaves m_bLoaded and m_bPlaying false, since they are cleared before the first
// step that can fail and set only after the file has opened.
int CVideoPlayDlg::PlayFile(const std::string& name) {
    // The playback before ends here and is recorded.
    m_playback.Close(Now());
    m_bLoaded = m_bPlaying = false;
    // The page comes first, so that 返回 leads back also from a lesson that cannot play.
    if (!WritePlayerPage()) {
        Tell("文件创建失败!");
        return 1;
    }
    if (name.empty()) {
        return 1;
    }
    m_strFileName = name;
    const auto folder = Globals::ExePath() / "video";
    const std::string shown = video::ShownPath(folder / name);
    const auto file = plat::paths::Resolve(folder, name);
    if (!file) {
        Globals::WriteLog("PlaySection: " + shown + " missing");
        Tell(shown + " 不存在，无法播放！");
        return 1;
    }
    // The saved place is in whole seconds and the playback counts milliseconds: 95 becomes 95000.
    // Widening to 64 bits before multiplying avoids overflow. Without resume the lesson starts at
    // 0.
    const std::int64_t start_ms =
        m_bResume && m_pCurVideo != nullptr ? std::int64_t{m_pCurVideo->m_nEndPos} * 1000 : 0;
    // The damage callback can run after PlayFile has returned, so it holds its own copy of the
    // shown path.
    const std::string failure = m_playback.Open(
        *file, m_pCurVideo,
        [this, shown](std::int64_t ms) {
            // Marks the playback so that reaching the end later does not also announce a normal
            // finish.
            m_playback.set_damaged();
            char at[32];
            // Minutes and seconds are cut down, not rounded: 125900 ms gives 02:05.
            std::snprintf(at, sizeof at, "%02lld:%02lld", static_cast<long long>(ms / 60000),
                          static_cast<long long>(ms / 1000 % 60));
            Tell(shown + " 无法播放：文件在 " + at + " 处已损坏");
        },
        start_ms);
    if (!failure.empty()) {
        Globals::WriteLog("PlaySection: " + shown + " " + failure);
        Tell(shown + " 无法播放：" + failure);
        return 1;
    }
    SetVideoListener([this](const html::VideoReport& r) { OnElementReport(r); });
    // One millisecond is 10000 units of 100 nanoseconds, so 2000 ms becomes 20000000.
    m_llDuration = m_playback.duration_ms() * 10000;
    m_bLoaded = m_bPlaying = true;
    UpdatePosition(start_ms);
    ShowWindow(ui::SW_SHOW);
    return 0;
}

// Minutes are not carried into hours, and fractions of a second are dropped: 65999 ms of 3725000
// ms reads 01:05/62:05.
std::string CVideoPlayDlg::FormatStatus(std::int64_t position_ms, std::int64_t duration_ms) {
    const long long pos = position_ms / 1000;
    const long long len = duration_ms / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "正在播放 %02lld:%02lld/%02lld:%02lld", pos / 60, pos % 60,
                  len / 60, len % 60);
    return text;
}

void CVideoPlayDlg::UpdatePosition(std::int64_t position_ms) {
    const std::int64_t duration_ms = m_playback.duration_ms();
    // The percentage is cut to a whole number: 45000 of 180000 ms gives 25. An unknown or zero
    // length gives 0 instead of a division by zero.
    m_strSlider = std::to_string(duration_ms > 0 ? position_ms * 100 / duration_ms : 0);
    m_strStatus = FormatStatus(position_ms, duration_ms);
    UpdateData(false);
}

void CVideoPlayDlg::OnElementReport(const html::VideoReport& report) {
    // Read before the report is handed on, because the cases below need to know whether the lesson
    // was running when the report arrived.
    const bool running = m_playback.state() != 0;
    const Event event = m_playback.OnReport(report, Now());
    // The playback has seen the report by now, but one from another source, such as a file played
    // earlier, must not move this lesson's slider or end its section.
    if (report.source != m_playback.source()) {
        return;
    }
    // A position that arrives after pause or stop is not shown, so it cannot overwrite the 0 that
    // OnStop has just put on the page.
    if (m_bLoaded && m_bPlaying && report.kind == html::VideoReport::Kind::Position) {
        UpdatePosition(report.position_ms);
    }
    switch (event) {
        case Event::Ended:
            if (!running) {
                break;
            }
            m_playback.Stop(Now());
            m_bPlaying = false;
            // A lesson played through gets its full length as its saved place, set after Stop so
            // that this value is the one that remains.
            if (m_pCurVideo != nullptr) {
                m_pCurVideo->m_nEndPos = m_pCurVideo->m_nLength;
            }
            // In continuous mode the next section opens directly from this report, with no finish
            // message between sections; after the last one NextSection shows its own notice.
            if (m_bContinuous) {
                NextSection();
            } else {
                if (!m_playback.damaged()) {
                    Tell("文件" + m_strFileName + "播放完毕！");
                }
                OnStop();
            }
            break;
        case Event::Error:
            if (running) {
                // Stopping comes before the message so that the time passed to the playback is
                // that of the error, not the moment the learner closes the box.
                OnStop();
                Tell(video::ShownPath(Globals::ExePath() / "video" / m_strFileName) +
                     " 无法播放：" +
                     plat::media::DescribeMediaError(plat::media::MediaError::Damaged));
            }
            break;
        default:
            break;
    }
}

int CVideoPlayDlg::OnPlay() {
    m_playback.Run();
    // Follows loaded() so that pressing play with no lesson open does not count as playing.
    m_bPlaying = m_playback.loaded();
    return 0;
}

int CVideoPlayDlg::OnPause() {
    m_playback.Pause();
    m_bPlaying = false;
    return 0;
}

// Stop takes the time and Rewind goes back to the start, but the file stays open, so OnPlay can
// run it again. The page is reset only while a file is loaded; PlaySection also comes here after a
// failed start.
int CVideoPlayDlg::OnStop() {
    m_playback.Stop(Now());
    m_playback.Rewind();
    m_bPlaying = false;
    if (m_playback.loaded()) {
        UpdatePosition(0);
    }
    return 0;
}

int CVideoPlayDlg::OnReturn() {
    OnStop();
    // Unlike the stop button, returning gives the file up, so play, the slider and the sound and
    // screen switches find nothing loaded until a section is started again.
    m_playback.Close(Now());
    m_bLoaded = false;
    // There is no exercise side panel beside the lessons: the player goes out of view and the
    // lesson list it was started from comes back beside the left page, as the learner left it.
    ShowWindow(ui::SW_HIDE);
    if (m_pRoad != nullptr) {
        m_pRoad->ShowOnly(m_pListPage);
        m_pRoad->ShowLeftPage(true);
    }
    return 0;
}

void CVideoPlayDlg::LeaveLesson() {
    m_playback.Close(Now());
    m_bLoaded = m_bPlaying = false;
}

int CVideoPlayDlg::OnSlider() {
    if (!m_playback.loaded()) {
        return 0;
    }
    UpdateData(true);
    // The page's text is untrusted in range, so it is held to 0..100 before it becomes a position:
    // 25 on a 200000 ms lesson seeks to 50000 ms, and 130 counts as 100.
    const std::int64_t percent = std::clamp(plat::AtoI(m_strSlider), 0, 100);
    const std::int64_t position_ms = m_playback.duration_ms() * percent / 100;
    m_playback.Seek(position_ms);  // running runs on from there, paused stays paused
    UpdatePosition(position_ms);
    return 0;
}

// Serves the end of a lesson in continuous mode as well; on the last section it only shows the
// notice and leaves m_nCurSection as it is.
void CVideoPlayDlg::NextSection() {
    if (m_nCurSection < PlaylistSize()) {
        PlaySection(m_nCurSection + 1);
    } else {
        ui::MessageBox(GetSafeHwnd(), "已到最后一节!", "重要提示", ui::MB_ICONINFORMATION);
    }
}

void CVideoPlayDlg::PrevSection() {
    if (m_nCurSection > 1) {
        PlaySection(m_nCurSection - 1);
    } else {
        ui::MessageBox(GetSafeHwnd(), "已到第一节!", "重要提示", ui::MB_ICONINFORMATION);
    }
}

void CVideoPlayDlg::GotoSection() {
    if (m_nGotoSection >= 1 && m_nGotoSection <= PlaylistSize()) {
        PlaySection(m_nGotoSection);
    }
}

// Each request passes here, so the sound and screen choices carry over to the next section
// whatever the playback filled in. The copy kept in m_lastWanted lets the switches below send the
// same request again with only their own state changed.
void CVideoPlayDlg::WantVideo(plat::html::VideoWanted wanted) {
    wanted.muted = m_bMuted != 0;
    wanted.full_screen = m_bFullScreen != 0;
    m_lastWanted = wanted;
    SetVideo(wanted);
}

void CVideoPlayDlg::ToggleFullScreen() {
    if (!m_playback.loaded()) {
        return;
    }
    // The flag changes only while a lesson is loaded; otherwise a press would silently take effect
    // on the next lesson.
    m_bFullScreen = m_bFullScreen != 0 ? 0 : 1;
    WantVideo(m_lastWanted);
}

void CVideoPlayDlg::Mute() {
    if (m_playback.loaded()) {
        m_bMuted = 1;
        WantVideo(m_lastWanted);
    }
}

void CVideoPlayDlg::Unmute() {
    if (m_playback.loaded()) {
        m_bMuted = 0;
        WantVideo(m_lastWanted);
    }
}
