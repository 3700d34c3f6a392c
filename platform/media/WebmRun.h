#pragma once
// One run of the player's stream: a video file from a start time to its end, transcoded to live
// WebM (see WebmWriter) for a browser's video element.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>

#include "platform/media/ByteSink.h"
#include "platform/media/MediaError.h"

namespace plat::media {

struct RunResult {
    enum class End {
        Finished,   // the file's data has ended (a cut file ends where its data does)
        Cancelled,  // a stop request, or the sink refused more bytes
        Damaged,    // no picture for a while: the rest of the file is broken
        Failed,     // the file could not be opened; `error` says why
    };
    End end = End::Failed;
    MediaError error = MediaError::None;
    std::string codec;
    std::int64_t damagedAtMs = 0;  // Damaged: the media time of the last good picture
    std::int64_t firstPictureMs = -1;
    std::int64_t lastPictureMs = -1;
};

// Writes `path` from `fromMs` to `sink` until the end, damage, a refusal or `stop`. The first
// picture is the one that shows at `fromMs`, stamped `fromMs`.
RunResult RunWebm(const std::filesystem::path& path, std::int64_t fromMs, const ByteSink& sink,
                  std::stop_token stop = {});

}  // namespace plat::media
