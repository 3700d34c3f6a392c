// The spreadsheet graders against the office's load of the same workbook: grading a task on its
// right answer (the office's load and store, the reading of what it stored, the items) next to
// that load and store alone, with the office running in both.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Globals.h"
#include "bench/OfficeInputs.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "platform/office/DocumentSource.h"
#include "platform/office/OfficeConverter.h"

namespace {

namespace fs = std::filesystem;
using plat::office::Family;
using plat::office::OfficeConverter;

// The right answers of excel2003_01 and excel2003_04, written by the tasks' fixture scripts
// with LibreOffice, laid out as an exam root.
struct Inputs {
    bench::RightAnswers answers{"excel-bench",
                                {"spreadsheet/excel2003_01.py", "spreadsheet/excel2003_04.py"},
                                "bench_excel_graders"};
    fs::path root = answers.root();
};

const Inputs& TheInputs() {
    static Inputs inputs;
    return inputs;
}

// The office's load (and store as the reader takes it) of the task's workbook, office running.
void OfficeLoad(benchmark::State& state, const char* file) {
    const fs::path xls = TheInputs().root / file;
    OfficeConverter converter;
    converter.ConvertToOoxml(xls, Family::Spreadsheet);
    for (auto _ : state) {
        benchmark::DoNotOptimize(converter.ConvertToOoxml(xls, Family::Spreadsheet));
    }
    converter.Shutdown();
}

// Globals::Grade of the task on its right answer, office running.
void Grading(benchmark::State& state, int code) {
    const Inputs& in = TheInputs();
    OfficeConverter converter;
    plat::office::OfficeDocumentSource source(converter);
    Globals::s_pOfficeDocuments = &source;
    graders::RegisterBuiltInGraders();
    Globals::Grade(in.root.string(), code);
    for (auto _ : state) {
        Globals::s_arrCheckPoint.clear();
        Globals::Grade(in.root.string(), code);
    }
    int passed = 0;
    for (const auto& item : Globals::s_arrCheckPoint) {
        passed += item->m_bPassed;
    }
    state.counters["items_passed"] = passed;
    Globals::s_arrCheckPoint.clear();
    Globals::s_pOfficeDocuments = nullptr;
    converter.Shutdown();
}

void BM_OfficeLoad4002(benchmark::State& state) {
    OfficeLoad(state, "excel2003_01/考试.xls");
}
void BM_Grade4002(benchmark::State& state) {
    Grading(state, 4002);
}
void BM_OfficeLoad4016(benchmark::State& state) {
    OfficeLoad(state, "excel2003_04/Exam1.xls");
}
void BM_Grade4016(benchmark::State& state) {
    Grading(state, 4016);
}

BENCHMARK(BM_OfficeLoad4002)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Grade4002)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OfficeLoad4016)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Grade4016)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
