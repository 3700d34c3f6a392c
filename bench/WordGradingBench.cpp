// Grading a word-processor task against the office's own load of the same document, both with
// the office already running (as the program meets them after its first document): 2010 reads
// the most values, 2007 opens two documents.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Globals.h"
#include "bench/OfficeInputs.h"
#include "graders/CCheckPoint.h"
#include "graders/word/WordFrame.h"
#include "platform/office/DocumentSource.h"
#include "platform/office/OfficeConverter.h"

namespace {

namespace fs = std::filesystem;
using plat::office::Family;
using plat::office::OfficeConverter;

// The correct answers of 2007 and 2010, made by the fixture scripts once, in an exam root.
struct Inputs {
    // Declared first because the paths below are built from it, and members are initialised in the
    // order of declaration.
    bench::RightAnswers answers{
        "word-bench", {"word/word2003_02.py", "word/word2003_03.py"}, "bench_word_grading"};
    fs::path root = answers.root();
    fs::path answer2007 = root / "word2003_02/word2_C.doc";
    fs::path new2007 = root / "word2003_02/xin.doc";
    fs::path answer2010 = root / "word2003_03/word3_B.doc";

    Inputs() {
        // Without the documents each benchmark would time failures, so the program ends; the
        // reason is already on stderr.
        if (!answers.ok()) {
            std::exit(1);
        }
    }
};

// The scripts run at the first call only; later calls share the same files.
const Inputs& TheInputs() {
    static Inputs inputs;
    return inputs;
}

// One converter serves all benchmarks. The initialiser of `warm` runs once and converts a
// document, so the first conversion's extra cost falls outside the timed loops.
OfficeConverter& WarmConverter() {
    static OfficeConverter converter;
    static bool warm = [] {
        converter.ConvertToOoxml(TheInputs().answer2010, Family::Word);
        return true;
    }();
    (void)warm;
    return converter;
}

// One iteration converts all the files given, so with two files the time reported is their sum.
void Load(benchmark::State& state, std::initializer_list<fs::path> files) {
    OfficeConverter& converter = WarmConverter();
    for (auto _ : state) {
        for (const fs::path& file : files) {
            benchmark::DoNotOptimize(converter.ConvertToOoxml(file, Family::Word));
        }
    }
}

void Grade(benchmark::State& state, int code) {
    plat::office::OfficeDocumentSource source(WarmConverter());
    const std::string root = TheInputs().root.string();
    for (auto _ : state) {
        // The checkpoints are in a global list; clearing it keeps one iteration's items from
        // adding to the next.
        Globals::s_arrCheckPoint.clear();
        graders::word::RunWordTask(root, code, source);
    }
    // The list now holds the last iteration's items only, so the counter is for one grading and
    // not a total over the run.
    int passed = 0;
    for (const auto& item : Globals::s_arrCheckPoint) {
        passed += item->m_bPassed;
    }
    state.counters["items_passed"] = passed;
}

// The baseline for BM_Grade2010: the same converter and answer, without the grading.
void BM_LoadAnswer2010(benchmark::State& state) {
    Load(state, {TheInputs().answer2010});
}
void BM_Grade2010(benchmark::State& state) {
    Grade(state, 2010);
}
void BM_LoadAnswer2007(benchmark::State& state) {
    Load(state, {TheInputs().answer2007});
}
// The baseline for BM_Grade2007, which needs both documents; the single load above shows the
// second one's share.
void BM_LoadBothOf2007(benchmark::State& state) {
    Load(state, {TheInputs().answer2007, TheInputs().new2007});
}
void BM_Grade2007(benchmark::State& state) {
    Grade(state, 2007);
}

}  // namespace

// Real time also counts waiting for work done outside the benchmark's thread, which its CPU time
// would miss.
BENCHMARK(BM_LoadAnswer2010)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Grade2010)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAnswer2007)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadBothOf2007)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Grade2007)->Unit(benchmark::kMillisecond)->UseRealTime();
