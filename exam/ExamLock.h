#pragma once
// The exam lock (Globals::s_bExamRunning under Globals::s_csExam): one exam, review or paper
// history at a time, on either road. An action takes it through ExamLockScope, which gives it back
// when the action ends, on every path, unless the action hands it on to a running exam (Keep).

namespace exam {

// Takes the lock: false when it is taken already.
bool TakeExamLock();
void ReleaseExamLock();
bool ExamLockTaken();

class ExamLockScope {
public:
    ExamLockScope() : m_bTaken(TakeExamLock()) {}
    ~ExamLockScope() {
        if (m_bTaken) {
            ReleaseExamLock();
        }
    }
    ExamLockScope(const ExamLockScope&) = delete;
    ExamLockScope& operator=(const ExamLockScope&) = delete;

    // False when an exam held the lock: the action does nothing.
    bool taken() const { return m_bTaken; }
    // The lock stays taken: an exam now runs and its hand-in gives it back.
    void Keep() { m_bTaken = false; }

private:
    bool m_bTaken;
};

}  // namespace exam
