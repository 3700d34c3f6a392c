#pragma once
// The module that holds the player's FFmpeg side (FfmpegMedia.h), vestro-media-ffmpeg.so: its
// one export gives the calls below. It is loaded once, at the first Probe or RunWebm, and never
// unloaded; a module or FFmpeg library that cannot be loaded makes every file unplayable with
// MediaError::NoDecoder, and the program starts and runs without it.

#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>

#include "platform/media/ByteSink.h"
#include "platform/media/Probe.h"
#include "platform/media/WebmRun.h"

namespace plat::media {

struct MediaCalls {
    ProbeResult (*probe)(const std::filesystem::path& path);
    RunResult (*run)(const std::filesystem::path& path, std::int64_t fromMs, const ByteSink& sink,
                     std::stop_token stop);
};

// The name the module exports its calls under: `const MediaCalls* calls()`.
inline constexpr char kMediaCallsName[] = "vestro_media_calls";

// The module's calls, or null when it cannot be loaded (`why` then says why).
const MediaCalls* LoadMediaModule(std::string& why);

}  // namespace plat::media
