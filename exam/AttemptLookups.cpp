/*
 * Linear searches through the papers of a subject and the global question catalogue, where the
 * first match wins. The results are plain pointers into objects that those lists own, so a caller
 * must not delete them or keep them beyond the life of their entry.
 */
#include "exam/AttemptLookups.h"

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"

namespace exam {

CTest* FindPaperById(CKM* km, int id) {
    if (km == nullptr) {
        return nullptr;
    }
    for (const auto& test : km->m_arrTest) {
        if (test->m_nTestID == id) {
            return test.get();
        }
    }
    return nullptr;
}

CTM* FindQuestionById(int id) {
    for (const auto& tm : Globals::s_arrTM) {
        if (tm->m_nID == id) {
            return tm.get();
        }
    }
    return nullptr;
}

CTestRecord* FindAttempt(CKM* km, std::int32_t last_change) {
    if (km == nullptr) {
        return nullptr;
    }
    for (const auto& test : km->m_arrTest) {
        for (const auto& record : test->m_arrRecord) {
            if (record->m_nLastChange == last_change) {
                return record.get();
            }
        }
    }
    return nullptr;
}

std::vector<CTM*> WrongQuestions(const CTestRecord& attempt) {
    std::vector<CTM*> questions;
    // An id listed twice gives its question twice, since nothing is merged here.
    for (std::int32_t id : attempt.m_arrWrongTMID) {
        if (CTM* tm = FindQuestionById(id)) {
            questions.push_back(tm);
        }
    }
    return questions;
}

}  // namespace exam
