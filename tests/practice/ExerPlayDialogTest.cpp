// The practice player page beside the main window and its control panel: going through the
// list, the visit and status rows of the questions left, the boundaries, the panel's selection
// and the messages of the demonstration, the hints, and the ways back by origin.

#include <memory>
#include <string>
#include <vector>

#include "engine/DemoThread.h"
#include "engine/QuestionMessages.h"
#include "platform/ui/Api.h"
#include "platform/ui/VirtualKeys.h"
#include "roadkit/CExerCtrlDlg.h"
#include "roadkit/CExerPlayDlg.h"
#include "roadkit/DialogRoadHost.h"
#include "tests/practice/PracticeFixture.h"
#include "tests/practice/RecordingRoad.h"

namespace {

// Puts a real player page on the main window for the length of one callback and connects it to a
// recording road. Tests can then drive the page or the panel and read the outcome from the live
// question's globals, the database rows, the message boxes and `road.calls`.
class ExerPlayDialog : public PracticeFixture {
protected:
    // Runs `during` with a player page on the main window whose list is `ids`.
    void RunPlayer(const std::vector<int>& ids,
                   const std::function<void(CVestroDlg&, CExerPlayDlg&)>& during) {
        RunWindow([&](CVestroDlg& dlg) {
            CExerPlayDlg player(&road);
            // An ASSERT inside a lambda returns from that lambda alone, so if the page can't be
            // created `during` is skipped and the failure is still recorded.
            ASSERT_TRUE(player.CreateDialog(&dlg));
            road.player = &player;
            road.main = &dlg;
            // The order of `ids` gives the numbers that GotoQuestion takes, counted from 1: with
            // {1001, 1002, 1003}, number 2 is record 1002.
            for (int id : ids) {
                player.AddQuestion(Record(id));
            }
            during(dlg, player);
            // `player` is a local of this callback, so the road must let go of it before it goes
            // out of scope. These steps also run when `during` returns early on a failed ASSERT.
            road.player = nullptr;
            delete Globals::s_pFrameMgr;  // its frames live in the player
            // Both pointers are cleared so that the next run starts with no live question. Where
            // the practice has already ended, the delete above gets null and does nothing.
            Globals::s_pFrameMgr = nullptr;
            Globals::s_pCurFrame = nullptr;
        });
    }
    static std::string Value(const CExerPlayDlg& player, const std::string& id) {
        const plat::html::Element* e = Find(player, id);
        return e != nullptr ? e->value : "<none>";
    }
    // 0 stands for no live question; the records used here have ids from 1001 on.
    static int LiveId() { return Globals::s_pFrameMgr ? Globals::s_pFrameMgr->m_nID : 0; }
    // Reads the first row's column `n`, so each query has to name its result `n`. A failed query
    // or an empty result gives -1, which no count can be.
    int Scalar(const std::string& sql) const {
        plat::db::Recordset rs = Globals::s_pConnection->Query(sql);
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    }

    // A real click on the panel's control `id`, then the posted messages are handled.
    void ClickControl(CExerCtrlDlg& panel, int id) {
        plat::ui::Window* control = panel.GetDlgItem(id);
        // This leaves only the helper when the control is missing; the calling test goes on and
        // meets its own expectations.
        ASSERT_NE(nullptr, control);
        // The click goes to a point on the screen, not to the control itself, so the panel has to
        // be visible and uncovered there.
        desk.click(control->GetWindowRect().CenterPoint());
        desk.pump();
    }
    // A panel shown on the main window with the player's list, at question `start`.
    CExerCtrlDlg* OpenPanel(CVestroDlg& dlg, const CExerPlayDlg& player, int start) {
        // The panel is freed together with its window: the returned pointer is dead after
        // DestroyWindow or after the panel's return button has been handled.
        CExerCtrlDlg* panel = CExerCtrlDlg::Create(&road, &dlg);
        if (panel == nullptr) {
            return nullptr;
        }
        // A panel that is not given an origin returns to origin 1, as the last test shows, so it
        // is set here before any test presses return.
        panel->m_nOrigin = roadkit::ORIGIN_UNITSTUDY;
        // The panel gets the same records in the same order as the player, so a number means the
        // same question on both sides.
        for (CTM* tm : player.m_arrTM) {
            panel->AddQuestion(tm);
        }
        // Topmost, so that clicks by screen position land on the panel and not on the main window;
        // its size is kept.
        panel->SetWindowPos(plat::ui::ZOrder::TopMost, 600, 400, panel->GetWindowRect().Width(),
                            panel->GetWindowRect().Height(), plat::ui::SWP_SHOWWINDOW);
        panel->SelectQuestion(start);
        // Callers count on the selected question being live in the player when this returns, so
        // pending messages are handled first.
        desk.pump();
        return panel;
    }

