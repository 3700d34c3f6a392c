// The exam stage page .TestPlay.htm and the hand-in of a paper: the score page .score.htm of an
// operation paper (ShowScore) and of a real-task paper (ShowRealTaskScore), the attempt, the
// error book and the result rows. The rows of one hand-in go in one transaction and .test.st
// is replaced whole, so a hand-in killed half-way leaves the old results or all of the new.
// Members of the exam screen.

#include <memory>
#include <string>

#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CVestroApp.h"
#include "app/Globals.h"
#include "exam/AttemptRecorder.h"
#include "exam/ExamScreen.h"
#include "exam/HandInRecord.h"
#include "exam/HandInSums.h"
#include "exam/RealTaskRows.h"
#include "exam/ScoreTablePage.h"
#include "graders/PaperScore.h"
#include "pages/Escape.h"
#include "pages/PageFrame.h"
#include "pages/PageScripts.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriter.h"
#include "platform/base/Clock.h"
#include "platform/base/TimeFormat.h"
#include "platform/db/Variant.h"
#include "platform/ui/Styles.h"

namespace {

// Body attributes for the stage page and the operation score page: they cancel the context menu,
// dragging and text selection, so the pages behave like a window and not like a document.
const char* const kGuards =
    "oncontextmenu='return false' ondragstart='return false' onselectstart ='return false' "
    "onselect='document.selection.empty()'";

}  // namespace

// Writes an empty black page for the main window. OpenPaperQuestion puts it up before the panel
// when it opens an operation question.
void ExamScreen::ShowTestPlay() {
    PageWriter page(".TestPlay.htm");
    if (!pages::OpenPage(page)) {
        return;
    }
    page.Line("<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head></head>\r\n");
    page.Line("<style type=\"text/css\"></style>\r\n");
    page.Line(std::string("<body  ") + kGuards +
              "  style=\"background:#000000;overflow:hidden;font-size:12.0pt;font-family:宋体\" "
              ">\r\n</body>\r\n</html>\r\n");
    page.Close();
    m_host.ShowPage(page.path().string());
}

