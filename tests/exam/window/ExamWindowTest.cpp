// Mock exams in the main window on the sample installation: the hall, login and start, the
// hand-in roads with their boxes and countdowns, the score page and its rows, random papers,
// and closing the window in an exam.

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

#include "app/CKM.h"
#include "app/CTest.h"
#include "app/MainWindowIds.h"
#include "exam/RandomDraw.h"
#include "graders/CCheckPoint.h"
#include "graders/Dispatch.h"
#include "platform/base/Clock.h"
#include "platform/base/IniFile.h"
#include "platform/office/OfficeConverter.h"
#include "platform/office/testing/FakeOffice.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "tests/mainwnd/popup/PopupTestSupport.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/support/ScreenSeams.h"

namespace ui = plat::ui;
using plat::html::FormControl;

namespace {

// Runs whole mock exams through the main window and checks the pages, boxes, timers and database
// rows they leave behind. Most tests use StartPaper to go from the hall through login and loading
// to the first question, then act on the page or the panel and hand in; others put a paper in
// place through ExamScreenSeam and skip the login. Answers to message boxes are queued before the
// click that raises them, and time moves only when the simulated desktop is advanced or a box is
// answered late. The paper, its questions, the exam lock and the clock are shared state, so tests
// compare with counts taken beforehand and loops set the clock back between passes.
constexpr std::int64_t kStart = 1420113845;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Adds the exam steps and the database and lock lookups that the tests share. The ASSERT macros
// inside these helpers leave only the helper on failure, and the test body goes on after the call.
class ExamWindow : public PracticeFixture {
protected:
    // Looks only in the current subject. The pointer is borrowed from the subject's own list, so
    // it ends with the paper, for example when a random paper is deleted or the catalogue is
    // freed.
    CTest* Paper(CVestroDlg& dlg, int id) {
        for (const auto& test : dlg.CurrentSubject()->m_arrTest) {
            if (test->m_nTestID == id) {
                return test.get();
            }
        }
        return nullptr;
    }

    // From the hall through the login and the loading page to the first question.
    void StartPaper(CVestroDlg& dlg, int id) {
        dlg.ShowMockExamHall();
        ASSERT_TRUE(Click(dlg, "test" + std::to_string(id), "btn_starttest"));
        ASSERT_EQ(".login.htm", PageFile(dlg));
        ASSERT_TRUE(Click(dlg, "btn_login"));
        ASSERT_EQ(".loading.htm", PageFile(dlg));
        // The loading page counts in ticks of 200 ms and starts the exam at the eleventh, so 2200
        // ms is the shortest wait that is enough. The pump then handles what the advance has set
        // off.
        desk.advance(11 * 200);
        desk.pump();
        ASSERT_TRUE(dlg.Exam().InExam());
    }

    // Hands the running exam in at once, with two Yes: by the panel beside an operation question,
    // or by the page of any other.
    bool HandInAtOnce(CVestroDlg& dlg) {
        // Both answers are queued first because the boxes open inside the click, and the click
        // returns only when the hand-in is through. The first Yes is for the question whether to
        // hand in, the second for its confirmation.
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        // The choice goes by whether a panel exists, not by whether it is visible. A panel stays
        // in existence, hidden, while an objective question is shown.
        return dlg.Exam().Panel() != nullptr ? popup_test::Click(*dlg.Exam().Panel(), "btn_finish")
                                             : Click(dlg, "btn_jiaojuan");
    }

    // Gives -1 for a failed query or an empty result. A check for "one row more" therefore fails
    // when both queries fail, since -1 + 1 is not -1.
    int Count(const std::string& sql) const {
        plat::db::Recordset rs = Globals::s_pConnection->Query(sql);
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    }
    int Rows(const std::string& table) const { return Count("select count(*) as n from " + table); }

    // The index counts from 0 and the page's value from 1: Answer(0) is a checked radio button
    // with the value "1", the first option.
    static FormControl Answer(int index) {
        return {"answer", "answer", "radio", std::to_string(index + 1), true, index};
    }

    // Reads the flag under the same mutex that guards its changes and returns a copy, so the
    // result tells the state at the moment of the call.
    static bool ExamLockSet() {
        std::lock_guard lock(Globals::s_csExam);
        return Globals::s_bExamRunning;
    }
    // Sets the flag directly, without starting an exam. Tests use it to stand for an exam that
    // already holds the lock, or to give the hand-in a lock to free.
    static void SetExamLock() {
        std::lock_guard lock(Globals::s_csExam);
        Globals::s_bExamRunning = true;
    }
};

// Walks the side roads of the hall without starting an exam. The learner has no attempts yet, so
// the hall, the review and the history all show their empty form.
TEST_F(ExamWindow, TheHallListsThePapersAndLeadsToTheRandomPapers) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowMockExamHall();
        ASSERT_EQ(".mnkc.htm", PageFile(dlg));
        const std::string hall = PageText(".mnkc.htm");
        EXPECT_TRUE(Has(hall, "id=\"test1\"") && Has(hall, "id=\"test2\"") &&
                    Has(hall, "id=\"test3\""));
        EXPECT_TRUE(Has(hall, "最后考试时间：您还未考试！"));
        EXPECT_TRUE(Has(hall, "li_title1"));  // the refined paper
        ASSERT_NE(nullptr, Find(dlg, "btn_random"));

        ASSERT_TRUE(Click(dlg, "review1", "reviewclick"));  // never taken: no wrong questions
        EXPECT_EQ("没有错题！", MessageTexts().back());

        ASSERT_TRUE(Click(dlg, "btn_random"));
        EXPECT_EQ(".random.htm", PageFile(dlg));
        ASSERT_NE(nullptr, Find(dlg, "btn_ana"));  // the road to the statistics page
        ASSERT_TRUE(Click(dlg, "btn_ana"));
        EXPECT_EQ(".ana.htm", PageFile(dlg));
        // The statistics page is left by a direct call, because the history button is then clicked
        // on the random papers' page.
        dlg.ShowRandomTestPage();
        ASSERT_TRUE(Click(dlg, "left_hist"));
        EXPECT_EQ(".hist.htm", PageFile(dlg));
        EXPECT_TRUE(Has(PageText(".hist.htm"), "noExercsise_title.png"));
        ASSERT_TRUE(Click(dlg, "left_mnkc"));
        EXPECT_EQ(".mnkc.htm", PageFile(dlg));
    });
}