    // GoogleTest builds a new fixture for each test, so the calls start empty; a test that makes
    // several runs has to reset it itself.
    RecordingRoad road;
};

}  // namespace

TEST_F(ExerPlayDialog, GoesThroughItsListShowingTheQuestionOnItsPage) {
    RunPlayer({1001, 1002, 1003}, [&](CVestroDlg&, CExerPlayDlg& player) {
        // The tag is written in both cases because either one must become a line break on the
        // page. The text is changed before GotoQuestion, which fills the page.
        Record(1002)->m_strDesc = "第一行<BR>第二行<br>第三行";
        player.GotoQuestion(2);
        EXPECT_EQ("exerplay.htm", PageFile(player));
        EXPECT_EQ(1002, LiveId());
        EXPECT_EQ(&player, Globals::s_pFrameMgr->m_pOwner);
        EXPECT_EQ(1, Globals::s_pFrameMgr->m_nCurFrame);
        EXPECT_EQ("2", Value(player, "tmno"));
        EXPECT_EQ("3", Value(player, "tmtotal"));
        // The page shows the record's number, a dot and then the description, with CR LF for each
        // tag.
        EXPECT_EQ(Record(1002)->m_strNumber + ".第一行\r\n第二行\r\n第三行",
                  Value(player, "tmdesc"));

        // The page's buttons, with the boundaries they refuse.
        struct Step {
            const char* button;
            const char* go_to;  // the number typed into tmgoto first
            int live;
            const char* told;  // the message, or ""
        };
        // The steps build on each other from question 2: next goes to 1003, the second next is
        // refused, two steps back reach 1001, and a third is refused. The numbers 0, 4 and "abc"
        // all leave 1001 live, and 3 goes to 1003. Adding or moving a row changes what the later
        // ones must expect.
        for (const Step& s : {
                 Step{"ButtonNext", "", 1003, ""},
                 Step{"ButtonNext", "", 1003, "已到最后一题!"},
                 Step{"ButtonPrev", "", 1002, ""},
                 Step{"ButtonPrev", "", 1001, ""},
                 Step{"ButtonPrev", "", 1001, "已到第一题!"},
                 Step{"ButtonGoto", "0", 1001, "您要跳转到的题目超出范围!"},
                 Step{"ButtonGoto", "4", 1001, "您要跳转到的题目超出范围!"},
                 Step{"ButtonGoto", "abc", 1001, "您要跳转到的题目超出范围!"},
                 Step{"ButtonGoto", "3", 1003, ""},
             }) {
            SCOPED_TRACE(std::string(s.button) + " " + s.go_to);
            // The number of boxes before the click tells a new message from one left by an earlier
            // step; without it a silent step would be compared with old text.
            const std::size_t boxes = desk.message_boxes().size();
            plat::html::FormState form{{"tmgoto", "tmgoto", "text", s.go_to}};
            // A refused step still counts as a handled click; only the message and the unchanged
            // question show the refusal.
            EXPECT_TRUE(Click(player, s.button, {}, form));
            EXPECT_EQ(s.live, LiveId());
            const std::vector<std::string> texts = MessageTexts();
            EXPECT_EQ(s.told, texts.size() > boxes ? texts.back() : std::string());
        }
    });
}

