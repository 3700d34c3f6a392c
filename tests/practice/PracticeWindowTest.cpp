// The unit-study page, going from question to question, the exercise buttons and the side
// panel, with the real main window on the sample installation.

#include <algorithm>
#include <utility>

#include "app/CKM.h"
#include "engine/CQuestionHost.h"
#include "engine/QuestionMessages.h"
#include "platform/base/IniFile.h"
#include "platform/html/VideoElement.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/WindowTree.h"
#include "tests/practice/PracticeFixture.h"

using State = plat::html::VideoWanted::State;

namespace {

class PracticeWindow : public PracticeFixture {
protected:
    // Operation records without a question script: moving to one changes the current number and
    // opens nothing, so the tests see the navigation alone.
    void UseScriptlessList(CVestroDlg& dlg, int count) {
        for (int i = 0; i < count; ++i) {
            auto tm = std::make_unique<CTM>();
            tm->m_nID = 1300 + i;
            extra.push_back(std::move(tm));
        }
        std::vector<CTM*> list;
        for (auto& tm : extra) {
            list.push_back(tm.get());
        }
        dlg.SetQuestions(std::move(list));
        dlg.SetViewMode(VIEW_UNITSTUDY);
    }
    std::vector<std::unique_ptr<CTM>> extra;
};

}  // namespace

TEST_F(PracticeWindow, UnitStudyListsFiltersAndSearchesTheCatalogue) {
    RunWindow([&](CVestroDlg& dlg) {
        ASSERT_TRUE(Click(dlg, "btn_dyxx"));
        EXPECT_EQ(".dyxx.htm", PageFile(dlg));
        const std::size_t all = Globals::s_arrTM.size();
        EXPECT_EQ(all, dlg.Questions().size());
        EXPECT_NE(nullptr, Find(dlg, "tr" + std::to_string(all - 1)));
        EXPECT_NE(std::string::npos,
                  PageText(".dyxx.htm").find("全部(" + std::to_string(all) + "题)"));

        // A search for an id, then a chapter click: the search is cleared, the radios reset.
        ASSERT_TRUE(Click(dlg, "btn_exer_search", {}, {{"match", "match", "text", "1005"}}));
        ASSERT_EQ(1u, dlg.Questions().size());
        EXPECT_EQ(1005, dlg.Questions()[0]->m_nID);
        EXPECT_EQ("1005", Find(dlg, "match")->value);  // the box keeps what was searched
        dlg.Practice().StatusFilter() = 1;
        ASSERT_TRUE(Click(dlg, "chapter2", "ExerChapter"));
        EXPECT_EQ(2, dlg.Practice().ChapterFilter());
        EXPECT_EQ(0, dlg.Practice().StatusFilter());
        EXPECT_EQ("", dlg.Practice().SearchText());
        for (const CTM* tm : dlg.Questions()) {
            EXPECT_EQ(2, tm->m_nZJID);
        }
        // Mastered only in chapter 2: nothing mastered yet, an empty table and zero counts.
        ASSERT_TRUE(Click(dlg, "rb_exer_mastered"));
        EXPECT_EQ(2, dlg.Practice().ChapterFilter());
        EXPECT_TRUE(dlg.Questions().empty());
        EXPECT_NE(std::string::npos, PageText(".dyxx.htm").find("已掌握(0题)"));
        EXPECT_EQ(nullptr, Find(dlg, "tr0"));
        // A number names its question in whatever unit and filter the list shows: the search
        // is every unit's, and the page says so.
        for (const std::string& number : {std::string("1005"), Record(1005)->m_strNumber}) {
            SCOPED_TRACE(number);
            ASSERT_TRUE(Click(dlg, "chapter1", "ExerChapter"));  // 1005 lives in unit 2
            ASSERT_TRUE(Click(dlg, "rb_exer_mastered"));
            ASSERT_TRUE(Click(dlg, "btn_exer_search", {}, {{"match", "match", "text", number}}));
            ASSERT_EQ(1u, dlg.Questions().size());
            EXPECT_EQ(1005, dlg.Questions()[0]->m_nID);
            EXPECT_EQ(0, dlg.Practice().ChapterFilter());
            EXPECT_EQ(0, dlg.Practice().StatusFilter());
            EXPECT_NE(std::string::npos, PageText(".dyxx.htm").find("在全部单元中找到 1 题"));
        }
    });
}

TEST_F(PracticeWindow, AQuestionWithoutKnowledgePointStopsThePage) {
    Record(1003)->m_pZSD = nullptr;
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        EXPECT_EQ("知识点为空!", MessageTexts().back());
        EXPECT_NE(".dyxx.htm", PageFile(dlg));
        ASSERT_EQ(2u, dlg.Questions().size());  // 1001 and 1002 came before it
    });
}

// The backdrop behind a question's frames reads the same at every frame of it: it is not written
// and loaded again when the frame moves on, but it is as soon as another page was shown.
TEST_F(PracticeWindow, TheBackdropIsWrittenOnceForTheFramesOfAQuestion) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        dlg.JSMoveTo("1");
        CFrameMgr* q = Globals::s_pFrameMgr;
        ASSERT_NE(nullptr, q);
        ASSERT_GE(q->m_nFrameCount, 2);
        ASSERT_EQ(".exerplay_left.htm", PageFile(dlg));
        const std::string text = PageText(".exerplay_left.htm");
        const long generation = dlg.browser().generation();
        q->GotoFrame(2);
        EXPECT_EQ(generation, dlg.browser().generation());
        EXPECT_EQ(text, PageText(".exerplay_left.htm"));

        ASSERT_TRUE(dlg.Navigate((home / "resource" / ".dyxx.htm").string()));
        q->GotoFrame(1);
        EXPECT_EQ(".exerplay_left.htm", PageFile(dlg));
        EXPECT_EQ(text, PageText(".exerplay_left.htm"));
    });
}

