// Opening questions by id and working them through: frames, methods, completion and status.

#include <unistd.h>

#include <fstream>
#include <functional>
#include <utility>

#include "app/CDBImage.h"
#include "app/DataCipher.h"
#include "engine/CFinishDlg.h"
#include "engine/CHelpLine.h"
#include "engine/QuestionMessages.h"
#include "platform/base/Text.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Desktop.h"
#include "tests/engine/EngineFixture.h"
#include "tools/content/PackWriter.h"

using QuestionFlow = EngineFixture;

// Opening alone makes the question the global current one while its frame number stays 0, which
// stands for no frame shown yet, because frames count from 1. The installs list grows by 0 at
// opening and then by a frame's number when that frame is first shown.
TEST_F(QuestionFlow, OpeningBuildsHiddenFramesAndFrameOneSizesTheOwner) {
    CTM* tm = AddRecord(1001);
    TestQuestion* q = Open(1001);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Globals::s_pFrameMgr, q);
    EXPECT_EQ(q->m_pTM, tm);
    EXPECT_EQ(q->m_nFrameCount, 3);
    EXPECT_EQ(q->m_nCurFrame, 0);
    EXPECT_EQ(q->installs, std::vector<int>({0}));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(Frame(n)->IsVisibleFlag()) << n;
        // The frame sits 36 pixels down and is 600 tall, so it ends at 36 + 600 = 636.
        EXPECT_EQ(Frame(n)->GetRect(), plat::Rect(0, 36, 800, 636)) << n;
    }
    // The pack's working files are gone once the frames are read.
    EXPECT_FALSE(std::filesystem::exists(home / "resource" / ".course.dat"));
    EXPECT_FALSE(std::filesystem::exists(home / "resource" / ".course.tmp"));

    q->GotoFrame(1);
    EXPECT_TRUE(Frame(1)->IsWindowVisible());
    EXPECT_EQ(Globals::s_pCurFrame, Frame(1));
    // Showing frame 1 fits the owner around it with two pixels to spare: 800 + 2 = 802 and 636 + 2
    // = 638.
    EXPECT_EQ(owner->GetWindowRect(), plat::Rect(0, 0, 802, 638));
    EXPECT_EQ(Frame(1)->GetRect(), plat::Rect(0, 36, 800, 636));
    EXPECT_EQ(host.left_panes, 1);
    EXPECT_EQ(q->installs, std::vector<int>({0, 1}));
    // The record is marked wrong as soon as frame 1 is shown, so an attempt given up halfway
    // already has a result.
    EXPECT_EQ(tm->m_nResult, TMRESULT_WRONG);
    EXPECT_EQ(tm->m_bResultChanged, 1);

    q->GotoFrame(2);
    q->GotoFrame(1);  // shown again: its handlers stay installed
    EXPECT_EQ(q->installs, std::vector<int>({0, 1, 2}));
    EXPECT_FALSE(Frame(2)->IsVisibleFlag());
}

TEST_F(QuestionFlow, AShortScreenPutsTheFrameAtTheTopOfTheOwner) {
    // With 600 rows the owner's usual height of 638 does not fit. The offset of 36 above the frame
    // is dropped, which gives 600 + 2 = 602.
    desk.set_screen_size({1024, 600});
    TestQuestion* q = Open(1001);
    q->GotoFrame(1);
    EXPECT_EQ(owner->GetWindowRect(), plat::Rect(0, 0, 802, 602));
    EXPECT_EQ(Frame(1)->GetRect(), plat::Rect(0, 0, 800, 600));
}

