#pragma once
// The values that the catalogue records' fields hold: question result, question type, paper
// kind and paper slot state.

#include <cstdint>

// Result of the last attempt at a question (CTM::m_nResult); also the question status of the
// learner's records.
enum : std::int32_t {
    TMRESULT_WRONG = -1,   // objective answer wrong or missing; operation started, not finished
    TMRESULT_NONE = 0,     // not done
    TMRESULT_PARTIAL = 1,  // partly right; operation finished without every method used
    TMRESULT_RIGHT = 2,    // right; operation finished with every method of every step used
};

// Question type (CTM::m_nType, the catalogue's "leix").
enum : std::int32_t {
    TMTYPE_OPERATION = 0,  // simulated by frames
    TMTYPE_SINGLE = 1,
    TMTYPE_MULTI = 2,
    TMTYPE_FILLIN = 3,
    TMTYPE_REALTASK = 4,  // worked in the real application in a task folder
};

// Paper kind (CTest::m_nKind).
enum : std::int32_t {
    TESTKIND_SIMULATED = 0,      // catalogue "test" lines
    TESTKIND_RANDOM_STORED = 1,  // random papers read back from the database
    TESTKIND_RANDOM = 2,         // random paper drawn in this run
    TESTKIND_REFINED = 3,        // catalogue "test_v" lines
    TESTKIND_REALTASK = 4,       // catalogue "testzt" lines
};

// Paper slot state (CTestTM::m_nState): the exam's selection grid shows white, green and red.
enum : std::int32_t {
    TESTTM_NOT_OPENED = 0,
    TESTTM_OPENED = 1,
    TESTTM_MARKED = 2,
};
