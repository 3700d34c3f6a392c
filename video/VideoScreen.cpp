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

namespace fs = std::filesystem;
namespace html = plat::html;
using State = html::VideoWanted::State;
using Kind = html::VideoReport::Kind;

namespace {

int SystemVideo() {
    return plat::AtoI(
        plat::ReadIniString(Globals::PathOf("cfg.ini"), "Settings", "SystemVideo", "0", 64));
}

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
    if (m_host.m_pCurTM == nullptr) {
        return 0;
    }
    if (SystemVideo() == 0) {
        m_strTaskPage = m_host.CurrentPage();
        ShowVideoPage();
        // Centred as if it were 720 high; the return button gives back the saved place.
        const int x = (plat::ui::GetSystemMetrics(plat::ui::SM_CXSCREEN) - kPageWidth) / 2;
        const int y = (plat::ui::GetSystemMetrics(plat::ui::SM_CYSCREEN) - 720) / 2;
        m_host.PlaceWindow(plat::ui::ZOrder::TopMost,
                           plat::Rect{x, y, x + kPageWidth, y + kPageHeight});
    }
    m_bVideoFromTask = 1;
    PlayVideoFile((Globals::ExePath() / "video" / (std::to_string(m_host.m_pCurTM->m_nID) + ".wmv"))
                      .string());
    return 0;
}

int VideoScreen::PlayVideoFile(const std::string& path) {
    if (path.empty()) {
        return 1;
    }
    const fs::path asked(path);
    const auto file = plat::paths::Resolve(asked.parent_path(), asked.filename().string());
    if (!file) {
        Globals::WriteLog("PlayVideoFile: " + path + " missing");
        Tell(path + " 不存在，无法播放！");
        return 1;
    }
    if (SystemVideo() != 0) {
        plat::shell::ShellExecute(m_host.HostWindow().GetSafeHwnd(), "open", file->string());
        return 0;
    }
    EndPlayback();  // the playback before ends here and is recorded
    const plat::media::ProbeResult probe = plat::media::Probe(*file);
    if (!probe.ok()) {
        Globals::WriteLog("PlayVideoFile: " + path + " " + probe.Reason());
        Tell(path + " 无法播放：" + probe.Reason());
        return 1;
    }
    m_llDuration = probe.info.durationMs * 10000;
    m_nDuration = static_cast<std::int32_t>(probe.info.durationMs / 1000);
    m_strVideoPath = path;
    m_pVideo = records::FindVideo(asked.filename().string());
    if (m_pVideo == nullptr) {
        m_pVideo = records::FindVideo(file->filename().string());
    }
    m_bSound = probe.info.audio.has_value();
    m_bDamaged = false;
    m_strSource = plat::ui::Desktop::Get().GetBackend().OfferVideo(
        *file, [this](std::int64_t ms) { OnVideoDamaged(ms); });
    if (m_strSource.empty()) {
        Tell(path + " 无法播放：这里不能播放视频");
        return 1;
    }
    m_host.SetPageVideoListener([this](const html::VideoReport& r) { OnElementReport(r); });
    m_listening.Begin(m_pVideo, m_nDuration);
    m_nPlayState = 2;
    Want(State::Play);
    return 0;
}

void VideoScreen::ShowVideoPage() {
    PageWriter page(kVideoPage);
    if (!pages::OpenPage(page)) {
        return;
    }
    pages::PageHead head;
    head.title = "Lomarin-单元学习";
    head.styles = {"video.css"};
    head.preload = {"images/min_in.png",     "images/close_in.png",
                    "images/back_in.png",    "images/xx_in.png",
                    "images/mn_in.png",      "images/sc_in.png",
                    "images/fx_in.png",      "images/clearexercise_in.png",
                    "images/toreview_in.png"};
    pages::WritePageHead(page, head);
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

void VideoScreen::Want(State state) {
    m_host.SetPageVideo(
        html::VideoWanted{m_strSource, state, ++m_nWantSerial, m_llDuration / 10000, m_bSound});
}

int VideoScreen::RunVideo() {
    if (!Playing()) {
        return 0;
    }
    if (!m_listening.open()) {
        m_listening.Begin(m_pVideo, m_nDuration);  // a new viewing after a stop or the end
    }
    m_nPlayState = 2;
    Want(State::Play);
    return 0;
}

int VideoScreen::PauseVideo() {
    if (Playing() && m_nPlayState == 2) {
        m_nPlayState = 1;
        Want(State::Pause);
    }
    return 0;
}

int VideoScreen::StopVideo() {
    if (Playing() && m_nPlayState != 0) {
        m_nPlayState = 0;
        EndViewing("stopped");
    }
    return 0;
}

int VideoScreen::OnBtnVideoStop() {
    StopVideo();
    if (Playing()) {
        Want(State::Stop);  // back at the first picture, also when stopped already
    }
    return 0;
}

int VideoScreen::OnVideoReturn() {
    OnBtnVideoStop();
    EndPlayback();
    const std::string back = m_bVideoFromTask == 1 ? m_strTaskPage : m_strVideoReturnPage;
    if (!back.empty()) {
        m_host.ShowPage(back);
    } else {
        m_host.ShowHomePage();
    }
    m_host.PlaceWindow(plat::ui::ZOrder::NoTopMost, m_host.m_rcSaved);
    return 0;
}

bool VideoScreen::IsVideoPageShown() const {
    return fs::path(m_host.CurrentPage()).filename() == kVideoPage;
}

void VideoScreen::LeaveVideo() {
    EndPlayback();
}

void VideoScreen::OnElementReport(const html::VideoReport& report) {
    if (!Playing() || report.source != m_strSource) {
        return;
    }
    m_listening.OnReport(report, Now());
    switch (report.kind) {
        case Kind::Ended:
            if (m_nPlayState != 0) {
                StopVideo();
                m_host.ExchangeData(true);
                if (!m_bDamaged) {
                    Tell("播放完毕");
                }
                Want(State::Stop);  // play starts again from the beginning
            }
            break;
        case Kind::Error:
            Globals::WriteLog("PlayVideoFile: " + m_strVideoPath + " " + report.detail);
            if (m_nPlayState != 0) {
                StopVideo();
                Tell(m_strVideoPath + " 无法播放：" +
                     plat::media::DescribeMediaError(plat::media::MediaError::Damaged));
            }
            break;
        case Kind::Refused:
            // The browser would not start it; its page asks for 播放, which starts it.
            m_nPlayState = 1;
            break;
        default:
            break;
    }
}

void VideoScreen::OnVideoDamaged(std::int64_t ms) {
    m_bDamaged = true;
    const std::string reason = "文件在 " + MinutesAndSeconds(ms) + " 处已损坏";
    Globals::WriteLog("PlayVideoFile: " + m_strVideoPath + " " + reason);
    Tell(m_strVideoPath + " 无法播放：" + reason);
}

void VideoScreen::EndViewing(const char* how) {
    const auto added = m_listening.End(Now());
    if (!added) {
        return;
    }
    Globals::WriteLog("PlayVideoFile: " + m_strVideoPath + " " + how + ", listened " +
                      std::to_string(*added) + " s" +
                      (m_pVideo ? ", at " + std::to_string(m_pVideo->m_nEndPos) + " s" : ""));
}

void VideoScreen::EndPlayback() {
    if (!Playing()) {
        return;
    }
    EndViewing(m_nPlayState == 0 ? "stopped" : "left");
    plat::ui::Desktop::Get().GetBackend().WithdrawVideo(m_strSource);
    m_strSource.clear();
    m_nPlayState = 0;
    m_pVideo = nullptr;
}
