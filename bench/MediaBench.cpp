// The lesson video's costs: transcoding a lesson on one thread against real time, and the time
// to the first picture's bytes (from 视频演示, and from the middle of a lesson) against opening
// the file and decoding its first second.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CVideo.h"
#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/media/MediaSource.h"
#include "platform/media/WebmRun.h"
#include "platform/ui/testing/Desktop.h"
#include "platform/web/DisplayServer.h"
#include "platform/web/WebDisplay.h"
#include "tests/support/FakeScreenHost.h"
#include "tools/content/LessonVideo.h"
#include "video/VideoScreen.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The lessons, written once: the sample's (20 s, 800 x 600, 15 fps, a keyframe every 2 s), one
// whose whole picture moves, and one with keyframes 10 s apart.
struct Lessons {
    fs::path folder =
        fs::temp_directory_path() / ("vestro-bench-media-" + std::to_string(getpid()));
    fs::path sample = folder / "video" / "8001.wmv";
    fs::path motion = folder / "motion.wmv";
    fs::path sparse = folder / "sparse.wmv";
    Lessons() {
        fs::create_directories(folder / "video");
        fs::create_directories(folder / "resource");
        content::WriteLessonVideo(sample);
        content::LessonVideoSpec full;
        full.fullMotion = true;
        content::WriteLessonVideo(motion, full);
        content::LessonVideoSpec sparseKeys;
        sparseKeys.keyframeSeconds = 10;
        content::WriteLessonVideo(sparse, sparseKeys);
        plat::ReplaceFile(folder / "cfg.ini", "[Settings]\r\nSystemVideo=0\r\n");
    }
    ~Lessons() { fs::remove_all(folder); }
};

Lessons& Files() {
    static Lessons lessons;
    return lessons;
}

// Whether `bytes` hold the first cluster with a block in it.
bool HasFirstPicture(const std::string& bytes) {
    const auto cluster = bytes.find("\x1F\x43\xB6\x75");
    return cluster != std::string::npos && bytes.find('\xA3', cluster + 4) != std::string::npos;
}

// Runs `file` from `from_ms` until the first picture's bytes are out; the seconds it took.
double FirstPictureOfRun(const fs::path& file, std::int64_t from_ms) {
    std::string bytes;
    const auto start = Clock::now();
    plat::media::RunWebm(file, from_ms, [&](const std::uint8_t* data, std::size_t size) {
        bytes.append(reinterpret_cast<const char*>(data), size);
        return !HasFirstPicture(bytes);
    });
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Transcode(benchmark::State& state, const fs::path& file) {
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto result =
            plat::media::RunWebm(file, 0, [](const std::uint8_t*, std::size_t) { return true; });
        benchmark::DoNotOptimize(result);
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["x_real_time"] = 20.0 / seconds;
}

void BM_TranscodeSampleLesson(benchmark::State& state) {
    Transcode(state, Files().sample);
}
BENCHMARK(BM_TranscodeSampleLesson)->Unit(benchmark::kMillisecond);

void BM_TranscodeFullMotionLesson(benchmark::State& state) {
    Transcode(state, Files().motion);
}
BENCHMARK(BM_TranscodeFullMotionLesson)->Unit(benchmark::kMillisecond);

// The yardstick: the file opened and its first second decoded.
void BM_OpenAndDecodeFirstSecond(benchmark::State& state) {
    for (auto _ : state) {
        plat::media::MediaSource source;
        source.Open(Files().sample);
        AVFrame* frame = nullptr;
        bool video = false;
        std::int64_t ms = 0;
        while (source.Next(frame, video, ms) == plat::media::MediaSource::Step::Frame &&
               ms < 1000) {
        }
    }
}
BENCHMARK(BM_OpenAndDecodeFirstSecond)->Unit(benchmark::kMillisecond);

void BM_RunToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(FirstPictureOfRun(Files().sample, 0));
    }
}
BENCHMARK(BM_RunToFirstPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the middle of a lesson whose keyframes are 10 s apart, just before the second one: the
// run decodes almost 10 s before its first picture.
void BM_RunFromTheMiddleToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(FirstPictureOfRun(Files().sparse, 9900));
    }
}
BENCHMARK(BM_RunFromTheMiddleToFirstPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

// 视频演示 on the headless desktop with the web display's server: the handler (file checked,
// page written, stream offered), then an HTTP reader fetching the stream, until the first
// picture's bytes reach it.
void BM_ClickToFirstPictureBytes(benchmark::State& state) {
    Lessons& files = Files();
    plat::ui::testing::Desktop desk;
    plat::web::WebDisplay display;
    plat::web::DisplayServer server(display, {0, files.folder, {files.folder}});
    if (!server.Start()) {
        state.SkipWithError("no display server");
        return;
    }
    httplib::Client client("127.0.0.1", server.port());
    const std::string launch = server.NewLaunchUrl();
    auto res = client.Get(launch.substr(launch.find("/launch")));
    const std::string cookie = res ? res->get_header_value("Set-Cookie") : "";
    const httplib::Headers headers{{"Cookie", cookie.substr(0, cookie.find(';'))}};

    Globals::s_strExePath = files.folder.string();
    auto km = std::make_unique<CKM>();
    km->m_arrVideo.push_back(std::make_unique<CVideo>());
    km->m_arrVideo.back()->m_strFileName = "8001.wmv";
    Globals::s_pCurKM = km.get();
    CTM question;
    question.m_nID = 8001;
    test_support::FakeScreenHost host;
    host.m_pCurTM = &question;
    VideoScreen screen(host);

    for (auto _ : state) {
        host.videos.clear();
        const auto start = Clock::now();
        screen.OnBtnVideo();
        std::string bytes;
        client.Get(host.videos.back().source + "?from=0", headers,
                   [&](const char* data, std::size_t size) {
                       bytes.append(data, size);
                       return !HasFirstPicture(bytes);
                   });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        screen.LeaveVideo();
    }
    Globals::s_pCurKM = nullptr;
    server.Stop();
}
BENCHMARK(BM_ClickToFirstPictureBytes)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