TEST_F(PracticeWindow, ARowOpensItsQuestionBesideTheSidePanelAndLeavingWritesTheVisit) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        const int rows = VisitRows();
        dlg.JSMoveTo("1");  // row 1: the second question
        EXPECT_EQ(VIEW_UNITSTUDY, dlg.ViewMode());
        EXPECT_EQ(2, dlg.CurrentIndex());
        ASSERT_NE(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(1002, Globals::s_pFrameMgr->m_nID);
        EXPECT_EQ(1, Globals::s_pFrameMgr->m_nCurFrame);
        EXPECT_EQ(".exerplay_left.htm", PageFile(dlg));
        ASSERT_NE(nullptr, dlg.Practice().ExerPanel());
        EXPECT_EQ(".exerplay_right.htm", PageFile(*dlg.Practice().ExerPanel()));
        EXPECT_NE(std::string::npos, PageText(".exerplay_right.htm").find("“退出(X)”"));

        desk.clock().Advance(65000);
        dlg.GotoQuestion(3);
        EXPECT_EQ(1003, Globals::s_pFrameMgr->m_nID);
        EXPECT_EQ(rows + 1, VisitRows());
        plat::db::Recordset rs = Globals::s_pConnection->Query(
            "select f_id, f_start, f_end, f_result, f_opid from tb_op_tm order by rowid desc");
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(1002, rs.Field("f_id").AsInt32());
        EXPECT_EQ("2015-01-01 12:04:05", rs.Field("f_start").AsText());
        EXPECT_EQ("2015-01-01 12:05:10", rs.Field("f_end").AsText());
        EXPECT_EQ(TMRESULT_WRONG, rs.Field("f_result").AsInt32());
        EXPECT_EQ("op2015-01-01 12:04:05", rs.Field("f_opid").AsText());
        const auto log = plat::text::from_gbk(plat::ReadFile(Globals::LogPath()).value_or(""));
        EXPECT_NE(std::string::npos, log.find("values('default','vq20150101-120405','op2015-01-01 "
                                              "12:04:05',7,1,2,1002,'2015-01-01 12:04:05',"
                                              "'2015-01-01 12:05:10',1,-1)"));
        // Past the end: the question is closed and nothing opens.
        dlg.GotoQuestion(static_cast<int>(dlg.Questions().size()) + 1);
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(rows + 2, VisitRows());
    });
}

TEST_F(PracticeWindow, AnObjectiveQuestionIsScoredOnceWhenLeft) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.Practice().StatusFilter() = 0;
        dlg.ShowUnitStudy();
        int single = 0;
        for (std::size_t i = 0; i < dlg.Questions().size(); ++i) {
            if (dlg.Questions()[i]->m_nID == 3001) {
                single = static_cast<int>(i) + 1;
            }
        }
        ASSERT_GT(single, 0);
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.GotoQuestion(single);
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);  // no question object for a choice
        dlg.ShowSingleChoice();
        EXPECT_EQ(".exersingle.htm", PageFile(dlg));
        EXPECT_NE(std::string::npos, PageText(".exersingle.htm").find("正确答案：A"));
        // Answer A (right) and leave by the back button: scored once, mastered.
        ASSERT_TRUE(
            Click(dlg, "btn_exerplay_back", {}, {{"answer", "answer", "radio", "1", true, 0}}));
        CTM* tm = Record(3001);
        EXPECT_EQ(TMRESULT_RIGHT, tm->m_nResult);
        EXPECT_EQ(1, tm->m_bMastered);
        EXPECT_EQ(".dyxx.htm", PageFile(dlg));
        // A later list enters another question: the choice left before is not scored again.
        tm->m_bResultChanged = 0;
        dlg.SetViewMode(VIEW_FAVORITE);
        dlg.GotoQuestion(1);
        EXPECT_EQ(0, tm->m_bResultChanged);
        EXPECT_EQ(0, tm->m_bFavReviewed);
    });
}

TEST_F(PracticeWindow, ExerciseButtonsPageAndStepThroughTheList) {
    RunWindow([&](CVestroDlg& dlg) {
        struct Case {
            int size, current;
            const char* button;
            int expected;
        };
        for (const Case& c : {Case{24, 1, "btn_nextpage", 1}, Case{25, 1, "btn_nextpage", 25},
                              Case{25, 25, "btn_prevpage", 1}, Case{25, 1, "btn_prevpage", 1},
                              Case{25, 1, "btn_prevtm", 1}, Case{25, 25, "btn_nexttm", 25},
                              Case{25, 7, "btn_nexttm", 8}, Case{25, 7, "tm12", 12}}) {
            SCOPED_TRACE(std::to_string(c.size) + " " + c.button);
            UseScriptlessList(dlg, c.size);
            dlg.GotoQuestion(c.current);
            ASSERT_TRUE(Click(dlg, c.button, c.button[0] == 't' ? "notmastertm" : ""));
            EXPECT_EQ(c.expected, dlg.CurrentIndex());
            extra.clear();
        }
    });
}

