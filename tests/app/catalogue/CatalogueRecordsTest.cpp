/*
 * Checks the plain records of the catalogue: the values they start with, how an attempt gathers
 * wrong questions, and which questions a filter lets through. Each test builds its own records on
 * the stack, so the tests share no state and run in any order.
 */
#include <gtest/gtest.h>

#include "app/CKM.h"
#include "app/CTM.h"

TEST(CatalogueRecords, FreshRecordsHaveTheirInitialValues) {
    CTest test;
    EXPECT_EQ(test.m_nScore, -1);
    EXPECT_EQ(test.m_nTimeUsed, -1);
    EXPECT_EQ(test.m_nKind, TESTKIND_SIMULATED);
    CTestTM slot;
    EXPECT_EQ(slot.m_nState, 0);
    EXPECT_EQ(slot.m_pTM, nullptr);
    EXPECT_EQ(slot.m_nPoints, 0);
    CTM tm;
    EXPECT_EQ(tm.m_nResult, TMRESULT_NONE);
    // The flags are OR-ed together, so one check covers all ten; a failure shows the combined
    // value, not the name of the flag that was set.
    EXPECT_EQ(tm.m_bFavorite | tm.m_bInErrorBook | tm.m_bMastered | tm.m_bFavReviewed |
                  tm.m_bErrorReviewed | tm.m_bTestReviewed | tm.m_bMarkedMastered |
                  tm.m_bStatusStored | tm.m_bResultChanged | tm.m_bDoneInTest,
              0);
    CTestRecord record;
    EXPECT_EQ(record.m_nWrongCount, 0);
    EXPECT_TRUE(record.m_arrWrongTMID.empty());
}

TEST(CatalogueRecords, AnAttemptKeepsEveryWrongQuestion) {
    CTestRecord record;
    for (int i = 0; i < 45; ++i) {
        record.AddWrong(1001 + i);
    }
    EXPECT_EQ(record.m_nWrongCount, 45);
    ASSERT_EQ(record.m_arrWrongTMID.size(), 45u);
    EXPECT_EQ(record.m_arrWrongTMID[44], 1045);
}

TEST(CatalogueRecords, QuestionFilterByDifficultyMasteryAndKeyword) {
    struct Case {
        int diff;
        int finished;
        int diff_mode;
        int mastery_mode;
        const char* keyword;
        bool match;
    };
    // Mastery mode 1 lets a question finished twice through but not one finished three times.
    // Difficulty mode -1 refuses even the fresh difficulty 0.
    const Case cases[] = {
        {0, 0, 0, 0, "", true},      {2, 0, 1, 0, "", true},   {1, 0, 1, 0, "", false},
        {1, 0, 2, 0, "", true},      {0, 0, 3, 0, "", true},   {0, 0, 4, 0, "", false},
        {2, 0, 5, 0, "", false},     {1, 0, 6, 0, "", false},  {0, 3, 0, 1, "", false},
        {0, 2, 0, 1, "", true},      {0, 0, 0, 2, "", false},  {0, 0, 0, 0, "字体", true},
        {0, 0, 0, 0, "段落", false}, {0, 0, -1, 0, "", false},
    };
    for (const Case& c : cases) {
        CTM tm;
        tm.m_nDiff = c.diff;
        tm.m_nFinishCount = c.finished;
        tm.m_strDesc = "设置字体为黑体";
        EXPECT_EQ(tm.MatchFilter(c.diff_mode, c.mastery_mode, c.keyword), c.match)
            << "diff " << c.diff << " finished " << c.finished << " modes " << c.diff_mode << "/"
            << c.mastery_mode << " keyword " << c.keyword;
    }
    // The finish count stays as constructed here, so the mark alone has to make the question
    // mastered.
    CTM marked;
    marked.m_bMarkedMastered = 1;
    EXPECT_TRUE(marked.IsMastered());
}
