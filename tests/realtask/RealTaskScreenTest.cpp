// The real-task screen's handlers on a host of their own: what they open, show and grade.

#include <memory>

#include "app/CTM.h"
#include "platform/html/DomEvent.h"
#include "platform/office/OfficeConverter.h"
#include "platform/office/testing/FakeOffice.h"
#include "platform/shell/Shell.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/Styles.h"
#include "realtask/RealTaskScreen.h"
#include "tests/graders/GradingFixture.h"
#include "tests/support/FakeScreenHost.h"

namespace fs = std::filesystem;

class RealTaskScreenTest : public GradingFixture {
protected:
    void SetUp() override {
        GradingFixture::SetUp();
        File(home, "cfg.ini", "[Settings]\r\nExamRoot=Exam\r\nSupportContact=12345\r\n");
        plat::shell::SetBackend(opens);
        host.current_page = (home / "resource" / "zhenti.htm").string();
    }
    void TearDown() override {
        plat::shell::SetBackend(nullptr);
        GradingFixture::TearDown();
    }
    static plat::html::ElementRef Button(const std::string& cls, const std::string& id) {
        return {"input", id, {cls}};
    }
    // The boxes shown, the busy box of a grading left out.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : desk.message_boxes()) {
            if ((box.request.type & plat::ui::MB_TYPEMASK) != plat::ui::MB_CANCELONLY) {
                texts.push_back(box.request.text);
            }
        }
        return texts;
    }
    std::size_t BusyBoxes() const { return desk.message_boxes().size() - Boxes().size(); }

    std::shared_ptr<plat::shell::RecordingBackend> opens =
        std::make_shared<plat::shell::RecordingBackend>();
    test_support::FakeScreenHost host;
    RealTaskScreen screen{host};
};

TEST_F(RealTaskScreenTest, OpeningAQuestionKeepsTheOtherFoldersAndShowsItsAnswerFolder) {
    File(home, "db/1201/SRC/a.txt", "source");
    File(home, "db/1201/KEY/answer.doc");
    File(root, "1201/a.txt", "changed");
    File(root, "1305/work.txt");
    File(root, "xp_1/Photo/照片记录.doc");
    CTM tm;
    tm.m_nID = 1201;
    host.m_pCurTM = &tm;
    screen.OnBtnOpen();
    EXPECT_EQ(plat::ReadFile(root / "1201/a.txt"), "source");
    EXPECT_TRUE(fs::exists(root / "1305/work.txt"));
    EXPECT_TRUE(fs::exists(root / "xp_1/Photo/照片记录.doc"));
    screen.OnBtnShowAnswer();
    EXPECT_EQ(opens->Opens(), (std::vector<std::string>{(root / "1201").string(),
                                                        (home / "db/1201/KEY").string()}));
    // The learner is told where the folder is and what comes next.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find((root / "1201").string()), std::string::npos);
    EXPECT_NE(Boxes()[0].find("下一步"), std::string::npos);
    host.m_pCurTM = nullptr;  // no question: nothing opens
    screen.OnBtnOpen();
    EXPECT_EQ(opens->Opens().size(), 2u);
    EXPECT_EQ(Boxes().size(), 1u);
}

// 打开本题 when the desktop could not open the folder: the box says so, where the folder is, and
// names the page's own answer button (查看答案).
TEST_F(RealTaskScreenTest, OpeningAQuestionSaysWhatTheDesktopDid) {
    struct Refusing : plat::shell::Backend {
        bool Open(const std::string&) override { return false; }
    };
    File(home, "db/1201/SRC/a.txt", "source");
    File(home, "db/SRC/xp_1/WinC/a.txt");
    CTM tm;
    tm.m_nID = 1201;
    host.m_pCurTM = &tm;
    screen.OnBtnOpen();
    plat::shell::SetBackend(std::make_shared<Refusing>());
    screen.OnBtnOpen();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes()[0].find("已在桌面的文件管理器中打开"), std::string::npos) << Boxes()[0];
    EXPECT_NE(Boxes()[1].find("桌面未能打开它"), std::string::npos) << Boxes()[1];
    EXPECT_EQ(Boxes()[1].find("已在桌面的文件管理器中打开"), std::string::npos) << Boxes()[1];
    for (const std::string& box : Boxes()) {
        EXPECT_NE(box.find((root / "1201").string()), std::string::npos) << box;
        EXPECT_NE(box.find("单击“查看答案”"), std::string::npos) << box;
        EXPECT_EQ(box.find("显示答案"), std::string::npos) << box;
    }
    // 打开题目 of the real-task page says the same.
    screen.OnOpenTask(Button("dkbt", "xp_1"));
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_NE(Boxes()[2].find("桌面未能打开它"), std::string::npos) << Boxes()[2];
}