TEST_F(ExerPlayDialog, EveryLeftQuestionWritesItsVisitAndStatusRows) {
    Record(1001)->m_bMastered = 1;
    RunPlayer({1001, 1002}, [&](CVestroDlg&, CExerPlayDlg& player) {
        const int visits = VisitRows();
        player.GotoQuestion(1);
        // Moves the test clock on, so that the question is left at a later time than it was
        // started.
        desk.clock().Advance(30000);
        player.GotoQuestion(1);  // the current number again: left and started anew
        EXPECT_EQ(1001, LiveId());
        player.GotoQuestion(2);
        // 1001 was left twice, once by going to its own number and once by going to 2. Question
        // 1002 is still live and has written nothing yet.
        EXPECT_EQ(visits + 2, VisitRows());
        // The status row holds what the records keep there, the mastered flag, once.
        EXPECT_EQ(1, Scalar("select count(*) as n from tb_st_tm where f_id = 1001"));
        EXPECT_EQ(1, Scalar("select f_status as n from tb_st_tm where f_id = 1001"));
        // Prepares another leave of 1001 with the flag cleared and the result marked as changed:
        // the one status row has to go from 1 to 0 without a second row appearing.
        Record(1001)->m_bMastered = 0;
        Record(1001)->m_bResultChanged = 1;
        player.GotoQuestion(1);
        player.GotoQuestion(2);
        // Left unfinished its result is -1, which must not reach the row as "mastered".
        EXPECT_EQ(TMRESULT_WRONG, Record(1001)->m_nResult);
        EXPECT_EQ(1, Scalar("select count(*) as n from tb_st_tm where f_id = 1001"));
        EXPECT_EQ(0, Scalar("select f_status as n from tb_st_tm where f_id = 1001"));

        // A question without knowledge point (the error book and favourites list it): its
        // visit row names the knowledge point its record gives.
        ASSERT_NE(0, Record(1002)->m_nZSDID);
        // 1002 is live here, so the next GotoQuestion leaves it and writes its visit without the
        // pointer. The check above makes sure that its number is not 0, which an unfilled column
        // could also give.
        Record(1002)->m_pZSD = nullptr;
        player.GotoQuestion(1);
        // 1002 was already left once above, so the newest row has to be picked out by rowid.
        EXPECT_EQ(Record(1002)->m_nZSDID,
                  Scalar("select f_zsdid as n from tb_op_tm where f_id = 1002 "
                         "order by rowid desc limit 1"));
    });
    // The next run reads the flag back.
    Globals::s_arrTM.clear();
    Globals::LoadKMFromXML();
    Globals::loadTMStatus();
    EXPECT_EQ(0, Record(1001)->m_bMastered);
    EXPECT_EQ(1, Record(1001)->m_bStatusStored);
}

TEST_F(ExerPlayDialog, StopReturnsToTheOriginsListAndEndsThePractice) {
    struct Case {
        int origin;
        int saved_height;
        std::vector<std::string> calls;
    };
    // Heights 600 and 687 expect "home" as the first call and 768 goes without it; in each case
    // the banners come before the return to the origin's list.
    for (const Case& c :
         {Case{0, 600, {"home", "banners", "origin 0"}}, Case{2, 768, {"banners", "origin 2"}},
          Case{3, 687, {"home", "banners", "origin 3"}}}) {
        SCOPED_TRACE(c.origin);
        // A new recorder for each round, or the calls of earlier cases would still be in the list.
        // It has to come before `saved` is set and before RunPlayer enters the player into it.
        road = RecordingRoad{};
        road.saved = plat::Rect{0, 0, 1024, c.saved_height};
        RunPlayer({1001, 1002}, [&](CVestroDlg&, CExerPlayDlg& player) {
            Globals::s_bReviewRunning = true;
            player.m_nOrigin = c.origin;
            player.GotoQuestion(2);
            const int visits = VisitRows();
            EXPECT_TRUE(Click(player, "ButtonStop"));
            EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
            // Stopping leaves the question like any other change does, so its visit is written
            // before it goes.
            EXPECT_EQ(visits + 1, VisitRows());
            EXPECT_FALSE(Globals::s_bReviewRunning);
            EXPECT_EQ(c.calls, road.calls);
            // Nothing live and no list place: these buttons do nothing.
            EXPECT_TRUE(Click(player, "ButtonBack"));
            EXPECT_TRUE(Click(player, "ButtonFav"));
            EXPECT_EQ(visits + 1, VisitRows());
        });
    }
}

