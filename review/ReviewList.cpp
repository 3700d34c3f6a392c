/*
 * Walks the catalogue once and picks the questions marked for one book that pass the review
 * filter, as plain pointers that stay valid only while the catalogue keeps its entries.
 */
#include "review/ReviewList.h"

#include "app/CTM.h"

namespace review {

bool InBook(const CTM& tm, Book book) {
    return (book == Book::Favorites ? tm.m_bFavorite : tm.m_bInErrorBook) != 0;
}

bool Reviewed(const CTM& tm, Book book) {
    return (book == Book::Favorites ? tm.m_bFavReviewed : tm.m_bErrorReviewed) != 0;
}

ReviewList BuildReviewList(const std::vector<std::unique_ptr<CTM>>& catalogue, Book book,
                           int filter) {
    ReviewList list;
    for (const auto& tm : catalogue) {
        if (!tm || !InBook(*tm, book)) {
            continue;
        }
        const bool reviewed = Reviewed(*tm, book);
        if ((filter == 1 && reviewed) || (filter == 2 && !reviewed)) {
            continue;
        }
        // Tested after the filter, so a question the filter hides cannot stop the list; those
        // gathered before the stop remain in it.
        if (book == Book::ErrorBook && tm->m_pZSD == nullptr) {
            list.without_point = tm.get();
            break;
        }
        list.questions.push_back(tm.get());
        if (reviewed) {
            ++list.reviewed;
        }
    }
    return list;
}

}  // namespace review
