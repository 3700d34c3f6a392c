// Which questions the unit-study page lists.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/CTM.h"
#include "app/CZSD.h"
#include "practice/UnitStudyList.h"

namespace {

// Holds a small catalogue of four questions in chapters 1, 2, 2 and 3, of which 1005 and 1007 are
// mastered. Tests add their special cases behind these, so catalogue order is also the order the
// expected lists rely on.
class UnitStudyListTest : public ::testing::Test {
protected:
    // The catalogue owns the question. The returned pointer stays valid when the vector grows,
    // because only the unique_ptr moves and not the CTM behind it.
    CTM* Add(int id, int zjid, const char* desc, bool mastered, bool with_point = true,
             const char* number = "") {
        auto tm = std::make_unique<CTM>();
        tm->m_nID = id;
        tm->m_nZJID = zjid;
        tm->m_strNumber = number;
        tm->m_strDesc = desc;
        tm->m_bMastered = mastered ? 1 : 0;
        tm->m_pZSD = with_point ? &point : nullptr;
        catalogue.push_back(std::move(tm));
        return catalogue.back().get();
    }
    std::vector<int> Ids(const practice::UnitStudyFilter& filter) const {
        std::vector<int> ids;
        for (const CTM* tm : practice::BuildUnitStudyList(catalogue, filter).questions) {
            ids.push_back(tm->m_nID);
        }
        return ids;
    }
    // The texts are chosen to clash with numbers: 12 has its own id in its text, and only the text
    // of 1007 contains a "0".
    void SetUp() override {
        Add(12, 1, "共有12项设置", false, true, "1-1");
        Add(1005, 2, "把文档中所有的“电脑”替换为“计算机”", true, true, "2-1");
        Add(1006, 2, "保存文档abc", false, true, "2-2");
        Add(1007, 3, "设置行距为0磅", true, true, "3-1");
    }

    // Shared by the questions that have a point. It is declared before the catalogue and so is
    // destroyed after the questions that refer to it.
    CZSD point;
    std::vector<std::unique_ptr<CTM>> catalogue;
};

}  // namespace

// A search that looks like a number or an id is not tried as text as well: "12abc" finds 12 by its
// leading number and leaves out 1006, whose text contains "abc". "0" is no id and falls back to
// the text.
TEST_F(UnitStudyListTest, SearchesTheShownNumberAnIdOrTheRequirementText) {
    using V = std::vector<int>;
    struct Case {
        const char* match;
        V ids;
    };
    Add(3001, 3, "插入表格时要给出表格的____", false, true, "3.1");
    for (const Case& c : {Case{"", V{12, 1005, 1006, 1007, 3001}},
                          Case{"2-2", V{1006}},     // the number the list shows
                          Case{" 3-1 ", V{1007}},   // spaces around it
                          Case{"3.1", V{3001}},     // an objective question's number
                          Case{"２－２", V{1006}},  // typed full-width
                          Case{"2-3", V{}},         // no such number: not the id 2
                          Case{"1005", V{1005}},    // an id, whatever the text
                          Case{"12abc", V{12}},     // its leading number is the id
                          Case{"0", V{1007}},       // the text "0"
                          Case{"abc", V{1006}},     // the text "abc"
                          Case{"电脑", V{1005}},    // Chinese text
                          Case{"9999", V{}}}) {
        SCOPED_TRACE(c.match);
        // A chapter of 0 and a mastery of 0 restrict nothing, so the search text alone decides.
        EXPECT_EQ(c.ids, Ids({0, 0, c.match}));
    }
}

// The decision rests on the typed text without a catalogue, so "2-54" names a question whether or
// not one has that number.
TEST(UnitStudySearch, ANumberOrAnIdNamesOneQuestion) {
    struct Case {
        const char* match;
        bool names;
    };
    for (const Case& c :
         {Case{"2-54", true}, Case{"3.1", true}, Case{"２－２", true}, Case{"1005", true},
          Case{"12abc", true}, Case{"", false}, Case{"0", false}, Case{"双击", false}}) {
        SCOPED_TRACE(c.match);
        EXPECT_EQ(c.names, practice::NamesOneQuestion(c.match));
    }
}

// Mastery 1 keeps the questions not yet mastered and 2 the mastered ones. The conditions combine:
// chapter 2, not mastered and "abc" leave only 1006.
TEST_F(UnitStudyListTest, FiltersByChapterAndMasteryAndCountsTheMastered) {
    using V = std::vector<int>;
    EXPECT_EQ((V{1005, 1006}), Ids({2, 0, ""}));
    EXPECT_EQ((V{12, 1006}), Ids({0, 1, ""}));
    EXPECT_EQ((V{1005, 1007}), Ids({0, 2, ""}));
    EXPECT_EQ(V{1006}, Ids({2, 1, "abc"}));
    EXPECT_EQ(2, practice::BuildUnitStudyList(catalogue, {0, 0, ""}).mastered);
    // Not mastered: every listed question is a not mastered one.
    EXPECT_EQ(0, practice::BuildUnitStudyList(catalogue, {0, 1, ""}).mastered);
}

// The list ends before the orphan: the four questions from SetUp are in it, while neither 1008 nor
// the sound 1009 behind it is.
TEST_F(UnitStudyListTest, StopsAtAListedQuestionWithoutKnowledgePoint) {
    CTM* orphan = Add(1008, 1, "没有知识点", false, false);
    Add(1009, 1, "在它之后", false);
    practice::UnitStudyList list = practice::BuildUnitStudyList(catalogue, {0, 0, ""});
    EXPECT_EQ(orphan, list.without_point);
    EXPECT_EQ(4u, list.questions.size());
    // A filter that does not list it is not stopped by it.
    list = practice::BuildUnitStudyList(catalogue, {2, 0, ""});
    // The orphan is in chapter 1, so the filter for chapter 2 passes over it and still lists 1005
    // and 1006.
    EXPECT_EQ(nullptr, list.without_point);
    EXPECT_EQ(2u, list.questions.size());
}