TEST_F(PracticeWindow, TheDemonstrationRefusesQuestionChangesWhileItRunsAndItsNoticeGoesWithIt) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.GotoQuestion(2);
        CFrameMgr* live = Globals::s_pFrameMgr;
        Globals::s_bDemoRunning = 1;
        const bool fav = dlg.CurrentQuestion()->m_bFavorite != 0;
        for (const char* id : {"btn_nexttm", "btn_prevtm", "btn_nextpage", "btn_redo", "btn_sbs",
                               "btn_exerplay_back", "tm1"}) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(Click(dlg, id, id[0] == 't' ? "notmastertm" : ""));
            EXPECT_EQ(2, dlg.CurrentIndex());
            EXPECT_EQ(live, Globals::s_pFrameMgr);
        }
        // The side panel's buttons refuse the same way.
        ASSERT_NE(nullptr, dlg.Practice().ExerPanel());
        for (const char* id : {"btn_exernexttm", "btn_exerredo", "btn_exerplay_back"}) {
            ASSERT_TRUE(Click(*dlg.Practice().ExerPanel(), id));
            EXPECT_EQ(live, Globals::s_pFrameMgr);
        }
        EXPECT_NE(nullptr, dlg.Practice().ExerPanel());
        // The notice that says so stands, one of it, until the demonstration ends.
        const auto notices = [] {
            int n = 0;
            for (plat::ui::Hwnd h : plat::ui::Desktop::Get().Tree().TopLevels()) {
                const auto* popup = dynamic_cast<CHtmlPopupDlg*>(plat::ui::Window::FromHandle(h));
                n += popup != nullptr && plat::ui::IsWindowVisible(h) &&
                             PageFile(*popup) == ".inslide.htm"
                         ? 1
                         : 0;
            }
            return n;
        };
        EXPECT_EQ(1, notices());
        dlg.SendMessage(WM_QUESTION_DONE, 0, 1);  // what the demonstration's end posts
        desk.pump();
        EXPECT_EQ(0, notices());
        // The favourite still toggles, and the demonstration button stops it.
        ASSERT_TRUE(Click(dlg, "btn_exerplay_fav"));
        EXPECT_NE(fav, dlg.CurrentQuestion()->m_bFavorite != 0);
        ASSERT_TRUE(Click(dlg, "btn_slide"));
        EXPECT_EQ(0, Globals::s_bDemoRunning);
        ASSERT_TRUE(Click(dlg, "btn_nexttm"));
        EXPECT_EQ(3, dlg.CurrentIndex());
    });
}

TEST_F(PracticeWindow, ClicksInsideTheIntervalAreDropped) {
    Globals::s_nClickInterval = 2;
    RunWindow([&](CVestroDlg& dlg) {
        Globals::s_nClickInterval = 2;
        UseScriptlessList(dlg, 10);
        dlg.GotoQuestion(1);
        Globals::s_tmLastClick = 0;
        Click(dlg, "btn_nexttm");
        EXPECT_EQ(2, dlg.CurrentIndex());
        desk.clock().Advance(1000);
        Click(dlg, "btn_nexttm");  // one second later: dropped
        EXPECT_EQ(2, dlg.CurrentIndex());
        desk.clock().Advance(2000);
        Click(dlg, "btn_nexttm");  // three seconds after the first
        EXPECT_EQ(3, dlg.CurrentIndex());
        // The clock set back an hour: the next click is taken, not dropped for an hour.
        desk.clock().SetWallTime(desk.clock().WallTime() - 3600);
        Click(dlg, "btn_nexttm");
        EXPECT_EQ(4, dlg.CurrentIndex());
    });
}

TEST_F(PracticeWindow, StepByStepHintsSwitchOnAndOff) {
    Globals::s_bAutoShowKey = 0;
    RunWindow([&](CVestroDlg& dlg) {
        Globals::s_bAutoShowKey = 0;
        dlg.ShowUnitStudy();
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.GotoQuestion(1);
        ASSERT_NE(nullptr, Globals::s_pCurFrame);
        EXPECT_FALSE(dlg.Practice().AutoShowKey());
        ASSERT_TRUE(Click(dlg, "btn_sbs"));
        EXPECT_TRUE(dlg.Practice().AutoShowKey());
        EXPECT_EQ(1, Globals::s_pFrameMgr->m_bAutoHint);
        EXPECT_EQ(".exerplay.htm", PageFile(dlg));
        EXPECT_NE(nullptr, Find(dlg, "btn_sbs"));
        EXPECT_NE(std::string::npos, PageText(".exerplay.htm").find("images/btn_closesbs_out.png"));
        ASSERT_TRUE(Click(*dlg.Practice().ExerPanel(), "btn_sbs"));
        EXPECT_FALSE(dlg.Practice().AutoShowKey());
        EXPECT_EQ(0, Globals::s_pFrameMgr->m_bAutoHint);
        EXPECT_NE(std::string::npos, PageText(".exerplay_right.htm").find("手把手教学"));
        // At the last frame there is nothing to hint.
        Globals::s_pFrameMgr->GotoFrame(Globals::s_pFrameMgr->FrameRecordCount());
        ASSERT_TRUE(Click(dlg, "btn_sbs"));
        EXPECT_FALSE(dlg.Practice().AutoShowKey());
    });
}