TEST_F(QuestionFlow, AnAcceptedClickRecordsTheMethodAndMovesOn) {
    OpenDatabase();
    AddRecord(1001);
    TestQuestion* q = Open(1001, 3, 2);
    q->GotoFrame(1);
    // This number decides which method the click below is recorded as. Methods count from 1 and
    // the lines from 0, so method 2 belongs to m_arrLines[1].
    q->method = 2;
    desk.click({5, 5});  // beside the hot spot: nothing
    EXPECT_EQ(q->m_nCurFrame, 1);
    desk.click(HotSpot(1));
    EXPECT_EQ(q->m_nCurFrame, 2);
    EXPECT_TRUE(Frame(2)->IsWindowVisible());
    EXPECT_FALSE(Frame(1)->IsVisibleFlag());

    // The detail table gets a row at every accepted use, while tb_st_tmmethod gets one row for
    // each distinct method, as the repeat further down shows.
    EXPECT_EQ(Scalar("select count(*) from tb_op_tm_detail where f_userid = 'default' and "
                     "f_sessionid = 'vq20150101-120405' and f_id = 1001 and f_fmindex = 1 and "
                     "f_method = 2"),
              1);
    EXPECT_EQ(Scalar("select count(*) from tb_st_tmmethod where f_userid = 'default' and "
                     "f_kmid = 7 and f_id = 1001 and f_fmindex = 1 and f_method = 2"),
              1);
    const CHelpLine* line = q->FrameRecord(1)->m_helpInfo.m_arrLines[1];
    EXPECT_EQ(line->m_bDone, 1);
    EXPECT_EQ(line->m_bStored, 1);

    // The same method again: another detail row, nothing else. A method beyond the lines:
    // the detail row only.
    EXPECT_EQ(q->RecordMethod(1, 2), 1);
    EXPECT_EQ(q->RecordMethod(1, 4), 1);
    // Three rows come from the click, the repeated method 2, and method 4, which has no line among
    // the frame's two.
    EXPECT_EQ(Scalar("select count(*) from tb_op_tm_detail"), 3);
    EXPECT_EQ(Scalar("select count(*) from tb_st_tmmethod"), 1);
    // The text file follows tb_st_tmmethod rather than the detail table: three recorded uses leave
    // a single line, ended by CR and LF.
    EXPECT_EQ(plat::ReadFile(home / "resource" / "tm1001method.dat").value_or(""),
              "<kmid:7><tmid:1001><fmindex:1><method:2>\r\n");
    // A frame or method that does not exist is refused.
    EXPECT_EQ(q->RecordMethod(9, 1), 0);
    // Method 0 is refused because methods start at 1. The unchanged count of 3 below shows that a
    // refused call stores no row.
    EXPECT_EQ(q->RecordMethod(1, 0), 0);
    EXPECT_EQ(Scalar("select count(*) from tb_op_tm_detail"), 3);
}

// A method's move is shown before its rows are stored, as a database commit takes milliseconds
// the learner would wait for the next frame; the method counts for the move all the same (the
// last frame's scoring), and its rows are there once the display has been handed on, before
// the next input.
TEST_F(QuestionFlow, AMethodsMoveIsShownBeforeItsRowsAreStored) {
    // Swallows message boxes and menus and passes display changes on to the test. The callback has
    // to be set before the spy becomes the backend, as calling an empty std::function throws.
    struct DisplaySpy : plat::ui::Backend {
        std::function<void()> changed;
        void ShowMessageBox(const plat::ui::MessageBoxRequest&,
                            std::shared_ptr<plat::ui::ModalCompletion>) override {}
        void ShowPopupMenu(const plat::ui::PopupMenuRequest&,
                           std::shared_ptr<plat::ui::ModalCompletion>) override {}
        void OnDisplayChanged() override { changed(); }
    } spy;
    OpenDatabase();
    CTM* tm = AddRecord(1001);
    TestQuestion* q = Open(1001, 2, 1);
    q->GotoFrame(1);
    // Delivers what showing frame 1 has queued while the old backend is still in place, so the
    // first entry in the shown list belongs to the move under test.
    desk.pump();
    std::vector<std::pair<int, int>> shown;  // the frame and the detail rows at each display
    spy.changed = [&] {
        shown.emplace_back(q->m_nCurFrame, Scalar("select count(*) from tb_op_tm_detail"));
    };
    plat::ui::Desktop& d = plat::ui::Desktop::Get();
    // Kept so that the old backend can be put back before the spy and the locals its callback
    // refers to go out of scope.
    plat::ui::Backend* headless = &d.GetBackend();
    d.SetBackend(&spy);
    CFrameMgr::OnMethodNext();
    // With two frames the move reaches the last one and scores at once. Method 1 counts as used
    // although the next check finds no row for it.
    EXPECT_EQ(tm->m_nResult, TMRESULT_RIGHT);
    EXPECT_EQ(Scalar("select count(*) from tb_op_tm_detail"), 0);
    desk.pump();
    // Restored ahead of the ASSERT below, which returns from the test when it fails and would
    // otherwise leave the desktop pointing at a dead spy.
    d.SetBackend(headless);

    ASSERT_FALSE(shown.empty());
    // The pair holds frame 2 and zero rows: the first display after the move already shows the new
    // frame, before anything is stored.
    EXPECT_EQ(shown.front(), std::make_pair(2, 0));
    EXPECT_EQ(Scalar("select count(*) from tb_op_tm_detail where f_id = 1001 and f_fmindex = 1 "
                     "and f_method = 1"),
              1);
    EXPECT_EQ(Scalar("select count(*) from tb_st_tmmethod"), 1);
}

