// The real-task page of the sample installation: every button of every row names files that
// exist, every grader code belongs to its row's folder, and a task folder just opened earns no
// point yet. The real-task practice questions have their own sources, answer and samples.

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "graders/TaskFolders.h"
#include "platform/base/Text.h"
#include "platform/gfx/JpegCodec.h"
#include "tests/graders/GradingFixture.h"
#include "tests/support/SampleHome.h"
#include "tools/content/SampleCatalogue.h"

namespace fs = std::filesystem;

namespace {

// The buttons of every row of the page: the row's folder and the ids of its buttons by class.
struct PageRow {
    std::map<std::string, std::vector<std::string>> ids;  // class -> ids, in order
};

std::map<std::string, PageRow> PageRows(const fs::path& home) {
    const auto page = plat::ReadFile(home / "resource" / "zhenti.htm");
    EXPECT_TRUE(page);
    const std::string text = plat::text::from_gbk(page.value_or(""));
    const std::regex row_re("<tr class=\"task\" data-folder=\"([^\"]+)\">(.*?)</tr>");
    const std::regex button_re("class=\"(dkbt|judge|bzda|czbz)\" id=\"([^\"]+)\"");
    std::map<std::string, PageRow> rows;
    for (std::sregex_iterator row(text.begin(), text.end(), row_re), end; row != end; ++row) {
        const std::string cells = (*row)[2];
        PageRow& r = rows[(*row)[1]];
        for (std::sregex_iterator b(cells.begin(), cells.end(), button_re); b != end; ++b) {
            r.ids[(*b)[1]].push_back((*b)[2]);
        }
    }
    return rows;
}

// The opened task folder made what the standard answer holds: what it held is removed (the
// answers of the file-system tasks delete and rename), then the answer is copied in.
void AnswerWithKey(const fs::path& key, const fs::path& task) {
    for (const auto& entry : fs::directory_iterator(task)) {
        fs::remove_all(entry.path());
    }
    fs::copy(key, task, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The task folder of a code: the first part of its folder in the dispatch table.
std::string TopFolder(const graders::TaskEntry& task) {
    return std::string(task.folder.substr(0, task.folder.find('\\')));
}

bool GradedWithoutOffice(graders::Family family) {
    return family == graders::Family::Files || family == graders::Family::Internet ||
           family == graders::Family::Database;
}

}  // namespace

using RealTaskSampleTest = GradingFixture;

// Walks the dispatch table: every code a grader judges in a folder has a row with its judge
// button, its sources, its answer folder and its steps page; each row opens, answers and shows
// steps for its own folder. The file-system, Internet and database tasks are graded here: the
// untouched sources earn nothing, the standard answer copied over them earns every point (the
// office tasks are graded the same way with the office, in test_realtask_office).
TEST_F(RealTaskSampleTest, EveryGradedCodeHasItsRowFilesAnswerAndSteps) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    const std::map<std::string, PageRow> rows = PageRows(home);
    std::set<std::string> folders;
    for (const graders::TaskEntry& task : graders::TaskTable()) {
        if (task.family == graders::Family::MessageOnly || task.folder.empty()) {
            continue;  // 6006 grades no folder: it has no row
        }
        const std::string folder = TopFolder(task);
        SCOPED_TRACE(task.code);
        folders.insert(folder);
        auto row = rows.find(folder);
        ASSERT_NE(row, rows.end()) << folder;
        const auto& judges = row->second.ids.at("judge");
        EXPECT_NE(std::find(judges.begin(), judges.end(), std::to_string(task.code)), judges.end());
        EXPECT_FALSE(fs::is_empty(home / "db" / "SRC" / folder));
        EXPECT_TRUE(fs::is_directory(home / "db" / "KEY" / folder));
        EXPECT_TRUE(graders::OperationSteps(home, folder));
        if (!GradedWithoutOffice(task.family)) {
            continue;
        }
        // Untouched: every item appended, none passed.
        const auto opened =
            graders::PrepareTaskFolder(root, home, row->second.ids.at("dkbt").front());
        ASSERT_FALSE(opened.empty());
        Globals::s_arrCheckPoint.clear();
        Grade(task.code);
        EXPECT_FALSE(Globals::s_arrCheckPoint.empty());
        for (const auto& item : Globals::s_arrCheckPoint) {
            EXPECT_FALSE(item->m_bPassed) << item->m_nId << " " << item->m_strMessage;
        }
        // The opened folder made the standard answer (what it holds removed, the answer copied
        // in): every item passed.
        AnswerWithKey(home / "db" / "KEY" / folder, opened.front());
        Globals::s_arrCheckPoint.clear();
        Grade(task.code);
        EXPECT_FALSE(Globals::s_arrCheckPoint.empty());
        for (const auto& item : Globals::s_arrCheckPoint) {
            EXPECT_TRUE(item->m_bPassed) << item->m_nId << " " << item->m_strMessage;
        }
    }
    // One row per task folder and nothing else; each row's buttons name its own folder.
    EXPECT_EQ(rows.size(), folders.size());
    for (const auto& [folder, row] : rows) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(folders.count(folder));
        for (const char* cls : {"dkbt", "bzda", "czbz"}) {
            ASSERT_EQ(row.ids.count(cls), 1u) << cls;
            ASSERT_EQ(row.ids.at(cls).size(), 1u) << cls;
            // The Internet tasks open by their folders' names in small letters (and their pages
            // with them).
            const std::string& id = row.ids.at(cls).front();
            EXPECT_EQ(id, std::string(cls) == "dkbt" && folder.starts_with("Internet_")
                              ? plat::text::ascii_lower(folder)
                              : folder)
                << cls;
        }
        EXPECT_TRUE(graders::StandardAnswer(home, folder));
    }
    Globals::s_arrCheckPoint.clear();
}

