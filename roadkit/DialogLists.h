#pragma once
// The tests of the practice list pages beside the main window (the practice list, the error
// book and the favourites), as tests of one question for the shared catalogue walk
// (practice::BuildQuestionList), and the start number their pages give.

#include <string>

class CTM;

namespace roadkit {

// The practice list's result filter, by the index of the page's checked radio: 0 every
// question, 1 not tried, 2 wrong, 3 partly right, 4 right; -1 (no radio checked) and any other
// index admit every question.
bool PassesResultFilter(const CTM& tm, int filter);

// The error book of these pages: the questions whose last result is wrong.
bool IsWrongResult(const CTM& tm);

bool IsFavorite(const CTM& tm);

// The question a start begins with: the page's start field read as a number when it lies
// between 1 and `size`, else 1 (an empty field, text, 0 and numbers beyond the list).
int StartNumber(const std::string& seq, int size);

}  // namespace roadkit
