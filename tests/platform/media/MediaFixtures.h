#pragma once
// The media tests' files: the sample's lesson video (written once per build tree by the build),
// damaged copies of it, and what a run wrote, read back through FFmpeg.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/SampleHome.h"

namespace media_test {

// The 20 s clock lesson the build writes for these tests (800 x 600, 15 fps, WMV 8 and WMA 2).
std::filesystem::path SampleLesson();

// What a run wrote, read back.
struct StreamPacket {
    bool video = false;
    std::int64_t ms = 0;
    bool key = false;
};
struct ReadBack {
    bool opened = false;
    std::string videoCodec;
    std::string audioCodec;
    int audioRate = 0;
    // Sound packets read back start this much earlier than their blocks are stamped in the
    // file (the Opus priming the reader takes off).
    std::int64_t audioDelayMs = 0;
    std::vector<StreamPacket> packets;
};
ReadBack ReadWebm(const std::filesystem::path& file);

// Mean PSNR (dB) of the pictures of `webm` against the source's pictures of the same time.
double MeanPsnr(const std::filesystem::path& source, const std::filesystem::path& webm);

void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& file);

}  // namespace media_test
