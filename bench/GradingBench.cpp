// Grading a presentation task through the office backend against one plain conversion of the
// same file by the office: what the grader adds to what the office must do anyway.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Globals.h"
#include "bench/OfficeInputs.h"
#include "graders/CCheckPoint.h"
#include "graders/presentation/PresentationTable.h"
#include "platform/office/DocumentSource.h"
#include "platform/office/OfficeConverter.h"

namespace {

namespace fs = std::filesystem;
using plat::office::OfficeConverter;

constexpr const char* kAnswer = "父母如何与孩子沟通.ppt";

// ppt2003_04's right answer, written by its fixture script with the office, in an exam root.
struct Inputs {
    bench::RightAnswers answers{"grading-bench", {"presentation/ppt2003_04.py"}, "bench_grading"};
    fs::path folder = answers.folder(), root = answers.root();
    fs::path answer = root / "ppt2003_04" / kAnswer;
};

const Inputs& TheInputs() {
    static Inputs inputs;
    return inputs;
}

// The office, already running, loads the .ppt and stores it as .pptx: the least it must do to
// hand the file to any reader.
void BM_OfficeLoadsTheAnswer(benchmark::State& state) {
    const Inputs& in = TheInputs();
    OfficeConverter converter;
    const fs::path out = in.folder / "plain.pptx";
    converter.StoreAs(in.answer, out, "Impress MS PowerPoint 2007 XML");
    for (auto _ : state) {
        converter.StoreAs(in.answer, out, "Impress MS PowerPoint 2007 XML");
    }
    converter.Shutdown();
}
BENCHMARK(BM_OfficeLoadsTheAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();

// Grader 3004 on the same answer with the office already running: the answer converted and
// read, every slide's transition, the animations and the picture judged.
void BM_Grade3004(benchmark::State& state) {
    const Inputs& in = TheInputs();
    OfficeConverter converter;
    plat::office::OfficeDocumentSource office(converter);
    graders::presentation::RunPresentationTask(in.root.string(), 3004, office);
    for (auto _ : state) {
        Globals::s_arrCheckPoint.clear();
        graders::presentation::RunPresentationTask(in.root.string(), 3004, office);
    }
    if (Globals::s_arrCheckPoint.size() != 5) {
        state.SkipWithError("grading did not judge the five items");
    }
    Globals::s_arrCheckPoint.clear();
    converter.Shutdown();
}
BENCHMARK(BM_Grade3004)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