TEST_F(ExerPlayDialog, MessagesOfThePanelTheEngineAndTheDemonstration) {
    RunPlayer({1001, 1002, 1003}, [&](CVestroDlg&, CExerPlayDlg& player) {
        // Without a question in place, the demonstration's end has nothing to restart.
        player.SendMessage(WM_QUESTION_DONE, 0, 1);
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(std::vector<std::string>{"panel"}, road.calls);

        player.SendMessage(WM_QUESTION_DONE, 3, 0);  // the panel's choice
        EXPECT_EQ(1003, LiveId());
        player.m_bAutoNext = false;
        player.SendMessage(WM_QUESTION_DONE, 0, 0);  // finished, stays
        EXPECT_EQ(1003, LiveId());
        player.m_bAutoNext = true;
        // Automatic advance meets the same boundary as the next button: on 3 of 3 it gives the
        // message and 1003 stays.
        player.SendMessage(WM_QUESTION_DONE, 0, 0);  // at the end of the list
        EXPECT_EQ("已到最后一题!", MessageTexts().back());
        // Going to 2 first leaves room to advance, so the finished message then moves from 1002 to
        // 1003.
        player.SendMessage(WM_QUESTION_DONE, 2, 0);
        player.SendMessage(WM_QUESTION_DONE, 0, 0);
        EXPECT_EQ(1003, LiveId());

        // Moves off the first frame, so that finding frame 1 afterwards proves a restart and not a
        // question left as it was.
        Globals::s_pFrameMgr->GotoFrame(2);
        const int visits = VisitRows();
        player.SendMessage(WM_QUESTION_DONE, 0, 1);  // the demonstration ended
        EXPECT_EQ(1003, LiveId());
        EXPECT_EQ(1, Globals::s_pFrameMgr->m_nCurFrame);
        EXPECT_EQ(visits + 1, VisitRows());
        // The second "panel" comes from the demonstration's end; the choices and finished messages
        // in between added no call.
        EXPECT_EQ((std::vector<std::string>{"panel", "panel"}), road.calls);
    });
}

TEST_F(ExerPlayDialog, HintsSwitchOnAndOffButNotOnTheLastFrameAndBackStepsAFrame) {
    RunPlayer({1002}, [&](CVestroDlg&, CExerPlayDlg& player) {
        player.GotoQuestion(1);
        CFrameMgr* q = Globals::s_pFrameMgr;
        ASSERT_NE(nullptr, q);
        // With fewer than two frames the first would also be the last, and neither the hint switch
        // nor the step back could be seen.
        ASSERT_GE(q->FrameRecordCount(), 2);
        // On frame 1 the click is handled but only gives the message; the question stays live.
        EXPECT_TRUE(Click(player, "ButtonBack"));
        EXPECT_EQ("当前是第一步，不能后退!", MessageTexts().back());
        ASSERT_NE(nullptr, Globals::s_pCurFrame);
        Click(player, "ButtonHelp");
        EXPECT_EQ(1, Globals::s_pCurFrame->m_bShowHint);
        Click(player, "ButtonHelp");
        EXPECT_EQ(0, Globals::s_pCurFrame->m_bShowHint);

        // Frames are numbered from 1, so the count is also the last frame's number: with 2 frames
        // this goes to 2, and the step back below ends on 1.
        q->GotoFrame(q->FrameRecordCount());
        Click(player, "ButtonHelp");  // the last frame has no hints
        EXPECT_EQ(0, Globals::s_pCurFrame->m_bShowHint);
        Click(player, "ButtonBack");
        EXPECT_EQ(q->FrameRecordCount() - 1, q->m_nCurFrame);

        // 收藏 marks the live question's record.
        Record(1002)->m_bFavorite = 0;
        Click(player, "ButtonFav");
        EXPECT_EQ(1, Record(1002)->m_bFavorite);
    });
}

