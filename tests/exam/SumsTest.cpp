// The exam's sums, tested without a window: the clocks' texts, the hand-in's score and wrong
// list, and the real-task rows from stored scoring items.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/CTM.h"
#include "app/CTest.h"
#include "exam/ExamClock.h"
#include "exam/HandInSums.h"
#include "exam/ObjectiveRows.h"
#include "exam/RealTaskRows.h"
#include "exam/TestResultPage.h"
#include "graders/PaperScore.h"

namespace {

// A paper of `slots` questions 1001.. of which the first `done` were done in the exam.
struct Paper {
    // Owns the questions. The slots in `test` hold plain pointers to them, so the records must
    // live as long as the paper is used. Index i is the same question in both, which lets a test
    // set a result through records[i] and have the sums see it through the slot.
    std::vector<std::unique_ptr<CTM>> records;
    CTest test;

    Paper(int slots, int done) {
        for (int i = 0; i < slots; ++i) {
            auto tm = std::make_unique<CTM>();
            tm->m_nID = 1001 + i;
            // The done questions come first, so the rest run without a gap from 1001 + done to
            // 1000 + slots.
            tm->m_bDoneInTest = i < done ? 1 : 0;
            auto slot = std::make_shared<CTestTM>();
            slot->m_nTMID = tm->m_nID;
            slot->m_pTM = tm.get();
            test.m_arrTestTM.push_back(slot);
            // Moved last, because tm is read above. The move hands over ownership but leaves the
            // question at its address, so slot->m_pTM stays valid, also when the vector grows.
            records.push_back(std::move(tm));
        }
    }
};

}  // namespace

TEST(ExamClock, PanelCountsWholeMinutesUpAndEndsPastItsEnd) {
    const std::int64_t start = 1'700'000'000;
    const std::int64_t end = start + exam::kPanelSeconds;
    EXPECT_EQ("剩余50分钟", exam::PanelLeftText(end, start));
    // 2995 seconds are 49 minutes and 55 seconds; the begun minute still counts as a whole one.
    EXPECT_EQ("剩余50分钟", exam::PanelLeftText(end, start + 5));
    EXPECT_EQ("剩余1分钟", exam::PanelLeftText(end, end - 59));
    EXPECT_EQ("剩余1分钟", exam::PanelLeftText(end, end - 1));
    // The end second itself still belongs to the exam; time is up only from the next second.
    EXPECT_FALSE(exam::PanelTimeUp(end, end));
    EXPECT_TRUE(exam::PanelTimeUp(end, end + 1));
}

TEST(ExamClock, PanelMinutesLeftAreRoundedUp) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "剩余0分钟"},  {1, "剩余1分钟"},  {59, "剩余1分钟"},
        {60, "剩余1分钟"}, {61, "剩余2分钟"}, {3000, "剩余50分钟"},
    };
    for (const auto& [seconds, text] : cases) {
        // With 0 as the current time, the end is the number of seconds left. 61 seconds show a
        // second minute, 60 stay at one, and 0 is not raised to one.
        EXPECT_EQ(text, exam::PanelLeftText(seconds, 0)) << seconds;
    }
}

TEST(ExamClock, ExamLeftTimeStopsAtZero) {
    // 5500 - 100 = 5400 seconds, which is an hour and a half.
    EXPECT_EQ("01:30:00", exam::ExamLeftTime(5500, 100));
    EXPECT_EQ("00:00:01", exam::ExamLeftTime(5500, 100 + 5399));
    EXPECT_EQ("00:00:00", exam::ExamLeftTime(5500, 100 + 5400));
    // 3600 seconds past the end: the difference is negative here and must not reach the text.
    EXPECT_EQ("00:00:00", exam::ExamLeftTime(5500, 100 + 9000));
}

