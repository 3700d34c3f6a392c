/*
 * Builds the table rows of an objective paper's score page, one per slot in paper order, beneath
 * the matching column header. It only reads the paper.
 */
#include "exam/ObjectiveRows.h"

#include "app/CTM.h"
#include "app/CTest.h"
#include "exam/HandInSums.h"
#include "pages/Escape.h"
#include "pages/KeyLetters.h"

namespace exam {

const char* const kObjectiveHeader =
    "              <tr><td class=\"td3\">题号</td><td class=\"td3\">参考答案</td><td "
    "class=\"td3\">您的答案</td><td class=\"td3\">分值</td><td class=\"td3\">得分</td><td "
    "class=\"td5\">试题描述</td></tr>\r\n";

namespace {

// An empty text becomes a non-breaking space, so the cell is still drawn.
std::string Td(const std::string& text) {
    return "                <td class=\"td3\">" + (text.empty() ? "&nbsp;" : text) + "</td>\r\n";
}

}  // namespace

std::string ObjectiveRows(const CTest& paper) {
    const std::size_t slots = paper.m_arrTestTM.size();
    // Each slot has an equal share: 40 slots give 2.5 each. Rounding is for display only, so 30
    // slots print 3.3.
    const double value = slots > 0 ? 100.0 / static_cast<double>(slots) : 0;
    std::string rows;
    for (std::size_t i = 0; i < slots; ++i) {
        const auto& slot = paper.m_arrTestTM[i];
        const CTM* tm = slot ? slot->m_pTM : nullptr;
        rows += "              <tr>\r\n";
        rows += Td(std::to_string(i + 1));
        // A slot without a record gets a row with its number alone, which keeps the numbering in
        // step with the paper.
        if (tm != nullptr) {
            rows += Td(pages::KeyLetters(tm->m_strAnswerKey));
            // The requirement is the catalogue's markup; the answer is the learner's.
            rows += Td(pages::EscapeText(tm->m_strUserAnswer));
            rows += Td(ShownScore(value));
            rows += Td(ShownScore(tm->m_nResult > 0 ? value : 0));
            rows += "<td class=\"td5\">" + tm->m_strDesc + "</td>\r\n";
        }
        rows += "              </tr>\r\n";
    }
    return rows;
}

}  // namespace exam
