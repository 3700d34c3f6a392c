#pragma once
// The video element a page may hold (id "vestro_video"): what the program wants of it, and what
// the element reports back. The display plays the stream the program names into the element and
// tells it to play, pause or stop (paused at the start); the element reports its position while
// playing and each change of its state.

#include <cstdint>
#include <string>
#include <string_view>

namespace plat::html {

inline constexpr std::string_view kVideoElementId = "vestro_video";

struct VideoWanted {
    enum class State { Play, Pause, Stop };

    std::string source;  // the stream's address without its start time ("/media/TOKEN")
    State state = State::Stop;
    long serial = 0;  // grows with every request, so that a second stop rewinds again
    std::int64_t duration_ms = 0;
    bool sound = true;
    std::int64_t seek_ms = -1;  // where the element goes before the state applies; -1: stays
    // Held whatever the serial: the element's sound is off, the element fills the screen.
    bool muted = false;
    bool full_screen = false;
};

struct VideoReport {
    enum class Kind {
        Position,  // while playing, every 250 ms
        Playing,   // started or went on playing
        Paused,    // paused (also after a stop)
        Ended,     // played to the end of the stream
        Error,     // the element cannot play the stream
        Refused,   // the browser would not start playing (sound without a gesture)
    };

    Kind kind = Kind::Position;
    std::string source;  // the stream the element played
    std::int64_t position_ms = 0;
    double clock_ms = 0;  // the page's monotonic clock at the report
    std::string detail;   // Error: what the element said
};

}  // namespace plat::html