TEST(ExamClock, OnePaperOneEndWhicheverPlaceShowsIt) {
    CTest paper;
    paper.m_tStart = 1'700'000'000;
    const std::int64_t end = exam::ExamEnd(paper);
    EXPECT_EQ(paper.m_tStart + exam::kPanelSeconds, end);  // 50 minutes
    // 49 minutes and 12 seconds left: the panel's whole minutes and the pages' clock agree.
    const std::int64_t now = end - 49 * 60 - 12;
    // 49 * 60 + 12 = 2952 seconds are left. This clock shows them to the second, while the panel
    // counts the 12 seconds as a fiftieth minute.
    EXPECT_EQ("00:49:12", exam::ExamLeftTime(end, now));
    EXPECT_EQ("剩余50分钟", exam::PanelLeftText(end, now));
    paper.m_nKind = TESTKIND_REALTASK;  // done in the office applications: 90 minutes
    // The end is asked for again because it depends on the paper's kind. With the start as the
    // current time, the clock shows the whole length, 5400 seconds.
    EXPECT_EQ("01:30:00", exam::ExamLeftTime(exam::ExamEnd(paper), paper.m_tStart));
}

TEST(HandInSums, ScoreAndWrongListByDoneCount) {
    struct Case {
        int slots;
        int done;
        const char* shown;
        int stored;
    };
    // The exact percentage loses its fraction, on the page and in the stored score alike: 13 of 40
    // is 32.5 and gives 32, 1 of 40 is 2.5 and gives 2, 1 of 3 is 33.3 and gives 33. Rounding to
    // the nearest would turn 32.5 into 33.
    for (const Case& c : {Case{40, 13, "32.0", 32}, Case{40, 1, "2.0", 2}, Case{40, 0, "0.0", 0},
                          Case{40, 40, "100.0", 100}, Case{4, 0, "0.0", 0}, Case{4, 1, "25.0", 25},
                          Case{3, 1, "33.0", 33}}) {
        SCOPED_TRACE(c.done);
        Paper paper(c.slots, c.done);
        const exam::HandInSums sums = exam::SumHandIn(paper.test);
        EXPECT_EQ(c.slots, sums.slots);
        EXPECT_EQ(c.done, sums.done);
        EXPECT_EQ(c.shown, exam::ShownScore(sums.shown));
        EXPECT_EQ(c.stored, sums.stored);
        ASSERT_EQ(static_cast<std::size_t>(c.slots - c.done), sums.wrong.size());
        // front() and back() are undefined on an empty vector, and the paper with 40 of 40 done
        // has no wrong question.
        if (!sums.wrong.empty()) {
            // With 40 slots and 13 done the list runs from 1014 to 1040.
            EXPECT_EQ(1001 + c.done, sums.wrong.front());  // in paper order
            EXPECT_EQ(1000 + c.slots, sums.wrong.back());
        }
        // The cells cover the done questions too, so their number follows the slots and not the
        // wrong list.
        EXPECT_EQ(static_cast<std::size_t>(c.slots), sums.cells.size());
    }
}

TEST(HandInSums, AnswerViewedScoresZeroButKeepsTheWrongList) {
    Paper paper(40, 13);
    paper.test.m_bAnswerViewed = 1;
    const exam::HandInSums sums = exam::SumHandIn(paper.test);
    // Only the count behind the score drops to 0. The done flags still split the paper, so 40 - 13
    // = 27 questions are wrong and the first cell stays Done.
    EXPECT_EQ(0, sums.done);
    EXPECT_EQ(0, sums.stored);
    EXPECT_EQ(27u, sums.wrong.size());
    EXPECT_EQ(exam::Cell::Done, sums.cells[0]);
}

