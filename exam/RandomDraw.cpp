/*
 * Builds the question list of a random paper in two steps: DrawPool orders the candidates, and
 * DrawQuestions picks from them with one DrawIndex call per pick. Pointers go through unchanged,
 * so the bank's questions must outlive the result. The order of the pool matters, because it
 * decides which question an index hits; with the same pool and generator state the draw comes out
 * the same.
 */
#include "exam/RandomDraw.h"

#include <algorithm>
#include <list>

#include "app/CTM.h"
#include "engine/CreateQuestion.h"

namespace exam {

namespace {

// Moves every question of `rest` that `wanted` accepts into `pool`, walking from the end.
template <typename Pred>
void TakeFromEnd(std::list<CTM*>& rest, std::vector<CTM*>& pool, Pred wanted) {
    // erase returns the element after the removed one, so the decrement at the top of the loop
    // lands on the one before it and no question is skipped.
    for (auto it = rest.end(); it != rest.begin();) {
        --it;
        if (*it != nullptr && wanted(**it)) {
            pool.push_back(*it);
            it = rest.erase(it);
        }
    }
}

}  // namespace

bool AnswerableInExam(const CTM& tm) {
    switch (tm.m_nType) {
        case TMTYPE_OPERATION:
            return QuestionCanBeFinished(tm.m_nID);
        case TMTYPE_SINGLE:
        case TMTYPE_MULTI:
            return !tm.m_strAnswerKey.empty() && !tm.m_strOptions.empty();
        case TMTYPE_FILLIN:
            return !tm.m_strAnswerKey.empty();
        default:
            return false;
    }
}

std::vector<CTM*> DrawPool(const std::vector<CTM*>& bank,
                           const std::function<bool(const CTM&)>& answerable) {
    std::list<CTM*> rest;
    for (CTM* tm : bank) {
        if (tm != nullptr && answerable(*tm)) {
            rest.push_back(tm);
        }
    }
    std::vector<CTM*> pool;
    TakeFromEnd(rest, pool, [](const CTM& tm) { return tm.m_nResult < TMRESULT_PARTIAL; });
    // A pass is not cut off at 40: 35 wrong questions and 20 partly right ones give a pool of 55,
    // and the remaining questions are then left out.
    if (pool.size() < kRandomPaperSize) {
        TakeFromEnd(rest, pool, [](const CTM& tm) { return tm.m_nResult == TMRESULT_PARTIAL; });
    }
    if (pool.size() < kRandomPaperSize) {
        for (CTM* tm : rest) {
            if (tm != nullptr) {
                pool.push_back(tm);
            }
        }
    }
    return pool;
}

int DrawIndex(int n, plat::MsvcRand& rng) {
    const int r = rng.rand();
    int index = static_cast<int>(static_cast<double>(n * r) / 32767.0);
    // With n = 40, r = 16384 gives 655360 / 32767, index 20, and r = 32767 gives 40, pulled back
    // to 39. With n = 0 the index becomes -1.
    if (index == n) {
        index = n - 1;
    }
    return index < 0 || index >= n ? -1 : index;
}

std::vector<CTM*> DrawQuestions(std::vector<CTM*> pool, plat::MsvcRand& rng, int count) {
    std::vector<CTM*> drawn;
    for (int i = 1; i <= count; ++i) {
        const int index = DrawIndex(static_cast<int>(pool.size()), rng);
        if (index < 0) {
            break;
        }
        drawn.push_back(pool[static_cast<std::size_t>(index)]);
        pool.erase(pool.begin() + index);
    }
    return drawn;
}

int NextPaperId(const std::vector<int>& used_ids) {
    const auto highest = std::max_element(used_ids.begin(), used_ids.end());
    // {3, 7, 5} gives 8; a list whose highest id is negative gives 1, like an empty one.
    return highest == used_ids.end() ? 1 : std::max(*highest, 0) + 1;
}

}  // namespace exam
