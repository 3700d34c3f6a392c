/*
 * Builds the markup of a question list page as strings and keeps nothing between calls.
 * QuestionTable frames what QuestionRows writes, and FilterRadios joins three FilterRadio pieces.
 * The markup then hands control on: a click on a row calls clk with its position, a double click
 * passes that position to window.external.JSMoveTo, and the start picture passes selitem.
 * Positions count from 0 in the order of the list passed in, so they have meaning only against
 * that list.
 */
#include "pages/QuestionListParts.h"

#include "app/CTM.h"
#include "pages/Escape.h"
#include "pages/PageFrame.h"

namespace pages {

std::string FilterRadio(const char* id, bool checked, const std::string& caption) {
    return std::string("<input name=\"") + id + "\" id=\"" + id +
           "\" type=\"radio\" class=\"input_style\"" + (checked ? " Checked" : "") +
           " /><div class=\"input_text\">" + caption + "</div>\r\n";
}

// The open count is all - done: with all = 10 and done = 3 the captions show 10, 7 and 3. A filter
// outside 0 to 2 leaves all three unchecked.
std::string FilterRadios(const std::string& prefix, int filter, int all, int done,
                         const FilterWords& words) {
    return FilterRadio((prefix + "_all").c_str(), filter == 0,
                       "全部(" + std::to_string(all) + "题)") +
           FilterRadio((prefix + words.open_id).c_str(), filter == 1,
                       words.open + ("(" + std::to_string(all - done) + "题)")) +
           FilterRadio((prefix + words.done_id).c_str(), filter == 2,
                       words.done + ("(" + std::to_string(done) + "题)"));
}

std::string QuestionRows(const std::vector<CTM*>& list, const QuestionRowStyle& style) {
    std::string rows;
    // Stops inside the class attribute, so each cell below adds its own digit and the closing
    // quote.
    const std::string td = std::string("<td class=\"") + style.cell_prefix;
    for (std::size_t j = 0; j < list.size(); ++j) {
        // Dereferenced unchecked: the list must hold no null pointer.
        const CTM& tm = *list[j];
        const std::string row = std::to_string(j);
        rows += std::string("<tr class=\"") + style.row_class + "\" id=\"tr" + row +
                "\" data-item=\"" + std::to_string(tm.m_nID) +
                "\" ondblclick=\"window.external.JSMoveTo('" + row + "')\" onclick=\"clk(" + row +
                ")\">" + td + "1\"><img src=\"images/" + (style.done(tm) ? "yes" : "no") +
                ".png\" width=\"12\" height=\"12\" /></td>" + td + "2\">" +
                EscapeText(tm.m_strNumber) + "</td>" + td + "3\">" + tm.m_strZSDDesc + "</td>" +
                td + "4\">" + tm.m_strDesc + "</td></tr>\r\n";
    }
    return rows;
}

// With base "images/a" the picture is images/a_out.png and changes to images/a_in.png under the
// mouse, so both files must exist.
std::string StartPicture(const std::string& name, const std::string& base) {
    return "<img src=\"" + base + "_out.png\" width=\"120\" height=\"40\" name=\"" + name +
           "\" id=\"" + name + "1\" border=\"0\" onmouseover=\"MM_swapImage('" + name + "','','" +
           base +
           "_in.png',1)\" onmouseout=\"MM_swapImgRestore()\" "
           "onclick=\"window.external.JSMoveTo(selitem)\" />";
}

std::string QuestionTable(const char* box, const char* table, const std::vector<CTM*>& list,
                          const QuestionRowStyle& style) {
    return std::string("<div class=\"") + box + "\"><table class=\"" + table +
           "\" cellspacing=\"0\" cellpadding=\"0\">\r\n" + QuestionRows(list, style) +
           "</table></div>\r\n";
}

std::string InertSearchBox() {
    return "<div class=\"search\"><input name=\"input\" type=\"text\" class=\"search_input\" />"
           "<div class=\"search_img\">" +
           HoverPicture("Image33", "images/search", 60, 30) + "</div></div>\r\n</div>\r\n";
}

}  // namespace pages
