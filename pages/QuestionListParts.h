#pragma once
// The parts the question list pages share (unit study, the favourites and the error book): the
// filter radios, the search box and the table of the listed questions.

#include <string>
#include <vector>

class CTM;

namespace pages {

// A filter radio (name and id `id`) with its caption after it.
std::string FilterRadio(const char* id, bool checked, const std::string& caption);

// The words of a list's three filters after "全部": the id endings and captions of the open and
// of the done questions.
struct FilterWords {
    const char* open_id;
    const char* open;
    const char* done_id;
    const char* done;
};
// The review lists (the favourites, the error book) and unit study.
inline constexpr FilterWords kReviewFilters{"_notreview", "未复习", "_reviewed", "已复习"};
inline constexpr FilterWords kMasteryFilters{"_notmaster", "未掌握", "_mastered", "已掌握"};

// The three filter radios of a list: all, the open and the done questions, each caption with its
// count ("全部(n题)"); ids `prefix` + "_all" and `prefix` + the words' endings. `filter` (0 to 2)
// says which one is checked.
std::string FilterRadios(const std::string& prefix, int filter, int all, int done,
                         const FilterWords& words);

// How a list page writes its rows: the row's class, the cells' class prefix ("td" gives td1 to
// td4) and the done mark of a question (the yes or no picture).
struct QuestionRowStyle {
    const char* row_class;
    const char* cell_prefix;
    bool (*done)(const CTM&);
};

// One row per question, numbered from 0: a double click opens it (JSMoveTo), a click highlights
// it. Each row names its question (`data-item`), so that a press made on the list before a
// search or filter wrote other rows in its place is dropped, not taken for the new row 3. The
// number is escaped; the knowledge point and the requirement are the catalogue's own markup and are
// written as they are.
std::string QuestionRows(const std::vector<CTM*>& list, const QuestionRowStyle& style);

// The list's table with its rows: `box` is the class of the frame around it, `table` the
// table's own.
std::string QuestionTable(const char* box, const char* table, const std::vector<CTM*>& list,
                          const QuestionRowStyle& style);

// The search box of the review lists, which has no handler and does nothing: the input and its
// picture, and the end of the filter bar.
std::string InertSearchBox();

// The start picture of a list page (120 x 40, hover to its "_in" picture): named `name`, its
// id `name` + "1", so that only its own click starts: the highlighted row's question, the first
// when no row was clicked (JSMoveTo with `selitem`).
std::string StartPicture(const std::string& name, const std::string& base);

}  // namespace pages
