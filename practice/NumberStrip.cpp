/*
 * Turns a question number into its strip page and builds that page's list items as HTML. Question
 * numbers and strip pages count from 1 while the list counts from 0, and the paging functions
 * share StripPage so that they agree on where a page begins.
 */
#include "practice/NumberStrip.h"

#include "app/CTM.h"
#include "engine/CQuestionHost.h"
#include "practice/ObjectiveScore.h"

namespace practice {

// Rounds up: with ten to a page, question 10 is on page 1 and question 11 on page 2. page_size
// must not be zero.
int StripPage(int current, int page_size) {
    return (current + page_size - 1) / page_size;
}

std::string NumberStripItems(const std::vector<CTM*>& list, int current, int page, int page_size,
                             std::int32_t view_mode) {
    std::string items;
    const int size = static_cast<int>(list.size());
    // The last page may be short: page 3 of 25 questions by tens runs from 21 to 25.
    for (int n = (page - 1) * page_size + 1; n <= page * page_size && n <= size; ++n) {
        const char* cls = "notmastertm";
        if (n == current) {
            // The current mark wins over the done mark. A null entry, or a mode without a flag,
            // keeps the not-done class.
            cls = "curseltm";
        } else if (CTM* tm = list[static_cast<std::size_t>(n - 1)]) {
            const std::int32_t* done = DoneFlag(*tm, view_mode);
            // Paper review shows the error-book flag, as the error book does.
            if (view_mode == VIEW_TESTREVIEW) {
                done = &tm->m_bErrorReviewed;
            }
            if (done != nullptr && *done != 0) {
                cls = "masteredtm";
            }
        }
        const std::string num = std::to_string(n);
        items += std::string("<li class=\"") + cls + "\" id=\"tm" + num + "\">" + num + "</li>\r\n";
    }
    return items;
}

int PreviousStripPageStart(int current, int page_size) {
    const int page = StripPage(current, page_size);
    // From question 25 by tens, page 3, this gives 11, the first number of page 2.
    return page > 1 ? (page - 2) * page_size + 1 : 0;
}

int NextStripPageStart(int current, int list_size, int page_size) {
    const int pages = (list_size + page_size - 1) / page_size;
    const int page = StripPage(current, page_size);
    return page < pages ? page * page_size + 1 : 0;
}

}  // namespace practice
