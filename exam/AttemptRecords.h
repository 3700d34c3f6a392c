#pragma once
// Every stored attempt, as the dialog road's exam history lists them: all rows of tb_st_test in
// table order with the wrong questions of tb_testerror on the first attempt of the same subject,
// paper and time stamp.

#include <memory>
#include <string>
#include <vector>

class CTestRecord;

namespace exam {

// The attempts read; a database error is told in `error` and the attempts read before it stay.
std::vector<std::unique_ptr<CTestRecord>> LoadAllAttempts(std::string& error);

}  // namespace exam