// Covers the login from refusal to start. The window fills the screen's width from the login page
// on, each refused entry leaves that page in place, and the accepted one leads to the loading
// page.
TEST_F(ExamWindow, LoginChecksSeatAndIdThenTheExamStartsAtTheEleventhTick) {
    RunWindow([&](CVestroDlg& dlg) {
        const plat::Rect before = dlg.GetWindowRect();
        dlg.ShowMockExamHall();
        ASSERT_TRUE(Click(dlg, "test1", "btn_starttest"));
        EXPECT_EQ(ui::Desktop::Get().GetScreenSize().cx, dlg.GetWindowRect().Width());
        struct Case {
            const char* seat;
            const char* id;
            const char* refusal;  // null: accepted
        };
        // The accepted case comes last because it leaves the login page. The refused numbers have
        // 17 characters in one case and a seat of one or three digits in the others. The last case
        // shows that 15 letters pass as an id and that one Chinese character passes as a seat, so
        // neither field is checked for digits.
        for (const Case& c : {Case{"1", "110000200001010019", "请输入两位座位号"},
                              Case{"001", "110000200001010019", "请输入两位座位号"},
                              Case{"01", "11000020000101001", "请输入18位或15位身份证号"},
                              Case{"座", "abcdefghijklmno", nullptr}}) {
            // Counted anew for each case, so that the accepted login can be shown to raise no box
            // at all.
            const std::size_t boxes = desk.message_boxes().size();
            ASSERT_TRUE(Click(dlg, "btn_login", {},
                              {{"edit_zuowei", "edit_zuowei", "text", c.seat},
                               {"edit_sfz", "edit_sfz", "text", c.id}}));
            if (c.refusal != nullptr) {
                EXPECT_EQ(c.refusal, MessageTexts().back()) << c.seat << " " << c.id;
                EXPECT_EQ(".login.htm", PageFile(dlg));
            } else {
                EXPECT_EQ(boxes, desk.message_boxes().size());
                EXPECT_EQ(".loading.htm", PageFile(dlg));
            }
        }
        // Ten ticks, 2000 ms, must not start the exam yet; the single tick after it does.
        desk.advance(10 * 200);
        desk.pump();
        EXPECT_FALSE(dlg.Exam().InExam());
        desk.advance(200);
        desk.pump();
        ASSERT_TRUE(dlg.Exam().InExam());
        EXPECT_EQ(4u, dlg.Questions().size());
        EXPECT_EQ(VIEW_NONE, dlg.ViewMode());
        // Simulated time stands still between the advance and this check, so the start stamp can
        // be compared exactly.
        EXPECT_EQ(Globals::Clock().WallTime(), dlg.Exam().Paper()->m_tStart);
        EXPECT_EQ(".TestPlay.htm", PageFile(dlg));
        ASSERT_NE(nullptr, dlg.Exam().Panel());
        EXPECT_EQ(".control.htm", popup_test::PageFile(*dlg.Exam().Panel()));
        EXPECT_FALSE(ExamLockSet());  // the login road neither takes nor tests it

        // The panel's grid: its back strip and its cross both lead back to the control page
        // (the panel stays); the cross of the control page does nothing.
        for (const char* back : {"btn_return", "btn_close"}) {
            ASSERT_TRUE(popup_test::Click(*dlg.Exam().Panel(), "btn_select"));
            EXPECT_EQ(".select.htm", popup_test::PageFile(*dlg.Exam().Panel()));
            ASSERT_TRUE(popup_test::Click(*dlg.Exam().Panel(), back));
            EXPECT_EQ(".control.htm", popup_test::PageFile(*dlg.Exam().Panel())) << back;
            EXPECT_TRUE(desk.visible(dlg.Exam().Panel()->GetSafeHwnd())) << back;
        }
        ASSERT_TRUE(popup_test::Click(*dlg.Exam().Panel(), "btn_close"));
        EXPECT_TRUE(desk.visible(dlg.Exam().Panel()->GetSafeHwnd()));
        (void)before;
    });
}

// The slots stay in the paper and only their records go. The login still accepts the candidate,
// and the emptiness shows only when the loading is over: a box tells it and the hall comes back
// without an exam.
TEST_F(ExamWindow, AnEmptyPaperGoesBackToTheHall) {
    RunWindow([&](CVestroDlg& dlg) {
        for (const auto& slot : Paper(dlg, 2)->m_arrTestTM) {
            slot->m_pTM = nullptr;  // none of its questions is in the catalogue any more
        }
        dlg.ShowMockExamHall();
        ASSERT_TRUE(Click(dlg, "test2", "btn_starttest"));
        ASSERT_TRUE(Click(dlg, "btn_login"));
        desk.advance(11 * 200);
        desk.pump();
        EXPECT_FALSE(dlg.Exam().InExam());
        EXPECT_EQ("本试卷没有可作答的题目！", MessageTexts().back());
        EXPECT_EQ(".mnkc.htm", PageFile(dlg));
    });
}

// Two of the four questions are done, 1004 by its flag and 3001 by a right answer, which gives 50
// points. The wrong ones are 1001 and 1136, and the same two have to appear in the grid, the
// record, the error book, the error rows and both reviews.
TEST_F(ExamWindow, HandInOfTheSamplePaperScoresRecordsAndShowsTheGrid) {
    RunWindow([&](CVestroDlg& dlg) {
        StartPaper(dlg, 1);
        CTest& paper = *dlg.Exam().Paper();
        // Taken after the start and before the hand-in, so the one row more comes from the
        // hand-in.
        const int st_rows = Rows("tb_st_test");
        // 1004 is finished in the exam; 3001 answered right, left, passed through and kept.
        Record(1004)->m_bDoneInTest = 1;
        dlg.GotoQuestion(3);
        ASSERT_EQ(".testsingle.htm", PageFile(dlg));
        // The panel belongs to operation questions. On an objective page it is hidden but not
        // destroyed, so its handle can still be asked.
        EXPECT_FALSE(desk.visible(dlg.Exam().Panel()->GetSafeHwnd()));
        ASSERT_TRUE(Click(dlg, "btn_nexttm", {}, {Answer(0)}));
        dlg.GotoQuestion(3);
        ASSERT_TRUE(Click(dlg, "btn_nexttm"));  // the answer shown again, unchanged
        EXPECT_EQ(1, Record(3001)->m_bDoneInTest);
        // Back to question 3, because the hand-in button used here is on the objective page.
        dlg.GotoQuestion(3);

        desk.answer_message_box(ui::IDNO);  // No keeps the exam going
        ASSERT_TRUE(Click(dlg, "btn_jiaojuan"));
        EXPECT_TRUE(dlg.Exam().InExam());
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        ASSERT_TRUE(Click(dlg, "btn_jiaojuan"));
        EXPECT_FALSE(dlg.Exam().InExam());
        EXPECT_EQ(nullptr, dlg.Exam().Panel());
        EXPECT_FALSE(ExamLockSet());
        ASSERT_EQ(".score.htm", PageFile(dlg));
        const std::string page = PageText(".score.htm");
        EXPECT_TRUE(Has(page, "得分：50.0 分"));
        EXPECT_TRUE(Has(page, "<li class=\"btn_red_bg\">1</li>") &&
                    Has(page, "<li class=\"btn_green_bg\">2</li>") &&
                    Has(page, "<li class=\"btn_green_bg\">3</li>") &&
                    Has(page, "<li class=\"btn_red_bg\">4</li>"));
        EXPECT_EQ(50, paper.m_nScore);
        ASSERT_EQ(1u, paper.m_arrRecord.size());
        // The wrong questions are listed in the order of the paper's slots, 1 and 4, and the
        // comparison depends on that order.
        EXPECT_EQ((std::vector<std::int32_t>{1001, 1136}), paper.m_arrRecord[0]->m_arrWrongTMID);
        EXPECT_EQ(1, Record(1001)->m_bInErrorBook);
        EXPECT_EQ(0, Record(3001)->m_bInErrorBook);
        EXPECT_EQ(st_rows + 1, Rows("tb_st_test"));
        // The error rows carry the attempt's change stamp. Filtering by it counts this attempt's
        // rows only, whatever the table held before.
        EXPECT_EQ(2, Count("select count(*) as n from tb_testerror where f_lastchange = " +
                           std::to_string(paper.m_arrRecord[0]->m_nLastChange)));
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);  // the live question was closed

        // The score page's reviews: the questions not done, then all of them.
        const std::string score_page = dlg.GetCurrentUrl();
        ASSERT_TRUE(Click(dlg, "btn_testerror_rv"));
        EXPECT_EQ(VIEW_TESTREVIEW, dlg.ViewMode());
        EXPECT_EQ((std::vector<CTM*>{Record(1001), Record(1136)}), dlg.Questions());
        dlg.Navigate(score_page);
        ASSERT_TRUE(Click(dlg, "btn_testtm_rv"));
        EXPECT_EQ(4u, dlg.Questions().size());
        dlg.Navigate(score_page);

        // The hall shows the attempt; the wrong questions' review opens the first of them.
        ASSERT_TRUE(Click(dlg, "btn_return"));
        EXPECT_EQ(".mnkc.htm", PageFile(dlg));
        EXPECT_TRUE(Has(PageText(".mnkc.htm"), "错题复习（2）"));
        ASSERT_TRUE(Click(dlg, "review1", "reviewclick"));
        EXPECT_EQ(VIEW_TESTREVIEW, dlg.ViewMode());
        EXPECT_EQ((std::vector<CTM*>{Record(1001), Record(1136)}), dlg.Questions());
        // The index counts from 1, so this is the first question of the review, 1001.
        EXPECT_EQ(1, dlg.CurrentIndex());
        ASSERT_NE(nullptr, Globals::s_pFrameMgr);
    });
}