TEST_F(RealTaskSampleTest, EveryPracticeQuestionHasItsSourcesAnswerAndTwoSamplePictures) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    int questions = 0;
    const content::CatalogueWriter catalogue = content::SampleCatalogue();
    for (const std::string& line : catalogue.Lines()) {
        if (!line.starts_with("<type:tm>") || line.find("<leix:4>") == std::string::npos) {
            continue;
        }
        ++questions;
        const std::string id = line.substr(15, line.find('>', 15) - 15);
        SCOPED_TRACE(id);
        const fs::path folder = home / "db" / id;
        EXPECT_FALSE(fs::is_empty(folder / "SRC"));
        EXPECT_FALSE(fs::is_empty(folder / "KEY"));
        std::vector<std::string> samples;
        for (const auto& entry : fs::directory_iterator(folder / "SMP")) {
            samples.push_back(entry.path().filename().string());
            const auto bytes = plat::ReadFile(entry.path());
            ASSERT_TRUE(bytes);
            const plat::gfx::DecodeResult picture = plat::gfx::DecodeJpeg(*bytes);
            EXPECT_TRUE(picture.ok()) << picture.error;
        }
        std::sort(samples.begin(), samples.end());
        EXPECT_EQ(samples, (std::vector<std::string>{"样张1.jpg", "样张2.jpg"}));
    }
    EXPECT_GE(questions, 1);
}

// The answers of the practice questions made from the Internet and database tasks earn every
// point of those tasks when they stand in the tasks' folders.
TEST_F(RealTaskSampleTest, ThePracticeQuestionsAnswersEarnEveryPointOfTheirTasks) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    for (const auto& [question, code] : {std::pair{8002, 5001}, std::pair{8003, 6001}}) {
        SCOPED_TRACE(question);
        const graders::TaskEntry* task = graders::FindTask(code);
        ASSERT_NE(task, nullptr);
        const fs::path folder = root / std::string(task->folder.substr(0, task->folder.find('\\')));
        const fs::path db = home / "db" / std::to_string(question);
        fs::create_directories(folder);
        for (const char* part : {"SRC", "KEY"}) {
            fs::copy(db / part, folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        Globals::s_arrCheckPoint.clear();
        Grade(code);
        ASSERT_FALSE(Globals::s_arrCheckPoint.empty());
        for (const auto& item : Globals::s_arrCheckPoint) {
            EXPECT_TRUE(item->m_bPassed) << item->m_nId << " " << item->m_strMessage;
        }
    }
    Globals::s_arrCheckPoint.clear();
}

// The blinds task's steps page tells a LibreOffice learner which of its blinds is the task's
// horizontal one.
TEST_F(RealTaskSampleTest, TheBlindsTasksStepsNameLibreOfficesEntry) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    const auto page = plat::ReadFile(home / "db" / "CZTS" / "ppt2003_01.htm");
    ASSERT_TRUE(page);
    const std::string text = plat::text::from_gbk(*page);
    EXPECT_NE(text.find("<li>LibreOffice：自定义动画选“百叶窗”，方向选“垂直”</li>"),
              std::string::npos)
        << text;
}
