/*
 * Builds the question body of an objective page as one HTML string from a question's description,
 * options and key. ChoiceBody splits the options with OptionTexts, and FillInBody counts its
 * blanks with FillInParts, the same split the scoring uses, so inputs and expected texts line up
 * by position. Neither function changes the question.
 */
#include "practice/ObjectivePageParts.h"

#include <algorithm>

#include "app/CTM.h"
#include "practice/ObjectiveScore.h"

namespace practice {

std::vector<std::string> OptionTexts(const std::string& options) {
    static const std::string kSeparator = "&nbsp;";
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t sep = options.find(kSeparator, start);
        // A separator with nothing after it is not split off, so the last piece always runs to the
        // end of the text. Two separators in a row in the middle give an empty piece, which keeps
        // later options under their own letters; an empty text gives one empty piece.
        if (sep == std::string::npos || sep + kSeparator.size() >= options.size()) {
            pieces.push_back(options.substr(start));
            return pieces;
        }
        pieces.push_back(options.substr(start, sep - start));
        start = sep + kSeparator.size();
    }
}

// The question's own texts are shown in text boxes the learner reads but cannot change.
const char* const kReadOnlyText =
    " readonly=\"readonly\" tabindex=\"-1\" class=\"ro_text\" "
    "style=\"resize:none;cursor:default;border:none;background:transparent;outline:none;\"";

std::string ChoiceBody(const CTM& tm, bool multi) {
    // The requirement and the option texts are the catalogue's own markup.
    std::string html =
        "<div class=\"single_left\"><div class=\"single_leftTxt\">题干</div><div "
        "class=\"single_leftTxt\">备选答案</div></div>\r\n"
        "<div class=\"single_center\">\r\n"
        "               <div class=\"single_ques\"><textarea name=\"\" cols=\"\" rows=\"\"" +
        std::string(kReadOnlyText) + ">" + tm.m_strDesc +
        "</textarea></div>\r\n<div class=\"single_ans\">\r\n";
    html +=
        "<div class=\"ans_options\"><ul><li>A</li><li>B</li><li>C</li><li>D</li></ul></div>\r\n";
    html += "<div class=\"ans_radio\"><ul>";
    // There are four inputs whatever the number of option texts. The check boxes have an id each,
    // but the radio buttons share one name, which makes the browser allow a single choice, and
    // also one id.
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        html += multi ? "<li><input type=\"checkbox\" name=\"ans" + n + "\" id=\"ans" + n +
                            "\" value=\"off\" /></li>"
                      : "<li><input type=\"radio\" name=\"answer\" id=\"answer\" value=\"" + n +
                            "\" /></li>";
    }
    html += "</ul></div>\r\n<div class=\"ans_txt\"><ul>\r\n";
    int option = 0;
    // The click script finds a check box by its id, counted from 1, and a radio button by its
    // position among those named answer, counted from 0, because their shared id can't tell them
    // apart. For the second option that is ans2 or index 1. An option text beyond the fourth has
    // no input, and the script's test of b makes a click on it do nothing.
    for (const auto& text : OptionTexts(tm.m_strOptions)) {
        // A click on an option's text ticks its box, as a click on the box does.
        const std::string box =
            multi ? "document.getElementById('ans" + std::to_string(option + 1) + "')"
                  : "document.getElementsByName('answer')[" + std::to_string(option) + "]";
        html += "                         <li><textarea name=\"\" cols=\"\" rows=\"\"" +
                std::string(kReadOnlyText) + " onclick=\"var b=" + box + ";if(b)b.click();\">" +
                text + "</textarea></li>\r\n";
        ++option;
    }
    html += "</ul></div>\r\n<div class=\"holdHeight\"></div>\r\n</div>\r\n</div>\r\n";
    return html;
}

std::string FillInBody(const CTM& tm) {
    // An empty key has no parts but still gets one input. The clamp returns a reference to one of
    // its arguments, so the value is copied here before those temporaries end.
    const std::size_t blanks = std::clamp<std::size_t>(FillInParts(tm.m_strAnswerKey).size(), 1, 6);
    std::string html =
        "<div class=\"single_left\"><div class=\"single_leftTxt\">题干</div><div "
        "class=\"single_leftTxt\">填空</div></div>\r\n"
        "<div class=\"single_center\">\r\n"
        "               <div class=\"single_ques\"><textarea name=\"\" cols=\"\" rows=\"\"" +
        std::string(kReadOnlyText) + ">" + tm.m_strDesc +
        "</textarea></div>\r\n<div class=\"single_ans\">\r\n<div class=\"ans_txt\"><ul>";
    for (std::size_t i = 1; i <= blanks; ++i) {
        const std::string n = std::to_string(i);
        html += "<li>第" + n + "空&nbsp;<input type=\"text\" name=\"key" + n + "\" id=\"key" + n +
                "\" value=\"\" /></li>";
    }
    html += "</ul></div>\r\n<div class=\"holdHeight\"></div>\r\n</div>\r\n</div>\r\n";
    return html;
}

}  // namespace practice