TEST(HandInSums, SlotWithoutRecordIsNeitherDoneNorWrong) {
    Paper paper(4, 2);
    paper.test.m_arrTestTM[1]->m_pTM = nullptr;  // done before, but its record is gone
    // Once the pointer is null, the slot's own number is the only one left to report. 9999 belongs
    // to no record of this paper, so it can't be mistaken for one.
    paper.test.m_arrTestTM[1]->m_nTMID = 9999;
    const exam::HandInSums sums = exam::SumHandIn(paper.test);
    // The constructor marked questions 1 and 2 as done; without the record of the second, only one
    // counts.
    EXPECT_EQ(1, sums.done);
    EXPECT_EQ(std::vector<int>{9999}, sums.missing);
    EXPECT_EQ((std::vector<int>{1003, 1004}), sums.wrong);
    EXPECT_EQ((std::vector<exam::Cell>{exam::Cell::Done, exam::Cell::Missing, exam::Cell::NotDone,
                                       exam::Cell::NotDone}),
              sums.cells);
    // 1 of 4 is 25.0; dividing by the three slots that have a record would give 33.0.
    EXPECT_EQ("25.0", exam::ShownScore(sums.shown));  // the real slot count divides
}

TEST(HandInSums, NoSlotGivesZero) {
    CTest empty;
    // The score is a share of the slot count, so a paper without slots must get its 0 without that
    // division.
    const exam::HandInSums sums = exam::SumHandIn(empty);
    EXPECT_EQ("0.0", exam::ShownScore(sums.shown));
    EXPECT_EQ(0, sums.stored);
}

TEST(ObjectiveSums, RightCountsInFullAndTheScoreIsExact) {
    struct Case {
        int slots;
        int right;
        const char* shown;
        int stored;
    };
    // Six sixths of a right paper are 100, not a summed 99.99; the page shows what is stored.
    for (const Case& c : {Case{40, 30, "75.0", 75}, Case{40, 13, "32.0", 32},
                          Case{6, 6, "100.0", 100}, Case{0, 0, "0.0", 0}}) {
        SCOPED_TRACE(c.slots);
        // No question is marked done in the exam, so these sums can come only from m_nResult.
        Paper paper(c.slots, 0);
        for (int i = 0; i < c.slots; ++i) {
            // right, partly right, and the wrong ones as not answered and answered wrong
            paper.records[i]->m_nResult = i < c.right ? (i % 2 ? TMRESULT_PARTIAL : TMRESULT_RIGHT)
                                                      : (i % 2 ? TMRESULT_NONE : TMRESULT_WRONG);
        }
        // Of the 30 right ones among 40, every second is only partly right, yet the score is the
        // full 30 / 40 = 75.
        const exam::ObjectiveSums sums = exam::SumObjective(paper.test);
        EXPECT_EQ(c.shown, exam::ShownScore(sums.shown));
        EXPECT_EQ(c.stored, sums.stored);
        // Partly right questions stay off the wrong list; unanswered ones go on it like those
        // answered wrong.
        EXPECT_EQ(static_cast<std::size_t>(c.slots - c.right), sums.wrong.size());
    }
}

TEST(ObjectiveRows, KeyAnswerValueAndPointsPerSlot) {
    Paper paper(40, 0);
    // The key's digits are option numbers counted from 1, so "13" is shown as AC, in the same form
    // as the user's answer.
    paper.records[0]->m_strAnswerKey = "13";
    paper.records[0]->m_strUserAnswer = "AC";
    paper.records[0]->m_nResult = TMRESULT_RIGHT;
    paper.records[1]->m_strUserAnswer = "<b>";  // answers are escaped
    paper.test.m_arrTestTM[2]->m_pTM = nullptr;
    paper.test.m_arrTestTM[2]->m_nTMID = 9999;
    const std::string rows = exam::ObjectiveRows(paper.test);
    // Cuts out the text from the cell holding the number n up to the end of its row. If the number
    // is not there, substr throws std::out_of_range, so the test fails instead of searching
    // another row.
    const auto row = [&](int n) {
        const std::size_t at = rows.find("<td class=\"td3\">" + std::to_string(n) + "</td>");
        return rows.substr(at, rows.find("</tr>", at) - at);
    };
    // The searched text spans two neighbouring cells, so it also fixes their order: first the key,
    // then the answer.
    EXPECT_NE(std::string::npos, row(1).find(">AC</td>\r\n                <td class=\"td3\">AC"));
    // 100 / 40 = 2.5 is the question's value, and a right answer gains all of it in the next cell.
    EXPECT_NE(std::string::npos, row(1).find(">2.5</td>\r\n                <td class=\"td3\">2.5"));
    EXPECT_NE(std::string::npos, row(2).find(">&nbsp;</td>"));  // no key
    EXPECT_NE(std::string::npos, row(2).find("&lt;b&gt;"));
    EXPECT_NE(std::string::npos, row(2).find(">0.0</td>"));
    EXPECT_EQ(std::string::npos, row(3).find("td5"));  // the missing slot: its number only
}

