#include "platform/media/MediaModule.h"

#include <dlfcn.h>

#include <mutex>
#include <system_error>

namespace plat::media {

namespace {

namespace fs = std::filesystem;

constexpr char kModuleName[] = "vestro-media-ffmpeg.so";

// The module beside the running program, else the one of the build tree.
fs::path ModulePath() {
    std::error_code ec;
    const fs::path beside = fs::read_symlink("/proc/self/exe", ec).parent_path() / kModuleName;
    if (!ec && fs::is_regular_file(beside, ec)) {
        return beside;
    }
    return VESTRO_MEDIA_MODULE;
}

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
        const fs::path module = ModulePath();
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = dlerror();
            failure = error ? error : module.string();
            return;
        }
        auto calls_of = reinterpret_cast<CallsOf>(dlsym(handle, kMediaCallsName));
        if (!calls_of) {
            failure = module.string() + ": " + kMediaCallsName;
            return;
        }
        calls = calls_of();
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
