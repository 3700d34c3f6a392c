/*
 * Walks a paper's slots once and sorts each into missing, counted or wrong, then turns the count
 * into a whole score out of 100. Nothing in the paper is changed, so a hand-in can sum first and
 * record afterwards.
 */
#include "exam/HandInSums.h"

#include <cstdio>

#include "app/CTM.h"
#include "app/CTest.h"

namespace exam {

HandInSums SumHandIn(const CTest& paper) {
    HandInSums sums;
    sums.slots = static_cast<int>(paper.m_arrTestTM.size());
    for (const auto& slot : paper.m_arrTestTM) {
        const CTM* tm = slot ? slot->m_pTM : nullptr;
        if (tm == nullptr) {
            // An empty slot has no question id, so it is listed as 0.
            sums.missing.push_back(slot ? slot->m_nTMID : 0);
            sums.cells.push_back(Cell::Missing);
        } else if (tm->m_bDoneInTest > 0) {
            ++sums.done;
            sums.cells.push_back(Cell::Done);
        } else {
            sums.wrong.push_back(slot->m_nTMID);
            sums.cells.push_back(Cell::NotDone);
        }
    }
    // Done after the loop, so the wrong list and the cells keep the real outcome.
    if (paper.m_bAnswerViewed != 0) {
        sums.done = 0;
    }
    if (sums.slots > 0) {
        // Multiplied before dividing, or whole numbers would lose everything: 35 of 40 gives 3500
        // / 40 = 87.
        sums.stored = sums.done * 100 / sums.slots;
        sums.shown = sums.stored;  // the page shows the score the records keep
    }
    return sums;
}

ObjectiveSums SumObjective(const CTest& paper) {
    ObjectiveSums sums;
    sums.slots = static_cast<int>(paper.m_arrTestTM.size());
    for (const auto& slot : paper.m_arrTestTM) {
        const CTM* tm = slot ? slot->m_pTM : nullptr;
        if (tm == nullptr) {
            sums.missing.push_back(slot ? slot->m_nTMID : 0);
        } else if (tm->m_nResult > 0) {
            ++sums.right;
        } else {
            sums.wrong.push_back(slot->m_nTMID);
        }
    }
    if (sums.slots > 0) {
        sums.stored = sums.right * 100 / sums.slots;
        sums.shown = sums.stored;
    }
    return sums;
}

// A score of 87 becomes "87.0".
std::string ShownScore(double shown) {
    char text[32];
    std::snprintf(text, sizeof text, "%0.1f", shown);
    return text;
}

}  // namespace exam
