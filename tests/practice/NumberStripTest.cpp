// The number strip of the practice pages and its paging.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/CTM.h"
#include "engine/CQuestionHost.h"
#include "practice/NumberStrip.h"

// Checks the number strip's HTML and paging arithmetic directly, with plain question records and
// no window. Question numbers and pages count from 1, so a strip page is the question number
// divided by the page size, rounded up. The markup test covers both marking rules, and the paging
// test covers the moves at either end of a list.
TEST(NumberStrip, ShowsThePageOfTheCurrentNumberWithItsMarks) {
    std::vector<std::unique_ptr<CTM>> records;
    std::vector<CTM*> list;
    for (int i = 0; i < 30; ++i) {
        records.push_back(std::make_unique<CTM>());
        list.push_back(records.back().get());
    }
    // The list counts from 0 and the strip from 1, so index 25 is shown as number 26.
    list[25]->m_bMastered = 1;       // number 26
    list[26]->m_bErrorReviewed = 1;  // number 27
    EXPECT_EQ(2, practice::StripPage(25, 24));
    EXPECT_EQ(1, practice::StripPage(24, 24));
    const std::string items = practice::NumberStripItems(list, 25, 2, 24, VIEW_UNITSTUDY);
    // Position 0 proves that the page opens with its first number, 25, and that nothing is written
    // before it.
    EXPECT_EQ(0u, items.find("<li class=\"curseltm\" id=\"tm25\">25</li>\r\n"));
    EXPECT_NE(std::string::npos, items.find("<li class=\"masteredtm\" id=\"tm26\">26</li>"));
    EXPECT_NE(std::string::npos, items.find("<li class=\"notmastertm\" id=\"tm27\">27</li>"));
    EXPECT_NE(std::string::npos, items.find("id=\"tm30\""));
    EXPECT_EQ(std::string::npos, items.find("id=\"tm31\""));
    EXPECT_EQ(std::string::npos, items.find("id=\"tm24\""));
    // Paper review marks by the error-book flag.
    const std::string review = practice::NumberStripItems(list, 25, 2, 24, VIEW_TESTREVIEW);
    EXPECT_NE(std::string::npos, review.find("<li class=\"masteredtm\" id=\"tm27\">"));
    EXPECT_NE(std::string::npos, review.find("<li class=\"notmastertm\" id=\"tm26\">"));
}

TEST(NumberStrip, PagesForwardAndBackAtTheEdges) {
    struct Case {
        int current, size, page_size, previous, next;
    };
    // A result of 0 means there is no such page. With 30 of 50 at 24 a page, page 2 holds 25 to
    // 48, so back gives 1 and forward 49.
    for (const Case& c : {Case{1, 24, 24, 0, 0},   // one full page: nowhere to go
                          Case{1, 25, 24, 0, 25},  // the 25th opens page 2
                          Case{25, 25, 24, 1, 0}, Case{24, 25, 24, 0, 25}, Case{30, 50, 24, 1, 49},
                          Case{61, 130, 60, 1, 121}}) {
        SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.size));
        EXPECT_EQ(c.previous, practice::PreviousStripPageStart(c.current, c.page_size));
        EXPECT_EQ(c.next, practice::NextStripPageStart(c.current, c.size, c.page_size));
    }
}
