#pragma once
// The lesson player page beside the main window: it plays a playlist of lessons section by
// section on the page's video element (video/Playback.h, the main window's video page plays
// through the same), with a position slider, a status line and the buttons play, pause, stop and
// return, and keeps each lesson's listening record.

#include <cstdint>
#include <string>
#include <vector>

#include "roadkit/RoadPage.h"
#include "video/Playback.h"

class CVideo;

class CVideoPlayDlg : public roadkit::RoadPage {
public:
    static constexpr int kTemplateId = 149;
    static constexpr const char* kPlayerPage = ".videoplaydlg.htm";

    // `road` may be null: return then only hides the player.
    explicit CVideoPlayDlg(roadkit::DialogRoadHost* road = nullptr);
    ~CVideoPlayDlg() override;

    void ClearPlaylist() { m_arrPlaylist.clear(); }
    void AddToPlaylist(CVideo* lesson) { m_arrPlaylist.push_back(lesson); }
    int PlaylistSize() const { return static_cast<int>(m_arrPlaylist.size()); }

    // Plays section n (1-based); nothing when n lies outside the playlist.
    void PlaySection(int n);
    // Plays <program folder>/video/<name>: 1 when it cannot play (the learner has been told).
    int PlayFile(const std::string& name);
    void NextSection();
    void PrevSection();
    void GotoSection();

    int OnPlay();
    int OnPause();
    int OnStop();
    int OnReturn();
    // The window goes away: the lesson playing ends here and its listening is recorded.
    void LeaveLesson();
    // The slider was moved to the page's value: the video goes there, running on when it ran.
    int OnSlider();
    // The position shown by the status line and the slider.
    void UpdatePosition(std::int64_t position_ms);
    // "正在播放 mm:ss/mm:ss"
    static std::string FormatStatus(std::int64_t position_ms, std::int64_t duration_ms);

    int PlayState() const { return m_playback.state(); }

    // The video fills the screen, or goes back into the page; the sound off, or on again. Each
    // rides with what the program wants of the video element; nothing while no lesson is loaded.
    void ToggleFullScreen();
    void Mute();
    void Unmute();
    bool FullScreen() const { return m_bFullScreen != 0; }
    bool Muted() const { return m_bMuted != 0; }

    // The section playing (1-based) of how many, and its lesson (null: none).
    int CurrentSection() const { return m_nCurSection; }
    int SectionCount() const { return m_nSectionCount; }
    CVideo* CurrentLesson() const { return m_pCurVideo; }
    // Continuous mode: an end plays the next section, up to the last.
    void SetContinuous(bool on) { m_bContinuous = on; }
    // The sections start at each lesson's saved place.
    void SetResume(bool on) { m_bResume = on; }
    // The lesson list the playlist came from: 返回 shows it again beside the left page (null:
    // the road's own pages come back).
    void SetListPage(plat::ui::Window* page) { m_pListPage = page; }
    plat::ui::Window* ListPage() const { return m_pListPage; }
    // The page's status line and slider (0..100), as the page shows them.
    const std::string& StatusText() const { return m_strStatus; }
    const std::string& SliderText() const { return m_strSlider; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::html::DataExchange& dx) override;

private:
    bool WritePlayerPage();
    void OnElementReport(const plat::html::VideoReport& report);
    void Tell(const std::string& text);

    // Hands what the playback wants on with the screen and sound states.
    void WantVideo(plat::html::VideoWanted wanted);
    std::int32_t m_bFullScreen = 0;
    std::int32_t m_bMuted = 0;
    int m_nCurSection = 1;
    int m_nSectionCount = 0;
    int m_nGotoSection = 1;
    std::string m_strFileName;
    bool m_bPlaying = false;
    bool m_bLoaded = false;
    bool m_bContinuous = false;
    bool m_bResume = false;
    CVideo* m_pCurVideo = nullptr;
    std::vector<CVideo*> m_arrPlaylist;
    plat::ui::Window* m_pListPage = nullptr;
    std::int64_t m_llDuration = 0;  // 100-nanosecond units
    // ---- Bound to the page ----
    std::string m_strStatus;
    std::string m_strSlider = "0";  // 0..100

    plat::html::VideoWanted m_lastWanted;
    video::Playback m_playback{[this](const plat::html::VideoWanted& w) { WantVideo(w); }};
};
