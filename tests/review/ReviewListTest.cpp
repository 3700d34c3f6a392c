// Which questions the favourites and the error book list under each filter, and how many of
// them count as reviewed.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/CTM.h"
#include "app/CZSD.h"
#include "review/ReviewList.h"

namespace {

// Checks how BuildReviewList picks questions from a catalogue by book and filter. Five questions
// with different flags are built once, and each case compares the listed ids, in order, and the
// reviewed count. The knowledge points are then taken away to see which book needs them.
struct Flags {
    int id;
    int favorite, fav_reviewed, in_error_book, error_reviewed;
};

std::vector<int> Ids(const review::ReviewList& list) {
    std::vector<int> ids;
    for (const CTM* tm : list.questions) {
        ids.push_back(tm->m_nID);
    }
    return ids;
}

}  // namespace

TEST(ReviewList, EachBookListsItsQuestionsUnderItsFilterAndCountsTheReviewedAmongThem) {
    // Shared by all the questions through a plain pointer; it is declared before the catalogue and
    // so outlives it.
    CZSD point;
    std::vector<std::unique_ptr<CTM>> catalogue;
    // Question 3 is marked reviewed as a favourite without being one, and 4 likewise for the error
    // book: such a mark must neither list nor count them. Question 5 is in neither book.
    for (const Flags& f : {Flags{1, 1, 1, 0, 0}, Flags{2, 1, 0, 1, 1}, Flags{3, 0, 1, 1, 0},
                           Flags{4, 1, 0, 0, 1}, Flags{5, 0, 0, 0, 0}}) {
        auto tm = std::make_unique<CTM>();
        tm->m_nID = f.id;
        tm->m_bFavorite = f.favorite;
        tm->m_bFavReviewed = f.fav_reviewed;
        tm->m_bInErrorBook = f.in_error_book;
        tm->m_bErrorReviewed = f.error_reviewed;
        tm->m_pZSD = &point;
        catalogue.push_back(std::move(tm));
    }
    struct Case {
        review::Book book;
        int filter;
        std::vector<int> ids;
        int reviewed;
    };
    // Filter 0 lists all, 1 the unreviewed, 2 the reviewed. The count covers only what is listed:
    // favourites 1, 2 and 4 include one reviewed, but under filter 1 the count is 0.
    const Case cases[] = {
        {review::Book::Favorites, 0, {1, 2, 4}, 1}, {review::Book::Favorites, 1, {2, 4}, 0},
        {review::Book::Favorites, 2, {1}, 1},       {review::Book::ErrorBook, 0, {2, 3}, 1},
        {review::Book::ErrorBook, 1, {3}, 0},       {review::Book::ErrorBook, 2, {2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.book == review::Book::Favorites ? "fav " : "err ") << c.filter);
        const review::ReviewList list = review::BuildReviewList(catalogue, c.book, c.filter);
        EXPECT_EQ(Ids(list), c.ids);
        EXPECT_EQ(list.reviewed, c.reviewed);
        EXPECT_EQ(list.without_point, nullptr);
    }

    // A question of the error book without a knowledge point stops the list there; the
    // favourites need none.
    catalogue[2]->m_pZSD = nullptr;
    const review::ReviewList errors =
        review::BuildReviewList(catalogue, review::Book::ErrorBook, 0);
    EXPECT_EQ(errors.without_point, catalogue[2].get());
    // Question 2 comes before the stop at 3 and stays in the list.
    EXPECT_EQ(Ids(errors), (std::vector<int>{2}));
    catalogue[0]->m_pZSD = nullptr;
    EXPECT_EQ(Ids(review::BuildReviewList(catalogue, review::Book::Favorites, 0)),
              (std::vector<int>{1, 2, 4}));
}
