#pragma once
// The result page of the dialog road's exam (.testresult.htm): the score, the time used, a grid
// of the paper's slots (pink when not done) and the table of its questions.

#include <string>

class CTest;

namespace exam {

struct HandInSums;

// The page of `paper` handed in with `sums`; `saved_height` is the main window's saved height.
std::string TestResultPage(const CTest& paper, const HandInSums& sums, int saved_height);

}  // namespace exam
