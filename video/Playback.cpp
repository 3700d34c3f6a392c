/*
 * Plays one checked file through the display's video stream. Open probes and offers the file, Run,
 * Pause, Seek and Rewind send numbered requests to the page, and incoming reports feed the
 * listening clock. Stop ends the viewing but keeps the stream for another run, while Close also
 * withdraws it.
 */
#include "video/Playback.h"

#include "platform/media/Probe.h"
#include "platform/ui/Desktop.h"

namespace html = plat::html;
using State = html::VideoWanted::State;
using Kind = html::VideoReport::Kind;

namespace video {

// Only the stream is withdrawn here; listening time still held by the clock reaches the lesson
// through Stop or Close, so call one of them first.
Playback::~Playback() {
    if (loaded()) {
        plat::ui::Desktop::Get().GetBackend().WithdrawVideo(m_strSource);
    }
}

std::string Playback::Open(const std::filesystem::path& file, CVideo* lesson,
                           std::function<void(std::int64_t)> on_damage, std::int64_t start_ms) {
    const plat::media::ProbeResult probe = plat::media::Probe(file);
    if (!probe.ok()) {
        return probe.Reason();
    }
    std::string source =
        plat::ui::Desktop::Get().GetBackend().OfferVideo(file, std::move(on_damage));
    // No member has changed up to this point, so a refused file leaves the object as it was.
    if (source.empty()) {
        return "这里不能播放视频";
    }
    m_strSource = std::move(source);
    m_nDurationMs = probe.info.durationMs;
    m_pVideo = lesson;
    m_bSound = probe.info.audio.has_value();
    m_bDamaged = false;
    m_listening.Begin(m_pVideo, static_cast<std::int32_t>(m_nDurationMs / 1000));
    m_nPlayState = 2;
    Want(State::Play, start_ms > 0 ? start_ms : -1);
    return {};
}

void Playback::Want(State state, std::int64_t seek_ms) {
    // The serial rises with every request, so two otherwise equal requests, such as two rewinds,
    // can be told apart.
    m_want(
        html::VideoWanted{m_strSource, state, ++m_nWantSerial, m_nDurationMs, m_bSound, seek_ms});
}

void Playback::Seek(std::int64_t ms) {
    if (loaded()) {
        // Negative positions become 0 because -1 is what Want passes when no seek is asked for.
        // The play state itself does not change.
        Want(m_nPlayState == 2 ? State::Play : State::Pause, ms < 0 ? 0 : ms);
    }
}

void Playback::Run() {
    if (!loaded()) {
        return;
    }
    // After a stop the clock is closed and a new viewing starts; after a pause it is still open
    // and goes on adding to the same viewing.
    if (!m_listening.open()) {
        m_listening.Begin(m_pVideo, static_cast<std::int32_t>(m_nDurationMs / 1000));
    }
    m_nPlayState = 2;
    Want(State::Play);
}

void Playback::Pause() {
    if (loaded() && m_nPlayState == 2) {
        m_nPlayState = 1;
        Want(State::Pause);
    }
}

std::optional<std::int32_t> Playback::Stop(std::time_t now) {
    if (!loaded() || m_nPlayState == 0) {
        return std::nullopt;
    }
    m_nPlayState = 0;
    return m_listening.End(now);
}

void Playback::Rewind() {
    if (loaded()) {
        Want(State::Stop);
    }
}

Playback::Event Playback::OnReport(const html::VideoReport& report, std::time_t now) {
    if (!loaded() || report.source != m_strSource) {
        return Event::None;
    }
    m_listening.OnReport(report, now);
    switch (report.kind) {
        // The play state stays as it is on an end or an error; the caller has to call Stop to
        // record the viewing.
        case Kind::Ended:
            return Event::Ended;
        case Kind::Error:
            return Event::Error;
        case Kind::Refused:
            m_nPlayState = 1;  // the page asks for 播放, which starts it
            return Event::Refused;
        default:
            return Event::None;
    }
}

std::optional<std::int32_t> Playback::Close(std::time_t now) {
    if (!loaded()) {
        return std::nullopt;
    }
    // After an earlier Stop this returns nothing, yet the stream is still withdrawn. Clearing the
    // source then makes loaded() false, so the destructor does not withdraw it again.
    const auto added = m_listening.End(now);
    plat::ui::Desktop::Get().GetBackend().WithdrawVideo(m_strSource);
    m_strSource.clear();
    m_nPlayState = 0;
    m_pVideo = nullptr;
    return added;
}

}  // namespace video
