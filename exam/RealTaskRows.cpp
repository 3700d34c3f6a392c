#include "exam/RealTaskRows.h"

#include <cstdio>

#include "graders/PaperScore.h"
#include "pages/Escape.h"

namespace exam {

namespace {

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Cell(const std::string& text) {
    return "                <td class=\"td3\">" + text + "</td>\r\n";
}

}  // namespace

std::string RealTaskRows(const graders::PaperScore& score) {
    std::string rows;
    for (const graders::ScoreRow& row : score.rows) {
        rows += "              <tr>\r\n";
        rows += Cell(std::to_string(row.slot));
        rows += Cell(std::to_string(row.id));
        rows += Cell(OneDecimal(row.share));
        const std::string message = pages::EscapeText(row.message);
        if (row.passed) {
            rows += Cell(OneDecimal(row.gained));
            rows += "<td class=\"td5\">" + message + ",操作正确。</td>\r\n";
        } else {
            rows += Cell("0");
            rows += "<td class=\"td5\" style=\"color:red;\">" + message + ",不得分。</td>\r\n";
        }
        rows += "              </tr>\r\n";
    }
    return rows;
}

}  // namespace exam