// A box does not stop the exam's time. When the panel's time runs out while one is open, the paper
// must be handed in exactly once, and the learner's late Yes must not hand it in again. Both
// buttons are tried with the time ending in the first and in the second box.
TEST_F(ExamWindow, TheTimeUpInsideABoxHandsInOnce) {
    struct Case {
        const char* button;
        int box;  // the box during which the panel's time runs out
    };
    for (const Case& c : {Case{"btn_jiaojuan", 1}, Case{"btn_jiaojuan", 2}, Case{"btn_finish", 1},
                          Case{"btn_finish", 2}}) {
        SCOPED_TRACE(std::string(c.button) + " box " + std::to_string(c.box));
        RunWindow([&](CVestroDlg& dlg) {
            StartPaper(dlg, 1);
            CTest& paper = *dlg.Exam().Paper();
            // The attempts and rows present before this pass are the base, so the check does not
            // depend on a paper without earlier attempts.
            const std::size_t attempts = paper.m_arrRecord.size();
            const int rows = Rows("tb_st_test");
            // The panel's end comes a minute from now; the box is answered after 70 seconds.
            const std::int64_t now = Globals::Clock().WallTime();
            ExamScreenSeam::SetPanelEnd(dlg.Exam(), now + 60);
            const int late = 70 * 1000;
            const std::size_t boxes = desk.message_boxes().size();
            // To reach the second box, the first one is answered at once. Only the last queued
            // answer waits 70 seconds and so passes the end set at 60.
            if (c.box == 2) {
                desk.answer_message_box(ui::IDYES);
            }
            desk.answer_message_box(ui::IDYES, late);
            if (std::string(c.button) == "btn_finish") {
                ASSERT_TRUE(popup_test::Click(*dlg.Exam().Panel(), "btn_finish"));
            } else {
                // This button is on an objective page, while btn_finish is on the panel beside the
                // operation question the exam opens with.
                dlg.GotoQuestion(3);
                ASSERT_TRUE(Click(dlg, "btn_jiaojuan"));
            }
            desk.pump();
            // Shows that the simulated clock really passed the end during the box. The answer
            // waits 70 seconds, so the bound of 65 leaves some room.
            EXPECT_GE(Globals::Clock().WallTime(), now + 65);
            // After the box in which the time ran out, the road asks nothing more.
            EXPECT_EQ(boxes + static_cast<std::size_t>(c.box), desk.message_boxes().size());
            EXPECT_FALSE(dlg.Exam().InExam());
            EXPECT_EQ(attempts + 1, paper.m_arrRecord.size());
            EXPECT_EQ(rows + 1, Rows("tb_st_test"));
            EXPECT_EQ(nullptr, dlg.Exam().Panel());
            EXPECT_TRUE(popup_test::VisiblePopups().empty());
        });
        // The pass has moved the clock by more than a minute, so it is set back and each pass
        // starts at the same time.
        desk.clock().SetWallTime(kStart);
    }
}