TEST_F(PracticeWindow, TheRightButtonReachesTheQuestionsFrameButNeverThePage) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.GotoQuestion(1);
        CFrame* frame = Globals::s_pCurFrame;
        ASSERT_NE(nullptr, frame);
        int presses = 0;
        frame->m_pfnOnRButtonDown = [&](CFrame*) { ++presses; };
        // The frame lies over the main window's page, whose pre-translation sees its input too.
        desk.right_click(frame->GetWindowRect().CenterPoint());
        EXPECT_EQ(1, presses);

        for (plat::ui::UINT message : {plat::ui::WM_RBUTTONDOWN, plat::ui::WM_RBUTTONDBLCLK}) {
            plat::ui::Message on_page{dlg.GetSafeHwnd(), message};
            EXPECT_TRUE(dlg.PreTranslateMessage(on_page));
            plat::ui::Message on_frame{frame->GetSafeHwnd(), message};
            EXPECT_FALSE(dlg.PreTranslateMessage(on_frame));
            ASSERT_NE(nullptr, dlg.Practice().ExerPanel());
            plat::ui::Message on_panel{dlg.Practice().ExerPanel()->GetSafeHwnd(), message};
            EXPECT_TRUE(dlg.Practice().ExerPanel()->PreTranslateMessage(on_panel));
        }
    });
}

// Every road to an objective question in practice writes its page in the main window beside the
// side panel, where the operation question's frame stood; the answer given there is scored when
// the learner moves on.
TEST_F(PracticeWindow, AnObjectiveQuestionOpensItsPageBesideTheSidePanelByEveryRoad) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        dlg.SetViewMode(VIEW_UNITSTUDY);
        auto number_of = [&](int id) {
            for (std::size_t i = 0; i < dlg.Questions().size(); ++i) {
                if (dlg.Questions()[i]->m_nID == id) {
                    return static_cast<int>(i) + 1;
                }
            }
            return 0;
        };
        const int single = number_of(3001);
        ASSERT_GT(single, 1);
        ASSERT_EQ(TMTYPE_OPERATION, dlg.Questions()[static_cast<std::size_t>(single - 2)]->m_nType);

        // The panel's next button, from the operation question before it.
        dlg.GotoQuestion(single - 1);
        ASSERT_NE(nullptr, dlg.Practice().ExerPanel());
        CHtmlPopupDlg* panel = dlg.Practice().ExerPanel();
        ASSERT_TRUE(Click(*panel, "btn_exernexttm"));
        EXPECT_EQ(single, dlg.CurrentIndex());
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);  // the frame went with its question
        EXPECT_EQ(".exersingle.htm", PageFile(dlg));
        EXPECT_EQ(panel, dlg.Practice().ExerPanel());
        EXPECT_EQ(".exerplay_right.htm", PageFile(*panel));
        EXPECT_NE(std::string::npos,
                  PageText(".exerplay_right.htm")
                      .find("第 <span style=\"color:#ff0000; font-weight:bolder;\">" +
                            std::to_string(single) + "</span>"));
        EXPECT_EQ(802, dlg.GetWindowRect().Width());  // an 800 x 600 frame's size
        EXPECT_EQ(638, dlg.GetWindowRect().Height());

        // The favourite button writes the page again: the option chosen so far stays chosen.
        CTM* tm = Record(3001);
        const int favourite = tm->m_bFavorite;
        ASSERT_TRUE(
            Click(dlg, "btn_exerplay_fav", {}, {{"answer", "answer", "radio", "2", true, 1}}));
        EXPECT_NE(favourite, tm->m_bFavorite);
        EXPECT_EQ(1, dlg.browser().RadioIndex("answer"));

        // The third option is chosen (the key is 1); the page's previous button scores it wrong.
        ASSERT_TRUE(Click(dlg, "btn_prevtm", {},
                          {{"answer", "answer", "radio", "1", false, 0},
                           {"answer", "answer", "radio", "2", false, 1},
                           {"answer", "answer", "radio", "3", true, 2},
                           {"answer", "answer", "radio", "4", false, 3}}));
        EXPECT_EQ(TMRESULT_WRONG, tm->m_nResult);
        EXPECT_EQ("C", tm->m_strUserAnswer);
        EXPECT_EQ(0, tm->m_bMastered);
        EXPECT_EQ(single - 1, dlg.CurrentIndex());

        // The number strip, and the chooser's open button, reach the other objective pages.
        struct Road {
            int id;
            const char* page;
        };
        for (const Road& road : {Road{3002, ".exermulti.htm"}, Road{3003, ".exerfill.htm"}}) {
            SCOPED_TRACE(road.page);
            const int n = number_of(road.id);
            ASSERT_GT(n, 0);
            ASSERT_TRUE(Click(dlg, "tm" + std::to_string(n), "notmastertm"));
            EXPECT_EQ(road.page, PageFile(dlg));
            EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
            EXPECT_EQ(panel, dlg.Practice().ExerPanel());
            dlg.GotoQuestion(1);
            panel->opentm(std::to_string(road.id));
            EXPECT_EQ(road.page, PageFile(dlg));
            EXPECT_EQ(n, dlg.CurrentIndex());
        }
        // The fill-in page has one blank for each part of its key; both right master it.
        EXPECT_NE(nullptr, Find(dlg, "key2"));
        EXPECT_EQ(nullptr, Find(dlg, "key3"));
    });
}

