#pragma once
// One playback of a video file on a page's video element: the file is checked
// (plat::media::Probe) and offered to the display, which streams it to the element; the program
// asks the element to play, pause or stop, and the element's reports keep the lesson's listening
// record (video/ListeningClock.h). The video page of the main window and the lesson player page
// both play through it.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/html/VideoElement.h"
#include "video/ListeningClock.h"

class CVideo;

namespace video {

class Playback {
public:
    using Wanter = std::function<void(const plat::html::VideoWanted&)>;
    // What a report meant to the playback.
    enum class Event { None, Ended, Error, Refused };

    // `want` hands what the program wants of the element to the page showing it.
    explicit Playback(Wanter want) : m_want(std::move(want)) {}
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Checks `file` (the caller has closed the playback before) and offers it for `lesson`;
    // `on_damage` hears of damage found after the start (the time of the last good picture).
    // Empty on success, else why it cannot play, in the learner's words. Nothing is recorded for
    // a file that cannot play.
    // It starts playing at `start_ms`.
    std::string Open(const std::filesystem::path& file, CVideo* lesson,
                     std::function<void(std::int64_t)> on_damage, std::int64_t start_ms = 0);
    // Play (from any state); a new viewing begins after a stop or the end.
    void Run();
    // Pause, only while running.
    void Pause();
    // Stop when not stopped: the viewing ends and its seconds go to the lesson (returned).
    std::optional<std::int32_t> Stop(std::time_t now);
    // The element goes to `ms` and keeps playing or paused; a stopped one waits paused there.
    void Seek(std::int64_t ms);
    // The element goes back to the first picture, also when stopped already.
    void Rewind();
    // A report of the element; stale reports (another stream) are None.
    Event OnReport(const plat::html::VideoReport& report, std::time_t now);
    // Ends the viewing and withdraws the stream. The seconds the viewing added, if one was open.
    std::optional<std::int32_t> Close(std::time_t now);

    bool loaded() const { return !m_strSource.empty(); }
    int state() const { return m_nPlayState; }  // 0 stopped, 1 paused, 2 running
    std::int64_t duration_ms() const { return m_nDurationMs; }
    CVideo* lesson() const { return m_pVideo; }
    bool damaged() const { return m_bDamaged; }
    void set_damaged() { m_bDamaged = true; }
    const std::string& source() const { return m_strSource; }

private:
    void Want(plat::html::VideoWanted::State state, std::int64_t seek_ms = -1);

    Wanter m_want;
    std::string m_strSource;
    CVideo* m_pVideo = nullptr;
    std::int64_t m_nDurationMs = 0;
    int m_nPlayState = 0;
    bool m_bSound = true;
    bool m_bDamaged = false;
    long m_nWantSerial = 0;
    ListeningClock m_listening;
};

}  // namespace video
