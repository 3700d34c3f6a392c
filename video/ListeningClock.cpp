/*
 * Turns the video element's reports into a lesson's listening record. Begin opens a viewing, each
 * report is compared with the one before to add played time and move the lesson's position, and
 * End adds the total to the lesson and closes the viewing. Without a lesson the time is still
 * counted and returned, but nothing is stored.
 */
#include "video/ListeningClock.h"

#include <algorithm>
#include <limits>

#include "app/CVideo.h"

namespace video {

using Kind = plat::html::VideoReport::Kind;

void ListeningClock::Begin(CVideo* lesson, std::int32_t length_s) {
    lesson_ = lesson;
    open_ = true;
    playing_ = false;
    played_ms_ = 0;
    if (lesson_ && length_s > 0) {
        lesson_->m_nLength = length_s;
    }
}

void ListeningClock::Follow(std::int64_t position_ms, std::time_t now) {
    if (!lesson_) {
        return;
    }
    const auto end_pos = static_cast<std::int32_t>(
        std::min<std::int64_t>(position_ms / 1000, std::numeric_limits<std::int32_t>::max()));
    std::int32_t status = lesson_->m_nStatus;
    // With a length of 100 s, status 1 is reached at 97000 ms. The subtraction is done in 64 bits,
    // and a status that is already 1 stays so in the other branch.
    if (lesson_->m_nLength > 0 &&
        position_ms >= (static_cast<std::int64_t>(lesson_->m_nLength) - 3) * 1000) {
        status = 1;
    } else if (status != 1) {
        status = -1;
    }
    // Several reports within the same second leave the lesson untouched, so it is marked as
    // changed only when a stored value really differs.
    if (end_pos != lesson_->m_nEndPos || status != lesson_->m_nStatus) {
        lesson_->m_nEndPos = end_pos;
        lesson_->m_nStatus = status;
        lesson_->m_bChanged = 1;
        lesson_->m_tLastChange = now;
    }
}

void ListeningClock::OnReport(const plat::html::VideoReport& report, std::time_t now) {
    if (!open_) {
        return;
    }
    const bool playing = report.kind == Kind::Position || report.kind == Kind::Playing;
    const bool closes =
        report.kind == Kind::Position || report.kind == Kind::Paused || report.kind == Kind::Ended;
    // playing_ still holds the state of the previous report here. An advance of 1000 ms in 900 ms
    // of page time counts, since 1000 is at most 900 + 250; a jump of 8000 ms in that time does
    // not.
    if (playing_ && closes) {
        const std::int64_t advance = report.position_ms - last_position_ms_;
        const double elapsed = report.clock_ms - last_clock_ms_;
        if (advance > 0 && elapsed >= 0 && static_cast<double>(advance) <= elapsed + kSlackMs) {
            played_ms_ += advance;
        }
    }
    if (playing || (playing_ && closes)) {
        Follow(report.position_ms, now);
    }
    playing_ = playing;
    last_position_ms_ = report.position_ms;
    last_clock_ms_ = report.clock_ms;
}

std::optional<std::int32_t> ListeningClock::End(std::time_t now) {
    if (!open_) {
        return std::nullopt;
    }
    open_ = false;
    playing_ = false;
    // Rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
    const std::int64_t seconds = (played_ms_ + 500) / 1000;
    played_ms_ = 0;
    if (lesson_ && seconds > 0) {
        constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
        lesson_->m_nTimeUsed = static_cast<std::int32_t>(std::min<std::int64_t>(
            kMax, std::max<std::int64_t>(0, lesson_->m_nTimeUsed) + seconds));
        lesson_->m_bChanged = 1;
        lesson_->m_tLastChange = now;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(seconds, 0x7FFFFFFF));
}

}  // namespace video