TEST_F(PracticeWindow, AFillInAnswerTypedOnItsPageIsScoredWhenLeft) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        dlg.SetViewMode(VIEW_UNITSTUDY);
        int fill = 0;
        for (std::size_t i = 0; i < dlg.Questions().size(); ++i) {
            if (dlg.Questions()[i]->m_nID == 3003) {
                fill = static_cast<int>(i) + 1;
            }
        }
        ASSERT_GT(fill, 1);
        dlg.GotoQuestion(fill);
        ASSERT_EQ(".exerfill.htm", PageFile(dlg));
        EXPECT_NE(std::string::npos, PageText(".exerfill.htm").find("正确答案：行数；列数"));
        ASSERT_TRUE(Click(dlg, "btn_prevtm", {},
                          {{"key1", "key1", "text", "行数"}, {"key2", "key2", "text", "列数"}}));
        EXPECT_EQ(TMRESULT_RIGHT, Record(3003)->m_nResult);
        EXPECT_EQ(1, Record(3003)->m_bMastered);
    });
}

// Starting practice on a list that begins with a choice question makes the side panel for it.
TEST_F(PracticeWindow, StartingOnAChoiceQuestionMakesTheSidePanel) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        ASSERT_TRUE(Click(dlg, "btn_exer_search", {}, {{"match", "match", "text", "3001"}}));
        ASSERT_EQ(1u, dlg.Questions().size());
        ASSERT_EQ(nullptr, dlg.Practice().ExerPanel());
        ASSERT_TRUE(Click(dlg, "btn_exer_start"));
        EXPECT_EQ(".exersingle.htm", PageFile(dlg));
        ASSERT_NE(nullptr, dlg.Practice().ExerPanel());
        EXPECT_EQ(".exerplay_right.htm", PageFile(*dlg.Practice().ExerPanel()));
        // Answered right on the page, and left by the panel's way back: mastered, as the list
        // shows.
        Click(dlg, "answer", {}, {{"answer", "answer", "radio", "1", true, 0}});
        ASSERT_TRUE(Click(*dlg.Practice().ExerPanel(), "btn_exerplay_back"));
        EXPECT_EQ(TMRESULT_RIGHT, Record(3001)->m_nResult);
        EXPECT_EQ(1, Record(3001)->m_bMastered);
        EXPECT_EQ(".dyxx.htm", PageFile(dlg));
        EXPECT_NE(std::string::npos, PageText(".dyxx.htm").find("images/yes.png"));
        EXPECT_EQ(nullptr, dlg.Practice().ExerPanel());
    });
}

// The side panel's boxes and radio pair show the settings, and what the learner sets there is
// what the settings become: the two radios share one id, and a pair reported with neither
// checked changes nothing.
TEST_F(PracticeWindow, TheSidePanelsBoxesAndRadiosAreTheSettings) {
    RunWindow([&](CVestroDlg& dlg) {
        Globals::s_bAutoTurnNext = 0;
        Globals::s_bAutoShowKey = 0;
        Globals::s_bSlideFromStart = 1;
        dlg.ShowUnitStudy();
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.GotoQuestion(1);
        CHtmlPopupDlg* panel = dlg.Practice().ExerPanel();
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ(1, panel->browser().RadioIndex("rb_startfromstart"));
        EXPECT_FALSE(Find(*panel, "cb_autoturn")->checked);
        using Form = plat::html::FormState;
        auto page = [](bool turn, bool key, bool first, bool second) {
            return Form{
                {"cb_autoturn", "cb_autoturn", "checkbox", "unchecked", turn},
                {"cb_autoshowkey", "cb_autoshowkey", "checkbox", "unchecked", key},
                {"rb_startfromstart", "rb_startfromstart", "radio", "checked", first, 0},
                {"rb_startfromstart", "rb_startfromstart", "radio", "unchecked", second, 1}};
        };
        struct Step {
            Form form;
            int turn, key, slide;
        };
        const Step steps[] = {
            {page(false, false, true, false), 0, 0, 0},   // 从头开始
            {page(true, false, true, false), 1, 0, 0},    // a box ticked: the radios stay
            {page(true, false, false, true), 1, 0, 1},    // 从当前页开始
            {page(false, false, false, true), 0, 0, 1},   // the box unticked
            {page(false, false, false, false), 0, 0, 1},  // neither radio: no change
        };
        for (const Step& step : steps) {
            const long gen = panel->browser().generation();
            panel->OnExternalCall(gen, "updatedata", {}, step.form);
            EXPECT_EQ(step.turn, Globals::s_bAutoTurnNext);
            EXPECT_EQ(step.key, Globals::s_bAutoShowKey);
            EXPECT_EQ(step.slide, Globals::s_bSlideFromStart);
        }
        // Written again, the panel shows them; a setting of neither 0 nor 1 starts from the start.
        Globals::s_bSlideFromStart = -1;
        panel->ShowExerPlayRight(dlg.CurrentQuestion());
        EXPECT_EQ(0, panel->browser().RadioIndex("rb_startfromstart"));
        panel->OnExternalCall(panel->browser().generation(), "updatedata", {},
                              page(true, true, true, false));
        EXPECT_EQ(0, Globals::s_bSlideFromStart);
        EXPECT_EQ(1, Globals::s_bAutoShowKey);
        EXPECT_TRUE(dlg.Practice().AutoShowKey());  // the hints of the question came on
    });
}

