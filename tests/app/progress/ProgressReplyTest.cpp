/*
 * Checks the parser of the server's one-line reply. The line must begin with +OK and hold the xxm
 * tag and then the tm, test and fav sections in that order; otherwise Parse reports NotOk or
 * MissingTag and leaves the output empty. Inside a section it is lenient and drops a malformed
 * item while keeping its neighbours. Each section is read only up to a fixed length, and what lies
 * beyond is left out with the status still Ok.
 */
#include "app/ProgressReply.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Status = ProgressReply::Status;

std::string Reply(const std::string& tm, const std::string& test, const std::string& fav) {
    return "+OK<xxm:abc><tm>" + tm + "</tm><test>" + test + "</test><fav>" + fav + "</fav>";
}

// Reduces the questions to plain pairs, so that one comparison covers ids, results and their
// order.
std::vector<std::pair<int, int>> Questions(const ProgressReply& r) {
    std::vector<std::pair<int, int>> out;
    for (const auto& q : r.questions) {
        out.emplace_back(q.id, q.result);
    }
    return out;
}

}  // namespace

TEST(ProgressReply, ReadsTheThreeSectionsAsTheReportWritesThem) {
    ProgressReply r;
    ASSERT_EQ(ProgressReply::Parse(Reply("<1001:3><1002:0><1003:2><1004:1>",
                                         "<7:1700000000:600:85><8:-5:1:1>", "1003,1004,"),
                                   r),
              Status::Ok);
    // The stored result is the code in the line minus one: 3 is read as 2 and 0 as -1.
    EXPECT_EQ(Questions(r),
              (std::vector<std::pair<int, int>>{{1001, 2}, {1002, -1}, {1003, 1}, {1004, 0}}));
    ASSERT_EQ(r.papers.size(), 1u);  // a paper without a time after 1970 is not a result
    EXPECT_EQ(r.papers[0].id, 7);
    EXPECT_EQ(r.papers[0].last_change, 1700000000);
    EXPECT_EQ(r.papers[0].time_used, 600);
    EXPECT_EQ(r.papers[0].score, 85);
    EXPECT_EQ(r.favourites, (std::vector<std::int32_t>{1003, 1004}));
}

TEST(ProgressReply, RefusesAReplyWithoutOkOrWithoutOneOfItsTags) {
    struct Case {
        const char* line;
        Status status;
    };
    // A single leading space already makes a line NotOk. A section without its closing tag counts
    // as missing, whereas an empty section is accepted.
    const Case cases[] = {
        {"-ERR no such installation", Status::NotOk},
        {"", Status::NotOk},
        {" +OK<xxm:a><tm></tm><test></test><fav></fav>", Status::NotOk},
        {"+OK<tm><1:3></tm><test></test><fav></fav>", Status::MissingTag},
        {"+OK<xxm:a><tm><1:3><test></test><fav></fav>", Status::MissingTag},
        {"+OK<xxm:a><tm><1:3></tm><fav></fav>", Status::MissingTag},
        {"+OK<xxm:a><tm><1:3></tm><test></test><fav>1,", Status::MissingTag},
        // Sections must come in order.
        {"+OK<xxm:a><test></test><tm><1:3></tm><fav></fav>", Status::MissingTag},
        {"+OK<xxm:a><tm></tm><test></test><fav></fav>", Status::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ProgressReply r;
        // A leftover from earlier use: if Parse did not clear the output, this 99 would survive a
        // refused line.
        r.favourites = {99};
        EXPECT_EQ(ProgressReply::Parse(c.line, r), c.status);
        if (c.status != Status::Ok) {
            EXPECT_TRUE(r.questions.empty() && r.papers.empty() && r.favourites.empty());
        }
    }
}

TEST(ProgressReply, LeavesOutMalformedItemsAndKeepsTheOthers) {
    ProgressReply r;
    ASSERT_EQ(ProgressReply::Parse(
                  Reply("<1:3><2:4><3:-1><4:99><5:x><6><7:1:2><:3><8:+3><9:2>",
                        "<1:100:2:3><2:100:2><3:abc:2:3><4:100:2:3:4><5:100:-1:3><6:100:2:-1>"
                        "<7:99999999999:2:3><8:0:0:0>",
                        "10,x,,-3,11 ,12,13"),
                  r),
              Status::Ok);
    // Codes run from 0 to 3, so 4, -1 and 99 are dropped, as are "x", a missing or extra field, an
    // empty id and the signed "+3".
    EXPECT_EQ(Questions(r), (std::vector<std::pair<int, int>>{{1, 2}, {9, 1}}));
    // The other papers fail on a missing or extra field, a time that is no number, is 0 or exceeds
    // 32 bits, or a negative time used or score.
    ASSERT_EQ(r.papers.size(), 1u);
    EXPECT_EQ(r.papers[0].id, 1);
    // Text after the last comma is not an id; -3 is a number, it just names no question.
    EXPECT_EQ(r.favourites, (std::vector<std::int32_t>{10, -3, 12}));
}

TEST(ProgressReply, ReadsEachSectionOnlyUpToItsLength) {
    // Fills a section with whole items up to its length, then adds one item that crosses it:
    // that one is cut and left out.
    const auto fill = [](std::size_t length, const std::string& suffix, int& last_whole) {
        std::string section;
        int id = 100000;
        for (;;) {
            const std::string item = "<" + std::to_string(id) + suffix;
            if (section.size() + item.size() > length) {
                return section + item;
            }
            section += item;
            // Updated only once an item has been added whole, so the caller gets the id of the
            // last one that fits.
            last_whole = id++;
        }
    };
    int last_question = 0;
    int last_paper = 0;
    const std::string tm = fill(ProgressReply::kMaxQuestionSection, ":3>", last_question);
    const std::string test =
        fill(ProgressReply::kMaxPaperSection, ":1700000000:60:70>", last_paper);
    std::string fav;
    int id = 100000;
    // An entry takes 7 bytes, six digits and a comma, which holds as long as the ids stay below
    // 1000000.
    while (fav.size() + 7 <= ProgressReply::kMaxFavouriteSection) {
        fav += std::to_string(id++) + ",";
    }
    // `id` has already moved on, so the last entry that fits is id - 1; the one added next ends
    // beyond the limit.
    const int last_favourite = id - 1;
    fav += std::to_string(id) + ",";

    ProgressReply r;
    ASSERT_EQ(ProgressReply::Parse(Reply(tm, test, fav), r), Status::Ok);
    // back() on an empty vector is undefined, so the test has to end here if a section came out
    // empty.
    ASSERT_FALSE(r.questions.empty() || r.papers.empty() || r.favourites.empty());
    EXPECT_EQ(r.questions.back().id, last_question);
    EXPECT_EQ(r.papers.back().id, last_paper);
    EXPECT_EQ(r.favourites.back(), last_favourite);
}