TEST_F(RealTaskScreenTest, OpeningATaskKeepsAnExistingFolderAndOpensAnInternetTasksPage) {
    File(home, "db/SRC/xp_1/WinC/a.txt");
    File(home, "db/SRC/internet_03/index.htm", "<html>");
    File(root, "xp_1/Photo/mine.txt");
    screen.OnOpenTask(Button("dkbt", "xp_1"));
    EXPECT_FALSE(fs::exists(root / "xp_1/WinC"));
    EXPECT_TRUE(fs::exists(root / "xp_1/Photo/mine.txt"));

    screen.OnOpenTask(Button("dkbt", "internet_03"));
    screen.OnOpenTask(Button("dkbt", "Internet_03"));
    const auto o = opens->Opens();
    ASSERT_EQ(o.size(), 4u);
    EXPECT_EQ(o[0], (root / "xp_1").string());
    EXPECT_EQ(o[1], (root / "internet_03").string());
    EXPECT_EQ(o[2], (root / "internet_03" / "index.htm").string());
    EXPECT_EQ(o[3], o[1]);  // one folder in either case; the page only for the lower-case id
    // Each opening says which folder opened (the folder, not the page).
    const auto told = Boxes();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_NE(told[0].find((root / "xp_1").string()), std::string::npos);
    EXPECT_NE(told[1].find((root / "internet_03").string()), std::string::npos);
    EXPECT_EQ(told[1].find("index.htm"), std::string::npos);
}

TEST_F(RealTaskScreenTest, IdsThatAreNoPlainNamesDoNothing) {
    File(home, "db/SRC/a/b/x.txt");
    File(home, "db/KEY/x.htm");
    File(home, "db/CZTS/x.htm");
    for (const char* id : {"..", "a/b", "a\\b", ""}) {
        screen.OnOpenTask(Button("dkbt", id));
        screen.OnStandardAnswer(Button("bzda", id));
        screen.OnOperationSteps(Button("czbz", id));
    }
    EXPECT_TRUE(opens->Opens().empty());
    EXPECT_TRUE(host.popup_places.empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(fs::is_empty(root));
}

TEST_F(RealTaskScreenTest, JudgeGradesTheCodeTheIdBeginsWithOnlyOnTheTaskPage) {
    Dir(root, "xp_1/WinE");
    screen.OnJudge(Button("judge", "1001x"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("评分项100103:WinE文件夹未删除！,操作错误，不得分。"),
              std::string::npos);
    EXPECT_EQ(Globals::s_arrCheckPoint.size(), 5u);

    screen.OnJudge(Button("judge", "x2001"));
    host.current_page = (home / "resource" / ".dyxx.htm").string();
    screen.OnJudge(Button("judge", "1001"));
    EXPECT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[1], "总共得分为0分");
    EXPECT_EQ(Boxes()[2], "总共得分为0分");
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());
    EXPECT_EQ(BusyBoxes(), 1u) << "only a graded code shows the busy box";
}

