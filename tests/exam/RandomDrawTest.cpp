// The random paper's draw: candidates, picks and the new paper's id.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CTM.h"
#include "engine/CFrameMgr.h"
#include "engine/CreateQuestion.h"
#include "exam/PaperScripts.h"
#include "exam/RandomDraw.h"

namespace {

// A question bank for the draw. The records own the questions, and list holds plain pointers to
// them in the same order, so a Bank must outlive every pool or paper drawn from it.
struct Bank {
    std::vector<std::unique_ptr<CTM>> records;
    std::vector<CTM*> list;

    // Questions first_id, first_id + 1, ... with the given results in order.
    Bank(int first_id, const std::vector<int>& results) {
        for (int result : results) {
            auto tm = std::make_unique<CTM>();
            tm->m_nID = first_id++;
            tm->m_nResult = result;
            // The pointer has to be taken before the move in the next line, which leaves tm empty.
            list.push_back(tm.get());
            records.push_back(std::move(tm));
        }
    }
};

std::vector<int> Ids(const std::vector<CTM*>& list) {
    std::vector<int> ids;
    for (const CTM* tm : list) {
        ids.push_back(tm->m_nID);
    }
    return ids;
}

// Every question a candidate: the order of the pool alone.
bool Any(const CTM&) {
    return true;
}

// Starts a new generator for each call, so the result depends on the bank and the seed alone. Ids
// are returned in place of pointers, so they can be compared after the bank is gone.
std::vector<int> Draw(const Bank& bank, std::uint32_t seed) {
    plat::MsvcRand rng(seed);
    return Ids(exam::DrawQuestions(exam::DrawPool(bank.list, Any), rng));
}

// The documented draw written out again, independently of the code under test.
std::vector<int> ReferenceDraw(const std::vector<std::pair<int, int>>& bank, std::uint32_t seed) {
    std::uint32_t state = seed;
    auto next = [&state] {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on; a signed type would
        // overflow.
        state = state * 214013u + 2531011u;
        // Bits 16 to 30 of the state give 0 to 32767. From seed 1 the state becomes 214013 +
        // 2531011 = 2745024, and 2745024 / 65536 gives 41, the first value expected in the
        // generator test below.
        return static_cast<int>((state >> 16) & 0x7FFF);
    };
    std::vector<std::pair<int, int>> rest = bank;  // {id, result}
    std::vector<int> pool;
    // Moves the matching questions from rest to the pool, from the last to the first. Going
    // backwards also makes the erase harmless to the loop, since it shifts only entries already
    // visited.
    auto take = [&](auto wanted) {
        for (int i = static_cast<int>(rest.size()) - 1; i >= 0; --i) {
            if (wanted(rest[static_cast<std::size_t>(i)].second)) {
                pool.push_back(rest[static_cast<std::size_t>(i)].first);
                rest.erase(rest.begin() + i);
            }
        }
    };
    take([](int r) { return r < 1; });
    // The size is checked between groups, not within one, so a group is taken whole even when it
    // carries the pool past 40.
    if (pool.size() < 40) {
        take([](int r) { return r == 1; });
    }
    if (pool.size() < 40) {
        // The last group is added in bank order, from front to back, unlike the two before it.
        // Reversing it would change which question an index picks.
        for (const auto& q : rest) {
            pool.push_back(q.first);
        }
    }
    std::vector<int> drawn;
    // A paper has at most 40 questions; a smaller pool is used up and ends the loop early.
    for (int i = 0; i < 40 && !pool.empty(); ++i) {
        const long long n = static_cast<long long>(pool.size());
        long long index = (n * next()) / 32767;
        // The generator can return 32767 itself, and then the division gives n, one past the end.
        // The limit turns that into the last entry.
        index = std::min(index, n - 1);
        drawn.push_back(pool[static_cast<std::size_t>(index)]);
        // Removing the pick prevents repeats and also shrinks n for the next one, so the order of
        // the generator's values matters.
        pool.erase(pool.begin() + index);
    }
    return drawn;
}

}  // namespace

