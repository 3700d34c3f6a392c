// Scoring of objective questions and the done flag per view mode.

#include <gtest/gtest.h>

#include "app/CTM.h"
#include "engine/CQuestionHost.h"
#include "practice/ObjectiveScore.h"

using practice::ObjectiveAnswer;

namespace {

// The index counts from 0 while answer keys count from 1, so Choice(2) is right against the key
// "3" and leaves the letter C. Choice(-1) stands for no option chosen.
ObjectiveAnswer Choice(int choice) {
    ObjectiveAnswer a;
    a.choice = choice;
    return a;
}

// Takes 0-based option indexes, so Ticks({0, 2}) meets the key "13" and reads back as "AC". An
// index is used as it is, so it must lie within ticked.
ObjectiveAnswer Ticks(std::initializer_list<int> options) {
    ObjectiveAnswer a;
    for (int o : options) {
        a.ticked[static_cast<std::size_t>(o)] = true;
    }
    return a;
}

// Fills the blanks from the first one on and leaves the rest as they were built. That is how
// Blanks({"x"}) becomes a half-filled answer, which scores as partial against a two-part key.
ObjectiveAnswer Blanks(std::initializer_list<const char*> texts) {
    ObjectiveAnswer a;
    std::size_t i = 0;
    for (const char* t : texts) {
        a.blanks[i++] = t;
    }
    return a;
}

}  // namespace