TEST(TestResultPage, ScoreTimeAndCellsByTheDoneCount) {
    const auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    // Papers of 40 slots and of 30 (three rows, each question worth 100 / 30).
    struct Case {
        int slots;
        int done;
        int used;
        const char* score;
        const char* time;
        int stored;
    };
    // Below 60 seconds the time is given in seconds, from 60 on in minutes: 3000 / 60 = 50. The
    // score is written without decimals, so 13 of 30, 43.3, appears as 43.
    for (const Case& c : {Case{40, 40, 59, ">100 分</FONT></center><BR>", "用时:59秒", 100},
                          Case{40, 13, 60, ">32 分</FONT></center><BR>", "用时:1分钟", 32},
                          Case{40, 0, 3000, ">0 分</FONT></center><BR>", "用时:50分钟", 0},
                          Case{30, 30, 59, ">100 分</FONT></center><BR>", "用时:59秒", 100},
                          Case{30, 13, 60, ">43 分</FONT></center><BR>", "用时:1分钟", 43}}) {
        SCOPED_TRACE(testing::Message() << c.done << " of " << c.slots);
        Paper paper(c.slots, c.done);
        paper.test.m_nTimeUsed = c.used;
        const exam::HandInSums sums = exam::SumHandIn(paper.test);
        const std::string page = exam::TestResultPage(paper.test, sums, 600);
        EXPECT_NE(std::string::npos, page.find(c.score));
        EXPECT_NE(std::string::npos, page.find(c.time));
        EXPECT_EQ(c.stored, sums.stored);
        EXPECT_EQ(c.slots, count(page, "class=\"btnSelTM\""));
        EXPECT_EQ(c.slots - c.done, count(page, "background:#FF9797"));
        EXPECT_EQ(c.slots - c.done, count(page, "img/img_w.png"));
        // The review button appears twice when something is wrong and not at all on a fully done
        // paper; the exit button is there in both cases.
        EXPECT_EQ(c.done < c.slots ? 2 : 0, count(page, "ID=\"ButtonReview\""));
        EXPECT_EQ(2, count(page, "ID=\"ButtonExit\""));
        // Ten questions share a row. Both paper sizes are multiples of ten, so the division is
        // exact.
        EXPECT_EQ(c.slots / 10, count(page, "<tr height=37px>"));
    }
    // The page's height follows the main window's saved height.
    Paper paper(40, 40);
    const exam::HandInSums sums = exam::SumHandIn(paper.test);
    EXPECT_NE(std::string::npos,
              exam::TestResultPage(paper.test, sums, 687).find("width:1000px; height:492px;"));
    // One pixel more of saved height, 688 instead of 687, switches the page from 492 to 580
    // pixels.
    EXPECT_NE(std::string::npos,
              exam::TestResultPage(paper.test, sums, 688).find("width:1000px; height:580px;"));
}

