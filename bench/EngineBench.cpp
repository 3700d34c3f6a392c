// Opening a question from its pack and working through its frames, against the cost of decoding
// its frame pictures alone.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/CDBImage.h"
#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "engine/CreateQuestion.h"
#include "platform/base/Process.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/Desktop.h"
#include "tools/content/QuestionPackWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr int kId = 1001;
constexpr int kFrames = 10;

// Holds what both benchmarks need for as long as it lives: a question pack on disk, the global
// program path and the question's registered class. Only one should exist at a time, as path and
// registration are shared by the whole process.
struct Installation {
    Installation() {
        plat::process::KeepFreedMemory();  // as the program does
        folder = fs::temp_directory_path() / ("vestro-bench-engine-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "resource");
        Globals::s_strExePath = folder.string();
        content = content::QuestionPackWriter::Sample(kId, kFrames, 2);
        // Both writers report by a returned value that is empty on success, so anything else stops
        // the benchmark here.
        if (!content::QuestionPackWriter::Write(folder, content).empty() ||
            !content::QuestionPackWriter::WriteEnginePictures(folder).empty()) {
            throw std::runtime_error("cannot write the question");
        }
        RegisterQuestionClass(kId, [] { return new CFrameMgr; });
    }
    ~Installation() {
        // Withdraws the class registered in the constructor, so that the id doesn't stay bound
        // after the folder is gone.
        RegisterQuestionClass(kId, nullptr);
        Globals::s_strExePath.clear();
        fs::remove_all(folder);
    }
    fs::path folder;
    content::QuestionContent content;
};

void BM_OpenQuestionAndWorkItThrough(benchmark::State& state) {
    Installation inst;
    plat::ui::testing::Desktop desk;
    plat::ui::Window owner;
    owner.Create(nullptr, plat::ui::WS_POPUP | plat::ui::WS_VISIBLE, {0, 0, 1002, 682});
    for (auto _ : state) {
        auto question = CreateQuestion(&owner, 0, 36, 1, kId);
        // The null test comes first; the frame count then shows that all 10 frames of the pack
        // were taken in.
        if (!question || question->m_nFrameCount != kFrames) {
            state.SkipWithError("the question did not open");
            break;
        }
        question->m_bAutoHint = 1;
        question->SetOwner(&owner);
        for (int n = 1; n <= kFrames; ++n) {
            question->GotoFrame(n);
        }
        // Messages still waiting are handled while the question exists; only then is it destroyed,
        // inside the timed pass.
        desk.pump();
        question.reset();
    }
}
BENCHMARK(BM_OpenQuestionAndWorkItThrough)->Unit(benchmark::kMillisecond);

void BM_DecodeFramePicturesOnly(benchmark::State& state) {
    Installation inst;
    // The JPEGs are made before the loop, so that only decoding is timed. One pass decodes all 10,
    // which sets it directly against one pass of the benchmark above.
    std::vector<std::string> pictures;
    for (int n = 1; n <= kFrames; ++n) {
        pictures.push_back(content::QuestionPackWriter::FramePicture(inst.content, n));
    }
    for (auto _ : state) {
        for (const std::string& jpeg : pictures) {
            benchmark::DoNotOptimize(DecodePicture(jpeg));
        }
    }
}
BENCHMARK(BM_DecodeFramePicturesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
