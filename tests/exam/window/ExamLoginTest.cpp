// The dialog road's native candidate login and its countdown: the lengths it asks for, the start
// at the tenth tick through the paper list's starter, and the exit that gives the lock back.

#include "app/CKM.h"
#include "app/CTest.h"
#include "exam/ExamLock.h"
#include "exam/dialogroad/CLoginDlg.h"
#include "platform/ui/Edit.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/practice/RecordingRoad.h"

namespace {

// Keeps what the login hands on and reports success, so the login goes on as if an exam had
// started. Until the first call `started` is null, which is how the test sees that the countdown
// is still running.
struct CountingStarter : exam::ExamStarter {
    bool StartPaper(CTest& paper, bool direct, bool) override {
        started = &paper;
        direct_entry = direct;
        return true;
    }
    CTest* started = nullptr;
    bool direct_entry = false;
};

class ExamLogin : public PracticeFixture {
protected:
    // The dialogs in the tests get pointers to these two members, which therefore outlive every
    // window made inside RunWindow.
    RecordingRoad road;
    CountingStarter starter;
};

}  // namespace

TEST_F(ExamLogin, LengthsThenTheTenthTickStartsThePaper) {
    RunWindow([&](CVestroDlg& dlg) {
        CTest& paper = *dlg.CurrentSubject()->m_arrTest[0];
        ASSERT_TRUE(exam::TakeExamLock());  // as the paper list's start leaves it
        CLoginDlg login(&road, nullptr, &starter);
        login.SetPaper(&paper);
        ASSERT_TRUE(login.CreateDialog(&dlg));
        struct Case {
            const char* seat;
            const char* id;
            const char* told;
        };
        // Only lengths are judged: one seat character is too short and 17 digits are neither 18
        // nor 15. The last case is accepted although its seat is a single character, because its
        // two bytes count.
        for (const Case& c : {Case{"1", "110101199001011234", "请输入两位座位号"},
                              Case{"12", "11010119900101123", "请输入18位或15位身份证号"},
                              Case{"中", "110101199001011234", ""}}) {  // GBK: two bytes
            SCOPED_TRACE(c.seat);
            login.GetDlgItem(CLoginDlg::IDC_SEAT)->SetWindowText(c.seat);
            login.GetDlgItem(CLoginDlg::IDC_IDCARD)->SetWindowText(c.id);
            // Taken before the login, so that an empty `told` means no new box, whatever was shown
            // earlier.
            const std::size_t boxes = desk.message_boxes().size();
            login.OnLogin();
            const auto texts = MessageTexts();
            EXPECT_EQ(c.told, texts.size() > boxes ? texts.back() : std::string());
        }
        ASSERT_NE(nullptr, login.Countdown());
        // Nine seconds bring nine ticks and must not start the paper; the one second added below
        // brings the tenth.
        desk.advance(9000);
        desk.pump();
        EXPECT_EQ(nullptr, starter.started);
        desk.advance(1000);
        desk.pump();
        EXPECT_EQ(&paper, starter.started);
        EXPECT_TRUE(starter.direct_entry);
        EXPECT_TRUE(exam::ExamLockTaken());  // the exam runs
        // The lock is not tied to the dialog's lifetime, and the next test expects to take it, so
        // it is given back here by hand.
        exam::ReleaseExamLock();
    });
}

TEST_F(ExamLogin, ExitGivesTheLockBackAndShowsThePaperListOnlyWhenThereIsOne) {
    RunWindow([&](CVestroDlg& dlg) {
        ASSERT_TRUE(exam::TakeExamLock());
        CLoginDlg alone(&road, nullptr, &starter);
        alone.SetPaper(dlg.CurrentSubject()->m_arrTest[0].get());
        ASSERT_TRUE(alone.CreateDialog(&dlg));
        // Forgets the calls made while the dialog was created, so that only those of OnExit are
        // judged.
        road.calls.clear();
        alone.OnExit();
        EXPECT_FALSE(exam::ExamLockTaken());
        EXPECT_TRUE(road.calls.empty());  // no paper list: nothing to show

        CExamDlg list(&road, &starter);
        list.SetSubject(dlg.CurrentSubject());
        ASSERT_TRUE(list.CreateDialog(&dlg));
        CLoginDlg login(&road, &list, &starter);
        ASSERT_TRUE(login.CreateDialog(&dlg));
        // This login has no paper and the lock is already free; leaving must still work and lead
        // back to the list.
        login.OnExit();
        EXPECT_FALSE(road.calls.empty());
    });
}