// Ends the same paper in four ways: by the page's button, by the panel's button, and by the time
// running out on either clock. Each must free the lock and reach the score page.
TEST_F(ExamWindow, EveryRoadThatEndsAnExamFreesTheLock) {
    struct Road {
        const char* name;
        std::function<void(ui::testing::Desktop&, CVestroDlg&)> run;
    };
    const Road roads[] = {
        {"btn_jiaojuan",
         [](ui::testing::Desktop& desk, CVestroDlg& dlg) {
             dlg.GotoQuestion(3);
             desk.answer_message_box(ui::IDYES);
             desk.answer_message_box(ui::IDYES);
             Click(dlg, "btn_jiaojuan");
         }},
        {"btn_finish",
         [](ui::testing::Desktop& desk, CVestroDlg& dlg) {
             desk.answer_message_box(ui::IDYES);
             desk.answer_message_box(ui::IDYES);
             popup_test::Click(*dlg.Exam().Panel(), "btn_finish");
         }},
        {"panel time-up",
         [](ui::testing::Desktop& desk, CVestroDlg&) {
             // Paper 1 runs 50 minutes, which is 3000 seconds. Ten seconds more bring the panel
             // past its end.
             desk.advance(3010 * 1000);
             desk.pump();
         }},
        {"main window time-up",
         [](ui::testing::Desktop& desk, CVestroDlg& dlg) {
             // The exam stands on an operation question with its panel, so the main window's
             // countdown is started by hand here.
             dlg.SetTimer(IDT_TEST_COUNTDOWN, 1000);
             desk.answer_message_box(ui::IDOK);
             // The end is a wall time in seconds. Without moving it back by 9000, the panel would
             // end the exam first and the main window's own road would not be tried.
             ExamScreenSeam::SetPanelEnd(
                 dlg.Exam(),
                 dlg.Exam().PanelEnd() + 9000);  // the panel's countdown later than the main one
             desk.advance(5402 * 1000);
             desk.pump();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        RunWindow([&](CVestroDlg& dlg) {
            StartPaper(dlg, 1);
            // The login road does not take the lock. Without this line the check after the hand-in
            // would pass even if nothing freed it.
            SetExamLock();  // as the exam-notes start sets it
            road.run(desk, dlg);
            EXPECT_FALSE(dlg.Exam().InExam());
            EXPECT_FALSE(ExamLockSet());
            EXPECT_EQ(".score.htm", PageFile(dlg));
            // An operation paper goes to its own scorer, whatever ended it.
            EXPECT_TRUE(Has(PageText(".score.htm"), "ksover_text"));
        });
        desk.clock().SetWallTime(kStart);
    }
}

// The exam's clock writes its time into the choice page every second and nothing else: the
// answer the learner clicked stays as the page shows it (a write-back of what the program had
// read a moment before could undo a click on its way). Every road that ends the exam then
// scores the answer shown on the current page first.
TEST_F(ExamWindow, TheClockLeavesThePagesAnswerAndEveryRoadScoresIt) {
    using Run = std::function<void(ui::testing::Desktop&, CVestroDlg&)>;
    const std::pair<const char*, Run> roads[] = {
        {"btn_jiaojuan",
         [](ui::testing::Desktop& desk, CVestroDlg& dlg) {
             desk.answer_message_box(ui::IDYES);
             desk.answer_message_box(ui::IDYES);
             Click(dlg, "btn_jiaojuan");
         }},
        {"panel time-up",
         [](ui::testing::Desktop& desk, CVestroDlg&) {
             desk.advance(3010 * 1000);
             desk.pump();
         }},
        {"main window time-up",
         [](ui::testing::Desktop& desk, CVestroDlg& dlg) {
             // The main window reports the end of the time in a box. Its answer has to be queued
             // before the clock advances, since the box opens during the advance.
             desk.answer_message_box(ui::IDOK);
             ExamScreenSeam::SetPanelEnd(
                 dlg.Exam(), dlg.Exam().PanelEnd() + 9000);  // the main clock ends first
             desk.advance(5402 * 1000);
             desk.pump();
         }},
    };
    for (const auto& [name, run] : roads) {
        SCOPED_TRACE(name);
        RunWindow([&](CVestroDlg& dlg) {
            StartPaper(dlg, 1);
            dlg.GotoQuestion(3);
            ASSERT_EQ(".testsingle.htm", PageFile(dlg));
            // A, the key, clicked on the page.
            Click(dlg, "answer", {}, {Answer(0)});
            // Maps each control the program has written, by id and group index, to the serial of
            // the change. Two snapshots differ exactly where the program has written in between,
            // so a write of the same value shows as well.
            auto serials = [&] {
                std::map<std::string, long> out;
                for (const auto& c : dlg.PageChanges()) {
                    out[c.id + "#" + std::to_string(c.group_index)] = c.serial;
                }
                return out;
            };
            const auto before = serials();
            desk.advance(1000);
            desk.pump();
            auto after = serials();
            // The clock's field must have a newer serial, or the second would have passed without
            // a tick and the comparison below would prove nothing. It may not have been written
            // before the first snapshot, and then 0 is the base.
            ASSERT_GT(after["lefttime#-1"],
                      before.count("lefttime#-1") ? before.at("lefttime#-1") : 0);
            // The time field is the one entry allowed to change. It is taken out of both maps, and
            // everything else must match.
            after.erase("lefttime#-1");
            auto unchanged = before;
            unchanged.erase("lefttime#-1");
            EXPECT_EQ(unchanged, after);  // no answer written back

            run(desk, dlg);
            EXPECT_FALSE(dlg.Exam().InExam());
            ASSERT_EQ(".score.htm", PageFile(dlg));
            // The answer was given on the page and the question was not left before the end. Slot
            // 3 is green only if the road read the page before scoring.
            EXPECT_TRUE(Has(PageText(".score.htm"), "<li class=\"btn_green_bg\">3</li>"));
            EXPECT_EQ(1, Record(3001)->m_bDoneInTest);
        });
        desk.clock().SetWallTime(kStart);
    }
}

// Follows a random paper from the draw to its deletion and then draws another. The id and the
// number in the name both go on counting, because the attempt rows of the deleted paper remain and
// would otherwise be taken for the new paper's.
TEST_F(ExamWindow, RandomPapersAreDrawnStartedDeletedAndNeverReuseAnId) {
    int first = 0;  // the first random paper's id: after the catalogue's papers
    RunWindow([&](CVestroDlg& dlg) {
        first = static_cast<int>(dlg.CurrentSubject()->m_arrTest.size()) + 1;
        dlg.ShowRandomTestPage();
        ASSERT_TRUE(Click(dlg, "btn_randomstart"));
        EXPECT_EQ(".login.htm", PageFile(dlg));
        CTest* drawn = dlg.Exam().Paper();
        ASSERT_NE(nullptr, drawn);
        EXPECT_EQ(first, drawn->m_nTestID);  // after the catalogue's papers
        EXPECT_EQ(TESTKIND_RANDOM, drawn->m_nKind);
        // Drawn from the questions a learner can answer in an exam, and only from them.
        const auto bank = static_cast<std::size_t>(
            std::count_if(Globals::s_arrTM.begin(), Globals::s_arrTM.end(),
                          [](const auto& tm) { return exam::AnswerableInExam(*tm); }));
        // A draw takes 40 questions, or the whole answerable bank if that is smaller. A bank of 25
        // would give a paper of 25.
        EXPECT_EQ(std::min<std::size_t>(40, bank), drawn->m_arrTestTM.size());
        for (const auto& slot : drawn->m_arrTestTM) {
            EXPECT_TRUE(slot->m_pTM != nullptr && exam::AnswerableInExam(*slot->m_pTM))
                << slot->m_nTMID;
        }
        // The drawn questions are stored, one row each, at the draw and before the login, so the
        // paper does not depend on being handed in.
        EXPECT_EQ(static_cast<int>(drawn->m_arrTestTM.size()),
                  Count("select count(*) as n from tb_randomtest where f_testid = " +
                        std::to_string(first)));

        // Handed in once, then deleted: its attempt rows stay, and the next paper takes the next
        // number.
        ASSERT_TRUE(Click(dlg, "btn_login"));
        desk.advance(11 * 200);
        desk.pump();
        ASSERT_TRUE(dlg.Exam().InExam());
        ASSERT_TRUE(HandInAtOnce(dlg));
        EXPECT_FALSE(dlg.Exam().InExam());
        // The learner's first random paper, numbered among the random papers, not by its id.
        const std::string name = "随机试卷1";
        EXPECT_EQ(name, drawn->m_szName);
        ASSERT_TRUE(Click(dlg, "btn_return"));
        dlg.ShowTestHistory();
        const std::string history = PageText(".hist.htm");
        // The first random paper is named alike on its score page and in the history.
        EXPECT_TRUE(Has(history, ">" + name + "</div>") &&
                    Has(history, "id=\"test" + std::to_string(first) + "\">删除试卷"));
        // The deletion takes the paper out of the subject, so the pointer drawn is not used after
        // this click; the checks that follow go by the id.
        ASSERT_TRUE(Click(dlg, "test" + std::to_string(first), "del_test"));
        EXPECT_EQ(nullptr, Paper(dlg, first));
        // The exam must let go of the deleted paper too, because it was still the current one
        // after the hand-in.
        EXPECT_EQ(nullptr, dlg.Exam().Paper());
        EXPECT_EQ(0, Count("select count(*) as n from tb_randomtest where f_testid = " +
                           std::to_string(first)));
        EXPECT_FALSE(Has(PageText(".hist.htm"), "test" + std::to_string(first)));
        ASSERT_TRUE(Click(dlg, "left_random"));
        ASSERT_TRUE(Click(dlg, "btn_randomstart"));
        EXPECT_EQ(first + 1, dlg.Exam().Paper()->m_nTestID);
        EXPECT_EQ("随机试卷2", dlg.Exam().Paper()->DisplayName());  // a number is not reused
    });
}

// One question done is worth a share that is not a whole number. The page, the paper, its record,
// the database row and the history must all show the same whole score, with no place rounding in
// its own way.
TEST_F(ExamWindow, ARandomPapersScoreIsOneNumberOnItsPageInItsHistoryAndInTheRecords) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowRandomTestPage();
        ASSERT_TRUE(Click(dlg, "btn_randomstart"));
        CTest* drawn = dlg.Exam().Paper();
        ASSERT_NE(nullptr, drawn);
        const int slots = static_cast<int>(drawn->m_arrTestTM.size());
        // Makes sure that the paper really gives a fraction. With 40 slots, 100 % 40 is 20 and the
        // test has a case; with 20 slots it would have none.
        ASSERT_NE(0, 100 % slots);  // one question done is a share with a fraction (2.5 of 40)
        ASSERT_TRUE(Click(dlg, "btn_login"));
        desk.advance(11 * 200);
        desk.pump();
        ASSERT_TRUE(dlg.Exam().InExam());
        // The paper's only operation question finished; every other left undone.
        for (const auto& slot : drawn->m_arrTestTM) {
            slot->m_pTM->m_nResult = TMRESULT_NONE;
        }
        const auto operation =
            std::find_if(drawn->m_arrTestTM.begin(), drawn->m_arrTestTM.end(),
                         [](const auto& slot) { return slot->m_pTM->m_nType == TMTYPE_OPERATION; });
        ASSERT_NE(drawn->m_arrTestTM.end(), operation);
        (*operation)->m_pTM->m_bDoneInTest = 1;
        ASSERT_TRUE(HandInAtOnce(dlg));
        ASSERT_EQ(".score.htm", PageFile(dlg));

        // Integer division drops the fraction: 100 / 40 is 2, so the page has to read 2.0 and not
        // 2.5.
        const int score = 100 / slots;
        EXPECT_TRUE(Has(PageText(".score.htm"), "得分：" + std::to_string(score) + ".0 分"));
        EXPECT_EQ(score, drawn->m_nScore);
        ASSERT_EQ(1u, drawn->m_arrRecord.size());
        EXPECT_EQ(score, drawn->m_arrRecord[0]->m_nScore);
        EXPECT_EQ(score, Count("select f_score as n from tb_st_test where f_id = " +
                               std::to_string(drawn->m_nTestID)));
        ASSERT_TRUE(Click(dlg, "btn_return"));
        dlg.ShowTestHistory();
        EXPECT_TRUE(Has(PageText(".hist.htm"), ">" + std::to_string(score) + "</strong> 分"));
    });
}

