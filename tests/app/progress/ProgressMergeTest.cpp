/*
 * Checks how a parsed server reply is folded into the local records. MergeProgress finds questions
 * and papers by id and passes over ids that the records do not hold. A question takes the server's
 * result only if it ranks higher, a paper only if its time is later, and favourites are only
 * added. What changed is flagged on the record and summed up in the returned counts, so the tests
 * look at both.
 */
#include "app/ProgressMerge.h"

#include <gtest/gtest.h>

#include "app/CKM.h"
#include "app/CTM.h"

namespace {

// Local records for one test. The references handed out stay valid while the vectors grow, because
// the vectors hold pointers and the objects themselves do not move.
struct Records {
    std::vector<std::unique_ptr<CTM>> questions;
    CKM subject;

    CTM& Question(int id, int result = TMRESULT_NONE) {
        questions.push_back(std::make_unique<CTM>());
        questions.back()->m_nID = id;
        questions.back()->m_nResult = result;
        return *questions.back();
    }
    CTest& Paper(int id, std::int64_t last_change, int time_used, int score) {
        auto test = std::make_shared<CTest>();
        test->m_nTestID = id;
        test->m_tLastChange = last_change;
        test->m_nTimeUsed = time_used;
        test->m_nScore = score;
        subject.m_arrTest.push_back(test);
        return *test;
    }
};

}  // namespace

TEST(ProgressMerge, RaisesResultsByRankAndAddsFavourites) {
    Records rec;
    CTM& q1001 = rec.Question(1001, TMRESULT_NONE);
    CTM& q1002 = rec.Question(1002, TMRESULT_PARTIAL);
    CTM& q1003 = rec.Question(1003);
    CTM& q1004 = rec.Question(1004);
    CTM& q1005 = rec.Question(1005);
    q1005.m_bFavorite = 1;

    // Ids 9999 and 4242 exist in no local record; they must neither fail the merge nor be counted.
    ProgressReply reply;
    ASSERT_EQ(ProgressReply::Parse("+OK<xxm:k><tm><1001:3><1002:0><9999:3></tm><test></test>"
                                   "<fav>1003,1004,4242,</fav>",
                                   reply),
              ProgressReply::Status::Ok);
    const ProgressMergeCounts counts = MergeProgress(reply, rec.questions, &rec.subject);

    EXPECT_EQ(q1001.m_nResult, TMRESULT_RIGHT);
    EXPECT_EQ(q1001.m_bResultChanged, 1);
    EXPECT_EQ(q1002.m_nResult, TMRESULT_PARTIAL);  // wrong ranks below partial
    EXPECT_EQ(q1002.m_bResultChanged, 0);
    EXPECT_EQ(q1003.m_bFavorite, 1);
    EXPECT_EQ(q1004.m_bFavorite, 1);
    EXPECT_EQ(q1005.m_bFavorite, 1);  // favourites are never removed
    EXPECT_EQ(counts.questions, 1);
    EXPECT_EQ(counts.favourites, 2);
}

TEST(ProgressMerge, TakesTheServerResultOnlyWhenItRanksHigher) {
    // Ranks: none 0 < wrong 1 < partial 3 < right 4.
    const int results[] = {TMRESULT_NONE, TMRESULT_WRONG, TMRESULT_PARTIAL, TMRESULT_RIGHT};
    for (int local : results) {
        for (int server : results) {
            SCOPED_TRACE(testing::Message() << "local " << local << " server " << server);
            Records rec;
            CTM& q = rec.Question(1, local);
            ProgressReply reply;
            // Built by hand, so it holds results as CTM stores them, not the codes of the reply
            // line, which Parse translates.
            reply.questions.push_back({1, server});
            MergeProgress(reply, rec.questions, &rec.subject);
            const bool higher = ResultRank(server) > ResultRank(local);
            EXPECT_EQ(q.m_nResult, higher ? server : local);
            EXPECT_EQ(q.m_bResultChanged, higher ? 1 : 0);
        }
    }
    // The loop takes its expectation from ResultRank itself, so a wrong ranking would go unnoticed
    // there. The order is therefore pinned here.
    EXPECT_LT(ResultRank(TMRESULT_NONE), ResultRank(TMRESULT_WRONG));
    EXPECT_LT(ResultRank(TMRESULT_WRONG), ResultRank(TMRESULT_PARTIAL));
    EXPECT_LT(ResultRank(TMRESULT_PARTIAL), ResultRank(TMRESULT_RIGHT));
}

TEST(ProgressMerge, ReplacesAPaperResultOnlyWithALaterOne) {
    Records rec;
    CTest& same = rec.Paper(1, 1700000000, 100, 60);
    CTest& older = rec.Paper(2, 1700000000, 100, 60);
    // Not taken yet: with a last change of 0, even the reply's time of 5 is later and replaces the
    // -1 values.
    CTest& never = rec.Paper(3, 0, -1, -1);
    CTest& newer = rec.Paper(4, 1800000000, 100, 60);

    ProgressReply reply;
    // The fields are id, last change, time used and score. Paper 1 has an equal time and stays,
    // paper 2 is one second later and is replaced, paper 4 is newer locally and stays, and 77 is
    // unknown. With paper 3 that makes a count of 2.
    reply.papers = {{1, 1700000000, 900, 99},
                    {2, 1700000001, 900, 99},
                    {3, 5, 30, 40},
                    {4, 1700000000, 900, 99},
                    {77, 1900000000, 1, 1}};
    const ProgressMergeCounts counts = MergeProgress(reply, rec.questions, &rec.subject);

    EXPECT_EQ(same.m_nTimeUsed, 100);
    EXPECT_EQ(same.m_bResultChanged, 0);
    EXPECT_EQ(older.m_tLastChange, 1700000001);
    EXPECT_EQ(older.m_nTimeUsed, 900);
    EXPECT_EQ(older.m_nScore, 99);
    EXPECT_EQ(older.m_bResultChanged, 1);
    EXPECT_EQ(never.m_nScore, 40);
    EXPECT_EQ(newer.m_nScore, 60);
    EXPECT_EQ(counts.papers, 2);

    // Without a current subject there is no paper to merge into.
    EXPECT_EQ(MergeProgress(reply, rec.questions, nullptr).papers, 0);
}
