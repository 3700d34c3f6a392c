/*
 * Turns a paper's stored score, attempts and last exam time into the list items of the hall and
 * history pages. HallRow and HistoryRow join the same pieces but choose the score differently. The
 * last element of m_arrRecord is taken as the latest attempt. LastExamLine opens a div that the
 * row closes after the score line, so these pieces have to stay in that order.
 */
#include "exam/PaperRows.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/CTest.h"
#include "pages/Escape.h"

namespace exam {

namespace {

// The start value is the lowest possible result and the answer when there are no attempts. The
// records are dereferenced unchecked, so none may be null.
int HighestAttempt(const CTest& paper, int start) {
    int best = start;
    for (const auto& record : paper.m_arrRecord) {
        best = std::max(best, record->m_nScore);
    }
    return best;
}

// `score`: the score's own words, "<strong>80</strong> 分" or "不计分".
std::string ScoreLine(const char* label, const std::string& score, int id, int wrong) {
    return std::string("                    ") + label + "： " + score +
           "&nbsp;&nbsp; <span class=\"reviewclick\" id=\"review" + std::to_string(id) +
           "\" style=\"color:#f10000\">错题复习（" + std::to_string(wrong) + "）</span>";
}

std::string Points(int score) {
    return "<strong style=\"color:#0091e5;\">" + std::to_string(score) + "</strong> 分";
}

// The name in the swap call and the picture's own name must match, because MM_swapImage finds the
// picture by it. The page holding the row has to provide the MM_ functions.
std::string StartPicture(int id, const char* colour) {
    const std::string n = std::to_string(id);
    return "<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('test" + n +
           "','','images/starttest_" + colour +
           "_in.png',1)\"><img class = \"btn_starttest\"  "
           "src=\"images/starttest_" +
           colour + "_out.png\" name=\"test" + n +
           "\" width=\"100\" height=\"35\" border=\"0\" id=\"test" + n + "\" /></a>";
}

}  // namespace

int HallBestScore(const CTest& paper) {
    // A stored score below 0 counts as 0 here; HallScore handles the paper without any result
    // before calling this.
    return HighestAttempt(paper, paper.m_nScore > 0 ? paper.m_nScore : 0);
}

int HistoryBestScore(const CTest& paper) {
    return HighestAttempt(paper, 0);
}

std::string HallScore(const CTest& paper) {
    // Both conditions are needed: a paper without attempts but with a stored 0 shows 0 points.
    if (paper.m_arrRecord.empty() && paper.m_nScore < 0) {
        return "暂无成绩";  // never handed in
    }
    // Only the last attempt decides this, so an unscored one hides better earlier scores.
    if (!paper.m_arrRecord.empty() && paper.m_arrRecord.back()->m_bNotScored != 0) {
        return "不计分";
    }
    return Points(HallBestScore(paper));
}

int LastWrongCount(const CTest& paper) {
    return paper.m_arrRecord.empty() ? 0 : paper.m_arrRecord.back()->m_nWrongCount;
}

std::string MonthDayTime(std::int64_t t) {
    const std::time_t time = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // tm_mon counts from 0, hence the 1 added: month value 7, day 5, 9:03 gives 08-05 09:03.
    std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    return text;
}

std::string LastExamLine(std::int64_t last_change) {
    const std::string when = last_change > 0 ? MonthDayTime(last_change) : "您还未考试！";
    return "                    <Div class=\"li_time\">最后考试时间：" + when + "<br />\r\n";
}

std::string HallRow(const CTest& paper) {
    // The kind makes two separate choices: a refined paper gets title style 1 and others 2, while
    // a simulated paper gets the blue start picture and others the red.
    const bool refined = paper.m_nKind == TESTKIND_REFINED;
    const char* colour = paper.m_nKind == TESTKIND_SIMULATED ? "blue" : "red";
    return "               <li>\r\n                    <div class=\"li_title" +
           std::string(refined ? "1" : "2") + "\">" + pages::EscapeText(paper.m_szName) +
           "</div>\r\n" + LastExamLine(paper.m_tLastChange) +
           ScoreLine("上次成绩", HallScore(paper), paper.m_nTestID, LastWrongCount(paper)) +
           "                    </Div>\r\n<Div class=\"btn_strat\">" +
           StartPicture(paper.m_nTestID, colour) + "</Div> \r\n               </li>\r\n";
}

// Uses attempts only, so the stored score has no effect, and a paper without attempts shows 0
// points.
std::string HistoryRow(const CTest& paper) {
    const std::string n = std::to_string(paper.m_nTestID);
    return "               <li>\r\n                    <div class=\"li_title2\">" +
           pages::EscapeText(paper.DisplayName()) + "</div>\r\n" +
           LastExamLine(paper.m_tLastChange) +
           ScoreLine("最好成绩", Points(HistoryBestScore(paper)), paper.m_nTestID,
                     LastWrongCount(paper)) +
           "</Div>\r\n                    <Div class=\"btn_strat\"><div class=\"clear_exa\"><a "
           "class=\"del_test\" href=\"#\"  id=\"test" +
           n + "\">删除试卷</a></div>\r\n" + StartPicture(paper.m_nTestID, "blue") +
           "</Div> \r\n               </li>\r\n";
}

}  // namespace exam
