#pragma once
// The video screen: a question's lesson video played in the main window. The page
// `.videoplay.htm` holds the video element in its `video_center` block and the buttons play,
// pause, stop and return; the file is checked first (plat::media::Probe) and then offered to the
// element, which plays it in the browser. The element's reports keep the lesson's listening
// record (video/ListeningClock.h). With the setting SystemVideo not 0 the desktop's own player
// opens the file instead.

#include <cstdint>
#include <string>

#include "platform/html/VideoElement.h"
#include "screens/ScreenModule.h"
#include "video/Playback.h"

class CVideo;

class VideoScreen : public ScreenModule {
public:
    static constexpr const char* kVideoPage = ".videoplay.htm";
    static constexpr int kPageWidth = 802;
    static constexpr int kPageHeight = 680;

    explicit VideoScreen(ScreenHost& host) : ScreenModule(host) {}

    void AddPageEntries(plat::html::EventMap& events, plat::html::ExternalTable& external) override;

    // "视频演示": the current question's video, <program folder>/video/<id>.wmv.
    int OnBtnVideo();
    // A task's operation-steps video: with the built-in player the window keeps its place in
    // m_rcSaved, shows the video page at 802 x 680 and the return button comes back to the page
    // shown now.
    int PlayStepsVideo(const std::string& path);
    // Plays a file: 1 when there is none to play (the learner has been told), else 0.
    int PlayVideoFile(const std::string& path);
    // Writes and shows the video page.
    void ShowVideoPage();
    int RunVideo();
    int PauseVideo();
    int StopVideo();
    int OnBtnVideoPlay() { return RunVideo(); }
    int OnBtnVideoPause() { return PauseVideo(); }
    int OnBtnVideoStop();
    // The video page's return button: stop, then back to the page the video came from.
    int OnVideoReturn();
    bool IsVideoPageShown() const;
    // The window leaves the video page by another road (another page, closing): the playback
    // ends and is recorded.
    void LeaveVideo();

    // The playing file's length in whole seconds; 0 stopped, 1 paused, 2 running; where the
    // video came from: 1 after 视频演示, 2 after a task's steps video.
    std::int32_t DurationSeconds() const { return m_nDuration; }
    int PlayState() const { return m_nPlayState; }
    int VideoFrom() const { return m_bVideoFromTask; }

private:
    bool Playing() const { return m_playback.loaded(); }
    void OnElementReport(const plat::html::VideoReport& report);
    void OnVideoDamaged(std::int64_t ms);
    void Logged(const char* how, std::int32_t added, const CVideo* lesson);
    void EndPlayback();
    void Tell(const std::string& text);
    // Shows the video page with the window at 802 x 680, centred as if it were 720 high.
    void ShowVideoPageCentred();

    std::int64_t m_llDuration = 0;  // 100-nanosecond units
    std::int32_t m_nDuration = 0;   // whole seconds
    int m_nPlayState = 0;           // 0 stopped, 1 paused, 2 running
    int m_bVideoFromTask = 0;       // 1 after 视频演示, 2 after a task's steps video
    std::string m_strVideoReturnPage;
    std::string m_strTaskPage;   // the page 视频演示 was pressed on
    std::string m_strVideoPath;  // the file playing, as shown to the learner
    video::Playback m_playback{
        [this](const plat::html::VideoWanted& w) { m_host.SetPageVideo(w); }};
};
