/*
 * Works out what the exam panel shows and asks from a paper's slot states and two times in
 * seconds. The progress is derived from the minutes left, so the countdown and the bar change at
 * the same moment. Nothing here changes the paper.
 */
#include "exam/PanelSteps.h"

#include <algorithm>
#include <cstdio>

#include "app/CTest.h"

namespace exam {

// A time already past counts as 0 before rounding. 61 seconds give (61 + 59) / 60 = 2, 60 seconds
// give 1, and a single second still gives 1.
int PanelMinutesLeft(std::int64_t end, std::int64_t now) {
    return static_cast<int>((std::max<std::int64_t>(end - now, 0) + 59) / 60);
}

int PanelProgress(std::int64_t end, std::int64_t now) {
    // The clamp holds the bar at 0 when more than 50 minutes are left. With 1 second left it
    // stands at 49, and it reaches 50 only at the end.
    return std::clamp(kPanelMinutes - PanelMinutesLeft(end, now), 0, kPanelMinutes);
}

HandInPrompts PromptsFor(const CTest& paper, std::int64_t end, std::int64_t now) {
    HandInPrompts prompts;
    prompts.time_left = now < end;
    // An opened slot without a mark counts as finished, and an empty slot is passed over.
    prompts.unfinished =
        std::any_of(paper.m_arrTestTM.begin(), paper.m_arrTestTM.end(), [](const auto& slot) {
            return slot && (slot->m_nState == TESTTM_NOT_OPENED || slot->m_nState == TESTTM_MARKED);
        });
    return prompts;
}

std::string SelectGridPage(const CTest& paper) {
    std::string page =
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>"
        "<style type=\"text/css\">.fixedtd{color:#FF0000;position:relative;top: "
        "expression(tdis.parentElement.parentElement.parentElement.scrollTop)\t\t z-index:1;\t}"
        "\t</style><body background=\"img/bg_bottom.jpg\" bgproperties=fixed  "
        "style=\"overflow:hidden\" >\r\n"
        "<table width=280px height=120px border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\r\n";
    const int slots = static_cast<int>(paper.m_arrTestTM.size());
    for (int k = 1; k <= slots; ++k) {
        // Rows open at 1, 11, 21 and close at each tenth slot or at the last one, so 23 slots give
        // rows of 10, 10 and 3.
        if (k % 10 == 1) {
            page += "<tr height=30px>";
        }
        const auto& slot = paper.m_arrTestTM[static_cast<std::size_t>(k - 1)];
        const int state = slot ? slot->m_nState : TESTTM_NOT_OPENED;
        const char* colour = state == TESTTM_OPENED   ? "green"
                             : state == TESTTM_MARKED ? "red"
                                                      : "lightgray";
        char cell[256];
        // The id is the bare number while the label has two digits: slot 7 shows 07 with id 7.
        std::snprintf(cell, sizeof cell,
                      "<td align=\"center\" ><BUTTON class=\"btnSelTM\" "
                      "STYLE=\"WIDTH:25;background:%s\" ID=\"%d\">%02d</BUTTON></td>",
                      colour, k, k);
        page += cell;
        if (k % 10 == 0 || k == slots) {
            page += "</tr>\r\n";
        }
    }
    page +=
        "</table>\r\n<table width=300px height=24px border=\"0\" cellpadding=\"0\" "
        "cellspacing=\"0\"><tr><td align=\"center\" ><BUTTON  STYLE=\"WIDTH:66\" "
        "ID=\"btnSelectTM\">返回</BUTTON></td></tr></table>\r\n</body></html>\r\n";
    return page;
}

}  // namespace exam