TEST_F(ExerPlayDialog, ThePanelSelectsTheQuestionThePlayerGoesTo) {
    RunPlayer({1001, 1002, 1003}, [&](CVestroDlg& dlg, CExerPlayDlg& player) {
        CExerCtrlDlg* panel = OpenPanel(dlg, player, 2);
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ(1002, LiveId());
        EXPECT_EQ("第2题", panel->GetWindowText());
        // The panel joins number and description directly, while the page puts a dot between them.
        EXPECT_EQ(Record(1002)->m_strNumber + Record(1002)->m_strDesc,
                  panel->GetDlgItem(CExerCtrlDlg::IDC_TMDESC)->GetWindowText());

        struct Step {
            int control;
            int live;
            const char* told;
        };
        // The panel words its boundary messages differently from the page, so the two sets of
        // texts are not interchangeable. These steps too build on each other, from 1002 to 1003
        // and back down to 1001.
        for (const Step& s :
             {Step{CExerCtrlDlg::IDC_NEXT, 1003, ""},
              Step{CExerCtrlDlg::IDC_NEXT, 1003, "已经到最后一题"},
              Step{CExerCtrlDlg::IDC_PREV, 1002, ""}, Step{CExerCtrlDlg::IDC_PREV, 1001, ""},
              Step{CExerCtrlDlg::IDC_PREV, 1001, "已经到第1题"}}) {
            SCOPED_TRACE(s.control);
            const std::size_t boxes = desk.message_boxes().size();
            ClickControl(*panel, s.control);
            EXPECT_EQ(s.live, LiveId());
            const std::vector<std::string> texts = MessageTexts();
            EXPECT_EQ(s.told, texts.size() > boxes ? texts.back() : std::string());
        }

        // The player's own buttons leave the panel behind: its 下一题 then selects the number
        // after its own, which the player may show already, and the player starts it again.
        Click(player, "ButtonNext");
        EXPECT_EQ(1002, LiveId());
        const int visits = VisitRows();
        ClickControl(*panel, CExerCtrlDlg::IDC_NEXT);
        EXPECT_EQ(1002, LiveId());
        EXPECT_EQ(visits + 1, VisitRows());
        EXPECT_EQ("第2题", panel->GetWindowText());

        // 自动显示 is the player's hint mode and the live question's.
        ClickControl(*panel, CExerCtrlDlg::IDC_AUTOSHOW);
        EXPECT_TRUE(player.m_bAutoHelp);
        EXPECT_EQ(1, Globals::s_pFrameMgr->m_bAutoHint);
        // Takes the panel down, and frees it, while the player it works with still exists.
        panel->DestroyWindow();
    });
}

