#include "platform/media/MediaModule.h"

#include <mutex>

#include "platform/base/ProgramModule.h"

namespace plat::media {

namespace {

constexpr char kModuleName[] = "vestro-media-ffmpeg.so";

using CallsOf = const MediaCalls* (*)();

// Why a file cannot be played when the module cannot be loaded: no decoder on this machine.
constexpr char kNoPlayer[] = "FFmpeg";

}  // namespace

const MediaCalls* LoadMediaModule(std::string& why) {
    // Loaded once and never unloaded: FFmpeg keeps state of its own (its log callback, codecs).
    static std::once_flag once;
    static const MediaCalls* calls = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        if (auto calls_of = reinterpret_cast<CallsOf>(
                LoadModuleEntry(kModuleName, VESTRO_MEDIA_MODULE, kMediaCallsName, failure))) {
            calls = calls_of();
        }
    });
    why = failure;
    return calls;
}

ProbeResult Probe(const std::filesystem::path& path) {
    std::string why;
    if (const MediaCalls* calls = LoadMediaModule(why)) {
        return calls->probe(path);
    }
    ProbeResult result;
    result.error = MediaError::NoDecoder;
    result.codec = kNoPlayer;
    return result;
}

RunResult RunWebm(const std::filesystem::path& path, std::int64_t fromMs, const ByteSink& sink,
                  std::stop_token stop) {
    std::string why;
    if (const MediaCalls* calls = LoadMediaModule(why)) {
        return calls->run(path, fromMs, sink, std::move(stop));
    }
    RunResult result;
    result.end = RunResult::End::Failed;
    result.error = MediaError::NoDecoder;
    result.codec = kNoPlayer;
    return result;
}

}  // namespace plat::media