TEST_F(QuestionFlow, MethodsStoredInAnEarlierRunCountWithoutBeingUsedAgain) {
    OpenDatabase();
    CTM* tm = AddRecord(1001);
    // The row has to be there before the question opens, since the line's stored flag is checked
    // straight after opening, before any frame is shown.
    Globals::ExecuteSQL(
        "insert into tb_st_tmmethod(f_userid,f_kmid,f_id,f_fmindex,f_method) values "
        "('default',7,1001,1,1)");
    TestQuestion* q = Open(1001, 3, 1);
    EXPECT_EQ(q->FrameRecord(1)->m_helpInfo.m_arrLines[0]->m_bStored, 1);
    q->GotoFrame(1);
    // Moves on without recording a method for frame 1, so that frame is covered by the row of the
    // earlier run alone, and frame 2 by the call below.
    q->GotoFrame(2);
    q->RecordMethod(2, 1);
    q->GotoFrame(3);
    EXPECT_EQ(tm->m_nResult, TMRESULT_RIGHT);
    // The inserted row and the new one for frame 2 make two. The method of frame 1 is not stored a
    // second time.
    EXPECT_EQ(Scalar("select count(*) from tb_st_tmmethod"), 2);
}

// The last frame: status, counters, finish picture and the owner's news, by mode.
TEST_F(QuestionFlow, TheLastFrameScoresAndTellsTheOwnerByMode) {
    // One row per way of reaching the last frame: the first four fields set up the attempt, the
    // others give the expected record, finish picture and post to the owner.
    struct Case {
        const char* name;
        bool use_every_method;
        bool demo;
        bool test_mode;
        std::int32_t view;
        int result;
        int finishes;
        int done_in_test;
        bool finish_shown;
        bool posted;
    };
    // A demonstration shows the finish picture but leaves the result wrong and the counters at 0.
    // An exam scores and sets m_bDoneInTest, yet shows no picture and posts nothing. An unused
    // method lowers the result to partial, but the finish still counts and is still posted.
    const Case cases[] = {
        {"every method", true, false, false, VIEW_UNITSTUDY, TMRESULT_RIGHT, 1, 0, true, true},
        {"a method unused", false, false, false, VIEW_NONE, TMRESULT_PARTIAL, 1, 0, true, true},
        {"demonstration", true, true, false, VIEW_UNITSTUDY, TMRESULT_WRONG, 0, 0, true, false},
        {"exam", true, false, true, VIEW_NONE, TMRESULT_RIGHT, 0, 1, false, false},
        {"exam demonstration", true, true, true, VIEW_NONE, TMRESULT_WRONG, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The post log and the records outlive a round, so both are emptied here; otherwise Done()
        // could count a post from the round before.
        desk.desktop().ClearPostLog();
        Globals::s_arrTM.clear();
        CTM* tm = AddRecord(1002);
        host.mode = c.view;
        TestQuestion* q = Open(1002, 3, 2);
        q->m_bTest = c.test_mode ? 1 : 0;
        Globals::s_bDemoRunning = c.demo ? 1 : 0;
        q->GotoFrame(1);
        // Sets the done flags directly instead of recording methods, so no database is needed. The
        // loop stops at 2 because frame 3 is the last.
        for (int n = 1; n <= 2; ++n) {
            for (auto* line : q->FrameRecord(n)->m_helpInfo.m_arrLines) {
                line->m_bDone = 1;
            }
        }
        if (!c.use_every_method) {
            // One undone line among the four of frames 1 and 2 is enough to turn right into
            // partial.
            q->FrameRecord(2)->m_helpInfo.m_arrLines[1]->m_bDone = 0;
        }
        q->FrameRecord(3)->m_helpInfo.m_arrLines.clear();  // the last frame's lines never count
        q->GotoFrame(3);
        desk.pump();
        EXPECT_EQ(tm->m_nResult, c.result);
        EXPECT_EQ(tm->m_nFinishCount, c.finishes);
        EXPECT_EQ(tm->m_bDoneInTest, c.done_in_test);
        // The comparison and the demo test are joined before the ?: applies, so 1 is expected for
        // a unit study that is not a demonstration.
        EXPECT_EQ(tm->m_bMastered, c.view == VIEW_UNITSTUDY && !c.demo ? 1 : 0);
        EXPECT_EQ(Frame(3)->m_pFinishDlg->IsVisibleFlag(), c.finish_shown);
        EXPECT_EQ(Done().size(), c.posted ? 1u : 0u);
        // Reaching the last frame ends a running demonstration, so the flag reads 0 also in the
        // rounds that set it to 1.
        EXPECT_EQ(Globals::s_bDemoRunning.load(), 0);
        // Destroys the question before the next round opens the same id again.
        question.reset();
    }
}

TEST_F(QuestionFlow, GoingBackToFrameOneAfterFinishingStartsTheAttemptAgain) {
    CTM* tm = AddRecord(1001);
    TestQuestion* q = Open(1001, 2);
    q->GotoFrame(1);
    q->NextFrame();
    EXPECT_EQ(tm->m_nResult, TMRESULT_PARTIAL);  // frame 1's method was not used
    q->NextFrame();                              // on the last frame: nothing
    EXPECT_EQ(q->m_nCurFrame, 2);
    q->PrevFrame();
    EXPECT_EQ(q->m_nCurFrame, 1);
    // Showing frame 1 again resets the result just as the first showing did, so the partial score
    // of the finished attempt is gone.
    EXPECT_EQ(tm->m_nResult, TMRESULT_WRONG);
    q->PrevFrame();  // on frame 1: nothing
    EXPECT_EQ(q->m_nCurFrame, 1);
}

TEST_F(QuestionFlow, AOneFrameQuestionIsFinishedWhenShown) {
    CTM* tm = AddRecord(1003);
    TestQuestion* q = Open(1003, 1);
    // Taken before any frame is shown: the finish dialog exists from opening and becomes visible
    // later.
    CFinishDlg* finish = Frame(1)->m_pFinishDlg;
    ASSERT_NE(finish, nullptr);
    // The finish picture stands in the middle of the 800 x 600 frame at its own size.
    EXPECT_EQ(finish->GetRect().TopLeft(), plat::Point(263, 226));
    EXPECT_EQ(finish->GetRect().Size(), plat::Size(260, 80));
    q->GotoFrame(1);
    desk.pump();
    // Frame 1 is also the last frame here. No earlier frame has a method left unused, so the
    // result is right without any being recorded.
    EXPECT_EQ(tm->m_nResult, TMRESULT_RIGHT);
    EXPECT_TRUE(finish->IsWindowVisible());
    ASSERT_EQ(Done().size(), 1u);
    EXPECT_EQ(Done()[0].hwnd, owner->GetSafeHwnd());
}

TEST_F(QuestionFlow, AFrameOutsideTheQuestionHidesTheCurrentOneAndShowsNothing) {
    TestQuestion* q = Open(1001);
    q->GotoFrame(1);
    q->GotoFrame(7);
    // The current number takes the value asked for even though the question has three frames.
    // Nothing is visible then, and the later move to frame 2 still works from that state.
    EXPECT_EQ(q->m_nCurFrame, 7);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(Frame(n)->IsVisibleFlag());
    }
    q->GotoFrame(2);
    EXPECT_TRUE(Frame(2)->IsWindowVisible());
}

