#pragma once
// How long and how far a learner listened to a lesson, from the video element's reports.
//
// Listening time is the media time actually played: between two reports made while the element
// played, its position's advance counts when it is at most the page's elapsed time + 0.25 s, so a
// seek, a step back, a stall or a clock set back counts nothing, and paused time never counts.
// A viewing adds its time to the lesson once, when it ends (stop, end, return, leaving the page,
// exit), saturating. The lesson's last position follows the element only while it plays; its
// status becomes 1 once the position reaches its declared length − 3 s and never goes back.

#include <cstdint>
#include <ctime>
#include <optional>

#include "platform/html/VideoElement.h"

class CVideo;

namespace video {

class ListeningClock {
public:
    // Most an advance may exceed the page's elapsed time by and still count.
    static constexpr std::int64_t kSlackMs = 250;

    // A viewing of `lesson` (null: the file has no lesson; only the time is kept) whose file
    // declares `length_s` seconds; the lesson takes that length.
    void Begin(CVideo* lesson, std::int32_t length_s);
    void OnReport(const plat::html::VideoReport& report, std::time_t now);
    // Ends the viewing: its time goes to the lesson. The whole seconds added, nothing when no
    // viewing was open.
    std::optional<std::int32_t> End(std::time_t now);

    bool open() const { return open_; }
    std::int64_t played_ms() const { return played_ms_; }

private:
    void Follow(std::int64_t position_ms, std::time_t now);

    CVideo* lesson_ = nullptr;
    bool open_ = false;
    bool playing_ = false;
    std::int64_t played_ms_ = 0;
    std::int64_t last_position_ms_ = 0;
    double last_clock_ms_ = 0;
};

}  // namespace video
