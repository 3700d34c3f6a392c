#pragma once
// The pages of the dialog road's paper list (.test.htm): the subject's papers with their last
// result and start links, and the history of attempts with their review links. Both pages share
// one file and one frame; a page is returned whole, the dialog writes it.

#include <string>
#include <vector>

class CKM;
class CTest;
class CTestRecord;

namespace exam {

// The paper list of `km` (null: no rows); `saved_height` is the main window's saved height.
std::string ExamListPage(const CKM* km, int saved_height);
// One paper's row; `position` counts from 1 and names the row's links.
std::string ExamListRow(const CTest& paper, int position);

// The history page with a row per attempt of `records`, in order.
std::string ExamHistoryPage(const std::vector<const CTestRecord*>& records, int saved_height);
std::string ExamHistoryRow(const CTestRecord& record);

}  // namespace exam