TEST_F(QuestionFlow, IdsWithoutAClassMakeNothing) {
    // Id 1005 gets a pack but a null class, so its refusal comes from the class and not from an
    // absent file.
    RegisterQuestionClass(1005, nullptr);
    WritePack(content::QuestionPackWriter::Sample(1005, 2));
    TestQuestion* current = Open(1001);
    for (int id : {1000, 1401, 1005}) {
        EXPECT_EQ(CreateQuestion(owner.get(), 0, 0, 1, id), nullptr) << id;
        // A refused id leaves the question that was already open as the current one.
        EXPECT_EQ(Globals::s_pFrameMgr, current) << id;
    }
}

TEST_F(QuestionFlow, AMissingPackIsToldAndGivesAQuestionWithoutFrames) {
    // Created directly, with no pack written for 1004 first, so the file named in the message is
    // really absent.
    question = CreateQuestion(owner.get(), 0, 36, 1, 1004);
    // An absent pack still gives a question object with zero frames, unlike a damaged course file,
    // for which opening gives null.
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->m_nFrameCount, 0);
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    EXPECT_NE(desk.message_boxes()[0].request.text.find("1004.dll 不存在，请与技术支持联系！"),
              std::string::npos);
    question->GotoFrame(1);  // shows nothing, and does not fail
    EXPECT_EQ(question->m_nCurFrame, 1);
}

