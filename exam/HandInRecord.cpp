/*
 * Tells the user about each missing question, then adds the attempt to the paper and fills in its
 * wrong questions.
 */
#include "exam/HandInRecord.h"

#include <string>

#include "app/CTest.h"
#include "app/CTestRecord.h"
#include "exam/AttemptRecorder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace exam {

void RecordHandIn(plat::ui::Hwnd owner, CTest& paper, std::int64_t end, int score,
                  const std::vector<int>& wrong, const std::vector<int>& missing) {
    for (int id : missing) {
        plat::ui::MessageBox(owner, "题目" + std::to_string(id) + "不存在", "", plat::ui::MB_OK);
    }
    // Held by reference, so the ids go into the recorded attempt itself.
    CTestRecord& record = RecordAttempt(paper, end, score);
    for (int id : wrong) {
        record.AddWrong(id);
    }
}

}  // namespace exam
