#pragma once
// What the hand-in of an operation paper and of an objective paper both do after summing it: a
// message for each question the paper names that has no record, then the attempt with its
// wrong questions.

#include <cstdint>
#include <vector>

#include "platform/ui/Hwnd.h"

class CTest;

namespace exam {

// One message box (owned by `owner`) per question id of `missing`, in order; then the attempt
// that ended at `end` with `score` (RecordAttempt) and every id of `wrong` added to it.
void RecordHandIn(plat::ui::Hwnd owner, CTest& paper, std::int64_t end, int score,
                  const std::vector<int>& wrong, const std::vector<int>& missing);

}  // namespace exam