namespace {

// Builds a graded task from pairs of points and passed. Items are numbered from 1 within the task:
// the second item of task 2001 gets the id 200102 and the text 第2项.
graders::GradedTask Task(int code, std::vector<std::pair<int, bool>> items) {
    graders::GradedTask task;
    task.code = code;
    int n = 0;
    for (auto [points, passed] : items) {
        task.items.push_back({code * 100 + ++n, points, passed, "第" + std::to_string(n) + "项"});
        task.item_points += points;
    }
    // Both totals are kept equal here, so the expected scores can be worked out from the item
    // points alone.
    task.catalogue_points = task.item_points;
    return task;
}

}  // namespace

TEST(RealTaskRows, SharesAndScoreFromStoredItems) {
    // 100 points: shares equal points, score equals passed points.
    {
        // 15 + 25 + 60 = 100 points, of which 15 + 60 = 75 are passed.
        const auto score =
            graders::ScoreTasks({Task(2001, {{15, true}, {25, false}}), Task(3001, {{60, true}})});
        EXPECT_EQ(75, score.score);
        const std::string rows = exam::RealTaskRows(score);
        EXPECT_NE(std::string::npos, rows.find("<td class=\"td3\">15.0</td>"));
        EXPECT_NE(std::string::npos, rows.find("第1项,操作正确。"));
        EXPECT_NE(std::string::npos, rows.find("color:red;\">第2项,不得分。"));
    }
    // 93 points, 80 passed: a 15-point item is 16.1 of the paper, the score 86.
    {
        const auto score =
            graders::ScoreTasks({Task(2001, {{15, true}, {13, false}}), Task(4001, {{65, true}})});
        // 80 * 100 / 93 = 86.02 gives the score 86, and 15 * 100 / 93 = 16.13 gives the share
        // 16.1.
        EXPECT_EQ(93, score.worths);
        EXPECT_EQ(86, score.score);
        EXPECT_NE(std::string::npos, exam::RealTaskRows(score).find(">16.1</td>"));
    }
}

TEST(RealTaskRows, AllFailedEmptyTaskAndNoPoints) {
    // Every item failed: rows still written, each gains 0.
    const auto failed = graders::ScoreTasks({Task(2001, {{50, false}, {50, false}})});
    EXPECT_EQ(0, failed.score);
    const std::string rows = exam::RealTaskRows(failed);
    EXPECT_EQ(2u, failed.rows.size());
    EXPECT_EQ(std::string::npos, rows.find("操作正确"));

    // A task without items (its folder missing) counts against the score with one red row of
    // its whole share, and the next task's rows keep their slot number.
    graders::GradedTask missing;
    missing.code = 2002;
    missing.catalogue_points = 50;
    missing.item_points = 50;
    const auto gap = graders::ScoreTasks({missing, Task(3001, {{50, true}})});
    // The task without items still adds its 50 points to the total, so 50 of 100 are reached; left
    // out of the total, it would lift the score to 100.
    EXPECT_EQ(50, gap.score);
    ASSERT_EQ(2u, gap.rows.size());
    const std::string gap_rows = exam::RealTaskRows(gap);
    EXPECT_NE(
        std::string::npos,
        gap_rows.find("<td class=\"td3\">1</td>\r\n                <td class=\"td3\">2002</td>"
                      "\r\n                <td class=\"td3\">50.0</td>\r\n                <td "
                      "class=\"td3\">0</td>\r\n<td class=\"td5\" style=\"color:red;\">"
                      "本题没有可评阅的结果,不得分。</td>"))
        << gap_rows;
    EXPECT_NE(std::string::npos, gap_rows.find("<td class=\"td3\">2</td>"));

    // A paper worth nothing: shares and score 0, no division by zero.
    graders::GradedTask nothing;
    nothing.code = 2003;
    // The item is passed, so the score of 0 comes from the missing points and not from a failed
    // item.
    nothing.items.push_back({200301, 0, true, "空"});
    const auto zero = graders::ScoreTasks({nothing});
    EXPECT_EQ(0, zero.score);
    EXPECT_NE(std::string::npos, exam::RealTaskRows(zero).find(">0.0</td>"));
}
