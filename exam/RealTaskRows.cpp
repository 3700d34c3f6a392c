/*
 * Turns each scoring item of a real-task paper into one table row of a slot, an id, a share, a
 * gain and a coloured verdict.
 */
#include "exam/RealTaskRows.h"

#include "exam/HandInSums.h"
#include "graders/PaperScore.h"
#include "pages/Escape.h"

namespace exam {

namespace {

// The text goes in as it is, so a caller must escape anything that may hold markup; the callers
// here pass numbers only.
std::string Td(const std::string& text) {
    return "                <td class=\"td3\">" + text + "</td>\r\n";
}

}  // namespace

std::string RealTaskRows(const graders::PaperScore& score) {
    std::string rows;
    for (const graders::ScoreRow& row : score.rows) {
        rows += "              <tr>\r\n";
        rows += Td(std::to_string(row.slot));
        rows += Td(std::to_string(row.id));
        rows += Td(ShownScore(row.share));
        const std::string message = pages::EscapeText(row.message);
        // A failed item shows a literal 0 and does not read row.gained.
        if (row.passed) {
            rows += Td(ShownScore(row.gained));
            rows += "<td class=\"td5\">" + message + ",操作正确。</td>\r\n";
        } else {
            rows += Td("0");
            rows += "<td class=\"td5\" style=\"color:red;\">" + message + ",不得分。</td>\r\n";
        }
        rows += "              </tr>\r\n";
    }
    return rows;
}

}  // namespace exam