TEST(RandomDraw, GeneratorAfterSeedOneGivesTheSystemsSequence) {
    plat::MsvcRand rng(exam::DrawSeed(1));
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) {
        values.push_back(rng.rand());
    }
    // These are the well-known first values of the Microsoft C runtime's rand after srand(1).
    EXPECT_EQ((std::vector<int>{41, 18467, 6334, 26500, 19169}), values);
    EXPECT_EQ(1u, exam::DrawSeed((std::int64_t{7} << 32) + 1));  // the seconds' low 32 bits
}

TEST(RandomDraw, FiftyNeverDoneQuestionsUnderSeedOne) {
    const Bank bank(1001, std::vector<int>(50, TMRESULT_NONE));
    const std::vector<int> paper = Draw(bank, 1);
    ASSERT_EQ(40u, paper.size());
    // The pool runs from 1050 down to 1001. The first value, 41, gives 50 x 41 / 32767 = 0, so
    // 1050 is picked. The second gives 49 x 18467 / 32767 = 27, and entry 27 of the remaining
    // pool, which now starts at 1049, is 1022.
    EXPECT_EQ((std::vector<int>{1050, 1022, 1040, 1009, 1021}),
              std::vector<int>(paper.begin(), paper.begin() + 5));
    // Sorting a copy brings equal ids next to each other, where adjacent_find can see them.
    std::vector<int> sorted = paper;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.end(), std::adjacent_find(sorted.begin(), sorted.end()));  // none twice
}

TEST(RandomDraw, MixedBankMatchesTheDocumentedAlgorithm) {
    // Wrong, never done, partial and right questions interleaved, 120 of them.
    std::vector<int> results;
    std::vector<std::pair<int, int>> reference;
    // Each eight hold one wrong, one never done, two partial and four right. Over 120 questions
    // that makes 30 wrong or never done, fewer than 40, so the 30 partial ones join; at 60 the
    // pool is large enough and the right ones stay out.
    const int cycle[] = {TMRESULT_RIGHT, TMRESULT_WRONG, TMRESULT_PARTIAL, TMRESULT_RIGHT,
                         TMRESULT_NONE,  TMRESULT_RIGHT, TMRESULT_PARTIAL, TMRESULT_RIGHT};
    for (int i = 0; i < 120; ++i) {
        results.push_back(cycle[i % 8]);
        // The ids must run from 2001 as in the Bank below, because the two draws are compared by
        // id and in order.
        reference.emplace_back(2001 + i, cycle[i % 8]);
    }
    const Bank bank(2001, results);
    for (std::uint32_t seed : {1u, 12345u, 1700000000u}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(ReferenceDraw(reference, seed), Draw(bank, seed));
    }
}

TEST(RandomDraw, PoolPrefersWrongAndNeverDoneThenPartial) {
    struct Case {
        int not_done;  // wrong or never done
        int partial;
        int right;
        std::size_t pool;
        bool any_partial;
        bool any_right;
    };
    // 30 are too few, so 20 partial ones join and make 50. 45 are enough alone. 10 + 5 = 15 are
    // still too few, so the 40 right ones join and make 55.
    for (const Case& c : {Case{30, 20, 10, 50, true, false}, Case{45, 20, 10, 45, false, false},
                          Case{10, 5, 40, 55, true, true}}) {
        std::vector<int> results;
        for (int i = 0; i < c.not_done; ++i) {
            // Wrong and never done alternate, because the draw treats them as one group.
            results.push_back(i % 2 == 0 ? TMRESULT_WRONG : TMRESULT_NONE);
        }
        results.insert(results.end(), static_cast<std::size_t>(c.partial), TMRESULT_PARTIAL);
        results.insert(results.end(), static_cast<std::size_t>(c.right), TMRESULT_RIGHT);
        // Moves the first seven questions to the end. Every case has at least ten that are wrong
        // or never done, so the bank now ends with one of them.
        std::rotate(results.begin(), results.begin() + 7, results.end());  // mixed order
        const Bank bank(1, results);
        const std::vector<CTM*> pool = exam::DrawPool(bank.list, Any);
        EXPECT_EQ(c.pool, pool.size()) << c.not_done;
        auto has = [&pool](int result) {
            return std::any_of(pool.begin(), pool.end(),
                               [result](const CTM* tm) { return tm->m_nResult == result; });
        };
        EXPECT_EQ(c.any_partial, has(TMRESULT_PARTIAL)) << c.not_done;
        EXPECT_EQ(c.any_right, has(TMRESULT_RIGHT)) << c.not_done;
        // The pool is filled from the bank's end, starting with the wrong and never done, so its
        // first entry must be one of these.
        EXPECT_LT(pool.front()->m_nResult, TMRESULT_PARTIAL);  // the last such question of the bank
        plat::MsvcRand rng(99);
        for (const CTM* tm : exam::DrawQuestions(pool, rng)) {
            // When the pool took in right questions, the paper may hold them too, so the check
            // applies to the other cases alone.
            if (!c.any_right) {
                EXPECT_NE(TMRESULT_RIGHT, tm->m_nResult);
            }
        }
    }
}

