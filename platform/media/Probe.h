#pragma once
// What a video file holds, read before it is played: its length and streams, or why it cannot be
// played. A file counts as playable only once its first picture decodes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/media/MediaError.h"

namespace plat::media {

struct VideoStreamInfo {
    std::string codec;
    int width = 0;
    int height = 0;
    double fps = 0;
};

struct AudioStreamInfo {
    std::string codec;
    int sampleRate = 0;
    int channels = 0;
};

struct MediaInfo {
    std::int64_t durationMs = 0;  // as the file declares it
    std::optional<VideoStreamInfo> video;
    std::optional<AudioStreamInfo> audio;
};

struct ProbeResult {
    MediaError error = MediaError::None;
    std::string codec;  // the format without decoder, for NoDecoder
    MediaInfo info;

    bool ok() const { return error == MediaError::None; }
    std::string Reason() const { return DescribeMediaError(error, codec); }
};

ProbeResult Probe(const std::filesystem::path& path);

}  // namespace plat::media
