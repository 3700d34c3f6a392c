// The side panel's video button: the panel becomes the large unit video page, which plays the
// current question's lesson (video/<id>.wmv) in its video area with the buttons 返回, 停止, 暂停
// and 播放, or says in that area that the question has none (or why its file cannot play); its
// 返回 gives the panel back where it was.

#include <ctime>

#include "app/CTM.h"
#include "app/CVideo.h"
#include "app/Globals.h"
#include "app/RecordLookup.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "pages/Escape.h"
#include "pages/PageSkeleton.h"
#include "platform/base/Clock.h"
#include "platform/media/Probe.h"
#include "platform/ui/Api.h"
#include "platform/ui/MessageBox.h"
#include "video/LessonFile.h"
#include "video/Playback.h"

namespace ui = plat::ui;
namespace html = plat::html;

namespace {

std::time_t Now() {
    return Globals::Clock().WallTime();
}

// The page: the video element, or the sentence that stands in its place, above the buttons.
std::string UnitVideoPage(const std::string& instead) {
    pages::Skeleton skeleton;
    skeleton.title = "Lomarin-单元学习";
    skeleton.styles = {"video.css"};
    std::string html = pages::Open(skeleton);
    html +=
        "<div class=\"video_main\">\r\n<div class=\"video_center\" style=\"position:relative\">";
    if (instead.empty()) {
        html +=
            "<video id=\"vestro_video\" playsinline=\"playsinline\" "
            "style=\"display:block;width:100%;height:100%;background:#000\"></video>";
    } else {
        html +=
            "<div class=\"video_none\" id=\"video_none\">" + pages::EscapeText(instead) + "</div>";
    }
    html +=
        "</div>\r\n<div class=\"fav_bot\">"
        "<div class=\"starttoback\" id=\"btn_return\">返&nbsp;&nbsp;回</div>"
        "<div class=\"starttoback\" id=\"btn_videostop\">停&nbsp;止</div>"
        "<div class=\"starttoback\" id=\"btn_videopause\">暂&nbsp;停</div>"
        "<div class=\"starttoback\" id=\"btn_videoplay\">播&nbsp;放</div></div>\r\n</div>\r\n";
    html += "<div class=\"footer_dy\">\r\n<div class=\"text1\">软件版本V2015</div>\r\n" +
            Globals::FooterText() + "\r\n</div>\r\n" + pages::kClose;
    return html;
}

}  // namespace

void CHtmlPopupDlg::ShowUnitVideo() {
    EndUnitVideo();
    CVestroDlg* main = Main();
    const CTM* tm = main != nullptr ? main->CurrentQuestion() : nullptr;
    const auto file = tm != nullptr ? video::FindLesson(tm->m_nID) : std::nullopt;
    if (!file) {
        if (tm != nullptr) {
            Globals::WriteLog("UnitVideo: " + video::LessonPath(tm->m_nID).string() + " missing");
        }
        WritePage(kUnitVideoPage, UnitVideoPage(kNoLessonText));
        return;
    }
    const std::string shown = video::ShownPath(*file);
    auto playback = std::make_unique<video::Playback>(
        [this](const html::VideoWanted& wanted) { SetVideo(wanted); });
    CVideo* lesson = records::FindVideo(file->filename().string());
    // The page goes first: the element the playback feeds is on it.
    if (!WritePage(kUnitVideoPage, UnitVideoPage({}))) {
        return;
    }
    const std::string failure = playback->Open(*file, lesson, [this, shown](std::int64_t ms) {
        if (m_pUnitVideo) {
            m_pUnitVideo->set_damaged();
        }
        char at[32];
        std::snprintf(at, sizeof at, "%02lld:%02lld", static_cast<long long>(ms / 60000),
                      static_cast<long long>(ms / 1000 % 60));
        Globals::WriteLog("UnitVideo: " + shown + " damaged at " + at);
        ui::MessageBox(GetSafeHwnd(), shown + " 无法播放：文件在 " + at + " 处已损坏", "",
                       ui::MB_OK);
    });
    if (!failure.empty()) {
        // Why it cannot play stands where the video would.
        Globals::WriteLog("UnitVideo: " + shown + " " + failure);
        WritePage(kUnitVideoPage, UnitVideoPage(shown + " 无法播放：" + failure));
        return;
    }
    m_pUnitVideo = std::move(playback);
    SetVideoListener([this](const html::VideoReport& report) { OnUnitVideoReport(report); });
}

void CHtmlPopupDlg::OnUnitVideoReport(const html::VideoReport& report) {
    if (!m_pUnitVideo) {
        return;
    }
    const bool running = m_pUnitVideo->state() != 0;
    switch (m_pUnitVideo->OnReport(report, Now())) {
        case video::Playback::Event::Ended:
            if (running) {
                m_pUnitVideo->Stop(Now());
                m_pUnitVideo->Rewind();  // 播放 starts it again from the beginning
            }
            break;
        case video::Playback::Event::Error:
            if (running) {
                m_pUnitVideo->Stop(Now());
                Globals::WriteLog("UnitVideo: " + report.detail);
                ui::MessageBox(GetSafeHwnd(),
                               "视频无法播放：" + plat::media::DescribeMediaError(
                                                      plat::media::MediaError::Damaged),
                               "", ui::MB_OK);
            }
            break;
        default:
            break;
    }
}

int CHtmlPopupDlg::OnUnitVideoPlay() {
    if (m_pUnitVideo) {
        m_pUnitVideo->Run();
    }
    return 0;
}

int CHtmlPopupDlg::OnUnitVideoPause() {
    if (m_pUnitVideo) {
        m_pUnitVideo->Pause();
    }
    return 0;
}

int CHtmlPopupDlg::OnUnitVideoStop() {
    if (m_pUnitVideo) {
        m_pUnitVideo->Stop(Now());
        m_pUnitVideo->Rewind();
    }
    return 0;
}

void CHtmlPopupDlg::EndUnitVideo() {
    if (m_pUnitVideo) {
        // The viewing ends here and its seconds go to the lesson; the stream is withdrawn.
        m_pUnitVideo->Close(Now());
        m_pUnitVideo.reset();
        ClearVideo();
    }
}

int CHtmlPopupDlg::OnBtnVideo() {
    // The panel's place, for its way back.
    m_rcSaved = GetWindowRect();
    m_bUnitVideo = true;
    ShowUnitVideo();
    const int sw = ui::GetSystemMetrics(ui::SM_CXSCREEN);
    const int sh = ui::GetSystemMetrics(ui::SM_CYSCREEN);
    SetWindowPos(ui::ZOrder::Top, (sw - kVideoWidth) / 2, (sh - 720) / 2, kVideoWidth, kVideoHeight,
                 0);
    return 0;
}

void CHtmlPopupDlg::LeaveUnitVideo() {
    if (!m_bUnitVideo) {
        return;
    }
    m_bUnitVideo = false;
    EndUnitVideo();
    SetWindowPos(ui::ZOrder::Top, m_rcSaved.left, m_rcSaved.top, kExerPanelWidth, kExerPanelHeight,
                 0);
}

bool CHtmlPopupDlg::ReturnFromUnitVideo() {
    CVestroDlg* main = Main();
    if (!m_bUnitVideo || !UrlHas(kUnitVideoPage) || main == nullptr ||
        main->Practice().ExerPanel() != this) {
        return false;
    }
    // The side panel has no exam paper to go back to: it comes back where it was, written again.
    LeaveUnitVideo();
    ShowExerPlayRight(main->CurrentQuestion());
    return true;
}