TEST_F(ExerPlayDialog, ThePanelsReturnEndsThePracticeAndFreesThePanel) {
    RunPlayer({1001, 1002}, [&](CVestroDlg& dlg, CExerPlayDlg& player) {
        // Shown first, so that finding it hidden below proves that the return did it.
        player.ShowWindow(plat::ui::SW_SHOW);
        CExerCtrlDlg* panel = OpenPanel(dlg, player, 1);
        ASSERT_NE(nullptr, panel);
        // The panel object is gone after the click; the window handle kept here can still be asked
        // about.
        const plat::ui::Hwnd hwnd = panel->GetSafeHwnd();
        Globals::s_bReviewRunning = true;
        const int visits = VisitRows();
        ClickControl(*panel, CExerCtrlDlg::IDC_RETURN);
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(visits + 1, VisitRows());
        EXPECT_FALSE(Globals::s_bReviewRunning);
        EXPECT_FALSE(player.IsWindowVisible());
        // The panel's return makes no "banners" call, unlike the page's stop button, and the road
        // hears of the panel's end last.
        EXPECT_EQ((std::vector<std::string>{"home", "origin 0", "panel gone"}), road.calls);
        EXPECT_FALSE(plat::ui::IsWindow(hwnd));  // gone, and freed with its window
    });
}

TEST_F(ExerPlayDialog, ThePanelsCandidateBoxSaysTheDetailsShowInAnExam) {
    RunPlayer({1001}, [&](CVestroDlg& dlg, CExerPlayDlg& player) {
        CExerCtrlDlg* panel = OpenPanel(dlg, player, 1);
        ASSERT_NE(nullptr, panel);
        const std::size_t boxes = desk.message_boxes().size();
        panel->OnShowCandidateInfo();
        // Stops the test if no box appeared, because the `back()` calls below need one and would
        // otherwise read an older box.
        ASSERT_EQ(boxes + 1, desk.message_boxes().size());
        EXPECT_EQ("考试时显示考生信息", desk.message_boxes().back().request.text);
        EXPECT_EQ(panel->GetSafeHwnd(), desk.message_boxes().back().request.owner);
    });
}

TEST_F(ExerPlayDialog, KeysOnThePlayerReachTheQuestionOnceAndNeverCloseIt) {
    RunPlayer({1001}, [&](CVestroDlg&, CExerPlayDlg& player) {
        player.GotoQuestion(1);
        std::vector<plat::ui::UINT> keys;
        // Records the keys where the live question receives them, at the end of their way through
        // the player's window.
        Globals::s_pFrameMgr->m_pfnOnKey = [&](plat::ui::UINT vk, plat::ui::UINT, plat::ui::UINT) {
            keys.push_back(vk);
            return 0;
        };
        plat::ui::SetFocus(player.GetSafeHwnd());
        desk.key(plat::ui::VK_F5);
        // Arrives as two keys, the control key and then 'S', which is why four strokes give five
        // entries below.
        desk.key('S', plat::ui::MOD_CONTROL);
        desk.key(plat::ui::VK_RETURN);
        desk.key(plat::ui::VK_ESCAPE);
        desk.pump();
        // The whole sequence is compared, so a key delivered twice fails just as a lost one does.
        EXPECT_EQ((std::vector<plat::ui::UINT>{plat::ui::VK_F5, plat::ui::VK_CONTROL, 'S',
                                               plat::ui::VK_RETURN, plat::ui::VK_ESCAPE}),
                  keys);
        // Return and Escape close a dialog by default, as OK and Cancel; here they must go to the
        // question and leave the page open.
        EXPECT_TRUE(player.IsWindow());
        EXPECT_EQ(1001, LiveId());
    });
}

