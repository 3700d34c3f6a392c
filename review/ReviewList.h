#pragma once
// The questions the favourites and the error book list: window-free, so that the pages and the
// tests build them alike.

#include <memory>
#include <vector>

class CTM;

namespace review {

enum class Book { Favorites, ErrorBook };

// Which questions of a book are listed: 0 all, 1 not reviewed, 2 reviewed.
bool InBook(const CTM& tm, Book book);
bool Reviewed(const CTM& tm, Book book);

struct ReviewList {
    std::vector<CTM*> questions;  // in catalogue order
    int reviewed = 0;             // how many of them are reviewed
    // The error book lists only questions with a knowledge point: the first one without stops
    // the list (the page is not written then).
    const CTM* without_point = nullptr;
};

ReviewList BuildReviewList(const std::vector<std::unique_ptr<CTM>>& catalogue, Book book,
                           int filter);

}  // namespace review