TEST_F(QuestionFlow, AnEarlierQuestionsCourseFileNeverLeaksIntoTheNextOne) {
    // A pack without course.dat, after another question left its working files behind.
    ASSERT_TRUE(plat::ReplaceFile(
        home / "resource" / ".course.dat",
        content::QuestionPackWriter::Course(content::QuestionPackWriter::Sample(1006, 2))
            .Enciphered(home)));
    // Both leftovers are planted: the enciphered course file of a two-frame question and a plain
    // text one. Reading either would give the next question a course it does not have.
    ASSERT_TRUE(plat::ReplaceFile(home / "resource" / ".course.tmp", "[Course]\r\nbackG_1=x\r\n"));
    std::filesystem::create_directories(home / "db");
    content::PackWriter pack;
    pack.AddFile("frame1.jpg", content::QuestionPackWriter::FramePicture(
                                   content::QuestionPackWriter::Sample(1006, 2), 1));
    ASSERT_TRUE(pack.Write(home / "db" / "1006.dll"));
    TestQuestion* q = OpenWritten(1006);
    ASSERT_NE(q, nullptr);
    // Zero rather than two frames: the pack holds a picture but no course.dat, and the planted one
    // was not used in its place.
    EXPECT_EQ(q->m_nFrameCount, 0);
    EXPECT_FALSE(std::filesystem::exists(home / "resource" / ".course.tmp"));
}

namespace {

// Reads the second field of Linux's statm, the resident set, and turns pages into bytes. If the
// file cannot be read the value stays 0, so callers compare two readings instead of trusting one.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

}  // namespace

