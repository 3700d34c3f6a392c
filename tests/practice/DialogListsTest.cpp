// The practice, error-book and favourites lists beside the main window: their tests over the
// shared catalogue walk, and the start number their pages give.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/CTM.h"
#include "app/CZSD.h"
#include "practice/UnitStudyList.h"
#include "roadkit/DialogLists.h"

namespace {

// Runs the catalogue walk of practice::BuildQuestionList over five small questions with the tests
// that roadkit supplies for results, wrong answers and favourites, and compares the ids that come
// out. SetUp fills the catalogue before each test, and a test may add further questions behind
// them. Ids does the walk for a given chapter, keyword and test, and Filtered wraps it for the
// result filter. The start number is checked apart from this, as it needs only a text and a list
// size.
class DialogListsTest : public ::testing::Test {
protected:
    // The returned pointer stays valid when more questions are added, because the vector moves
    // only the owning pointers. Every question gets the same knowledge point, and a test that
    // wants none clears it afterwards.
    CTM* Add(int id, int zjid, const char* desc, int result, bool favorite = false) {
        auto tm = std::make_unique<CTM>();
        tm->m_nID = id;
        tm->m_nZJID = zjid;
        tm->m_strDesc = desc;
        tm->m_nResult = result;
        tm->m_bFavorite = favorite ? 1 : 0;
        tm->m_pZSD = &point;
        catalogue.push_back(std::move(tm));
        return catalogue.back().get();
    }
    std::vector<int> Ids(const practice::QuestionListWalk& walk) const {
        std::vector<int> ids;
        for (const CTM* tm : practice::BuildQuestionList(catalogue, walk).questions) {
            ids.push_back(tm->m_nID);
        }
        return ids;
    }
    std::vector<int> Filtered(int chapter, const char* match, int filter) const {
        return Ids({chapter, match,
                    [filter](const CTM& tm) { return roadkit::PassesResultFilter(tm, filter); }});
    }
    void SetUp() override {
        Add(12, 1, "共有12项设置", TMRESULT_NONE, true);
        Add(1023, 2, "设置页边距abc", TMRESULT_WRONG);
        Add(1024, 2, "设置行距为0磅", TMRESULT_PARTIAL, true);
        Add(1025, 3, "插入页码", TMRESULT_RIGHT, true);
        Add(1026, 3, "保存文档", TMRESULT_WRONG, true);
    }

    CZSD point;
    std::vector<std::unique_ptr<CTM>> catalogue;
};

}  // namespace

TEST_F(DialogListsTest, TheResultFilterAdmitsByTheResultCode) {
    using V = std::vector<int>;
    struct Case {
        int filter;
        V ids;
    };
    // Filter 1 admits questions without a result, 2 wrong, 3 partial and 4 right ones; 0 and the
    // out-of-range -1 admit everything.
    for (const Case& c :
         {Case{0, V{12, 1023, 1024, 1025, 1026}}, Case{1, V{12}}, Case{2, V{1023, 1026}},
          Case{3, V{1024}}, Case{4, V{1025}}, Case{-1, V{12, 1023, 1024, 1025, 1026}}}) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(c.ids, Filtered(0, "", c.filter));
    }
}

TEST_F(DialogListsTest, KeywordsAndChaptersAreTheUnitStudyPagesTests) {
    using V = std::vector<int>;
    struct Case {
        int chapter;
        const char* match;
        int filter;
        V ids;
    };
    // A number is compared with the whole id: "0" finds 1024 by its text although other ids
    // contain that digit, and "12abc" finds 12, not 1023 whose text holds "abc".
    for (const Case& c : {
             Case{0, "1023", 0, V{1023}},  // an id
             Case{0, "0", 0, V{1024}},     // "0" is text
             Case{0, "abc", 0, V{1023}},   // text
             Case{0, "12abc", 0, V{12}},   // its leading number is the id
             Case{3, "", 2, V{1026}},      // chapter and result together
             Case{2, "1025", 0, V{}},      // the id lies in another chapter
         }) {
        SCOPED_TRACE(c.match);
        EXPECT_EQ(c.ids, Filtered(c.chapter, c.match, c.filter));
    }
}

TEST_F(DialogListsTest, ErrorBookAndFavouritesListWithoutKnowledgePoint) {
    CTM* orphan = Add(1027, 3, "没有知识点", TMRESULT_WRONG, true);
    orphan->m_pZSD = nullptr;
    Add(1028, 3, "在它之后", TMRESULT_WRONG);

    using V = std::vector<int>;
    // The false in the last place lets the walk go past a question without knowledge point, so
    // 1028 behind the orphan is still listed.
    EXPECT_EQ((V{1023, 1026, 1027, 1028}), Ids({0, "", roadkit::IsWrongResult, false}));
    EXPECT_EQ((V{12, 1024, 1025, 1026, 1027}), Ids({0, "", roadkit::IsFavorite, false}));
    // The practice list stops at it, as the unit-study page does.
    const practice::UnitStudyList list = practice::BuildQuestionList(
        catalogue, {0, "", [](const CTM& tm) { return roadkit::PassesResultFilter(tm, 2); }});
    EXPECT_EQ(orphan, list.without_point);
    // Only 1023 and 1026 stand before the orphan; 1028 is wrong too but is not reached.
    EXPECT_EQ(2u, list.questions.size());
}

TEST(DialogStartNumber, OutsideTheListOrNotANumberStartsAtOne) {
    struct Case {
        const char* seq;
        int size;
        int start;
    };
    // The leading number counts, so "2abc" gives 2. An empty list gives 1 as well, so a caller has
    // to test for emptiness itself.
    for (const Case& c :
         {Case{"3", 5, 3}, Case{"5", 5, 5}, Case{"", 5, 1}, Case{"0", 5, 1}, Case{"-1", 5, 1},
          Case{"6", 5, 1}, Case{"abc", 5, 1}, Case{"2abc", 5, 2}, Case{"1", 0, 1}}) {
        SCOPED_TRACE(c.seq);
        EXPECT_EQ(c.start, roadkit::StartNumber(c.seq, c.size));
    }
}