TEST_F(PracticeWindow, TheSidePanelsBackButtonReturnsToUnitStudy) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        const plat::Rect saved = dlg.GetWindowRect();
        ASSERT_TRUE(Click(dlg, "btn_exer_start"));
        ASSERT_NE(nullptr, Globals::s_pFrameMgr);
        const int rows = VisitRows();
        ASSERT_TRUE(Click(*dlg.Practice().ExerPanel(), "btn_exerplay_back"));
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(rows + 1, VisitRows());
        EXPECT_EQ(nullptr, dlg.Practice().ExerPanel());
        EXPECT_EQ(".dyxx.htm", PageFile(dlg));
        EXPECT_EQ(saved, dlg.GetWindowRect());
    });
}

TEST_F(PracticeWindow, RedoStartsTheQuestionAgainAndBackReturnsToTheList) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        const plat::Rect saved = dlg.GetWindowRect();
        ASSERT_TRUE(Click(dlg, "btn_exer_start"));
        CFrameMgr* first = Globals::s_pFrameMgr;
        ASSERT_NE(nullptr, first);
        first->NextFrame();
        dlg.Practice().SetAutoShowKey(true);
        const int rows = VisitRows();
        ASSERT_TRUE(Click(dlg, "btn_redo"));
        ASSERT_NE(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(1, Globals::s_pFrameMgr->m_nCurFrame);
        EXPECT_EQ(0, Globals::s_pFrameMgr->m_bAutoHint);
        EXPECT_FALSE(dlg.Practice().AutoShowKey());
        EXPECT_EQ(rows + 1, VisitRows());
        EXPECT_EQ(1, dlg.CurrentIndex());

        ASSERT_TRUE(Click(dlg, "btn_exerplay_back"));
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(rows + 2, VisitRows());
        EXPECT_EQ(".dyxx.htm", PageFile(dlg));
        EXPECT_EQ(saved, dlg.GetWindowRect());
    });
}

TEST_F(PracticeWindow, LongRequirementTextsReachThePageWhole) {
    std::string text;
    while (text.size() < 5000) {
        text += "很长的题目要求";
    }
    text += "结尾";
    Record(1001)->m_strDesc = text;
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        dlg.ShowUnitStudy();  // written twice: the second replaces the first
        const std::string page = PageText(".dyxx.htm");
        EXPECT_NE(std::string::npos, page.find("<td class=\"td4\">" + text + "</td>"));
        EXPECT_EQ(page.find("<html"), page.rfind("<html"));
    });
}

TEST_F(PracticeWindow, ARealTaskQuestionOutsideAnExamShowsItsOwnPageWithoutTheSidePanel) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        const plat::Rect saved = dlg.GetWindowRect();
        dlg.SetSavedRect(saved);
        dlg.SetViewMode(VIEW_UNITSTUDY);
        int task = 0;
        for (std::size_t i = 0; i < dlg.Questions().size(); ++i) {
            if (dlg.Questions()[i]->m_nID == 8001) {
                task = static_cast<int>(i) + 1;
            }
        }
        ASSERT_GT(task, 1);
        ASSERT_NE(TMTYPE_REALTASK, dlg.Questions()[static_cast<std::size_t>(task - 2)]->m_nType);

        // From the question before it, whose side panel is open, by the page's next button.
        dlg.GotoQuestion(task - 1);
        ASSERT_NE(nullptr, dlg.Practice().ExerPanel());
        ASSERT_TRUE(Click(dlg, "btn_nexttm"));
        EXPECT_EQ(task, dlg.CurrentIndex());
        EXPECT_EQ(".exerrealtm.htm", PageFile(dlg));
        EXPECT_EQ(nullptr, dlg.Practice().ExerPanel());
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(saved, dlg.GetWindowRect());
        for (const char* id : {"btn_open", "btn_sample", "btn_video", "btn_showanswer"}) {
            EXPECT_NE(nullptr, Find(dlg, id)) << id;
        }
        EXPECT_NE(std::string::npos, PageText(".exerrealtm.htm").find("删除文件夹“临时”"));
        // Its 题干 is read, never edited.
        EXPECT_NE(std::string::npos,
                  PageText(".exerrealtm.htm")
                      .find("<textarea name=\"tmdesc\" cols=\"\" rows=\"\" readonly=\"readonly\""));
        EXPECT_TRUE(Click(dlg, "btn_video"));  // the main window takes the video button

        ASSERT_TRUE(Click(dlg, "btn_exerplay_back"));
        EXPECT_EQ(".dyxx.htm", PageFile(dlg));
        EXPECT_EQ(saved, dlg.GetWindowRect());
    });
}