// A count of hint lines is a number the course file gives: past the keys the file holds (128
// digits read as the largest count once made a line object per count, gigabytes from a file of
// a few hundred bytes) the file is damaged. The learner is told at once and the question does
// not open.
TEST_F(QuestionFlow, ACourseFileCountingMoreHintLinesThanItHoldsIsToldAndDoesNotOpen) {
    const content::QuestionContent sample = content::QuestionPackWriter::Sample(1006, 1);
    // Ends right after the equals sign so that each case can append its own count. The section
    // holds five keys in all, one of them a hint line.
    const std::string head =
        "[Course]\r\nbackG_1=frame1.jpg\r\nfocus_1=<(255,0,0),4,10,10,60,40>\r\n"
        "TISHI_1=500,400,200,80\r\nTISHI_1_LINE_1=(0,0,0),单击\r\nTISHI_1_LC=";
    struct Case {
        const char* what;
        std::string count;
    };
    // The section's five keys set the bound: 6 is one more than the file holds. 2147483647 is the
    // largest 32-bit signed value, and 128 digits fit no integer type.
    const Case cases[] = {
        {"128 digits", std::string(128, '9')},
        {"the largest count", "2147483647"},
        {"one past the keys", "6"},
        {"below zero", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The number of boxes so far is also the index of the next one, so the new message is
        // found at this position below.
        const std::size_t told = desk.message_boxes().size();
        std::filesystem::create_directories(home / "db");
        content::PackWriter pack;
        pack.AddFile("frame1.jpg", content::QuestionPackWriter::FramePicture(sample, 1));
        // The course text is turned into GBK first and enciphered afterwards.
        pack.AddFile("course.dat", MakeDataFileCipher(home)->Encrypt(
                                       plat::text::to_gbk(head + c.count + "\r\n")));
        ASSERT_TRUE(pack.Write(home / "db" / "1006.dll"));
        // Measured after the pack is written, so the difference covers the opening alone. The
        // limit, 16L << 20, is 16 MiB, far below what a line object per claimed count would take.
        const long before = ResidentBytes();
        EXPECT_EQ(OpenWritten(1006), nullptr);
        EXPECT_LT(ResidentBytes() - before, 16L << 20);
        EXPECT_EQ(Globals::s_pFrameMgr, nullptr);
        ASSERT_EQ(desk.message_boxes().size(), told + 1);
        EXPECT_NE(desk.message_boxes()[told].request.text.find("db\\1006.dll 已损坏，本题不能打开"),
                  std::string::npos)
            << desk.message_boxes()[told].request.text;
    }
    // The same file counting the one line it holds opens.
    const std::size_t told = desk.message_boxes().size();
    content::PackWriter pack;
    pack.AddFile("frame1.jpg", content::QuestionPackWriter::FramePicture(sample, 1));
    pack.AddFile("course.dat",
                 MakeDataFileCipher(home)->Encrypt(plat::text::to_gbk(head + "1\r\n")));
    ASSERT_TRUE(pack.Write(home / "db" / "1006.dll"));
    TestQuestion* q = OpenWritten(1006);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->FrameRecordCount(), 1);
    EXPECT_EQ(q->FrameRecord(1)->m_helpInfo.m_arrLines.size(), 1u);
    EXPECT_EQ(desk.message_boxes().size(), told);
}

TEST_F(QuestionFlow, DeletingTheQuestionDestroysItsWindowsAndLeavesNoCurrentQuestion) {
    TestQuestion* q = Open(1001);
    q->GotoFrame(1);
    // The handle is read while the frame still exists, as the frame object goes away with the
    // question and only its handle can be looked up afterwards.
    const plat::ui::Hwnd frame = Frame(1)->GetSafeHwnd();
    question.reset();
    EXPECT_FALSE(plat::ui::Window::FromHandle(frame));
    EXPECT_EQ(Globals::s_pFrameMgr, nullptr);
    EXPECT_EQ(Globals::s_pCurFrame, nullptr);
    EXPECT_EQ(Globals::s_pFrameFont, nullptr);
    // The owner itself outlives the question; it just has no child windows left.
    EXPECT_TRUE(owner->GetChildren().empty());
}
