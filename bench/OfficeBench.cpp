// The office backend against the office's own command line: `soffice --convert-to` of the same
// file is what any other way of opening a learner's document would cost at least.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/OfficeInputs.h"
#include "platform/office/OfficeConverter.h"

namespace {

namespace fs = std::filesystem;
using plat::office::Family;
using plat::office::OfficeConverter;

// The documents of the benchmarks, stored once from the office tests' flat files.
struct Inputs {
    bench::ScratchFolder scratch{"office-bench"};
    fs::path folder = scratch.path();
    fs::path doc = folder / "plain.doc", xls = folder / "plain.xls", ppt = folder / "plain.ppt";

    Inputs() {
        const fs::path fixtures = fs::path(VESTRO_SOURCE_DIR) / "tests/platform/office/fixtures";
        OfficeConverter converter;
        converter.StoreAs(fixtures / "plain.fodt", doc, "MS Word 97");
        converter.StoreAs(fixtures / "plain.fods", xls, "MS Excel 97");
        converter.StoreAs(fixtures / "plain.fodp", ppt, "MS PowerPoint 97");
    }
};

const Inputs& TheInputs() {
    static Inputs inputs;
    return inputs;
}

// One `soffice --headless --convert-to docx` of the file, as a shell would run it, with a
// profile of its own that was set up before (its first start is not counted) and a home of
// its own.
void RunCommandLine(const fs::path& file, const fs::path& work) {
    const std::string command =
        "HOME='" + (work / "home").string() + "' soffice -env:UserInstallation=file://" +
        (work / "profile").string() + " --headless --convert-to docx --outdir '" +
        (work / "out").string() + "' '" + file.string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "bench_office: %s failed\n", command.c_str());
    }
}

void BM_CommandLineConvert(benchmark::State& state) {
    const Inputs& in = TheInputs();
    const fs::path work = in.folder / "command-line";
    fs::create_directories(work / "home");
    RunCommandLine(in.doc, work);  // sets the profile up
    for (auto _ : state) {
        RunCommandLine(in.doc, work);
    }
}
BENCHMARK(BM_CommandLineConvert)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WarmOpen(benchmark::State& state) {
    const Inputs& in = TheInputs();
    OfficeConverter converter;
    converter.ConvertToOoxml(in.doc, Family::Word);
    for (auto _ : state) {
        benchmark::DoNotOptimize(converter.ConvertToOoxml(in.doc, Family::Word));
    }
    converter.Shutdown();
}
BENCHMARK(BM_WarmOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColdFirstOpen(benchmark::State& state) {
    const Inputs& in = TheInputs();
    for (auto _ : state) {
        OfficeConverter converter;
        benchmark::DoNotOptimize(converter.ConvertToOoxml(in.doc, Family::Word));
        converter.Shutdown();
    }
}
BENCHMARK(BM_ColdFirstOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// A paper's five office tasks, graded one after the other from a program just started.
void BM_FiveTasksOfAPaper(benchmark::State& state) {
    const Inputs& in = TheInputs();
    for (auto _ : state) {
        OfficeConverter converter;
        converter.ConvertToOoxml(in.doc, Family::Word);
        converter.ConvertToOoxml(in.xls, Family::Spreadsheet);
        converter.ConvertToOoxml(in.ppt, Family::Presentation);
        converter.ConvertToOoxml(in.doc, Family::Word);
        converter.ConvertToOoxml(in.xls, Family::Spreadsheet);
        converter.Shutdown();
    }
}
BENCHMARK(BM_FiveTasksOfAPaper)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
