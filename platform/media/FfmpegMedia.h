#pragma once
// The player's work done with FFmpeg: a file probed, a run streamed. Built into the module
// vestro-media-ffmpeg.so (MediaModule.h), which the program loads at the first video, so that a
// start does not map FFmpeg and its codecs; Probe and RunWebm hand on to these.

#include <cstdint>
#include <filesystem>
#include <stop_token>

#include "platform/media/ByteSink.h"
#include "platform/media/Probe.h"
#include "platform/media/WebmRun.h"

namespace plat::media::ffmpeg {

ProbeResult Probe(const std::filesystem::path& path);

RunResult RunWebm(const std::filesystem::path& path, std::int64_t fromMs, const ByteSink& sink,
                  std::stop_token stop = {});

}  // namespace plat::media::ffmpeg