// The side panel's 视频演示 turns the panel into the unit video page (.updatesucc.htm, 802 x 680,
// centred as if 720 high): without a lesson of the question its video area says so, with no
// waiting bar and no box; with one it plays it there. Its 返回 gives the panel back where it
// was, written again, and ends the playback.
TEST_F(PracticeWindow, TheSidePanelsUnitVideoPagePlaysTheQuestionsLessonOrSaysThereIsNone) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.SetQuestions({Record(3001)});
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.GotoQuestion(1);
        CHtmlPopupDlg* panel = dlg.Practice().ExerPanel();
        ASSERT_NE(nullptr, panel);
        const plat::Rect place = panel->GetWindowRect();
        ASSERT_EQ(302, place.Width());
        const std::string page = PageFile(dlg);
        // The sample gives 3001 its lesson: the question is first without it.
        std::filesystem::remove(home / "video" / "3001.wmv");
        const plat::Rect video{111, 24, 913, 704};

        for (const bool lesson : {false, true}) {
            SCOPED_TRACE(lesson ? "with its lesson" : "without a lesson");
            if (lesson) {
                std::filesystem::copy_file(home / "video" / "1003.wmv",
                                           home / "video" / "3001.wmv");
            }
            ASSERT_TRUE(Click(*panel, "btn_video"));
            EXPECT_EQ(".updatesucc.htm", PageFile(*panel));
            EXPECT_EQ(video, panel->GetWindowRect());
            EXPECT_EQ(page, PageFile(dlg));
            EXPECT_TRUE(MessageTexts().empty());
            const std::string text = PageText(".updatesucc.htm");
            EXPECT_EQ(std::string::npos, text.find("wait_loading"));
            std::size_t at = 0;
            for (const char* id :
                 {"btn_return", "btn_videostop", "btn_videopause", "btn_videoplay"}) {
                at = text.find(std::string("id=\"") + id + "\"", at);
                EXPECT_NE(std::string::npos, at) << id;
            }
            EXPECT_EQ(lesson, text.find("id=\"vestro_video\"") != std::string::npos);
            EXPECT_EQ(!lesson, text.find("本题暂无视频讲解") != std::string::npos);
            EXPECT_EQ(lesson ? 1u : 0u, desk.backend().OfferedVideoCount());
            if (lesson) {
                // Its own buttons act on the playback, not as a way back: the page's element is
                // told to play, to pause where it is, to play on and to stop at the start.
                const auto& wanted = panel->browser().video();
                ASSERT_TRUE(wanted.has_value());
                EXPECT_EQ(State::Play, wanted->state);
                for (const auto& [button, state] : {std::pair{"btn_videopause", State::Pause},
                                                    {"btn_videoplay", State::Play},
                                                    {"btn_videostop", State::Stop}}) {
                    SCOPED_TRACE(button);
                    const long serial = wanted->serial;
                    EXPECT_TRUE(Click(*panel, button));
                    EXPECT_EQ(state, wanted->state);
                    EXPECT_LT(serial, wanted->serial);
                }
                EXPECT_EQ(".updatesucc.htm", PageFile(*panel));
            }

            ASSERT_TRUE(Click(*panel, "btn_return"));
            EXPECT_EQ(".exerplay_right.htm", PageFile(*panel));
            EXPECT_EQ(place, panel->GetWindowRect());
            EXPECT_EQ(panel, dlg.Practice().ExerPanel());
            EXPECT_EQ(0u, desk.backend().OfferedVideoCount());
        }
    });
}

// Every way back out of practice ends on a page, in the window's saved place, without the
// panel (whichever way back was taken): the list of the view mode (a paper's review goes back to
// the hall), or the home page when the practice came from no list.
TEST_F(PracticeWindow, TheWaysBackLeadToTheListOfTheViewMode) {
    RunWindow([&](CVestroDlg& dlg) {
        struct Case {
            std::int32_t mode;
            const char* page;
        };
        for (const char* back : {"panel", "page"}) {
            for (const Case& c :
                 {Case{VIEW_UNITSTUDY, ".dyxx.htm"}, Case{VIEW_FAVORITE, ".fav.htm"},
                  Case{VIEW_TESTREVIEW, ".mnkc.htm"}, Case{VIEW_ERRORBOOK, ".error.htm"},
                  Case{VIEW_NONE, ".index.html"}}) {
                SCOPED_TRACE(std::string(back) + " " + c.page);
                dlg.Refresh();
                dlg.SetSavedRect(dlg.GetWindowRect());
                dlg.SetQuestions({Record(1001), Record(1002)});
                dlg.SetViewMode(c.mode);
                dlg.GotoQuestion(1);
                ASSERT_NE(nullptr, dlg.Practice().ExerPanel());
                ASSERT_NE(dlg.SavedRect(), dlg.GetWindowRect());  // the frame's size
                if (std::string(back) == "panel") {
                    ASSERT_TRUE(Click(*dlg.Practice().ExerPanel(), "btn_exerplay_back"));
                } else {
                    ASSERT_TRUE(Click(dlg, "btn_exerplay_back"));
                }
                // Either way back takes the question's panel with it: none stays over the list.
                EXPECT_EQ(nullptr, dlg.Practice().ExerPanel());
                EXPECT_EQ(c.page, PageFile(dlg));
                EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
                EXPECT_EQ(dlg.SavedRect(), dlg.GetWindowRect());
            }
        }
    });
}

