#pragma once
// Look-ups over the papers and their attempts that both exam roads use: a paper by id, an attempt
// by its time stamp, and the questions of an attempt's wrong list.

#include <cstdint>
#include <vector>

class CKM;
class CTest;
class CTestRecord;
class CTM;

namespace exam {

// The paper of `km` with id `id`; null without subject or paper.
CTest* FindPaperById(CKM* km, int id);
// The first question record with id `id` in the catalogue; null when none.
CTM* FindQuestionById(int id);
// The first attempt, over the papers of `km` in list order and each one's attempts in order,
// stamped `last_change`; null when none is.
CTestRecord* FindAttempt(CKM* km, std::int32_t last_change);
// The question records of `attempt`'s wrong list in order; ids without a record are skipped.
std::vector<CTM*> WrongQuestions(const CTestRecord& attempt);

}  // namespace exam