// Closing the window is not a hand-in. The open question is closed and its visit written, one row
// more, while the table of attempts stays as it was.
TEST_F(ExamWindow, ClosingTheWindowInAnExamKeepsTheVisitAndHandsNothingIn) {
    // Both counts are declared outside the window's function, because the rows are compared after
    // the window has gone.
    int visits = 0;
    int attempts = 0;
    RunWindow([&](CVestroDlg& dlg) {
        StartPaper(dlg, 1);
        ASSERT_NE(nullptr, Globals::s_pFrameMgr);
        visits = VisitRows();
        attempts = Rows("tb_st_test");
        desk.advance(30 * 1000);
        dlg.SendMessage(ui::WM_CLOSE);
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
    });
    EXPECT_EQ(visits + 1, VisitRows());
    EXPECT_EQ(attempts, Rows("tb_st_test"));
}

// Registers graders with fixed items in place of the real ones, so the score can be worked out by
// hand. Of 15 + 13 + 40 + 25 = 93 points, 80 are passed. 80 / 93 is 86.02 percent, which gives the
// score 86.
TEST_F(ExamWindow, ARealTaskPaperIsGradedFromItsItemsWhenTheCloseButtonHandsItIn) {
    // Stored items per grader code: 93 points of which 80 passed.
    const struct {
        int code;
        std::vector<std::pair<int, bool>> items;
    } stored[] = {{2001, {{15, true}, {13, false}}}, {2002, {{40, true}}}, {2003, {{25, true}}}};
    for (const auto& task : stored) {
        // The grader's total is added up from its items: 28 for the first, then 40 and 25. The
        // slots below carry the same points.
        int points = 0;
        for (const auto& item : task.items) {
            points += item.first;
        }
        // The grader is called long after this pass of the loop, so it captures its own copies of
        // the items and the code.
        const auto items = task.items;
        const int code = task.code;
        ASSERT_TRUE(graders::RegisterGrader(
            code,
            [code, items](const std::string&) {
                int n = 0;
                // The items are numbered from 1 within each task. The failed one is the second
                // item of task 2001, which the score page lists as scoring nothing.
                for (const auto& [item_points, passed] : items) {
                    CCheckPoint& item = graders::AppendItem(code, ++n, item_points);
                    item.m_bPassed = passed ? 1 : 0;
                    item.m_strMessage = "第" + std::to_string(n) + "项";
                }
                return 0;
            },
            points));
    }
    RunWindow([&](CVestroDlg& dlg) {
        CTest* paper = Paper(dlg, 3);
        ASSERT_NE(nullptr, paper);
        // Three word-processor tasks in place of the sample's, with the catalogue's points.
        paper->m_arrTestTM.clear();
        for (auto [code, points] : {std::pair{2001, 28}, {2002, 40}, {2003, 25}}) {
            auto slot = std::make_shared<CTestTM>();
            slot->m_nTMID = code;
            slot->m_nPoints = points;
            paper->m_arrTestTM.push_back(slot);
        }
        // A real-task exam as its own screen would run it.
        ExamScreenSeam::SetPaper(dlg.Exam(), paper);
        ExamScreenSeam::SetInExam(dlg.Exam(), true);
        paper->m_tStart = Globals::Clock().WallTime() - 100;
        SetExamLock();
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        ASSERT_TRUE(Click(dlg, "btn_close"));
        EXPECT_FALSE(dlg.Exam().InExam());
        EXPECT_FALSE(ExamLockSet());
        // The second question, then the grading under the busy box.
        const auto texts = MessageTexts();
        // The texts are read from the end: the busy box is the last, and the question before it
        // announces the automatic grading. The size is checked first, so that the index cannot
        // fall below 0.
        ASSERT_GE(texts.size(), 2u);
        EXPECT_TRUE(Has(texts[texts.size() - 2], "开始自动阅卷"));
        EXPECT_EQ("正在阅卷，请稍候…", texts.back());
        ASSERT_EQ(".score.htm", PageFile(dlg));
        const std::string page = PageText(".score.htm");
        // The first item's share of the whole paper: 15 / 93 is 16.13 percent, shown with one
        // decimal.
        EXPECT_TRUE(Has(page, ">16.1</td>"));  // 15 of 93 points
        EXPECT_TRUE(Has(page, "得分：86"));
        EXPECT_TRUE(Has(page, "第2项,不得分。"));
        EXPECT_EQ(86, paper->m_nScore);
        ASSERT_EQ(1u, paper->m_arrRecord.size());
        // The failed item does not count as a wrong question here, so the count stays 0 although
        // points were lost.
        EXPECT_EQ(0, paper->m_arrRecord[0]->m_nWrongCount);
        EXPECT_EQ(100, paper->m_nTimeUsed);
        ASSERT_TRUE(Click(dlg, "btn_ok"));  // 退出考场
        EXPECT_EQ(".mnkc.htm", PageFile(dlg));
    });
    for (const auto& task : stored) {
        // The grader map is global. Entries left in it would grade these codes in later tests as
        // well.
        Globals::s_mapGraders.erase(task.code);
    }
}

// Task files the office did not read in time (a busy machine) give no score: one box after the
// grading says which tasks and that the paper stays unsubmitted with every answer kept (no box of
// each task's own); the exam goes on, and the next hand-in grades it.
TEST_F(ExamWindow, ARealTaskPaperWhoseDocumentTimesOutStaysUnsubmitted) {
    plat::office::testing::FakeOffice office;
    Globals::s_pOfficeDocuments = &office;
    // Clears the global pointer also when an ASSERT leaves the test early. It is declared after
    // the fake office and so destroyed before it, and the pointer does not outlast the object.
    struct Restore {
        ~Restore() { Globals::s_pOfficeDocuments = nullptr; }
    } restore;
    ASSERT_TRUE(plat::WriteIniString(home / "cfg.ini", "Settings", "ExamRoot", "Exam"));
    graders::RegisterBuiltInGraders();
    RunWindow([&](CVestroDlg& dlg) {
        CTest* paper = Paper(dlg, 3);
        ASSERT_NE(nullptr, paper);
        paper->m_arrTestTM.clear();
        // Slots 1 and 3 time out; slot 2 (a task folder never opened) is graded.
        for (int code : {4001, 1001, 4005}) {
            auto slot = std::make_shared<CTestTM>();
            slot->m_nTMID = code;
            slot->m_nPoints = 7;
            paper->m_arrTestTM.push_back(slot);
        }
        const auto workbook = Globals::ExamRoot() / "excel2003_01" / "考试.xls";
        const auto second = Globals::ExamRoot() / "excel2003_02" / "考试.xls";
        // Both task files are created on disk, and the fake office is told to fail on each by its
        // path. The folder of slot 2 is not created, which is why its grading does not ask the
        // office for a document.
        for (const auto& file : {workbook, second}) {
            std::filesystem::create_directories(file.parent_path());
            ASSERT_TRUE(plat::ReplaceFile(file, "xls"));
            office.FailOpen(
                file, plat::office::Error(
                          plat::office::ErrorKind::Timeout,
                          std::string(plat::office::OfficeConverter::kTimeOutText) + "考试.xls"));
        }
        ExamScreenSeam::SetPaper(dlg.Exam(), paper);
        ExamScreenSeam::SetInExam(dlg.Exam(), true);
        paper->m_tStart = Globals::Clock().WallTime() - 100;
        SetExamLock();
        const int st_rows = Rows("tb_st_test");
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        ASSERT_TRUE(Click(dlg, "btn_close"));
        // A hand-in that could not grade changes nothing: the exam and its lock go on, and neither
        // a record nor a row is written.
        EXPECT_TRUE(dlg.Exam().InExam());
        EXPECT_TRUE(ExamLockSet());
        EXPECT_TRUE(paper->m_arrRecord.empty());
        EXPECT_EQ(st_rows, Rows("tb_st_test"));
        EXPECT_NE(".score.htm", PageFile(dlg));
        const auto texts = MessageTexts();
        ASSERT_GE(texts.size(), 2u);
        // The busy box and the closing message are the last two texts, in this order. A box for
        // each task would have come between them.
        EXPECT_EQ("正在阅卷，请稍候…", texts[texts.size() - 2]);
        EXPECT_EQ(
            "办公软件未能在限定时间内读完第1、3题的文件，这些题未能评分。试卷尚未交卷，"
            "您的答案都已保留，请稍后再交卷。",
            texts.back());
        // One attempt for each of the two files: a time-out is not tried again within the same
        // hand-in.
        EXPECT_EQ(2u, office.opened().size());

        // The office answers the next time: the hand-in grades and ends the exam.
        for (const auto& file : {workbook, second}) {
            // A bad file is still an answer from the office. The task can be graded with it, so
            // only a time-out holds the hand-in back.
            office.FailOpen(file, plat::office::Error(plat::office::ErrorKind::BadFile, "坏文件"));
        }
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        ASSERT_TRUE(Click(dlg, "btn_close"));
        EXPECT_FALSE(dlg.Exam().InExam());
        EXPECT_EQ(1u, paper->m_arrRecord.size());
        EXPECT_EQ(".score.htm", PageFile(dlg));
    });
}