// An unanswered single choice is wrong, but a multiple choice or fill-in without input gives no
// result at all. Ticks inside the key that do not complete it are partial, while one tick outside
// it makes the answer wrong: against "13", {0} is partial and {0, 1} is wrong.
TEST(ObjectiveScoring, ScoresEachKindByItsKey) {
    struct Case {
        const char* what;
        int type;
        const char* key;
        ObjectiveAnswer answer;
        int result;
        // Expected m_bResultChanged. The flag starts at 1, so the 0 in the two rows ending in
        // TMRESULT_NONE proves that scoring clears it.
        int changed;
        bool mastered;
        const char* letters;  // the learner's answer letters afterwards ("-" before: "-")
    };
    const Case cases[] = {
        {"single right", TMTYPE_SINGLE, "3", Choice(2), TMRESULT_RIGHT, 1, true, "C"},
        {"single wrong", TMTYPE_SINGLE, "3", Choice(0), TMRESULT_WRONG, 1, false, "A"},
        {"single unanswered", TMTYPE_SINGLE, "3", Choice(-1), TMRESULT_WRONG, 1, false, "-"},
        // A key that names no option never makes the missing answer right.
        {"single unanswered, key 0", TMTYPE_SINGLE, "0", Choice(-1), TMRESULT_WRONG, 1, false, "-"},
        {"multi right", TMTYPE_MULTI, "13", Ticks({0, 2}), TMRESULT_RIGHT, 1, true, "AC"},
        {"multi part", TMTYPE_MULTI, "13", Ticks({0}), TMRESULT_PARTIAL, 1, false, "A"},
        {"multi one outside", TMTYPE_MULTI, "13", Ticks({0, 1}), TMRESULT_WRONG, 1, false, "AB"},
        {"multi nothing", TMTYPE_MULTI, "13", Ticks({}), TMRESULT_NONE, 0, false, "-"},
        // Characters other than 1..6 in a key are no options (and reach no memory).
        {"multi key with junk", TMTYPE_MULTI, "1x3 9", Ticks({0, 2}), TMRESULT_RIGHT, 1, true,
         "AC"},
        {"fill-in right", TMTYPE_FILLIN, "x&nbsp;y", Blanks({"x", "y"}), TMRESULT_RIGHT, 1, true,
         "-"},
        {"fill-in first only", TMTYPE_FILLIN, "x&nbsp;y", Blanks({"x"}), TMRESULT_PARTIAL, 1, false,
         "-"},
        {"fill-in swapped", TMTYPE_FILLIN, "x&nbsp;y", Blanks({"y", "x"}), TMRESULT_WRONG, 1, false,
         "-"},
        {"fill-in exact", TMTYPE_FILLIN, "x&nbsp;y", Blanks({"X", "y "}), TMRESULT_WRONG, 1, false,
         "-"},
        {"fill-in empty", TMTYPE_FILLIN, "x&nbsp;y", Blanks({}), TMRESULT_NONE, 0, false, "-"},
        // A closing separator adds no part, and the last blank still matches.
        {"fill-in closing separator", TMTYPE_FILLIN, "a&nbsp;b&nbsp;", Blanks({"a", "b"}),
         TMRESULT_RIGHT, 1, true, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTM tm;
        tm.m_nType = c.type;
        tm.m_strAnswerKey = c.key;
        // A start value that is no option letter shows whether scoring writes the answer. The
        // fill-in rows expect it to survive even when the answer is right.
        tm.m_strUserAnswer = "-";
        tm.m_bResultChanged = 1;
        practice::ScoreObjective(tm, VIEW_UNITSTUDY, c.answer);
        EXPECT_EQ(c.result, tm.m_nResult);
        EXPECT_EQ(c.changed, tm.m_bResultChanged);
        EXPECT_EQ(c.mastered ? 1 : 0, tm.m_bMastered);
        EXPECT_EQ(c.letters, tm.m_strUserAnswer);
    }
}

// Every mode scores the same right answer, so the rows differ only in which flag is raised.
TEST(ObjectiveScoring, SetsTheDoneFlagOfTheViewModeOnly) {
    struct Case {
        std::int32_t mode;
        // Points to the one member the mode has to set; null means that no flag may be set.
        std::int32_t CTM::*flag;
    };
    for (const Case& c :
         {Case{VIEW_UNITSTUDY, &CTM::m_bMastered}, Case{VIEW_FAVORITE, &CTM::m_bFavReviewed},
          Case{VIEW_TESTREVIEW, &CTM::m_bTestReviewed},
          Case{VIEW_ERRORBOOK, &CTM::m_bErrorReviewed}, Case{VIEW_NONE, nullptr}}) {
        SCOPED_TRACE(c.mode);
        CTM tm;
        tm.m_nType = TMTYPE_SINGLE;
        tm.m_strAnswerKey = "1";
        practice::ScoreObjective(tm, c.mode, Choice(0));
        EXPECT_EQ(TMRESULT_RIGHT, tm.m_nResult);
        // The sum catches a flag raised in addition to the expected one, which a look at that flag
        // alone would miss.
        const int set =
            tm.m_bMastered + tm.m_bFavReviewed + tm.m_bTestReviewed + tm.m_bErrorReviewed;
        EXPECT_EQ(c.flag != nullptr ? 1 : 0, set);
        if (c.flag != nullptr) {
            EXPECT_EQ(1, tm.*c.flag);
        }
    }
}

// The result starts as partial, a value a fresh question would not show by chance, so a rewrite to
// right, wrong or none is noticed.
TEST(ObjectiveScoring, LeavesOperationAndRealTaskQuestionsAlone) {
    for (int type : {TMTYPE_OPERATION, TMTYPE_REALTASK}) {
        CTM tm;
        tm.m_nType = type;
        tm.m_nResult = TMRESULT_PARTIAL;
        practice::ScoreObjective(tm, VIEW_UNITSTUDY, Choice(0));
        EXPECT_EQ(TMRESULT_PARTIAL, tm.m_nResult);
    }
}

// An empty part in the middle is kept, since dropping it would move "c" from the third blank to
// the second. A seventh part is dropped, and an empty key has no parts.
TEST(ObjectiveScoring, SplitsFillInKeysIntoAtMostSixParts) {
    using V = std::vector<std::string>;
    EXPECT_EQ((V{"a", "b"}), practice::FillInParts("a&nbsp;b"));
    EXPECT_EQ((V{"a", "b"}), practice::FillInParts("a&nbsp;b&nbsp;"));
    EXPECT_EQ((V{"a", "", "c"}), practice::FillInParts("a&nbsp;&nbsp;c"));
    EXPECT_EQ((V{"1", "2", "3", "4", "5", "6"}),
              practice::FillInParts("1&nbsp;2&nbsp;3&nbsp;4&nbsp;5&nbsp;6&nbsp;7"));
    EXPECT_EQ(V{}, practice::FillInParts(""));
}
