// The dialog road's exam stage on the sample installation: the questions it opens in test mode
// and the visit rows of those it closes, by the messages of the panel and the demonstration.

#include <vector>

#include "app/CKM.h"
#include "app/CTest.h"
#include "engine/CFrameMgr.h"
#include "engine/QuestionMessages.h"
#include "exam/dialogroad/CTestPlayDlg.h"
#include "platform/base/TimeFormat.h"
#include "platform/ui/Api.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/practice/PracticeFixture.h"

namespace {

class ExamStage : public PracticeFixture {
protected:
    // The newest visit row: question id, result and operation id.
    std::tuple<int, int, std::string> LastVisit() const {
        plat::db::Recordset rs = Globals::s_pConnection->Query(
            "select f_id, f_result, f_opid from tb_op_tm order by rowid desc");
        if (!rs.ok() || rs.IsEOF()) {
            return {0, 0, ""};
        }
        return {rs.Field("f_id").AsInt32(), rs.Field("f_result").AsInt32(),
                rs.Field("f_opid").AsText()};
    }
    int Visits() const {
        plat::db::Recordset rs =
            Globals::s_pConnection->Query("select count(*) as n from tb_op_tm");
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    }
    static int LiveId() { return Globals::s_pFrameMgr ? Globals::s_pFrameMgr->m_nID : 0; }
};

}  // namespace

TEST_F(ExamStage, OpensInTestModeAndRecordsEveryQuestionItCloses) {
    RunWindow([&](CVestroDlg& dlg) {
        CTest& paper = *dlg.CurrentSubject()->m_arrTest[0];  // 1001, 1004, 3001, 1136
        paper.m_tStart = Globals::Clock().WallTime();
        CTestPlayDlg stage;
        stage.SetPaper(&paper);
        int panel_shown = 0;
        stage.SetShowPanel([&] { ++panel_shown; });
        ASSERT_TRUE(stage.CreateDialog(&dlg));
        EXPECT_EQ("testplay.htm", PageFile(stage));

        stage.LoadQuestion(1);
        ASSERT_EQ(1001, LiveId());
        EXPECT_EQ(1, Globals::s_pFrameMgr->m_bTest);
        EXPECT_EQ(TESTTM_OPENED, paper.m_arrTestTM[0]->m_nState);

        // Finished, then left for question 2: a row with result 1 and the exam's operation id.
        Record(1001)->m_bDoneInTest = 1;
        stage.SendMessage(WM_LOAD_QUESTION, 2, 0);
        EXPECT_EQ(1004, LiveId());
        EXPECT_EQ(std::make_tuple(1001, 1,
                                  "test_" + std::to_string(paper.m_nTestID) + "_" +
                                      plat::timefmt::LocalDateTime(paper.m_tStart) + "_1001"),
                  LastVisit());

        // (0, 0) does nothing; the demonstration's end reloads and shows the panel.
        const int visits = Visits();
        stage.SendMessage(WM_LOAD_QUESTION, 0, 0);
        EXPECT_EQ(visits, Visits());
        EXPECT_EQ(1004, LiveId());
        stage.SendMessage(WM_QUESTION_DONE, 0, 1);
        EXPECT_EQ(1004, LiveId());
        EXPECT_EQ(1, panel_shown);
        EXPECT_EQ(visits + 1, Visits());

        // A slot without record is not opened; the hand-in's 1000 only records and closes.
        paper.m_arrTestTM[2]->m_pTM = nullptr;
        stage.SendMessage(WM_LOAD_QUESTION, 3, 0);
        EXPECT_EQ(0, LiveId());
        EXPECT_EQ(2, stage.CurrentNumber());
        EXPECT_EQ(1004, std::get<0>(LastVisit()));
        EXPECT_EQ(0, std::get<1>(LastVisit()));  // left unfinished
        stage.LoadQuestion(2);

        // F5 and Ctrl+A are the question's, not the browser's; Enter does not close the stage.
        std::vector<plat::ui::UINT> keys;
        Globals::s_pFrameMgr->m_pfnOnKey = [&](plat::ui::UINT vk, plat::ui::UINT, plat::ui::UINT) {
            keys.push_back(vk);
            return 0;
        };
        plat::ui::SetFocus(stage.GetSafeHwnd());
        desk.key(plat::ui::VK_F5);
        desk.key('A', plat::ui::MOD_CONTROL);
        desk.key(plat::ui::VK_RETURN);
        desk.pump();
        EXPECT_EQ((std::vector<plat::ui::UINT>{plat::ui::VK_F5, plat::ui::VK_CONTROL, 'A',
                                               plat::ui::VK_RETURN}),
                  keys);
        EXPECT_TRUE(stage.IsWindow());
        EXPECT_EQ(1004, LiveId());

        stage.SendMessage(WM_LOAD_QUESTION, 1000, 0);
        EXPECT_EQ(0, LiveId());
        EXPECT_EQ(visits + 3, Visits());
    });
}
