/*
 * Checks how a task code becomes a grading run: the table gives the code its folder and family,
 * Grade runs the grader registered for it, and the items that grader appends stay in
 * Globals::s_arrCheckPoint. Small lambdas are registered as graders, so dispatch is tested apart
 * from what a real grader judges. Graders and items are global state, so a test registers its
 * lambda before it calls Grade.
 */
#include <stdexcept>

#include "tests/graders/GradingFixture.h"

namespace fs = std::filesystem;

using DispatchTest = GradingFixture;

TEST_F(DispatchTest, TheTableHoldsEveryCodeWithItsFolder) {
    struct Case {
        int code;
        const char* folder;
        graders::Family family;
    };
    using F = graders::Family;
    // An empty folder does not by itself mean a message-only task: 6006 has none and is still of
    // the Database family.
    const Case cases[] = {
        {1001, "xp_1", F::Files},
        {1007, "xp_7", F::Files},
        {1008, "", F::MessageOnly},
        {2004, "word2003_01", F::Word},
        {2017, "word2003_05", F::Word},
        {2024, "", F::MessageOnly},
        {3005, "ppt2003_05", F::Presentation},
        {4009, "excel2003_02", F::Spreadsheet},
        {4028, "excel2003_05", F::Spreadsheet},
        {4020, "", F::MessageOnly},
        {5003, "Internet_03", F::Internet},
        {6005, "vfor_05\\KSTK", F::Database},
        {6006, "", F::Database},
    };
    for (const Case& c : cases) {
        const graders::TaskEntry* task = graders::FindTask(c.code);
        ASSERT_NE(task, nullptr) << c.code;
        EXPECT_EQ(task->folder, c.folder) << c.code;
        EXPECT_EQ(task->family, c.family) << c.code;
    }
    // One term for each thousand of codes, 78 in all; a task added to the table needs its term
    // raised, and the first codes past the end in the next test moved.
    EXPECT_EQ(graders::TaskTable().size(), 9u + 24u + 5u + 28u + 6u + 6u);
}

TEST_F(DispatchTest, CodesOutsideTheTableGradeNothing) {
    // A registered grader must not be reached by a neighbouring code.
    int calls = 0;
    graders::RegisterGrader(
        1001, [&](const std::string&) { return ++calls, 0; }, 15);
    // Leaves item 701 (7 * 100 + 1) in the list, so the check at the end shows that a refused code
    // neither appends nor empties anything.
    graders::AppendItem(7, 1, 1);
    for (int code : {1010, 2025, 3006, 4029, 5007, 6007, 0, -1, 100100}) {
        EXPECT_EQ(Grade(code), 0) << code;
        EXPECT_FALSE(graders::RegisterGrader(
            code, [](const std::string&) { return 0; }, 1));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Ids(), std::vector<int>{701});
    EXPECT_TRUE(desk.message_boxes().empty());
}

TEST_F(DispatchTest, AnUnregisteredCodeOfTheTableGradesNothing) {
    Globals::s_mapGraders.clear();
    // The folder is there, so the missing grader alone keeps 1001 from being graded.
    Dir(root, "xp_1");
    EXPECT_EQ(Grade(1001), 0);
    EXPECT_EQ(Grade(2001), 0);
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());
    EXPECT_FALSE(graders::RegisteredItemPoints(2001));
}

TEST_F(DispatchTest, MessageOnlyCodesShowTheirBoxWhateverExists) {
    Dir(root, "word2003_05");
    for (int code : {1008, 2021, 4027}) {
        EXPECT_EQ(Grade(code), 0);
    }
    EXPECT_FALSE(graders::RegisterGrader(
        2021, [](const std::string&) { return 0; }, 1));
    ASSERT_EQ(desk.message_boxes().size(), 3u);
    EXPECT_EQ(desk.message_boxes()[0].request.text, graders::kMessageOnlyText);
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());
}

TEST_F(DispatchTest, TheGraderRunsWithTheRootAndItsResultIsAnswered) {
    std::string seen;
    // The comma expression stores the root and then answers -1, which Grade must hand back
    // unchanged.
    graders::RegisterGrader(
        6001, [&](const std::string& r) { return seen = r, -1; }, 6);
    EXPECT_EQ(Grade(6001), -1);
    EXPECT_EQ(seen, root.string());
    EXPECT_EQ(graders::RegisteredItemPoints(6001), 6);
}

TEST_F(DispatchTest, AThrowingGraderKeepsItsItemsFailedAndTheNextTaskIsGraded) {
    graders::RegisterGrader(
        2001,
        [](const std::string&) -> int {
            graders::AppendItem(2001, 1, 3).m_bPassed = 1;
            graders::AppendItem(2001, 2, 4);
            throw std::runtime_error("damaged document");
        },
        7);
    // An int is no std::exception, so the dispatcher has to catch more than that class to reach
    // the checks below.
    graders::RegisterGrader(
        2002, [](const std::string&) -> int { throw 42; }, 1);
    EXPECT_EQ(Grade(2001), 0);
    EXPECT_EQ(Grade(2002), 0);
    ASSERT_EQ(Ids(), (std::vector<int>{200101, 200102}));
    EXPECT_FALSE(Item(1).m_bPassed);
    EXPECT_EQ(Item(1).m_nPoints, 4);
}

TEST_F(DispatchTest, TaskFoldersAreFoundWhateverTheirLetterCase) {
    Dir(root, "INTERNET_03");
    Dir(root, "Vfor_02/kstk");
    // The answer carries the spelling found on disk, not the table's, and for 6002 both folder
    // levels are matched this way.
    EXPECT_EQ(graders::TaskFolder(root, 5003), root / "INTERNET_03");
    EXPECT_EQ(graders::TaskFolder(root, 6002), root / "Vfor_02" / "kstk");
    EXPECT_FALSE(graders::TaskFolder(root, 5001));
    EXPECT_FALSE(graders::TaskFolder(root, 1008));
    File(root, "xp_1");  // a file is no task folder
    EXPECT_FALSE(graders::TaskFolder(root, 1001));
}