// The same button has two meanings. In a running exam it asks twice and hands in; afterwards,
// though the paper is still the current one, it only leaves the page.
TEST_F(ExamWindow, TheRealTaskPagesExitHandsInOnlyARunningExam) {
    RunWindow([&](CVestroDlg& dlg) {
        CTest* paper = Paper(dlg, 3);
        ASSERT_NE(nullptr, paper);
        ExamScreenSeam::SetPaper(dlg.Exam(), paper);
        ExamScreenSeam::SetInExam(dlg.Exam(), true);
        paper->m_tStart = Globals::Clock().WallTime() - 60;
        desk.answer_message_box(ui::IDNO);  // No: the exam goes on
        ASSERT_TRUE(Click(dlg, "exit"));
        EXPECT_TRUE(dlg.Exam().InExam());
        EXPECT_TRUE(paper->m_arrRecord.empty());

        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        ASSERT_TRUE(Click(dlg, "exit"));
        EXPECT_FALSE(dlg.Exam().InExam());
        EXPECT_EQ(1u, paper->m_arrRecord.size());
        EXPECT_EQ(".score.htm", PageFile(dlg));
        EXPECT_TRUE(Has(PageText(".score.htm"), "退出考场"));

        // After the exam the paper stays current, but the exit hands nothing in again.
        const std::size_t boxes = desk.message_boxes().size();
        ASSERT_TRUE(Click(dlg, "exit"));
        EXPECT_EQ(boxes, desk.message_boxes().size());
        EXPECT_EQ(1u, paper->m_arrRecord.size());
        EXPECT_EQ(".dyxx.htm", PageFile(dlg));
    });
}

// Any result above zero makes the question done: with the key 124, ticking 1 alone is partly right
// and counts, while 3 or nothing does not. The error book takes exactly the questions not done.
TEST_F(ExamWindow, AnObjectiveQuestionIsDoneInTheExamWhenItsResultIsAboveZero) {
    // Builds the page's four checkboxes, ans1 to ans4. The ticks are in the last field of each
    // control, while the value reads "off" for all of them.
    auto tick = [](std::initializer_list<int> options) {
        plat::html::FormState form;
        for (int i = 1; i <= 4; ++i) {
            const bool on = std::find(options.begin(), options.end(), i) != options.end();
            form.push_back(
                {"ans" + std::to_string(i), "ans" + std::to_string(i), "checkbox", "off", on});
        }
        return form;
    };
    struct Case {
        const char* name;
        plat::html::FormState form;
        bool done;
    };
    // 3002 is a multiple choice with the key 124.
    for (const Case& c : {Case{"right", tick({1, 2, 4}), true}, Case{"partial", tick({1}), true},
                          Case{"wrong", tick({3}), false}, Case{"unanswered", tick({}), false}}) {
        SCOPED_TRACE(c.name);
        RunWindow([&](CVestroDlg& dlg) {
            StartPaper(dlg, 2);
            dlg.GotoQuestion(3);
            ASSERT_EQ(".testmulti.htm", PageFile(dlg));
            desk.answer_message_box(ui::IDYES);
            desk.answer_message_box(ui::IDYES);
            // The ticks are handed over with the click itself. The question is not left before, so
            // the hand-in has to score the page that is showing.
            ASSERT_TRUE(Click(dlg, "btn_jiaojuan", {}, c.form));
            EXPECT_EQ(c.done ? 1 : 0, Record(3002)->m_bDoneInTest);
            EXPECT_EQ(c.done, Has(PageText(".score.htm"), "<li class=\"btn_green_bg\">3</li>"));
            EXPECT_EQ(c.done ? 0 : 1, Record(3002)->m_bInErrorBook);
        });
        desk.clock().SetWallTime(kStart);
    }
}

// Two special cases meet in one hand-in. A viewed answer makes the exam unscored but still
// recorded, and a slot without a record is reported and shown as wrong without touching the error
// book or adding an error row.
TEST_F(ExamWindow, AViewedAnswerAndASlotWithoutRecordAreHandedInAsTheyStand) {
    RunWindow([&](CVestroDlg& dlg) {
        CTest* paper = Paper(dlg, 1);
        auto slot = paper->m_arrTestTM[3];  // 1136 has left the catalogue
        // Cleared before the start, so the exam opens with three questions while the paper keeps
        // its four slots and the grid still has a number 4.
        slot->m_pTM = nullptr;
        StartPaper(dlg, 1);
        EXPECT_EQ(3u, dlg.Questions().size());
        // The flag alone decides that the exam is not scored; no hint has to be opened for it
        // here.
        paper->m_bAnswerViewed = 1;
        const int results = Rows("tb_st_test");
        const int scored = Rows("tb_op_test");
        const int wrong_rows = Rows("tb_testerror");
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        ASSERT_TRUE(popup_test::Click(*dlg.Exam().Panel(), "btn_finish"));
        const std::string page = PageText(".score.htm");
        EXPECT_TRUE(Has(page, "本次考试不计分（原因：考试过程查看答案）"));
        EXPECT_TRUE(Has(page, "<li class=\"btn_red_bg\">4</li>"));
        const std::vector<std::string> texts = MessageTexts();
        EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "题目1136不存在"));
        EXPECT_EQ(0, Record(1136)->m_bInErrorBook);  // a slot without its record leaves it alone
        // Not scored, but handed in: the attempt is kept with its 0 for the next start, and
        // no scored exam is recorded.
        EXPECT_EQ(results + 1, Rows("tb_st_test"));
        EXPECT_EQ(scored, Rows("tb_op_test"));
        // Three rows for the three questions with a record. Slot 4 adds none, which the list of
        // wrong ids below confirms.
        EXPECT_EQ(wrong_rows + 3, Rows("tb_testerror"));
        EXPECT_EQ(0, paper->m_nScore);
        EXPECT_EQ((std::vector<std::int32_t>{1001, 1004, 3001}),
                  paper->m_arrRecord.back()->m_arrWrongTMID);
    });
}