// The close button of the practice pages leaves practice for the home page: the question is
// recorded and closed, its panel and the question list opened from it go, and the window gets
// its saved place back. While the demonstration runs it only shows the notice.
TEST_F(PracticeWindow, TheCloseButtonLeavesPracticeForTheHomePage) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.ShowUnitStudy();
        const plat::Rect saved = dlg.GetWindowRect();
        dlg.SetSavedRect(saved);
        dlg.SetQuestions({Record(1001), Record(1002)});
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.GotoQuestion(1);
        const int rows = VisitRows();
        // Finished: the exercise page under the last frame, with the number strip and the
        // column's buttons (the way back among them) in a band of their own under the frame, in
        // a window grown to hold it; the column the frame covers keeps none of them.
        ASSERT_NE(nullptr, Globals::s_pCurFrame);
        dlg.ShowExerPlay();
        ASSERT_EQ(".exerplay.htm", PageFile(dlg));
        const int foot = Globals::s_pCurFrame->GetWindowRect().bottom - dlg.GetWindowRect().top;
        const std::string text = PageText(".exerplay.htm");
        const std::size_t band =
            text.find("<div class=\"strip_band\" style=\"top:" + std::to_string(foot) +
                      "px;\"><div class=\"title_num\">");
        ASSERT_NE(std::string::npos, band);
        for (const char* id : {"btn_prevtm", "btn_nexttm", "btn_sbs", "btn_slide", "btn_redo",
                               "btn_exerplay_fav", "btn_exerplay_back"}) {
            const std::string at = std::string("id=\"") + id + "\"";
            EXPECT_GT(text.find(at), band) << id;
            EXPECT_EQ(text.find(at), text.rfind(at)) << id;
        }
        EXPECT_GE(dlg.GetWindowRect().Height(), foot + 64);
        EXPECT_NE(nullptr, Find(dlg, "tm2"));

        // The list opened from the panel is the panel's: it stays above it, and goes with it.
        CHtmlPopupDlg* panel = dlg.Practice().ExerPanel();
        ASSERT_NE(nullptr, panel);
        ASSERT_TRUE(Click(*panel, "btn_exerselecttm"));
        ASSERT_NE(nullptr, dlg.Practice().QuestionList());
        EXPECT_EQ(panel, dlg.Practice().QuestionList()->GetOwner());
        panel->SetWindowPos(plat::ui::ZOrder::Top, 0, 0, 0, 0,
                            plat::ui::SWP_NOMOVE | plat::ui::SWP_NOSIZE);
        const std::vector<plat::ui::Hwnd> order = plat::ui::Desktop::Get().Tree().TopLevels();
        const auto at = [&order](const plat::ui::Window* w) {
            return std::find(order.begin(), order.end(), w->GetSafeHwnd()) - order.begin();
        };
        EXPECT_GT(at(dlg.Practice().QuestionList()), at(panel));

        Globals::s_bDemoRunning = 1;
        ASSERT_TRUE(Click(dlg, "btn_close"));
        EXPECT_NE(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(".exerplay.htm", PageFile(dlg));
        Globals::s_bDemoRunning = 0;

        ASSERT_TRUE(Click(dlg, "btn_close"));
        EXPECT_EQ(".index.html", PageFile(dlg));
        EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        EXPECT_EQ(nullptr, dlg.Practice().ExerPanel());
        EXPECT_EQ(saved, dlg.GetWindowRect());
        EXPECT_EQ(rows + 1, VisitRows());
        desk.pump();
        EXPECT_EQ(nullptr, dlg.Practice().QuestionList());
    });
}

// The hint button of the panel says what its next click does: after a redo the hints are off,
// and so is the button; ticking 默认显示 turns them on, and the button says so.
TEST_F(PracticeWindow, TheHintButtonSaysWhatItsNextClickDoes) {
    RunWindow([&](CVestroDlg& dlg) {
        Globals::s_bAutoShowKey = 0;
        dlg.SetQuestions({Record(1002)});
        dlg.SetViewMode(VIEW_UNITSTUDY);
        dlg.GotoQuestion(1);
        CHtmlPopupDlg* panel = dlg.Practice().ExerPanel();
        ASSERT_NE(nullptr, panel);
        const auto caption = [&] { return Find(*panel, "btn_sbs")->value; };
        EXPECT_EQ("手把手教学", caption());
        ASSERT_TRUE(Click(*panel, "btn_sbs"));
        EXPECT_EQ("关闭手把手", caption());
        ASSERT_TRUE(Click(*panel, "btn_exerredo"));
        EXPECT_FALSE(dlg.Practice().AutoShowKey());
        EXPECT_EQ("手把手教学", caption());
        ASSERT_TRUE(Click(*panel, "btn_sbs"));
        EXPECT_TRUE(dlg.Practice().AutoShowKey());
        EXPECT_EQ("关闭手把手", caption());
        ASSERT_TRUE(Click(*panel, "btn_sbs"));
        EXPECT_EQ("手把手教学", caption());

        // 默认显示 ticked: the hints come on, and the button turns them off; unticked: the hints
        // of this question stay as they are, and so does the button.
        Globals::s_bAutoShowKey = 1;
        dlg.Practice().OnExerPanelSettings();
        EXPECT_TRUE(dlg.Practice().AutoShowKey());
        EXPECT_EQ("关闭手把手", caption());
        Globals::s_bAutoShowKey = 0;
        dlg.Practice().OnExerPanelSettings();
        EXPECT_TRUE(dlg.Practice().AutoShowKey());
        EXPECT_EQ("关闭手把手", caption());
    });
}
