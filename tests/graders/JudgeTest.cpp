/*
 * Checks how graders::Judge reads a task code from an id, grades that task's folder under root and
 * words the result box. The items pass through the shared list Globals::s_arrCheckPoint, which
 * Judge must empty of earlier results even when it grades nothing.
 */
#include "graders/Judge.h"
#include "tests/graders/GradingFixture.h"

using JudgeTest = GradingFixture;

TEST_F(JudgeTest, TheCodeIsTheNumberTheIdBeginsWith) {
    // Leading blanks are skipped, a sign is kept and reading stops at the first other character.
    // No digits at the start, or a number too large for int, gives 0.
    const std::pair<const char*, int> cases[] = {
        {"2001", 2001},
        {"2001x", 2001},
        {"x2001", 0},
        {"", 0},
        {" 5003", 5003},
        {"-1", -1},
        {"99999999999999999999", 0},
    };
    for (auto [id, code] : cases) {
        EXPECT_EQ(graders::JudgeCode(id), code) << id;
    }
}

TEST_F(JudgeTest, TheBoxListsEveryItemAndThePassedPoints) {
    Dir(root, "xp_1/数码设备/手机");
    Dir(root, "xp_1/数码设备/摄影摄像/相机/数码相机/家用数码相机");
    Dir(root, "xp_1/Photo/照片记录.doc");
    // Leaving WinE in place fails item 3, and no shortcut exists for item 5. Items 1, 2 and 4
    // pass, so the total is 4 + 3 + 3 = 10.
    Dir(root, "xp_1/WinE");
    const std::string text = graders::Judge(root.string(), "1001x", true);
    EXPECT_EQ(
        text,
        "评分项100101:按要求建立目录结构\\数码设备\\手机，\\数码设备\\摄影摄像\\相机\\数码相机,"
        "操作正确，得分4分。\r\n"
        "评分项100102:WinC目录重命名为Photo，创建了文件照片记录.doc,操作正确，得分3分。\r\n"
        "评分项100103:WinE文件夹未删除！,操作错误，不得分。\r\n"
        "评分项100104:按要求将WinF文件夹复制到“数码相机”文件夹中并重命名为“家用数码相机”,"
        "操作正确，得分3分。\r\n"
        "评分项100105:未创建快捷方式,操作错误，不得分。\r\n"
        "总共得分为10分");
}

TEST_F(JudgeTest, OffTheTaskPageOrWithAnUnknownCodeOnlyTheTotal) {
    Dir(root, "xp_1");
    // A stale passed item worth 4 points, which would show up in the total if Judge kept the old
    // list.
    graders::AppendItem(1001, 1, 4).m_bPassed = 1;  // left from an earlier grading
    EXPECT_EQ(graders::Judge(root.string(), "1001", false), "总共得分为0分");
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());
    EXPECT_EQ(graders::Judge(root.string(), "x2001", true), "总共得分为0分");
}

// A task whose folder was never opened is not graded: the box says to open it first. Codes
// without a folder of their own (message-only, 6006) are graded as before.
TEST_F(JudgeTest, ATaskFolderNeverOpenedAsksForTheOpenFirst) {
    graders::AppendItem(1001, 1, 4).m_bPassed = 1;  // left from an earlier grading
    for (const char* id : {"1001", "2005", "3002", "4010", "5004", "6003"}) {
        EXPECT_EQ(graders::Judge(root.string(), id, true), graders::kOpenTaskFirst) << id;
        EXPECT_TRUE(Globals::s_arrCheckPoint.empty()) << id;
    }
    EXPECT_EQ(graders::Judge(root.string(), "6006", true), "总共得分为0分");
    // An empty folder is enough for the task to count as opened.
    Dir(root, "xp_1");
    EXPECT_NE(graders::Judge(root.string(), "1001", true), graders::kOpenTaskFirst);
}
