/*
 * Keeps a single exam-running flag behind a mutex; testing and setting it happen under one hold,
 * so two callers cannot both take it.
 */
#include "exam/ExamLock.h"

#include <mutex>

#include "app/Globals.h"

namespace exam {

bool TakeExamLock() {
    std::lock_guard lock(Globals::s_csExam);
    if (Globals::s_bExamRunning) {
        return false;
    }
    Globals::s_bExamRunning = true;
    return true;
}

void ReleaseExamLock() {
    std::lock_guard lock(Globals::s_csExam);
    Globals::s_bExamRunning = false;
}

// The answer can be outdated once the mutex is released, so it cannot replace TakeExamLock.
bool ExamLockTaken() {
    std::lock_guard lock(Globals::s_csExam);
    return Globals::s_bExamRunning;
}

}  // namespace exam
