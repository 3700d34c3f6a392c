// The real-task page of the sample installation: every button of every row names files that
// exist, every grader code belongs to its row's folder, and a task folder just opened earns no
// point yet. The real-task practice questions have their own sources, answer and samples.

#include <algorithm>
#include <regex>

#include "graders/TaskFolders.h"
#include "platform/base/Text.h"
#include "platform/gfx/JpegCodec.h"
#include "tests/graders/GradingFixture.h"
#include "tests/support/SampleHome.h"
#include "tools/content/SampleCatalogue.h"

namespace fs = std::filesystem;

namespace {

bool SameName(std::string a, std::string b) {
    for (auto* s : {&a, &b}) {
        for (char& c : *s) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return a == b;
}

}  // namespace

using RealTaskSampleTest = GradingFixture;

TEST_F(RealTaskSampleTest, EveryRowOfThePageWorksOnItsOwnFilesAndStartsWithoutPoints) {
    ASSERT_EQ(test_support::CopySampleInstallation(home), "");
    const auto page = plat::ReadFile(home / "resource" / "zhenti.htm");
    ASSERT_TRUE(page);
    const std::string text = plat::text::from_gbk(*page);
    const std::regex row_re("<tr class=\"task\" data-folder=\"([^\"]+)\">(.*?)</tr>");
    const std::regex button_re("class=\"(dkbt|judge|bzda|czbz)\" id=\"([^\"]+)\"");
    int rows = 0;
    for (std::sregex_iterator row(text.begin(), text.end(), row_re), end; row != end; ++row) {
        ++rows;
        const std::string folder = (*row)[1];
        const std::string cells = (*row)[2];
        SCOPED_TRACE(folder);
        int judges = 0;
        std::vector<int> codes;
        for (std::sregex_iterator b(cells.begin(), cells.end(), button_re); b != end; ++b) {
            const std::string cls = (*b)[1];
            const std::string id = (*b)[2];
            if (cls == "dkbt") {
                EXPECT_EQ(id, folder);
                EXPECT_FALSE(graders::PrepareTaskFolder(root, home, id).empty());
            } else if (cls == "judge") {
                ++judges;
                const graders::TaskEntry* task = graders::FindTask(std::stoi(id));
                ASSERT_NE(task, nullptr) << id;
                const std::string top(task->folder.substr(0, task->folder.find('\\')));
                EXPECT_TRUE(SameName(top, folder)) << id;
                codes.push_back(task->code);
                // The office families need the office; the others are graded here.
                if (task->family == graders::Family::Files ||
                    task->family == graders::Family::Internet ||
                    task->family == graders::Family::Database) {
                    Globals::s_arrCheckPoint.clear();
                    Grade(task->code);
                    EXPECT_FALSE(Globals::s_arrCheckPoint.empty()) << id;
                    for (const auto& item : Globals::s_arrCheckPoint) {
                        EXPECT_FALSE(item->m_bPassed) << item->m_nId << " " << item->m_strMessage;
                    }
                }
            } else if (cls == "bzda") {
                EXPECT_TRUE(graders::StandardAnswer(home, id)) << id;
            } else {
                EXPECT_TRUE(graders::OperationSteps(home, id)) << id;
            }
        }
        EXPECT_GE(judges, 1);
    }
    EXPECT_EQ(rows, 9);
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