// Clicks that reach the screen while a grading runs or its box shows (a double click, clicks
// queued behind the first) do nothing: one grading, one judge box.
TEST_F(RealTaskScreenTest, AJudgeClickWhileAGradingRunsDoesNothing) {
    Dir(root, "xp_1/WinE");
    auto click = [this] {
        plat::ui::InputEvent ev;
        ev.kind = plat::ui::InputEvent::Kind::Call;
        ev.call = [this] { screen.OnJudge(Button("judge", "1001")); };
        desk.desktop().InjectInput(std::move(ev));
    };
    // 1008 shows its own box from the grading: the clicks come while it shows.
    click();
    click();
    screen.OnJudge(Button("judge", "1008"));
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes().back(), "总共得分为0分");
    EXPECT_EQ(BusyBoxes(), 1u);
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());
    // Once the judge box is closed the next click grades.
    screen.OnJudge(Button("judge", "1001"));
    EXPECT_EQ(Globals::s_arrCheckPoint.size(), 5u);
}

// A document the office did not read in time (a busy machine) is no wrong answer: the learner is
// told that the task was not graded and why, no score is given, and the next 评分 grades again.
TEST_F(RealTaskScreenTest, ADocumentSlowerThanItsTimeOutGivesNoScoreAndCanBeGradedAgain) {
    plat::office::testing::FakeOffice office;
    Globals::s_pOfficeDocuments = &office;
    struct Restore {
        ~Restore() { Globals::s_pOfficeDocuments = nullptr; }
    } restore;
    const fs::path workbook = root / "excel2003_01" / "考试.xls";
    File(root, "excel2003_01/考试.xls");
    const std::string timed_out =
        std::string(plat::office::OfficeConverter::kTimeOutText) + "考试.xls";
    office.FailOpen(workbook, plat::office::Error(plat::office::ErrorKind::Timeout, timed_out));
    screen.OnJudge(Button("judge", "4001"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{timed_out});  // no "总共得分为…"
    EXPECT_NE(timed_out.find("本题未评分"), std::string::npos);
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());

    // 评分 again, the office answering this time: a verdict.
    office.FailOpen(workbook, plat::office::Error(plat::office::ErrorKind::BadFile, "坏文件"));
    screen.OnJudge(Button("judge", "4001"));
    EXPECT_EQ(office.opened().size(), 2u);
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[1], "坏文件");
    EXPECT_NE(Boxes()[2].find("总共得分为0分"), std::string::npos) << Boxes()[2];
    EXPECT_FALSE(Globals::s_arrCheckPoint.empty());
}

TEST_F(RealTaskScreenTest, AnswersAndStepsAreOpenedOrTheLearnerIsTold) {
    File(home, "db/KEY/xp_1.htm");
    File(home, "db/CZTS/xp_1.htm");
    File(home, "db/CZTS/xp_3.htm");
    File(home, "db/CZTS/xp_3.wmv");
    host.m_rcSaved = {100, 50, 1102, 732};
    screen.OnStandardAnswer(Button("bzda", "xp_1.htm"));
    screen.OnStandardAnswer(Button("bzda", "xp_9.htm"));
    screen.OnOperationSteps(Button("czbz", "xp_1"));
    screen.OnOperationSteps(Button("czbz", "xp_3"));  // the video wins
    screen.OnOperationSteps(Button("czbz", "xp_9"));
    EXPECT_EQ(opens->Opens(), (std::vector<std::string>{(home / "db/KEY/xp_1.htm").string()}));
    EXPECT_EQ(host.steps_videos, (std::vector<std::string>{(home / "db/CZTS/xp_3.wmv").string()}));
    ASSERT_EQ(host.popup_places.size(), 1u);  // beside the window's corner
    EXPECT_EQ(host.popup_places[0], (plat::Rect{300, 150, 900, 550}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"该题目目前尚无标准答案，请加好友12345咨询",
                                                 "该题目目前尚无操作步骤说明，请加好友12345咨询"}));
}

TEST_F(RealTaskScreenTest, ExitWithoutARealTaskExamGoesToUnitStudy) {
    screen.OnExit();
    EXPECT_EQ(host.unit_study_pages, 1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(host.real_task_hand_ins, 0);
}

TEST_F(RealTaskScreenTest, ExitDuringAnExamHandsIn) {
    host.in_exam = true;
    screen.OnExit();
    EXPECT_EQ(host.real_task_hand_ins, 1);
    EXPECT_EQ(host.unit_study_pages, 0);
}
