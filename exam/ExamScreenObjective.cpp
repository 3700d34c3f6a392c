// The hand-in of an objective paper: its score page .score.htm with one row per question, the
// attempt, the error book and the result rows. Member of the exam screen.

#include <string>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "exam/AttemptRecorder.h"
#include "exam/ExamScreen.h"
#include "exam/HandInRecord.h"
#include "exam/HandInSums.h"
#include "exam/ObjectiveRows.h"
#include "exam/ScoreTablePage.h"
#include "pages/PageFrame.h"
#include "pages/PageWriter.h"
#include "platform/base/Clock.h"

void ExamScreen::ShowObjectiveScore() {
    PageWriter page(".score.htm");
    if (m_pCurTest == nullptr || !pages::OpenPage(page)) {
        return;
    }
    CTest& paper = *m_pCurTest;
    const exam::ObjectiveSums sums = exam::SumObjective(paper);
    page.Line(exam::ScoreTableHead(exam::kObjectiveHeader));
    page.Line(exam::ObjectiveRows(paper));
    page.Line(exam::ScoreTableFoot(exam::ShownScore(sums.shown), false));
    page.Close();
    for (const auto& slot : paper.m_arrTestTM) {
        if (slot && slot->m_pTM != nullptr) {
            slot->m_pTM->m_bInErrorBook = slot->m_pTM->m_nResult > 0 ? 0 : 1;
        }
    }

    const std::int64_t end = Globals::Clock().WallTime();
    exam::RecordHandIn(m_host.HostWindow().GetSafeHwnd(), paper, end, sums.stored, sums.wrong,
                       sums.missing);
    Globals::ExecuteInOneTransaction([&] {
        exam::InsertWrongRows(paper, sums.wrong, end);
        exam::InsertResultRows(paper);
    });
    Globals::saveTestStatus();
    Globals::saveError();
    m_host.ShowPage(page.path().string());
}
