// Feeds arbitrary bytes to the video player as a file: the probe, then the first second or so
// of a run (the sink stops taking bytes after a few hundred kilobytes).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/media/FfmpegMedia.h"
#include "platform/media/WebmRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                              ("fuzz-media-" + std::to_string(::getpid()) + ".wmv");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const plat::media::ProbeResult probe = plat::media::ffmpeg::Probe(file);
    if (probe.ok()) {
        std::size_t written = 0;
        plat::media::ffmpeg::RunWebm(file, 0, [&](const std::uint8_t*, std::size_t n) {
            written += n;
            return written < 256 * 1024;
        });
    }
    return 0;
}