TEST(RandomDraw, OnlyQuestionsALearnerCanAnswerInAnExamAreCandidates) {
    // Operation questions: 1001 judges the learner's work; 1332 is an empty template that only
    // shows its frames; 1333 has no class at all.
    RegisterQuestionClass(1001, [] { return new CFrameMgr; });
    // The second function answers whether the question can be judged. It returns false here, so
    // having a class is not enough to make 1332 a candidate.
    RegisterQuestionClass(
        1332, [] { return new CFrameMgr; }, [] { return false; });
    struct Case {
        int id;
        int type;
        const char* key;
        const char* options;
        bool answerable;
    };
    const Case cases[] = {
        {1001, TMTYPE_OPERATION, "", "", true},
        {1332, TMTYPE_OPERATION, "", "", false},
        {1333, TMTYPE_OPERATION, "", "", false},
        {3001, TMTYPE_SINGLE, "1", "是&nbsp;否", true},
        {3002, TMTYPE_MULTI, "124", "甲&nbsp;乙&nbsp;丙&nbsp;丁", true},
        {3004, TMTYPE_SINGLE, "", "是&nbsp;否", false},  // no key: nothing can be right
        {3003, TMTYPE_FILLIN, "行数&nbsp;列数", "", true},
        {8001, TMTYPE_REALTASK, "", "", false},  // graded only on a real-task paper
    };
    // The Bank gives ids 1 to 8 first; the loop below overwrites them. The list points to the same
    // records, so the pool sees the new ids, types and keys.
    Bank bank(1, std::vector<int>(std::size(cases), TMRESULT_NONE));
    std::vector<int> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        CTM& tm = *bank.records[i];
        tm.m_nID = cases[i].id;
        tm.m_nType = cases[i].type;
        tm.m_strAnswerKey = cases[i].key;
        tm.m_strOptions = cases[i].options;
        EXPECT_EQ(cases[i].answerable, exam::AnswerableInExam(tm)) << cases[i].id;
        // Collects the answerable ids in bank order, as the basis for both comparisons below.
        if (cases[i].answerable) {
            expected.push_back(cases[i].id);
        }
    }
    // Never done, all of them: the pool walks the answerable ones from the bank's end, and a
    // paper drawn from it holds each of them once and nothing else.
    std::vector<int> pool = Ids(exam::DrawPool(bank.list, exam::AnswerableInExam));
    // Compared in reverse, because the pool is filled from the bank's end: 3003 first and 1001
    // last.
    EXPECT_EQ(std::vector<int>(expected.rbegin(), expected.rend()), pool);
    plat::MsvcRand rng(7);
    std::vector<int> paper =
        Ids(exam::DrawQuestions(exam::DrawPool(bank.list, exam::AnswerableInExam), rng));
    // The order of a paper depends on the generator, so both lists are sorted and only their
    // content is compared. Equal lists also prove that no id is missing or repeated.
    std::sort(paper.begin(), paper.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, paper);
    // The registered classes would outlast this test, so both ids are given a null factory again
    // for the tests that follow.
    RegisterQuestionClass(1001, nullptr);
    RegisterQuestionClass(1332, nullptr);
}