// Hands in an operation paper: sum it, record the attempt, write the grid, insert the rows, save
// the files, and show the page last. Without a paper or a writable page file it returns before
// anything is recorded.
void ExamScreen::ShowScore() {
    PageWriter page(".score.htm");
    if (m_pCurTest == nullptr || !pages::OpenPage(page)) {
        return;
    }
    CTest& paper = *m_pCurTest;
    std::string head = pages::scripts::kDocType;
    head +=
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n<meta "
        "http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />\r\n"
        "<title>考试结束</title>\r\n<link href=\"test_style.css\" rel=\"stylesheet\" "
        "type=\"text/css\" />\r\n";
    head += pages::scripts::kRollover;
    head += "<script type=\"text/javascript\">\r\n";
    // Makes a pair of functions per button: "wrong" yields btn_ksover_wrongdown and
    // btn_ksover_wrongout. The divs below call them by these names, so a name changed here must
    // change there too.
    for (const char* name : {"wrong", "tm", "back"}) {
        const std::string n = name;
        head += "function btn_ksover_" + n +
                "down(obj){obj.style.backgroundImage=\"url('images/"
                "btn_ksover_" +
                n + "_click.png')\";}\r\n";
        head += "function btn_ksover_" + n +
                "out(obj){obj.style.backgroundImage=\"url('images/"
                "btn_ksover_" +
                n + "_out.png')\";}\r\n";
    }
    head += "</script>\r\n</head>\r\n";
    head += std::string("<body ") + kGuards +
            " onload=\"MM_preloadImages('images/btn_ksover_wrong_click.png',"
            "'images/btn_ksover_tm_click.png','images/btn_ksover_back_click.png')\" "
            "bgcolor=\"#008081\">\r\n";
    head += "<div class=\"ksover\">\r\n<div class=\"btn_ksover\">\r\n";
    head +=
        "<div class=\"btn_ksover_wrong\" id=\"btn_testerror_rv\" "
        "onmousedown=\"btn_ksover_wrongdown(this)\" onmouseup=\"btn_ksover_wrongout(this)\"></div>"
        "\r\n<div class=\"btn_ksover_tm\" id=\"btn_testtm_rv\" "
        "onmousedown=\"btn_ksover_tmdown(this)\" onmouseup=\"btn_ksover_tmout(this)\"></div>\r\n"
        "<div class=\"btn_ksover_back\" id=\"btn_return\" "
        "onmousedown=\"btn_ksover_backdown(this)\" "
        "onmouseup=\"btn_ksover_backout(this)\"></div>\r\n</div>\r\n";
    page.Line(head);

    // Read once, so the attempt and the wrong-question rows carry the same end time.
    const std::int64_t end = Globals::Clock().WallTime();
    const exam::HandInSums sums = exam::SumHandIn(paper);
    // The display name is written back into the paper, not just used for the score line.
    paper.m_szName = paper.DisplayName();
    // The score line is replaced by a notice that the exam is not scored. SumHandIn has already
    // put the stored score at 0 in this case.
    if (paper.m_bAnswerViewed != 0) {
        page.Line(
            "     <div class=\"ksover_text\"> 本次考试不计分（原因：考试过程查看答案）</div>\r\n");
    } else {
        page.Line("     <div class=\"ksover_text\">" + pages::EscapeText(paper.m_szName) +
                  ", 得分：" + exam::ShownScore(sums.shown) + " 分</div>\r\n");
    }
    // The message boxes for missing questions come up here, while the score page is still
    // unfinished and not yet shown.
    exam::RecordHandIn(m_host.HostWindow().GetSafeHwnd(), paper, end, sums.stored, sums.wrong,
                       sums.missing);
    // Must follow RecordHandIn: the attempt it has just added is taken to be the last in the list,
    // and back() on an empty list is undefined.
    paper.m_arrRecord.back()->m_bNotScored = paper.m_bAnswerViewed != 0 ? 1 : 0;
    page.Line("<div class=\"ksover_list\"><ul>\r\n");
    for (std::size_t i = 0; i < paper.m_arrTestTM.size(); ++i) {
        CTM* tm = paper.m_arrTestTM[i] ? paper.m_arrTestTM[i]->m_pTM : nullptr;
        // SumHandIn pushed exactly one cell per slot, in the same order, so i fits both lists as
        // long as the slots don't change in between.
        const bool done = sums.cells[i] == exam::Cell::Done;
        if (tm != nullptr) {
            // Follows the cell and not the score: a question that was done leaves the error book
            // even when viewing the answer has made the score 0.
            tm->m_bInErrorBook = done ? 0 : 1;
        }
        page.Line(std::string("              <li class=\"") +
                  (done ? "btn_green_bg" : "btn_red_bg") + "\">" + std::to_string(i + 1) +
                  "</li> \r\n");
    }
    page.Line("</ul></div>\r\n</div>\r\n</body>\r\n</html>\r\n");
    page.Close();

    // The wrong-question rows and the result rows go in together. The optional hook runs between
    // the two, inside the same transaction.
    Globals::ExecuteInOneTransaction([&] {
        exam::InsertWrongRows(paper, sums.wrong, end);
        if (m_pfnBetweenRows) {
            m_pfnBetweenRows();
        }
        // Not scored when the answer was looked at, but handed in all the same: the attempt
        // is kept as the run shows it, with its score of 0 and its wrong questions.
        exam::InsertResultRows(paper, paper.m_bAnswerViewed == 0);
    });
    // Comes after the transaction and after the loop above, so what is saved includes the new
    // attempt and the changed error-book flags.
    Globals::saveTestStatus();
    Globals::saveError();
    m_host.ShowPage(page.path().string());
}

// Here the score comes in ready from the grader, so nothing is summed from the slots. The attempt
// is recorded directly: no messages for missing questions, no wrong ids and no change to the error
// book, which is why saveError is not called.
void ExamScreen::ShowRealTaskScore(const graders::PaperScore& score) {
    PageWriter page(".score.htm");
    if (m_pCurTest == nullptr || !pages::OpenPage(page)) {
        return;
    }
    CTest& paper = *m_pCurTest;
    // Five columns, whose order has to match the cells that RealTaskRows writes.
    const std::string header =
        "              <tr><td class=\"td3\">题目序号</td><td class=\"td3\">评分项</td><td "
        "class=\"td3\">分值</td><td class=\"td3\">得分</td><td "
        "class=\"td5\">评阅结果</td></tr>\r\n";
    page.Line(exam::ScoreTableHead(header));

    page.Line(exam::RealTaskRows(score));
    page.Line(exam::ScoreTableFoot(std::to_string(score.score), true));
    page.Close();

    // The attempt is recorded before the result rows are inserted and the status is saved, the
    // same order as in ShowScore.
    exam::RecordAttempt(paper, Globals::Clock().WallTime(), score.score);
    Globals::ExecuteInOneTransaction([&] { exam::InsertResultRows(paper); });
    Globals::saveTestStatus();
    m_host.ShowPage(page.path().string());
}
