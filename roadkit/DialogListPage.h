#pragma once
// The list pages of the practice beside the main window: the practice list (.exer.htm, with its
// filter bar) and the error book and favourites (both .error.htm, the favourites with a tick per
// row and a remove button). Each row's index in its table is its question's place in the list,
// the header being row 0, and a click on a row puts that index into the start field "seq".

#include <string>
#include <vector>

class CTM;

namespace roadkit {

enum class DialogList { Practice, ErrorBook, Favorites };

// The page of `questions` for a main window whose saved rectangle is `saved_height` high.
std::string DialogListPage(DialogList kind, const std::vector<CTM*>& questions, int saved_height);

// The head every list page of the dialog road starts with, up to its <body>: the list style
// and the row colours of pointer-over, pointer-out and selection.
extern const char* const kListPageHead;

// The file each list is written to.
const char* DialogListFile(DialogList kind);

}  // namespace roadkit