TEST_F(ExerPlayDialog, TheDemonstrationRestartsTheQuestionOnceAndThePanelsHidesThePanel) {
    RunPlayer({1001, 1002}, [&](CVestroDlg& dlg, CExerPlayDlg& player) {
        CExerCtrlDlg* panel = OpenPanel(dlg, player, 2);
        ASSERT_NE(nullptr, panel);
        // Kept to compare by address: the same object afterwards means that the question was not
        // started again.
        CFrameMgr* live = Globals::s_pFrameMgr;
        const int visits = VisitRows();
        Globals::s_bDemoRunning = 1;  // one runs already: both buttons do nothing
        Click(player, "ButtonSlide");
        ClickControl(*panel, CExerCtrlDlg::IDC_SLIDE);
        EXPECT_EQ(live, Globals::s_pFrameMgr);
        EXPECT_EQ(visits, VisitRows());
        EXPECT_TRUE(panel->IsWindowVisible());

        Globals::s_bDemoRunning = 0;
        Click(player, "ButtonSlide");  // the question starts again, at frame 1, and plays
        EXPECT_EQ(visits + 1, VisitRows());
        EXPECT_EQ(1002, LiveId());
        EXPECT_EQ(1, Globals::s_pFrameMgr->m_nCurFrame);
        // Either sign is enough, because the flag and the thread need not change at the same
        // moment.
        EXPECT_TRUE(Globals::s_bDemoRunning != 0 || DemoThreadBusy());
        // The demonstration plays the live question, which RunPlayer deletes at the end, so its
        // thread has to finish before the test goes on.
        EndDemoThread();

        // The panel's demonstration plays the question where it is and hides the panel.
        Globals::s_bDemoRunning = 0;
        // Taken anew, because the restart above may have put another object in place of the first.
        live = Globals::s_pFrameMgr;
        ClickControl(*panel, CExerCtrlDlg::IDC_SLIDE);
        EXPECT_EQ(live, Globals::s_pFrameMgr);
        EXPECT_FALSE(panel->IsWindowVisible());
        EndDemoThread();
        panel->DestroyWindow();
    });
}

