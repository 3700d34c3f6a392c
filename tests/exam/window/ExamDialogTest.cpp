// The dialog road's paper list on the sample installation: its pages, the exam lock on every
// path of its links, the starts it hands on and the reviews of an attempt in the player page.

#include <algorithm>
#include <memory>

#include "app/CKM.h"
#include "app/CTest.h"
#include "exam/ExamLock.h"
#include "exam/dialogroad/CExamDlg.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/practice/RecordingRoad.h"

namespace {

struct FakeStarter : exam::ExamStarter {
    bool StartPaper(CTest& paper, bool direct, bool full) override {
        started = &paper;
        direct_entry = direct;
        full_screen = full;
        return answer;
    }
    bool answer = true;
    CTest* started = nullptr;
    bool direct_entry = false;
    bool full_screen = false;
};

class ExamDialog : public PracticeFixture {
protected:
    void Run(const std::function<void(CExamDlg&, CExerPlayDlg&)>& during) {
        RunWindow([&](CVestroDlg& dlg) {
            CExerPlayDlg player(&road);
            road.main = &dlg;
            road.player = &player;
            ASSERT_TRUE(player.CreateDialog(&dlg));
            CExamDlg page(&road, &starter);
            page.SetSubject(dlg.CurrentSubject());
            ASSERT_TRUE(page.CreateDialog(&dlg));
            during(page, player);
            road.player = nullptr;
            delete Globals::s_pFrameMgr;
            Globals::s_pFrameMgr = nullptr;
            Globals::s_pCurFrame = nullptr;
        });
        exam::ReleaseExamLock();
    }
    int Boxes(const std::string& text) const {
        const auto texts = MessageTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    static plat::html::ElementRef Link(const std::string& id) { return {"a", id, {}}; }

    RecordingRoad road;
    FakeStarter starter;
};

}  // namespace

TEST_F(ExamDialog, EveryLinkGivesTheExamLockBackUnlessAnExamStarts) {
    Run([&](CExamDlg& page, CExerPlayDlg&) {
        EXPECT_EQ(".test.htm", PageFile(page));
        const int papers = static_cast<int>(page.Subject()->m_arrTest.size());
        ASSERT_GT(papers, 0);

        // Numbers outside the list, links without attempts, stamps that name none.
        EXPECT_TRUE(Click(page, std::to_string(papers + 1), "start"));
        EXPECT_TRUE(Click(page, "0", "hist"));
        EXPECT_TRUE(Click(page, "1", "curreview"));
        EXPECT_TRUE(Click(page, "", "hist"));  // no id
        EXPECT_TRUE(Click(page, "12345", "review"));
        EXPECT_EQ(1, Boxes("错误！您输入的试卷不存在！"));
        EXPECT_EQ(1, Boxes("考试不存在！"));
        EXPECT_EQ(1, Boxes("考试记录不存在！"));
        EXPECT_EQ(1, Boxes("错误！您输入的考试记录不存在！"));
        EXPECT_FALSE(exam::ExamLockTaken());

        // A start whose windows are missing gives the lock back and shows the list again.
        starter.answer = false;
        EXPECT_TRUE(Click(page, "1", "start"));
        EXPECT_EQ(page.Subject()->m_arrTest[0].get(), starter.started);
        EXPECT_FALSE(exam::ExamLockTaken());
        EXPECT_TRUE(desk.visible(page.GetSafeHwnd()));

        // A start that runs keeps it; every link is refused silently while it runs.
        starter.answer = true;
        starter.started = nullptr;
        const std::size_t boxes = desk.message_boxes().size();
        EXPECT_TRUE(Click(page, "1", "start"));
        EXPECT_NE(nullptr, starter.started);
        EXPECT_TRUE(exam::ExamLockTaken());
        EXPECT_FALSE(desk.visible(page.GetSafeHwnd()));
        starter.started = nullptr;
        for (const char* cls : {"start", "hist", "curreview", "review"}) {
            EXPECT_TRUE(Click(page, "99", cls));
        }
        EXPECT_EQ(nullptr, starter.started);
        EXPECT_EQ(boxes, desk.message_boxes().size());
        EXPECT_TRUE(exam::ExamLockTaken());
    });
}

TEST_F(ExamDialog, AttemptsAreListedAndTheirWrongQuestionsPractisedFromTheHistory) {
    Run([&](CExamDlg& page, CExerPlayDlg& player) {
        CTest& paper = *page.Subject()->m_arrTest[0];
        const std::int32_t stamp = 1420113000;
        for (int wrong : {0, 2}) {  // two attempts with one time stamp
            auto record = std::make_unique<CTestRecord>();
            record->m_nKMID = paper.m_nKMID;
            record->m_nTestID = paper.m_nTestID;
            record->m_nLastChange = stamp;
            record->m_nScore = 50;
            for (int i = 0; i < wrong; ++i) {
                record->AddWrong(i == 0 ? 1001 : 1004);
            }
            paper.m_arrRecord.push_back(std::move(record));
        }
        // By time stamp the first attempt is taken: it has no wrong question.
        EXPECT_TRUE(Click(page, std::to_string(stamp), "review"));
        EXPECT_EQ(1, Boxes("该次考试没有错题，不需要复习！"));
        EXPECT_FALSE(exam::ExamLockTaken());

        // The paper's last attempt: its two wrong questions in the player, back to the history;
        // a main window lower than 688 takes the screen first.
        road.saved = plat::Rect{0, 0, 1002, 682};
        EXPECT_TRUE(Click(page, "1", "curreview"));
        EXPECT_EQ(1, std::count(road.calls.begin(), road.calls.end(), "full screen"));
        EXPECT_EQ((std::vector<CTM*>{Record(1001), Record(1004)}), player.m_arrTM);
        desk.pump();  // the player opens question 1
        EXPECT_EQ(1, player.m_nCurTM);
        EXPECT_EQ(roadkit::ORIGIN_EXAMHISTORY, player.m_nOrigin);
        EXPECT_TRUE(std::find(road.calls.begin(), road.calls.end(), "only player") !=
                    road.calls.end());
        EXPECT_FALSE(exam::ExamLockTaken());
        road.saved = plat::Rect{0, 0, 1024, 688};
        EXPECT_TRUE(Click(page, "1", "curreview"));
        EXPECT_EQ(1, std::count(road.calls.begin(), road.calls.end(), "full screen"));

        // The per-paper history lists the paper's own attempts.
        EXPECT_TRUE(Click(page, "1", "hist"));
        const std::string history = PageText(".test.htm");
        EXPECT_TRUE(history.find("id=\"recordtable\"") != std::string::npos);
        EXPECT_EQ(2, [&] {
            int n = 0;
            for (std::size_t at = history.find("class=\"review\""); at != std::string::npos;
                 at = history.find("class=\"review\"", at + 1)) {
                ++n;
            }
            return n;
        }());
        EXPECT_TRUE(Click(page, "btnReturn"));
        EXPECT_TRUE(PageText(".test.htm").find("id=\"examtable\"") != std::string::npos);
    });
}

TEST_F(ExamDialog, TheHistoryReadsEveryStoredAttemptWithItsWrongRows) {
    Globals::ExecuteSQL(
        "insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) values "
        "('u',1,1,77,119,59),('u',1,1,77,60,60)");
    Globals::ExecuteSQL(
        "insert into tb_testerror(f_userid,f_kmid,f_id,f_tmid,f_lastchange) values "
        "('u',1,1,1001,77),('u',1,1,1004,77),('u',1,2,1005,77)");
    Run([&](CExamDlg& page, CExerPlayDlg&) {
        EXPECT_TRUE(Click(page, "btnHist"));
        ASSERT_EQ(2u, page.Records().size());
        EXPECT_EQ((std::vector<std::int32_t>{1001, 1004}), page.Records()[0]->m_arrWrongTMID);
        EXPECT_TRUE(page.Records()[1]->m_arrWrongTMID.empty());
        const std::string history = PageText(".test.htm");
        EXPECT_TRUE(history.find(">59分</td>") != std::string::npos);
        EXPECT_TRUE(history.find(">1分钟</td>") != std::string::npos);
    });
}
