#pragma once
// The strip of question numbers on the practice pages: the page of `page_size` numbers that
// holds the current question, each number marked current, done in the view mode, or not done.

#include <cstdint>
#include <string>
#include <vector>

class CTM;

namespace practice {

// The strip page (1-based) that holds question `current`.
int StripPage(int current, int page_size);

// The list items of the strip page `page` (one line each, CR LF).
std::string NumberStripItems(const std::vector<CTM*>& list, int current, int page, int page_size,
                             std::int32_t view_mode);

// The number to go to for the previous or next strip page from `current`, or 0 when there is
// none.
int PreviousStripPageStart(int current, int page_size);
int NextStripPageStart(int current, int list_size, int page_size);

}  // namespace practice
