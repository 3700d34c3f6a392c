// Start-up costs of the catalogue and of opening a question: loading a catalogue of 2,000
// questions and 50 papers (decipher included), and reading a question pack of 20 frame pictures
// (decode included). And the exam's work on that catalogue: drawing a random paper with its
// rows, and handing in a paper of 40 slots with its rows or its .test.st.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/CExtractFiles.h"
#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "exam/ExamScreen.h"
#include "tests/support/FakeScreenHost.h"
#include "tests/support/ScreenSeams.h"
#include "tools/content/CatalogueWriter.h"
#include "tools/content/FramePicture.h"
#include "tools/content/PackWriter.h"
#include "tools/content/TemplateDatabase.h"

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps two runs at the same time apart. Whatever an earlier process
// with the same id left there is deleted first, so the caller gets a folder holding just an empty
// db and resource, and has to delete it when done.
fs::path MakeFolder(const char* what) {
    fs::path folder = fs::temp_directory_path() /
                      ("vestro-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "db");
    fs::create_directories(folder / "resource");
    return folder;
}

// The catalogue of the benchmarks: 2,000 questions (a quarter objective), 50 papers.
void WriteBigCatalogue(const fs::path& folder) {
    content::CatalogueWriter w;
    w.Subject(7, "OrvixOffice办公组合");
    for (int zj = 1; zj <= 20; ++zj) {
        w.Chapter(7, zj, "第" + std::to_string(zj) + "章");
        for (int zsd = 1; zsd <= 5; ++zsd) {
            w.Point(7, zj, zsd, 1, "知识点" + std::to_string(zsd));
        }
    }
    for (int i = 0; i < 2000; ++i) {
        // A hundred questions in a row share a chapter and twenty in a row a point, which fills
        // exactly the 20 chapters of 5 points written above. For i = 1234 the chapter is 1 + 12 =
        // 13 and the point 1 + 61 % 5 = 2.
        int zj = 1 + i / 100;
        int zsd = 1 + (i / 20) % 5;
        if (i % 4 == 3) {
            content::ObjectiveLine q;
            // The two kinds of question number from different bases so that no id is used twice:
            // objective ones run from 5004 (i = 3) to 7000 (i = 1999), the others from 1001 to
            // 2999 (i = 1998).
            q.tmid = 5001 + i;
            q.zjid = zj;
            q.zsdid = zsd;
            q.zsddesc = "知识点";
            q.tmdesc = "下列说法中正确的是哪一项？";
            q.options = "选项一&nbsp;选项二&nbsp;选项三&nbsp;选项四";
            q.answer = "2";
            w.Objective(q);
        } else {
            content::QuestionLine q;
            q.tmid = 1001 + i;
            q.zjid = zj;
            q.zsdid = zsd;
            q.zsddesc = "知识点";
            q.tmdesc = "将选中的文字设置为黑体、三号，并居中对齐。";
            w.Question(q);
        }
    }
    for (int paper = 1; paper <= 50; ++paper) {
        // Papers 10, 20, 30, 40 and 50 are written from a task list and get no slots; the other 45
        // get 40 slots each.
        if (paper % 10 == 0) {
            w.RealTaskPaper(7, paper, "task.doc", "2001,2002,2003,2004,4001,4002");
            continue;
        }
        for (int slot = 1; slot <= 40; ++slot) {
            // Steps of 11 over 40 slots span 429, less than 2000, so no id comes twice in a paper.
            // Paper 1 goes from 1001 + 48 = 1049 in slot 1 to 1001 + 477 = 1478 in slot 40.
            w.Slot(7, paper, slot, 1001 + (paper * 37 + slot * 11) % 2000, paper % 2 == 0);
        }
    }
    w.WriteEnciphered(folder);
}

void BM_LoadCatalogue(benchmark::State& state) {
    fs::path folder = MakeFolder("catalogue");
    WriteBigCatalogue(folder);
    // The load takes no folder as an argument, so this global must point at the new catalogue
    // before the first call.
    Globals::s_strExePath = folder.string();
    for (auto _ : state) {
        Globals::LoadKMFromXML();
        benchmark::DoNotOptimize(Globals::s_arrTM.size());
        // Freed inside the timed loop, so the figure covers load and release together, and the
        // next pass starts without a catalogue.
        Globals::FreeCatalogue();
    }
    // The last pass left the catalogue freed, so it is loaded once more, untimed, and both counts
    // are read before it is freed again.
    Globals::LoadKMFromXML();
    state.counters["questions"] = static_cast<double>(Globals::s_arrTM.size());
    state.counters["papers"] = static_cast<double>(Globals::s_pCurKM->m_arrTest.size());
    Globals::FreeCatalogue();
    fs::remove_all(folder);
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

// The big catalogue loaded in a folder of its own, with the learner's database open or not.
fs::path LoadForExam(const char* what, bool database) {
    fs::path folder = MakeFolder(what);
    WriteBigCatalogue(folder);
    Globals::s_strExePath = folder.string();
    Globals::LoadKMFromXML();
    if (database) {
        // The database file has to be in place before the connection is opened. Without it no
        // connection is opened at all, which is the case the file-based hand-in measures.
        content::WriteTemplateDatabase(folder / "db" / "data.dll");
        Globals::OpenConnection();
    }
    return folder;
}

void EndExamBench(const fs::path& folder) {
    // The connection is closed before the folder is deleted, as the database file lies in it.
    Globals::CloseConnection();
    Globals::FreeCatalogue();
    fs::remove_all(folder);
}

void BM_DrawRandomPaper(benchmark::State& state) {
    const fs::path folder = LoadForExam("draw", true);
    test_support::FakeScreenHost host;
    host.m_pCurKM = Globals::s_pCurKM;
    ExamScreen exam(host);
    for (auto _ : state) {
        exam.MakeRandomTest();  // draws 40 questions, inserts their 40 rows, writes the login page
        state.PauseTiming();
        // Takes the paper just drawn off the list again, untimed, so that the list doesn't grow by
        // one paper with each iteration.
        Globals::s_pCurKM->m_arrTest.pop_back();
        state.ResumeTiming();
    }
    EndExamBench(folder);
}
BENCHMARK(BM_DrawRandomPaper)->Unit(benchmark::kMillisecond);

void BM_HandInFortySlots(benchmark::State& state) {
    // The benchmark's argument picks the storage: 1 runs with the learner's database open, 0
    // without it.
    const bool database = state.range(0) != 0;
    const fs::path folder = LoadForExam(database ? "handin-db" : "handin-files", database);
    test_support::FakeScreenHost host;
    host.m_pCurKM = Globals::s_pCurKM;
    ExamScreen exam(host);
    ExamScreenSeam::SetPaper(exam, Globals::s_pCurKM->m_arrTest.front().get());
    int i = 0;
    for (const auto& slot : exam.Paper()->m_arrTestTM) {
        // The counter moves on only for slots that have a question, so the marks fall on the
        // first, fourth, seventh and so on of those.
        if (slot->m_pTM != nullptr) {
            slot->m_pTM->m_bDoneInTest = (i++ % 3 == 0) ? 1 : 0;  // 14 done, 26 wrong rows
        }
    }
    for (auto _ : state) {
        // The score page, the attempt, the error book, the rows (or .test.st) and error.st.
        exam.ShowScore();
    }
    state.counters["slots"] = static_cast<double>(exam.Paper()->m_arrTestTM.size());
    EndExamBench(folder);
}
BENCHMARK(BM_HandInFortySlots)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ReadQuestionPack(benchmark::State& state) {
    fs::path folder = MakeFolder("pack");
    content::PackWriter writer;
    for (int frame = 1; frame <= 20; ++frame) {
        writer.AddFile("frame" + std::to_string(frame) + ".jpg",
                       content::FramePicture::Jpeg(1002, 682, "第" + std::to_string(frame) + "帧"));
    }
    // Two entries that are no pictures go into the pack as well; the check for 20 images below
    // holds only if they stay out of the image list.
    writer.AddFile("course.dat", std::string(4096, 'c'))
        .AddFile("slide.dat", std::string(2048, 's'));
    writer.Write(folder / "db" / "1001.dll");
    Globals::s_strExePath = folder.string();
    // Throughput is reckoned on the size of the pack file, not on that of the decoded pictures.
    std::size_t bytes = fs::file_size(folder / "db" / "1001.dll");
    for (auto _ : state) {
        // Reader, list and images are made anew in each pass, so opening the pack and freeing the
        // pictures are timed too.
        CExtractFiles reader(folder / "db" / "1001.dll");
        std::vector<FileInfo> list;
        ImageMap map;
        ImageList images;
        reader.SetImageTarget(&map, &images);
        // The order matters: the file list is read first, since the extraction works from it, and
        // the images are counted only once both calls have succeeded.
        if (!reader.ReadFileList(list) || !reader.ExtractAll(list, "notused") ||
            images.size() != 20) {
            state.SkipWithError("pack not read");
            break;
        }
        benchmark::DoNotOptimize(images.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    fs::remove_all(folder);
}
BENCHMARK(BM_ReadQuestionPack)->Unit(benchmark::kMillisecond);

}  // namespace
