#pragma once
// The one recorder of a handed-in attempt, for every scorer of a paper: the attempt record and
// the paper's result fields, the wrong questions' tb_testerror rows and the paper's tb_op_test
// and tb_st_test rows.

#include <cstdint>
#include <vector>

class CTest;
class CTestRecord;

namespace exam {

// The low 32 bits of a time, as the records keep it.
std::int32_t Low32(std::int64_t t);

// Records the attempt that ended at `end` with `score`: the paper's end, score, time used and
// last change, and a new attempt record (appended to its records) that is returned.
CTestRecord& RecordAttempt(CTest& paper, std::int64_t end, int score);

// A tb_testerror row for every question id of `wrong`, stamped `end`.
void InsertWrongRows(const CTest& paper, const std::vector<int>& wrong, std::int64_t end);

// The paper's tb_op_test and tb_st_test rows of the attempt just recorded. An attempt that is
// not scored (the answer was looked at) keeps only its tb_st_test row: the paper's attempts and
// last exam come back at the next start as the run showed them, and the learner's records of
// scored exams (tb_op_test) stay without it.
void InsertResultRows(const CTest& paper, bool scored = true);

}  // namespace exam