TEST(RandomDraw, BankOfTwelveGivesAPaperOfTwelve) {
    // With every answer right, the two preferred groups are empty and the pool comes from the last
    // one alone.
    const Bank bank(1, std::vector<int>(12, TMRESULT_RIGHT));
    std::vector<int> paper = Draw(bank, 5);
    std::sort(paper.begin(), paper.end());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), paper);
    // An empty bank gives an empty paper. The temporary Bank lives to the end of the full
    // expression, long enough for Draw to read the ids.
    EXPECT_TRUE(Draw(Bank(1, {}), 5).empty());
}

TEST(RandomDraw, SameSecondSameQuestions) {
    const Bank bank(1, std::vector<int>(80, TMRESULT_NONE));
    // The seed is in seconds and is the draw's one source of chance, so two papers made in the
    // same second from an unchanged bank are the same.
    EXPECT_EQ(Draw(bank, exam::DrawSeed(1700000000)), Draw(bank, exam::DrawSeed(1700000000)));
}

TEST(RandomDraw, NewIdIsOneMoreThanTheHighestEverUsed) {
    // With no ids yet, numbering starts at 1.
    EXPECT_EQ(1, exam::NextPaperId({}));
    EXPECT_EQ(6, exam::NextPaperId({1, 2, 3, 4, 5}));
    // Paper 7, the last, was deleted, but its attempts' rows still name it.
    EXPECT_EQ(8, exam::NextPaperId({1, 2, 3, 4, 5, 6, 7}));
}

TEST(PaperScripts, EveryQuestionOnceBeforeAnyAgainAndTheLastPaperFilledUp) {
    std::vector<std::unique_ptr<CTM>> records;
    std::vector<CTM*> bank;
    for (int id = 1; id <= 100; ++id) {
        records.push_back(std::make_unique<CTM>());
        records.back()->m_nID = id;
        bank.push_back(records.back().get());
    }
    plat::MsvcRand rng(12345);
    const exam::PaperScripts scripts = exam::MakePaperScripts(bank, 7, rng);
    // 100 questions in papers of 40 need three papers. That makes 120 slots, 20 of them filled by
    // repeats.
    EXPECT_EQ(3, scripts.papers);
    // The question ids in slot order, read back from the tagged lines.
    std::vector<int> ids;
    for (std::size_t at = scripts.txt.find("<tmid:"); at != std::string::npos;
         at = scripts.txt.find("<tmid:", at + 1)) {
        // Skips the six characters of the tag; stoi then reads the digits and stops at the first
        // other character.
        ids.push_back(std::stoi(scripts.txt.substr(at + 6)));
    }
    ASSERT_EQ(120u, ids.size());
    // Position 0 means the delete comes before every insert. Anywhere later it would remove rows
    // just written.
    EXPECT_EQ(0u, scripts.sql.find("delete from tb_test;\r\n"));
    std::size_t lines = 0;
    for (std::size_t at = scripts.sql.find("insert into tb_test"); at != std::string::npos;
         at = scripts.sql.find("insert into tb_test", at + 1)) {
        ++lines;
    }
    // One insert for each slot: 3 x 40.
    EXPECT_EQ(120u, lines);
    // The first value is the 7 passed in above, followed by paper 3 and slot 40, the very last
    // slot.
    EXPECT_NE(std::string::npos, scripts.sql.find("values (7,3,40,"));
    // The first 100 slots hold every question once; the last 20 repeat, never the 100th drawn.
    std::vector<int> first(ids.begin(), ids.begin() + 100);
    std::sort(first.begin(), first.end());
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(i + 1, first[static_cast<std::size_t>(i)]);
    }
    for (std::size_t i = 100; i < 120; ++i) {
        // ids[99] is the last question of the first round. Keeping it out of the repeats means it
        // cannot come up twice in a row where the second round begins, nor twice on the last
        // paper.
        EXPECT_NE(ids[99], ids[i]);
    }

    // Fewer than 40: one paper, with one slot per question.
    const std::vector<CTM*> few(bank.begin(), bank.begin() + 7);
    const exam::PaperScripts small = exam::MakePaperScripts(few, 7, rng);
    EXPECT_EQ(1, small.papers);
    EXPECT_NE(std::string::npos, small.txt.find("<tmindex:40 >"));  // filled up by repeats
}