// The player and its panel without the windows they work with (no road, no player page, no
// list, no live question): each handler skips what is missing, and the review lock is free.
TEST_F(ExerPlayDialog, EveryHandlerWithoutItsWindowsSkipsItsStepAndFreesTheLock) {
    // This test uses RunWindow directly and so lacks the clean-up that RunPlayer does for the live
    // question.
    const auto drop_live = [] {
        delete Globals::s_pFrameMgr;
        Globals::s_pFrameMgr = nullptr;
        Globals::s_pCurFrame = nullptr;
    };
    // Sends the control's command straight to the panel, so unlike ClickControl it also works
    // while the panel is hidden, and it handles no posted messages.
    const auto press = [](CExerCtrlDlg& panel, int id) {
        panel.SendMessage(plat::ui::WM_COMMAND, static_cast<plat::ui::WPARAM>(id), 0);
    };
    RunWindow([&](CVestroDlg& dlg) {
        struct Case {
            const char* what;
            std::function<void()> run;
        };
        const Case cases[] = {
            {"player without road, list or live question: every button and message",
             [&] {
                 CExerPlayDlg player(nullptr);
                 ASSERT_TRUE(player.CreateDialog(&dlg));
                 // Stop comes last, as the step that ends the practice and frees the lock checked
                 // after each case. The typed number 1 is out of range here, since the list is
                 // empty.
                 for (const char* id : {"ButtonPrev", "ButtonNext", "ButtonRedo", "ButtonBack",
                                        "ButtonHelp", "ButtonGoto", "ButtonSlide", "ButtonFav",
                                        "autonext", "autohelp", "ButtonStop"}) {
                     Click(player, id, {}, {{"tmgoto", "tmgoto", "text", "1"}});
                 }
                 // The three forms of the message in turn: a demonstration's end, the choice of
                 // question 2, and a finished question.
                 for (const auto& [w, l] : {std::pair{0, 1}, {2, 0}, {0, 0}}) {
                     player.SendMessage(WM_QUESTION_DONE, static_cast<plat::ui::WPARAM>(w),
                                        static_cast<plat::ui::LPARAM>(l));
                 }
                 EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
                 EXPECT_FALSE(DemoThreadBusy());
             }},
            {"player without road: stop ends the practice, a demonstration's end restarts",
             [&] {
                 CExerPlayDlg player(nullptr);
                 ASSERT_TRUE(player.CreateDialog(&dlg));
                 player.AddQuestion(Record(1001));
                 player.GotoQuestion(1);
                 // Without a road there is no panel to bring back, but the question is still
                 // restarted and stays live.
                 player.SendMessage(WM_QUESTION_DONE, 0, 1);
                 EXPECT_EQ(1001, LiveId());
                 const int visits = VisitRows();
                 EXPECT_TRUE(Click(player, "ButtonStop"));
                 EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
                 EXPECT_EQ(visits + 1, VisitRows());
                 // Stop has normally cleared the live question already; this keeps a failed stop
                 // from leaving one to the next case.
                 drop_live();
             }},
            {"panel without road: every control, then its return",
             [&] {
                 CExerCtrlDlg* panel = CExerCtrlDlg::Create(nullptr, &dlg);
                 ASSERT_NE(nullptr, panel);
                 panel->AddQuestion(Record(1001));
                 panel->AddQuestion(Record(1002));
                 panel->SelectQuestion(1);
                 const plat::ui::Hwnd hwnd = panel->GetSafeHwnd();
                 // Return has to stay last: it frees the panel, and a further press would use a
                 // dead object.
                 for (const int id :
                      {CExerCtrlDlg::IDC_PREV, CExerCtrlDlg::IDC_NEXT, CExerCtrlDlg::IDC_REDO,
                       CExerCtrlDlg::IDC_SELECT, CExerCtrlDlg::IDC_FAVORITE, CExerCtrlDlg::IDC_HINT,
                       CExerCtrlDlg::IDC_AUTOSHOW, CExerCtrlDlg::IDC_SLIDE,
                       CExerCtrlDlg::IDC_RETURN}) {
                     press(*panel, id);
                 }
                 desk.pump();
                 EXPECT_FALSE(plat::ui::IsWindow(hwnd));  // gone and freed
                 EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
                 EXPECT_FALSE(DemoThreadBusy());
             }},
            {"panel whose main window has no player page",
             [&] {
                 // The new recorder gets the main window but no player, which is the gap this case
                 // is about.
                 road = RecordingRoad{};
                 road.main = &dlg;
                 CExerCtrlDlg* panel = CExerCtrlDlg::Create(&road, &dlg);
                 ASSERT_NE(nullptr, panel);
                 // Entered by hand, so that the check for null below shows that the panel's end
                 // takes it out of the road.
                 road.panel = panel;
                 panel->AddQuestion(Record(1001));
                 panel->AddQuestion(Record(1002));
                 panel->SelectQuestion(2);
                 // Shown first, or the later check that the slide button left it visible would say
                 // nothing.
                 panel->ShowWindow(plat::ui::SW_SHOW);
                 const plat::ui::Hwnd hwnd = panel->GetSafeHwnd();
                 for (const int id : {CExerCtrlDlg::IDC_PREV, CExerCtrlDlg::IDC_NEXT,
                                      CExerCtrlDlg::IDC_AUTOSHOW, CExerCtrlDlg::IDC_SLIDE}) {
                     press(*panel, id);
                 }
                 EXPECT_FALSE(DemoThreadBusy());
                 EXPECT_TRUE(panel->IsWindowVisible());  // no demonstration hid it
                 press(*panel, CExerCtrlDlg::IDC_RETURN);
                 desk.pump();
                 // Its own origin (the exam hall until a starter sets it).
                 EXPECT_EQ((std::vector<std::string>{"home", "origin 1", "panel gone"}),
                           road.calls);
                 EXPECT_EQ(nullptr, road.panel);
                 EXPECT_FALSE(plat::ui::IsWindow(hwnd));
             }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Taken again for each case, because the one before has freed it. A failed ASSERT
            // inside a case ends only that case, and the lock is still checked.
            Globals::s_bReviewRunning = true;  // as a practice's start takes it
            c.run();
            EXPECT_FALSE(Globals::s_bReviewRunning);
        }
    });
}
