#include "graders/PaperScore.h"

#include <string>
#include <vector>

#include "graders/presentation/PresentationTable.h"
#include "platform/office/OfficeConverter.h"
#include "platform/office/testing/FakeOffice.h"
#include "tests/graders/GradingFixture.h"

using graders::GradedTask;

namespace {

// A task of `points` in the catalogue whose items (points each) passed as flagged.
GradedTask Task(int code, int points, std::vector<std::pair<int, bool>> items) {
    GradedTask t;
    t.code = code;
    t.catalogue_points = points;
    int n = 0;
    for (auto [p, passed] : items) {
        t.items.push_back({code * 100 + ++n, p, passed, "m"});
        t.item_points += p;
    }
    return t;
}

}  // namespace

TEST(PaperScoreTest, TheScoreRules) {
    struct Case {
        const char* what;
        std::vector<GradedTask> tasks;
        int worths, awards, score;
    };
    GradedTask none6006;
    none6006.code = 6006;
    none6006.catalogue_points = 6;
    const Case cases[] = {
        {"80 of 93",
         {Task(1001, 15, {{15, true}}), Task(2001, 78, {{65, true}, {13, false}})},
         93,
         80,
         86},
        {"a task scoring more than its catalogue points",
         {Task(3001, 15, {{9, true}, {9, true}}), Task(1001, 15, {{15, false}})},
         30,
         15,
         50},
        {"a task worth nothing that awards",
         {Task(4028, 0, {{8, true}}), Task(5001, 5, {{5, true}})},
         5,
         5,
         100},
        {"6006 in a perfect paper", {Task(1001, 15, {{15, true}}), none6006}, 15, 15, 100},
        {"a paper worth nothing", {Task(4028, 0, {{8, true}}), none6006}, 0, 0, 0},
        {"no tasks", {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto paper = graders::ScoreTasks(c.tasks);
        EXPECT_EQ(paper.worths, c.worths) << c.what;
        EXPECT_EQ(paper.awards, c.awards) << c.what;
        EXPECT_EQ(paper.score, c.score) << c.what;
        EXPECT_LE(paper.score, 100) << c.what;
    }
}

TEST(PaperScoreTest, ItemSharesAddUpToTheTasksWorth) {
    auto paper = graders::ScoreTasks({Task(3001, 15, {{9, true}, {9, false}}),
                                      Task(1001, 15, {{15, true}}), Task(4028, 0, {{8, true}})});
    ASSERT_EQ(paper.rows.size(), 4u);
    EXPECT_DOUBLE_EQ(paper.rows[0].share, 25.0);  // 9 of 18 points of a task worth 15 of 30
    EXPECT_DOUBLE_EQ(paper.rows[0].gained, 25.0);
    EXPECT_DOUBLE_EQ(paper.rows[1].gained, 0.0);
    EXPECT_DOUBLE_EQ(paper.rows[2].share, 50.0);
    EXPECT_EQ(paper.rows[2].slot, 2);
    EXPECT_DOUBLE_EQ(paper.rows[3].share, 0.0);  // the task is worth nothing
    EXPECT_EQ(paper.rows[3].id, 402801);
}

using GradePaperTest = GradingFixture;

TEST_F(GradePaperTest, EverySlotIsGradedInTurnAndUnknownCodesCountAgainst) {
    Dir(root, "xp_4/中国/湖南/长沙");
    Dir(root, "Internet_01/考题/file3.zip");
    desk.answer_message_box(plat::ui::IDOK);
    // 2021 shows its box; 2001 has no grader here (12 points that cannot be earned); 6006: a
    // registered grader without items, worth nothing.
    graders::RegisterGrader(
        6006, [](const std::string&) { return -1; }, 0);
    auto paper = graders::GradePaper(root.string(),
                                     {{1004, 15}, {5001, 5}, {2021, 0}, {2001, 12}, {6006, 6}});
    EXPECT_EQ(paper.worths, 15 + 5 + 12);
    EXPECT_EQ(paper.awards, 1 + 1);  // 1004: only 沈阳 is not there; 5001: the download
    // 1004's seven items, 5001's three, and one row of 2001's 12 points that nothing graded.
    ASSERT_EQ(paper.rows.size(), 7u + 3u + 1u);
    EXPECT_EQ(paper.rows.back().slot, 4);
    EXPECT_EQ(paper.rows.back().id, 2001);
    EXPECT_FALSE(paper.rows.back().passed);
    EXPECT_EQ(desk.message_boxes().size(), 1u);
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());  // the last task's items: none

    Dir(root, "xp_4/中国/石家庄/桥西区");
    paper = graders::GradePaper(root.string(), {{1004, 15}});
    EXPECT_EQ(paper.awards, 4 + 1);
    EXPECT_EQ(paper.score, 33);
    EXPECT_EQ(Globals::s_arrCheckPoint.size(), 7u);
}

// While a paper is graded, a task whose document the office did not start for or did not read in
// time shows no box of its own, whatever its family: the paper's score names its slots, and the
// hand-in says it once. A document the office read and found damaged is the answer's, and its box
// shows; outside a paper (评分 of one task) an unread document shows its box too.
TEST_F(GradePaperTest, UnreadDocumentsShowNoBoxAndNameTheirSlots) {
    using plat::office::Error;
    using plat::office::ErrorKind;
    using plat::office::OfficeConverter;
    plat::office::testing::FakeOffice office;
    Globals::s_pOfficeDocuments = &office;
    struct Restore {
        ~Restore() { Globals::s_pOfficeDocuments = nullptr; }
    } restore;
    const std::string slide_show =
        "ppt2003_01/" + std::string(graders::presentation::FindPresentationTask(3001)->answer);
    const Error timed_out(ErrorKind::Timeout, std::string(OfficeConverter::kTimeOutText) + "x");
    const struct {
        int code;
        std::string file;
        Error error;
    } tasks[] = {
        {2001, "word2003_01/word1_A.doc", timed_out},
        {4001, "excel2003_01/考试.xls",
         Error(ErrorKind::NotStarted, OfficeConverter::kNotStartedText)},
        {4005, "excel2003_02/考试.xls", Error(ErrorKind::BadFile, "坏文件")},
        {3001, slide_show, timed_out},
    };
    std::vector<std::pair<int, int>> slots;
    for (const auto& task : tasks) {
        File(root, task.file);
        office.FailOpen(root / task.file, task.error);
        slots.emplace_back(task.code, 10);
    }
    const auto boxes = [this] {
        std::vector<std::string> texts;
        for (const auto& box : desk.message_boxes()) {
            texts.push_back(box.request.text);
        }
        return texts;
    };
    const graders::PaperScore paper = graders::GradePaper(root.string(), slots);
    EXPECT_EQ(paper.unread, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(boxes(), std::vector<std::string>{"坏文件"});

    Grade(2001);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"坏文件", timed_out.what()}));
}