// Goes through the pages of the second entry one by one, forward and back. Unlike the login road,
// this one refuses to start while the lock is set and takes the lock itself when it starts.
TEST_F(ExamWindow, TheSecondEntryRoadGoesByItsPagesAndTakesTheLock) {
    RunWindow([&](CVestroDlg& dlg) {
        ExamScreenSeam::SetPaper(dlg.Exam(), Paper(dlg, 1));
        dlg.ShowAdmissionPage();
        ASSERT_TRUE(Click(dlg, "btn_ok"));
        EXPECT_EQ(".test2.htm", PageFile(dlg));
        ASSERT_TRUE(Click(dlg, "btn_return"));
        EXPECT_EQ(".test1.htm", PageFile(dlg));
        dlg.ShowCandidatePage();
        ASSERT_TRUE(Click(dlg, "btn_ok"));
        EXPECT_EQ(".loading.htm", PageFile(dlg));
        // Stops the loading countdown, which would otherwise start the exam later while the test
        // is on the rules page.
        dlg.KillTimer(IDT_TEST_LOADING);

        dlg.ShowExamRulesPage();
        ASSERT_TRUE(Click(dlg, "btn_return"));
        EXPECT_EQ(".test2.htm", PageFile(dlg));
        dlg.ShowExamRulesPage();
        SetExamLock();  // another exam holds the lock: nothing starts
        ASSERT_TRUE(Click(dlg, "btn_ok"));
        EXPECT_FALSE(dlg.Exam().InExam());
        {
            // The inner braces release the mutex before the next click, because the start has to
            // look at the same flag.
            std::lock_guard lock(Globals::s_csExam);
            Globals::s_bExamRunning = false;
        }
        ASSERT_TRUE(Click(dlg, "btn_ok"));
        EXPECT_TRUE(dlg.Exam().InExam());
        EXPECT_TRUE(ExamLockSet());
        EXPECT_EQ(".TestPlay.htm", PageFile(dlg));
        desk.advance(1000);
        EXPECT_EQ("00:49:59", dlg.Exam().LeftTime());  // the 50-minute clock of the paper

        dlg.ShowMockExamHall();
        const std::string hall = dlg.GetCurrentUrl();
        ASSERT_TRUE(Click(dlg, "btn_ok"));  // a page without a meaning for it
        EXPECT_EQ(hall, dlg.GetCurrentUrl());
    });
}

// A slot is named in three ways: from 1 in the grid's ids and the question index, from 0 in the
// paper's array. So tm1 is m_arrTestTM[0], and a mark set on any page must reach the same slot.
TEST_F(ExamWindow, MarksFavouritesAndTheGridNameTheSameSlots) {
    RunWindow([&](CVestroDlg& dlg) {
        StartPaper(dlg, 1);
        CHtmlPopupDlg& panel = *dlg.Exam().Panel();
        // The button toggles, so the test compares with the value before the click and does not
        // assume one. The same click also marks the slot.
        const int favourite = Record(1001)->m_bFavorite;
        ASSERT_TRUE(popup_test::Click(panel, "btn_fav"));
        EXPECT_NE(favourite, Record(1001)->m_bFavorite);
        EXPECT_EQ(TESTTM_MARKED, dlg.Exam().Paper()->m_arrTestTM[0]->m_nState);
        ASSERT_TRUE(popup_test::Click(panel, "btn_select"));
        EXPECT_TRUE(Has(PageText(".select.htm"),
                        "class=\"btn_red_bg\" "
                        "onmousedown=\"clickreddown(this)\" "
                        "onmouseup=\"clickredup(this)\" id=\"tm1\""));
        // Slot 2 is not marked, so its cell is the white one. Clicking it goes to the question and
        // puts the panel back on its control page.
        ASSERT_TRUE(popup_test::Click(panel, "tm2", {"btn_white_bg"}));
        EXPECT_EQ(2, dlg.CurrentIndex());
        EXPECT_EQ(TESTTM_OPENED, dlg.Exam().Paper()->m_arrTestTM[1]->m_nState);
        EXPECT_EQ(".control.htm", popup_test::PageFile(panel));

        // The mark button of an objective page marks the slot it shows.
        dlg.GotoQuestion(3);
        ASSERT_TRUE(Click(dlg, "btn_identify"));
        EXPECT_EQ(TESTTM_MARKED, dlg.Exam().Paper()->m_arrTestTM[2]->m_nState);
        EXPECT_TRUE(Has(PageText(".testsingle.htm"), "bjBtn_click"));
    });
}

// The setting is read at each click, so changing it while the window is open is enough. A program
// that cannot be found is not run: two clicks leave one entry in the recorder.
TEST_F(ExamWindow, TheCalculatorIsTheSettingsProgramStartedWithoutAShell) {
    auto opens = std::make_shared<plat::shell::RecordingBackend>();
    plat::shell::SetBackend(opens);
    RunWindow([&](CVestroDlg& dlg) {
        plat::WriteIniString(home / "cfg.ini", "Settings", "Calculator", "/bin/true");
        ASSERT_TRUE(Click(dlg, "btn_compute"));
        plat::WriteIniString(home / "cfg.ini", "Settings", "Calculator", "no-such-calculator");
        ASSERT_TRUE(Click(dlg, "btn_compute"));
    });
    // Puts the shell back for later tests. The recorder can still be read below, because the test
    // holds a shared pointer of its own.
    plat::shell::SetBackend(nullptr);
    ASSERT_EQ(1u, opens->Runs().size());
    EXPECT_EQ("/bin/true", opens->Runs()[0].program);
}

// Simulates a restart by freeing the catalogue and loading it again between two windows. The
// paper, its number and its attempt must then come back from the database alone.
TEST_F(ExamWindow, ARandomPapersIdAfterARestartFollowsTheStoredOnes) {
    int first = 0;  // the first random paper's id: after the catalogue's papers
    RunWindow([&](CVestroDlg& dlg) {
        first = static_cast<int>(dlg.CurrentSubject()->m_arrTest.size()) + 1;
        dlg.ShowRandomTestPage();
        ASSERT_TRUE(Click(dlg, "btn_randomstart"));
        EXPECT_EQ(first, dlg.Exam().Paper()->m_nTestID);  // after the catalogue's papers
        ASSERT_TRUE(Click(dlg, "btn_login"));
        desk.advance(11 * 200);
        desk.pump();
        ASSERT_TRUE(HandInAtOnce(dlg));
        EXPECT_FALSE(dlg.Exam().InExam());
    });
    // The next start (whose main window loads the records) rebuilds paper 4 and its attempt
    // from their rows.
    Globals::FreeCatalogue();
    Globals::LoadKMFromXML();
    RunWindow([&](CVestroDlg& dlg) {
        CTest* stored = Paper(dlg, first);
        ASSERT_NE(nullptr, stored);
        // The kind tells a paper rebuilt from its rows from one drawn in this session, which has
        // TESTKIND_RANDOM.
        EXPECT_EQ(TESTKIND_RANDOM_STORED, stored->m_nKind);
        EXPECT_EQ(1u, stored->m_arrRecord.size());
        EXPECT_EQ("随机试卷1", stored->DisplayName());  // the same number as before the restart
        dlg.ShowTestHistory();
        EXPECT_TRUE(Has(PageText(".hist.htm"), ">随机试卷1</div>"));
        ASSERT_TRUE(Click(dlg, "test" + std::to_string(first), "del_test"));
        ASSERT_TRUE(Click(dlg, "left_random"));
        ASSERT_TRUE(Click(dlg, "btn_randomstart"));
        // Its attempt's rows still name paper 4: the new paper does not inherit them.
        EXPECT_EQ(first + 1, dlg.Exam().Paper()->m_nTestID);
        EXPECT_TRUE(dlg.Exam().Paper()->m_arrRecord.empty());
    });
}

// The first hint takes two confirmations, and only the second Yes marks the answer as viewed. The
// mark then stays for the whole exam, even after the hint is switched off again.
TEST_F(ExamWindow, HintsInAnExamAskTwiceOnceAndMarkTheAnswerViewed) {
    RunWindow([&](CVestroDlg& dlg) {
        StartPaper(dlg, 1);
        CHtmlPopupDlg& panel = *dlg.Exam().Panel();
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDNO);  // the second warning declined: nothing changes
        const std::size_t boxes = desk.message_boxes().size();
        ASSERT_TRUE(popup_test::Click(panel, "btn_testsbs"));
        // Both boxes were shown, so it was the No to the second one that kept the flag at 0.
        EXPECT_EQ(boxes + 2, desk.message_boxes().size());
        EXPECT_EQ(0, dlg.Exam().Paper()->m_bAnswerViewed);
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        ASSERT_TRUE(popup_test::Click(panel, "btn_testsbs"));
        EXPECT_EQ(1, dlg.Exam().Paper()->m_bAnswerViewed);
        ASSERT_NE(nullptr, Globals::s_pCurFrame);
        EXPECT_EQ(1, Globals::s_pCurFrame->m_bShowHint);
        const std::size_t asked = desk.message_boxes().size();
        ASSERT_TRUE(popup_test::Click(panel, "btn_testsbs"));  // off again, without asking
        EXPECT_EQ(asked, desk.message_boxes().size());
        EXPECT_EQ(0, Globals::s_pCurFrame->m_bShowHint);
        EXPECT_EQ(1, dlg.Exam().Paper()->m_bAnswerViewed);
    });
}

// Here the questions are practised and not examined. Leaving the question for the select page
// scores the answer on it, and the page's button leads back to unit study.
TEST_F(ExamWindow, ThePracticeSelectPageScoresTheAnswerAndComesBackToUnitStudy) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.SetSavedRect(dlg.GetWindowRect());
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.SetQuestions({Record(3001), Record(1001)});
        dlg.GotoQuestion(1);
        ASSERT_TRUE(Click(dlg, "btn_exerselect", {}, {Answer(0)}));
        EXPECT_EQ(TMRESULT_RIGHT, Record(3001)->m_nResult);
        EXPECT_EQ(".exerselect.htm", PageFile(dlg));
        const plat::Size screen = ui::Desktop::Get().GetScreenSize();
        // The page is 800 by 600 in the middle of the screen. On a screen of 1024 by 768 the
        // rectangle would run from 112, 84 to 912, 684.
        EXPECT_EQ((plat::Rect{(screen.cx - 800) / 2, (screen.cy - 600) / 2,
                              (screen.cx - 800) / 2 + 800, (screen.cy - 600) / 2 + 600}),
                  dlg.GetWindowRect());
        ASSERT_TRUE(Click(dlg, "btn_ok"));
        EXPECT_EQ(".dyxx.htm", PageFile(dlg));
    });
}

// Takes the real-task paper through the hall, the login and the loading page, without the seam. It
// has no panel, so the main window's timer counts the time, and the hand-in must stop it.
TEST_F(ExamWindow, TheRealTaskPaperIsSatOnTheRealTaskPageAndGradedAtItsExit) {
    plat::WriteIniString(home / "cfg.ini", "Settings", "ExamRoot", "Exam");
    graders::RegisterBuiltInGraders();
    auto opens = std::make_shared<plat::shell::RecordingBackend>();
    // Opening a task goes to this recorder, so the test starts no program on the machine it runs
    // on.
    plat::shell::SetBackend(opens);
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowMockExamHall();
        ASSERT_TRUE(Click(dlg, "test3", "btn_starttest"));
        ASSERT_TRUE(Click(dlg, "btn_login"));
        desk.advance(11 * 200);
        desk.pump();
        ASSERT_TRUE(dlg.Exam().InExam());
        EXPECT_EQ("zhenti.htm", PageFile(dlg));
        EXPECT_EQ(nullptr, dlg.Exam().Panel());
        const auto timers = desk.timers(dlg.GetSafeHwnd());
        EXPECT_TRUE(std::any_of(timers.begin(), timers.end(),
                                [](const auto& t) { return t.id == IDT_TEST_COUNTDOWN; }));

        // The learner opens the files task and hands in without doing it.
        ASSERT_TRUE(Click(dlg, "xp_1", "dkbt"));
        // The configured root is relative and is found under the fixture's home folder. The task's
        // own folder is there after the click that opens it.
        EXPECT_TRUE(std::filesystem::is_directory(home / "Exam" / "xp_1"));
        desk.answer_message_box(ui::IDYES);
        desk.answer_message_box(ui::IDYES);
        ASSERT_TRUE(Click(dlg, "exit"));
        EXPECT_FALSE(dlg.Exam().InExam());
        ASSERT_EQ(".score.htm", PageFile(dlg));
        const std::string page = PageText(".score.htm");
        EXPECT_TRUE(Has(page, "<td class=\"td3\">1</td>"));  // the files task's items
        EXPECT_TRUE(Has(page, ",不得分。"));
        CTest& paper = *dlg.Exam().Paper();
        EXPECT_EQ(TESTKIND_REALTASK, paper.m_nKind);
        ASSERT_EQ(1u, paper.m_arrRecord.size());
        EXPECT_LT(paper.m_nScore, 100);
        // The timers are read again, since the earlier list is a copy. A countdown left running
        // could fire on a paper already handed in.
        const auto after = desk.timers(dlg.GetSafeHwnd());
        EXPECT_TRUE(std::none_of(after.begin(), after.end(),
                                 [](const auto& t) { return t.id == IDT_TEST_COUNTDOWN; }));
    });
    plat::shell::SetBackend(nullptr);
}

// This page scores by each question's stored result and not by the done flag. Partial and right
// count in full, none and wrong count as wrong, so two of four give 50 points. Only the paper is
// set, and no exam needs to be running.
TEST_F(ExamWindow, TheObjectiveScorePageScoresByResultsAndRecordsTheAttempt) {
    RunWindow([&](CVestroDlg& dlg) {
        CTest* paper = Paper(dlg, 1);  // 1001, 1004, 3001, 1136
        ExamScreenSeam::SetPaper(dlg.Exam(), paper);
        paper->m_tStart = Globals::Clock().WallTime() - 60;
        Record(1001)->m_nResult = TMRESULT_PARTIAL;
        Record(1004)->m_nResult = TMRESULT_RIGHT;
        Record(3001)->m_nResult = TMRESULT_NONE;  // never answered
        Record(1136)->m_nResult = TMRESULT_WRONG;
        const int st_rows = Rows("tb_st_test");
        dlg.ShowObjectiveScore();
        ASSERT_EQ(".score.htm", PageFile(dlg));
        const std::string page = PageText(".score.htm");
        EXPECT_TRUE(Has(page, "<div class=\"scoreTxt\">得分：50.0</div>"));
        EXPECT_TRUE(Has(page, "value=\"退出考场\""));
        EXPECT_EQ(50, paper->m_nScore);
        EXPECT_EQ(60, paper->m_nTimeUsed);
        ASSERT_EQ(1u, paper->m_arrRecord.size());
        // The unanswered question is listed with the wrong one, in slot order. The partly right
        // 1001 is not in the list and stays out of the error book.
        EXPECT_EQ((std::vector<std::int32_t>{3001, 1136}), paper->m_arrRecord[0]->m_arrWrongTMID);
        EXPECT_EQ(0, Record(1001)->m_bInErrorBook);
        EXPECT_EQ(1, Record(3001)->m_bInErrorBook);
        EXPECT_EQ(1, Record(1136)->m_bInErrorBook);
        EXPECT_EQ(st_rows + 1, Rows("tb_st_test"));
        EXPECT_EQ(2, Count("select count(*) as n from tb_testerror where f_lastchange = " +
                           std::to_string(paper->m_arrRecord[0]->m_nLastChange)));
        ASSERT_TRUE(Click(dlg, "btn_ok"));  // out as from the real-task score page
        EXPECT_NE(".score.htm", PageFile(dlg));
    });
}
