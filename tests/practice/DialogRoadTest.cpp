// The developer entry --dialog-flow: the main window's page windows of the dialog road, from the
// left page's chapter link to a practice with its panel and back.

#include "app/CKM.h"
#include "app/CTest.h"
#include "app/CVideo.h"
#include "engine/CFrameMgr.h"
#include "exam/ExamLock.h"
#include "exam/dialogroad/CTest4Dlg.h"
#include "mainwnd/dialogroad/CHtmlDlg.h"
#include "mainwnd/dialogroad/DialogRoad.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "tests/practice/PracticeFixture.h"

namespace {

// Runs the main window with its dialog road and follows a learner's clicks through the road's page
// windows: lists, player, lessons, login and exam, and the way back from each. RunWindow builds
// the window, and its second argument switches the road on; without it dlg.m_pDialogRoad is null
// and the usual page stays. The tests click links by id and class, pump the desktop so that posted
// work is done, and then check which windows are shown, which page file each holds and what the
// shared Globals state says. Practice and exam both use Globals::s_pFrameMgr, so it has to be null
// again after each of them is left.
class DialogRoadWindow : public PracticeFixture {
protected:
    // Takes a null pointer as not shown, so EXPECT_FALSE(Shown(...)) holds both for a hidden
    // window and for one that was not created.
    static bool Shown(const plat::ui::Window* w) { return w != nullptr && w->IsWindowVisible(); }
    // The last window of class T on the desktop that `pick` takes.
    template <class T>
    T* FindWindow(const std::function<bool(T&)>& pick = [](T&) { return true; }) const {
        // Later matches overwrite earlier ones, so with several windows of the class the last in
        // z_order() is returned. With no match the result is null, which callers assert before
        // they use it.
        T* found = nullptr;
        for (const plat::ui::Hwnd h : desk.z_order()) {
            if (auto* w = dynamic_cast<T*>(plat::ui::Window::FromHandle(h)); w && pick(*w)) {
                found = w;
            }
        }
        return found;
    }
    // 结束考试 answered Yes twice, as a learner ends a paper.
    void HandIn(CTest4Dlg& panel) {
        // The answers are queued before OnEndExam because the message boxes are asked inside that
        // call. Both are needed, one for each question; the pump afterwards lets the work posted
        // by the hand-in finish before the caller looks at the result.
        desk.answer_message_box(plat::ui::IDYES);
        desk.answer_message_box(plat::ui::IDYES);
        panel.OnEndExam();
        desk.pump();
    }
};

}  // namespace

TEST_F(DialogRoadWindow, WithoutTheEntryNothingChanges) {
    RunWindow([&](CVestroDlg& dlg) {
        EXPECT_EQ(nullptr, dlg.m_pDialogRoad);
        EXPECT_EQ(".index.html", PageFile(dlg));
    });
}

TEST_F(DialogRoadWindow, AChapterLinkListsItsQuestionsAndAStartPractisesThemWithThePanel) {
    desk.set_screen_size({1280, 1024});
    RunWindow(
        [&](CVestroDlg& dlg) {
            ASSERT_NE(nullptr, dlg.m_pDialogRoad);
            DialogRoad& road = *dlg.m_pDialogRoad;
            EXPECT_EQ("dialogleft.htm", PageFile(*road.m_pLeftPage));
            EXPECT_TRUE(Shown(road.m_pLeftPage.get()) && Shown(road.m_pContentPage.get()));
            EXPECT_FALSE(Shown(road.m_pExerPage.get()) || Shown(road.m_pExerPlayPage.get()));
            // Taken before the start, which moves the main window for the player, and compared
            // again once the practice is left.
            const plat::Rect before = dlg.GetWindowRect();

            // The left page's link of chapter 1.
            EXPECT_TRUE(Click(*road.m_pLeftPage, "1", "btnExer"));
            EXPECT_TRUE(Shown(road.m_pExerPage.get()) && Shown(road.m_pLeftPage.get()));
            EXPECT_FALSE(Shown(road.m_pContentPage.get()));
            EXPECT_EQ(".exer.htm", PageFile(*road.m_pExerPage));
            // Two further rows are read by index below, so a shorter list must end the test here
            // and not run past its end.
            ASSERT_GE(road.m_pExerPage->Listed().size(), 3u);
            for (const CTM* tm : road.m_pExerPage->Listed()) {
                EXPECT_EQ(1, tm->m_nZJID);
            }
            // The start field counts from 1 and Listed() from 0: "2" starts Listed()[1], and the
            // panel's next step then leads to Listed()[2].
            CTM* second = road.m_pExerPage->Listed()[1];
            CTM* third = road.m_pExerPage->Listed()[2];

            // Row 2 started: the player and its panel in view, the rest hidden, the banners the
            // banner service offers around them.
            Globals::s_nAdSideCount = 2;
            Globals::s_nAdBottomCount = 1;
            EXPECT_TRUE(Click(*road.m_pExerPage, "btnStart", {}, {{"seq", "seq", "text", "2"}}));
            // Clicking the link starts the practice, and the pump completes what the start has
            // posted before the windows are examined.
            desk.pump();
            ASSERT_NE(nullptr, Globals::s_pFrameMgr);
            EXPECT_EQ(second->m_nID, Globals::s_pFrameMgr->m_nID);
            EXPECT_TRUE(Shown(road.m_pExerPlayPage.get()));
            EXPECT_FALSE(Shown(road.m_pExerPage.get()) || Shown(road.m_pLeftPage.get()));
            ASSERT_NE(nullptr, road.m_pExerCtrl);
            EXPECT_TRUE(Shown(road.m_pExerCtrl));
            EXPECT_TRUE(dlg.IsWindowVisible());  // kept in view: the page windows are its own
            EXPECT_TRUE(dlg.Update().LeftBanner() && dlg.Update().RightBanner() &&
                        dlg.Update().BottomBanner());

            road.m_pExerCtrl->OnNext();
            desk.pump();
            EXPECT_EQ(third->m_nID, Globals::s_pFrameMgr->m_nID);

            // 选题: a small page over the panel whose only button goes back.
            road.m_pExerCtrl->OnSelectTM();
            // The chooser is not held by the road, so it is looked up among the visible top-level
            // windows by its class. The practice pages shown at this point are other classes or
            // are hidden.
            CHtmlDlg* chooser = nullptr;
            for (plat::ui::Window* w : plat::ui::Desktop::Get().VisibleTopLevels()) {
                if (auto* page = dynamic_cast<CHtmlDlg*>(w)) {
                    chooser = page;
                }
            }
            ASSERT_NE(nullptr, chooser);
            EXPECT_EQ(".SelectTM.htm", PageFile(*chooser));
            EXPECT_EQ((plat::Size{300, 167}), chooser->GetWindowRect().Size());
            // The handle is read while the object still exists. After the click the page frees
            // itself, so chooser must not be used any more, and only the handle can still be asked
            // about.
            const plat::ui::Hwnd chooser_hwnd = chooser->GetSafeHwnd();
            EXPECT_TRUE(Click(*chooser, "btnSelectTM"));
            desk.pump();
            EXPECT_FALSE(plat::ui::IsWindow(chooser_hwnd));  // gone, and freed with its window

            // 返回: the road's practice list beside its left page, the panel gone, the main
            // window back at its place.
            road.m_pExerCtrl->OnReturn();
            desk.pump();
            // The road's pointer to the panel must be cleared when the panel goes, as later code
            // tests it for null before using it.
            EXPECT_EQ(nullptr, road.m_pExerCtrl);
            EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
            EXPECT_FALSE(Shown(road.m_pExerPlayPage.get()));
            EXPECT_TRUE(Shown(road.m_pExerPage.get()) && Shown(road.m_pLeftPage.get()));
            EXPECT_EQ(".exer.htm", PageFile(*road.m_pExerPage));
            EXPECT_EQ(before, dlg.GetWindowRect());
            EXPECT_FALSE(Globals::s_bReviewRunning);
            // 返回 leaves the banners; the player's stop removes them.
            EXPECT_TRUE(dlg.Update().LeftBanner() != nullptr);
            // The player page is already hidden here; its stop is clicked only to see that this
            // path, unlike the panel's return, takes the banners away.
            EXPECT_TRUE(Click(*road.m_pExerPlayPage, "ButtonStop"));
            EXPECT_FALSE(dlg.Update().LeftBanner() || dlg.Update().RightBanner() ||
                         dlg.Update().BottomBanner());
        },
        true);
}

TEST_F(DialogRoadWindow, TheErrorBookAndFavouritesLinksShowTheirLists) {
    // One question is wrong and a different one is a favourite, so the row found on a page tells
    // which of the two lists was written.
    Record(1002)->m_nResult = TMRESULT_WRONG;
    Record(1003)->m_bFavorite = 1;
    RunWindow(
        [&](CVestroDlg& dlg) {
            DialogRoad& road = *dlg.m_pDialogRoad;
            struct Case {
                const char* cls;
                const char* id;
                plat::html::HtmlDialog* page;
                int listed;
            };
            // The id has a meaning only together with the class: 1001 is the favourites under
            // btnExer but the error book under btnTest. Both lists are written to .error.htm, so
            // the file name cannot tell them apart; the window shown and the id of the listed
            // question can.
            for (const Case& c : {Case{"btnExer", "1000", road.m_pErrorPage.get(), 1002},
                                  Case{"btnExer", "1001", road.m_pFavoritePage.get(), 1003},
                                  Case{"btnTest", "1001", road.m_pErrorPage.get(), 1002}}) {
                SCOPED_TRACE(std::string(c.cls) + c.id);
                EXPECT_TRUE(Click(*road.m_pLeftPage, c.id, c.cls));
                EXPECT_TRUE(Shown(c.page) && Shown(road.m_pLeftPage.get()));
                EXPECT_EQ(".error.htm", PageFile(*c.page));
                EXPECT_NE(nullptr, Find(*c.page, std::to_string(c.listed)));
            }
            // A report: in the content page, beside the left page.
            EXPECT_TRUE(Click(*road.m_pLeftPage, "3", "btnAna"));
            EXPECT_EQ(".analysis.htm", PageFile(*road.m_pContentPage));
            EXPECT_TRUE(Shown(road.m_pContentPage.get()) && Shown(road.m_pLeftPage.get()));
            EXPECT_FALSE(Shown(road.m_pErrorPage.get()));
            // Brings the error book back into view after the report, so that the link without id
            // has a known page to leave untouched.
            EXPECT_TRUE(Click(*road.m_pLeftPage, "1001", "btnTest"));
            // A link without id does nothing.
            EXPECT_TRUE(Click(*road.m_pLeftPage, "", "btnExer"));
            EXPECT_TRUE(Shown(road.m_pErrorPage.get()));
        },
        true);
}

// A practice started from the error book or the favourites stops back to that list, written
// anew from the records as they are now, beside the left page.
TEST_F(DialogRoadWindow, AStopReturnsToTheErrorBookOrTheFavouritesWrittenAnewBesideTheLeftPage) {
    // Both questions start out wrong and favourite at once, so each is on either list. Later 1003
    // loses the mark that matters to the list being tested, while 1002 keeps its marks as proof
    // that the list is not simply empty.
    for (int id : {1002, 1003}) {
        Record(id)->m_nResult = TMRESULT_WRONG;
        Record(id)->m_bFavorite = 1;
    }
    desk.set_screen_size({1280, 1024});
    RunWindow(
        [&](CVestroDlg& dlg) {
            DialogRoad& road = *dlg.m_pDialogRoad;
            struct Case {
                const char* link;
                plat::html::HtmlDialog* page;
                std::function<void()> during;  // what changes while the practice runs
                int height;                    // the main window's before the start
            };
            // The heights lie on both sides of the 688 limit: 682 is below it and 768 above. Each
            // case also changes the one record field its list depends on.
            for (const Case& c : {
                     Case{"1000", road.m_pErrorPage.get(),
                          [&] { Record(1003)->m_nResult = TMRESULT_RIGHT; }, 682},
                     Case{"1001", road.m_pFavoritePage.get(),
                          [&] { Record(1003)->m_bFavorite = 0; }, 768},
                 }) {
                SCOPED_TRACE(c.link);
                // The first case leaves 1003 with a right result, so its marks are set again
                // before each case. Without this the cases would depend on their order.
                Record(1003)->m_nResult = TMRESULT_WRONG;
                Record(1003)->m_bFavorite = 1;
                EXPECT_TRUE(Click(*road.m_pLeftPage, c.link, "btnExer"));
                EXPECT_NE(nullptr, Find(*c.page, "1003"));
                // 688 lines or more: the stop keeps the main window as it is.
                dlg.SetWindowPos(plat::ui::ZOrder::Top, 0, 0, 1024, c.height,
                                 plat::ui::SWP_NOZORDER);
                EXPECT_TRUE(Click(*c.page, "btnStart", {}, {{"seq", "seq", "text", "1"}}));
                desk.pump();
                EXPECT_TRUE(Shown(road.m_pExerPlayPage.get()));
                EXPECT_FALSE(Shown(road.m_pLeftPage.get()));
                // The change is made while the practice runs, after the list page was written. A
                // stop that only showed the old page again would still list 1003.
                c.during();
                EXPECT_TRUE(Click(*road.m_pExerPlayPage, "ButtonStop"));
                desk.pump();
                EXPECT_TRUE(Shown(c.page) && Shown(road.m_pLeftPage.get()));
                EXPECT_FALSE(Shown(road.m_pExerPlayPage.get()));
                EXPECT_NE(nullptr, Find(*c.page, "1002"));
                EXPECT_EQ(nullptr, Find(*c.page, "1003"));  // no longer wrong, or no favourite
                // The error book starts a practice without a panel, so this part runs for the
                // favourites, whose start creates one.
                if (road.m_pExerCtrl != nullptr) {
                    // The favourites' panel outlives the stop; a new start replaces it.
                    const plat::ui::Hwnd left_over = road.m_pExerCtrl->GetSafeHwnd();
                    // The new start must destroy the panel left by the stop before it keeps its
                    // own, or two panels would be on the desktop. The old handle proves the first
                    // one gone, and the pointer is then checked for the new one.
                    EXPECT_TRUE(Click(*c.page, "btnStart", {}, {{"seq", "seq", "text", "1"}}));
                    desk.pump();
                    EXPECT_FALSE(plat::ui::IsWindow(left_over));
                    ASSERT_NE(nullptr, road.m_pExerCtrl);
                    EXPECT_TRUE(Shown(road.m_pExerCtrl));
                    EXPECT_TRUE(Click(*road.m_pExerPlayPage, "ButtonStop"));
                    desk.pump();
                    // Its 返回 after the stop has no visit to write.
                    const int visits = VisitRows();
                    road.m_pExerCtrl->OnReturn();
                    desk.pump();
                    EXPECT_EQ(visits, VisitRows());
                    // The panel's way: the road's practice list.
                    EXPECT_TRUE(Shown(road.m_pExerPage.get()) && Shown(road.m_pLeftPage.get()));
                    EXPECT_FALSE(Shown(c.page));
                }
            }
        },
        true);
}

TEST_F(DialogRoadWindow, TheLoginPageTestsTheLengthsOfSeatAndIdNumber) {
    RunWindow([&](CVestroDlg& dlg) {
        // Built on the stack with no road behind it, so an accepted login can only change the page
        // and start the ticks; no paper begins.
        CHtmlDlg login(nullptr, true, false);
        ASSERT_TRUE(login.CreateDialog(&dlg));
        // The page shows the preset seat and ID-card number.
        login.Navigate((home / "resource" / "TestLogin.htm").string());
        ASSERT_NE(nullptr, Find(login, "sfzid"));
        EXPECT_EQ("12", Find(login, "seat")->value);
        EXPECT_EQ("110101199001011234", Find(login, "sfzid")->value);
        struct Case {
            const char* seat;
            const char* id;
            const char* told;  // "" when accepted
        };
        // Only lengths count. A seat of 1 or 3 characters is refused, as are id numbers of 16 and
        // 17; 15 and 18 pass. The last case has letters in both fields and passes too, which shows
        // that digits are not asked for.
        for (const Case& c :
             {Case{"1", "110101199001011234", "座位号为两位数字"},
              Case{"123", "110101199001011234", "座位号为两位数字"},
              Case{"12", "1101011990010112", "身份证应为18位或15位数字"},
              Case{"12", "11010119900101123", "身份证应为18位或15位数字"},
              Case{"12", "110101900101123", ""}, Case{"ab", "abcdefghijklmnopqr", ""}}) {
            SCOPED_TRACE(std::string(c.seat) + " " + c.id);
            // The page is loaded anew for each case, because an accepted one leaves the dialog on
            // TestProgress.htm, where there is no login form to click.
            login.Navigate((home / "resource" / "TestLogin.htm").string());
            const std::size_t boxes = desk.message_boxes().size();
            EXPECT_TRUE(
                Click(login, "Login", {},
                      {{"seat", "seat", "text", c.seat}, {"sfzid", "sfzid", "text", c.id}}));
            const std::vector<std::string> texts = MessageTexts();
            // The message list keeps growing over the cases, so its last text belongs to this case
            // only if the count has risen. Otherwise the case is taken as accepted and compared
            // with the empty text.
            EXPECT_EQ(c.told, texts.size() > boxes ? texts.back() : std::string());
            EXPECT_EQ(*c.told ? "TestLogin.htm" : "TestProgress.htm", PageFile(login));
        }
        // Accepted: the ticks are counted from 0, one a second.
        EXPECT_EQ(0, login.Ticks());
        // Moves the desktop's clock on by 10000 ms, which at one tick a second makes 10 ticks. The
        // last case must be an accepted one, or no ticks would be running.
        desk.advance(10000);
        desk.pump();
        EXPECT_EQ(10, login.Ticks());
    });
}

// The page dialog without the main window's road, content page, paper or panel: every link
// skips what is missing, and no link gives back an exam lock it did not take.
TEST_F(DialogRoadWindow, ThePageDialogWithoutItsRoadSkipsEveryLink) {
    RunWindow([&](CVestroDlg& dlg) {
        // The count before the loop is the base for the check after it: of these links only
        // btnRandom may add a paper, and it is clicked once.
        const std::size_t papers = dlg.CurrentSubject()->m_arrTest.size();
        for (const auto& [cls, id] : std::vector<std::pair<std::string, std::string>>{
                 {"btnExer", "1"},
                 {"btnExer", "1000"},
                 {"btnExer", "1001"},
                 {"btnTest", "1000"},
                 {"btnTest", "1001"},
                 {"btnTest", "1002"},
                 {"btnVideo", "1"},
                 {"btnHelp", "1"},
                 {"btnKSJS", "1"},
                 {"btnKSDG", "1"},
                 {"btnAna", "1"},
                 {"btnAna", "3"},
                 {"btnSelTM", "2"},  // a grid without its panel
                 {"", "btnRandom"},
                 {"", "LoginCancel"},  // a login page without paper
                 {"", "btnSelectTM"},
             }) {
            SCOPED_TRACE(cls + id);
            CHtmlDlg page(nullptr, true, false);
            ASSERT_TRUE(page.CreateDialog(&dlg));
            // Taken anew for each link and released after the check. A link that wrongly gave the
            // lock back, such as the cancel of a login page that has no paper, would be caught at
            // its own case and not at a later one.
            exam::TakeExamLock();  // as while an exam runs
            EXPECT_TRUE(Click(page, id, cls));
            desk.pump();
            EXPECT_TRUE(exam::ExamLockTaken());
            exam::ReleaseExamLock();
            EXPECT_EQ(".index.html", PageFile(dlg));  // the main window's page as it was
            EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
        }
        // The random paper needs no road: it is added, and its scripts are written.
        EXPECT_EQ(papers + 1, dlg.CurrentSubject()->m_arrTest.size());
        EXPECT_TRUE(std::filesystem::exists(home / "resource" / ".mnkc.sql"));
    });
}

TEST_F(DialogRoadWindow, TheExamHallOriginAndTheLoginsCancelShowTheHall) {
    RunWindow(
        [&](CVestroDlg& dlg) {
            DialogRoad& road = *dlg.m_pDialogRoad;
            // The road's hall: its paper list beside its left page.
            road.ReturnToOrigin(roadkit::ORIGIN_EXAMHALL);
            EXPECT_TRUE(Shown(road.m_pExamPage.get()) && Shown(road.m_pLeftPage.get()));
            EXPECT_EQ(".test.htm", PageFile(*road.m_pExamPage));
            EXPECT_FALSE(Shown(road.m_pContentPage.get()));

            // Going home hides the hall that was just checked, so finding it shown after the
            // cancel is the work of the cancel.
            road.ShowHome();
            dlg.Refresh();
            CHtmlDlg* login = CHtmlDlg::OpenPopup(&road, &dlg);
            ASSERT_NE(nullptr, login);
            login->Navigate((home / "resource" / "TestLogin.htm").string());
            // The popup frees itself when it closes, so its handle is kept beforehand and login is
            // not touched after the click.
            const plat::ui::Hwnd login_hwnd = login->GetSafeHwnd();
            EXPECT_TRUE(Click(*login, "LoginCancel"));
            desk.pump();
            EXPECT_TRUE(Shown(road.m_pExamPage.get()) && Shown(road.m_pLeftPage.get()));
            EXPECT_FALSE(plat::ui::IsWindow(login_hwnd));  // closed, and freed with its window
        },
        true);
}

TEST_F(DialogRoadWindow, AChaptersLessonLinkListsItsLessonsAndAStartPlaysOneAlone) {
    // Declared outside the window's run because the listening time is checked after the window has
    // closed. The lesson belongs to the catalogue and not to the player, so the pointer can still
    // be read then.
    CVideo* lesson = nullptr;
    RunWindow(
        [&](CVestroDlg& dlg) {
            DialogRoad& road = *dlg.m_pDialogRoad;
            EXPECT_TRUE(Click(*road.m_pLeftPage, "1", "btnVideo"));
            EXPECT_TRUE(Shown(road.m_pVideoPage.get()) && Shown(road.m_pLeftPage.get()));
            EXPECT_FALSE(Shown(road.m_pContentPage.get()));
            EXPECT_EQ(".video.htm", PageFile(*road.m_pVideoPage));
            EXPECT_EQ(1, road.m_pVideoPage->Chapter());

            EXPECT_TRUE(Click(*road.m_pVideoPage, "btnStart", {}, {{"seq", "seq", "text", "1"}}));
            CVideoPlayDlg& player = *road.m_pVideoPlayDlg;
            EXPECT_TRUE(Shown(&player));
            EXPECT_FALSE(Shown(road.m_pVideoPage.get()) || Shown(road.m_pLeftPage.get()));
            ASSERT_NE(nullptr, player.CurrentLesson());
            EXPECT_EQ("1003.wmv", player.CurrentLesson()->m_strFileName);
            // The play state reads 2 while the lesson plays and 0 once OnReturn has stopped it.
            EXPECT_EQ(2, player.PlayState());

            // Return: the lesson stops and the left page comes back.
            player.OnReturn();
            EXPECT_EQ(0, player.PlayState());
            EXPECT_FALSE(Shown(&player));
            EXPECT_TRUE(Shown(road.m_pLeftPage.get()));

            // A lesson playing when the window closes keeps its listening time.
            EXPECT_TRUE(Click(*road.m_pVideoPage, "btnStart", {}, {{"seq", "seq", "text", "1"}}));
            // This time the lesson is left playing, with no return, so that closing the window has
            // to store its time.
            lesson = player.CurrentLesson();
            const std::string source = player.browser().video()->source;
            using Kind = plat::html::VideoReport::Kind;
            for (const auto& [kind, ms] : {std::pair{Kind::Playing, 0}, {Kind::Position, 3000}}) {
                // A report names the browser's generation and the source it speaks of. Both are
                // read from the running player here, so the reports belong to the lesson now
                // loaded. The first sets playing at 0 ms and the second moves the position to 3000
                // ms.
                player.OnVideoReport(player.browser().generation(),
                                     {kind, source, ms, 1.0 * ms, ""});
            }
        },
        true);
    ASSERT_NE(nullptr, lesson);
    // From position 0 to 3000 ms makes 3 seconds, added at closing although nothing stopped the
    // lesson.
    EXPECT_EQ(3, lesson->m_nTimeUsed);
}

TEST_F(DialogRoadWindow, APaperStartedThroughTheLoginShowsStageAndPanelAndItsHandInTheResult) {
    // The banner rectangles expected further down are worked out for this screen, so the two must
    // be changed together.
    desk.set_screen_size({1280, 1024});
    RunWindow(
        [&](CVestroDlg& dlg) {
            DialogRoad& road = *dlg.m_pDialogRoad;
            CExamDlg& list = *road.m_pExamPage;
            const plat::Rect before = dlg.GetWindowRect();
            EXPECT_TRUE(Click(*road.m_pLeftPage, "1000", "btnTest"));
            EXPECT_TRUE(Shown(&list) && Shown(road.m_pLeftPage.get()));
            EXPECT_EQ(".test.htm", PageFile(list));

            // Through the login page: its cancel gives the lock back and shows the hall.
            const plat::html::FormState login_off = {{"login", "login", "checkbox", "ON", false}};
            // Finds the login page as the visible CHtmlDlg that carries a paper, since the road
            // may have other windows of that class. It is looked up anew for each start, because a
            // cancel closes the page and an old pointer would be dangling.
            const auto login_page = [&] {
                CHtmlDlg* found = nullptr;
                for (const plat::ui::Hwnd h : desk.z_order()) {
                    if (auto* p = dynamic_cast<CHtmlDlg*>(plat::ui::Window::FromHandle(h));
                        p != nullptr && p->Paper() != nullptr && p->IsWindowVisible()) {
                        found = p;
                    }
                }
                return found;
            };
            // With the login box unticked the start goes through the login page. The exam lock is
            // taken at this click, before the learner has logged in, which is why the cancel must
            // release it.
            EXPECT_TRUE(Click(list, "1", "start", login_off));
            EXPECT_TRUE(exam::ExamLockTaken());
            ASSERT_NE(nullptr, login_page());
            EXPECT_TRUE(Click(*login_page(), "LoginCancel"));
            desk.pump();
            EXPECT_FALSE(exam::ExamLockTaken());
            EXPECT_TRUE(Shown(road.m_pExamPage.get()) && Shown(road.m_pLeftPage.get()));

            // Logged in: the paper starts on the stage at the tenth tick, with the exam start's
            // banners around it when the banner service offers pages.
            Globals::s_nAdSideCount = 2;
            Globals::s_nAdBottomCount = 1;
            road.ShowHome();
            EXPECT_TRUE(Click(*road.m_pLeftPage, "1000", "btnTest"));
            EXPECT_TRUE(Click(list, "1", "start", login_off));
            CHtmlDlg* login = login_page();
            ASSERT_NE(nullptr, login);
            login->Navigate((home / "resource" / "TestLogin.htm").string());
            EXPECT_TRUE(Click(*login, "Login", {},
                              {{"seat", "seat", "text", "12"},
                               {"sfzid", "sfzid", "text", "110101199001011234"}}));
            // Nine ticks must not start the paper, which shows in the frame manager still being
            // null. The next 1000 ms bring the tenth tick and with it the first question.
            desk.advance(9000);
            desk.pump();
            EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
            desk.advance(1000);
            desk.pump();
            EXPECT_TRUE(exam::ExamLockTaken());
            EXPECT_TRUE(Shown(road.m_pTestPlayPage.get()));
            EXPECT_FALSE(Shown(&list) || Shown(road.m_pLeftPage.get()));
            ASSERT_NE(nullptr, Globals::s_pFrameMgr);
            // The first question of the paper has the id 1001 and the second, reached through the
            // grid below, 1004: the panel counts places in the paper, the frame manager holds
            // catalogue ids.
            EXPECT_EQ(1001, Globals::s_pFrameMgr->m_nID);
            CTest4Dlg* panel = nullptr;
            for (const plat::ui::Hwnd h : desk.z_order()) {
                if (auto* p = dynamic_cast<CTest4Dlg*>(plat::ui::Window::FromHandle(h))) {
                    panel = p;
                }
            }
            ASSERT_NE(nullptr, panel);
            EXPECT_TRUE(Shown(panel));
            EXPECT_EQ("第1题", panel->GetWindowText());
            // Nothing of the home page within reach while the exam runs.
            EXPECT_EQ("testplay.htm", PageFile(dlg));
            ASSERT_TRUE(dlg.Update().LeftBanner() && dlg.Update().RightBanner() &&
                        dlg.Update().BottomBanner());
            // On the 1280 by 1024 screen each side banner is 220 wide, so the right one begins at
            // 1280 - 220 = 1060. The bottom one spans the whole width, 138 high, and ends 10 above
            // the screen's lower edge.
            EXPECT_EQ((plat::Rect{0, 0, 220, 610}), dlg.Update().LeftBanner()->GetWindowRect());
            EXPECT_EQ((plat::Rect{1060, 0, 1280, 610}),
                      dlg.Update().RightBanner()->GetWindowRect());
            EXPECT_EQ((plat::Rect{0, 876, 1280, 1014}),
                      dlg.Update().BottomBanner()->GetWindowRect());

            // 选题: the grid over the panel; a cell sends the panel and the stage there.
            panel->OnSelectTM();
            CHtmlDlg* grid = nullptr;
            for (const plat::ui::Hwnd h : desk.z_order()) {
                // The owner tells the grid from other page dialogs: it is opened over the panel
                // and belongs to it.
                if (auto* p = dynamic_cast<CHtmlDlg*>(plat::ui::Window::FromHandle(h));
                    p != nullptr && p->GetOwner() == panel) {
                    grid = p;
                }
            }
            ASSERT_NE(nullptr, grid);
            EXPECT_EQ(".SelectTM.htm", PageFile(*grid));
            // The cell's id is the number within the paper. Clicking it has to move both the
            // panel, seen in its title, and the stage, seen in the frame manager's id.
            EXPECT_TRUE(Click(*grid, "2", "btnSelTM"));
            desk.pump();
            EXPECT_EQ("第2题", panel->GetWindowText());
            EXPECT_EQ(1004, Globals::s_pFrameMgr->m_nID);

            // 结束考试 with two Yes: the result page.
            desk.answer_message_box(plat::ui::IDYES);
            desk.answer_message_box(plat::ui::IDYES);
            panel->OnEndExam();
            desk.pump();
            // The hand-in has to undo what the start did: lock, frames, banners, the main window's
            // page and its place. One of them left behind would disturb the next practice or exam.
            EXPECT_FALSE(exam::ExamLockTaken());
            EXPECT_EQ(nullptr, Globals::s_pFrameMgr);
            EXPECT_TRUE(std::filesystem::exists(home / "resource" / ".testresult.htm"));
            EXPECT_FALSE(dlg.Update().LeftBanner() || dlg.Update().RightBanner() ||
                         dlg.Update().BottomBanner());
            EXPECT_EQ(".index.html", PageFile(dlg));
            EXPECT_EQ(before, dlg.GetWindowRect());  // the place the learner had
        },
        true);
}

TEST_F(DialogRoadWindow, TheRandomButtonMakesAPaperAndTheScriptsOrNothing) {
    RunWindow(
        [&](CVestroDlg& dlg) {
            DialogRoad& road = *dlg.m_pDialogRoad;
            const std::size_t papers = dlg.CurrentSubject()->m_arrTest.size();
            // Script files that cannot be made: told, and nothing is made.
            const std::filesystem::path sql = home / "resource" / ".mnkc.sql";
            // A directory at the script's path makes creating the file fail. The paper count must
            // then be unchanged, so the files have to be opened before a paper is added.
            std::filesystem::create_directories(sql);
            EXPECT_TRUE(Click(*road.m_pLeftPage, "btnRandom"));
            EXPECT_EQ("创建文件失败！", MessageTexts().back());
            EXPECT_EQ(papers, dlg.CurrentSubject()->m_arrTest.size());

            // The directory is empty, so remove() deletes it and the same click can now succeed.
            std::filesystem::remove(sql);
            EXPECT_TRUE(Click(*road.m_pLeftPage, "btnRandom"));
            ASSERT_EQ(papers + 1, dlg.CurrentSubject()->m_arrTest.size());
            EXPECT_EQ(TESTKIND_RANDOM, dlg.CurrentSubject()->m_arrTest.back()->m_nKind);
            // An unreadable file becomes an empty text, which fails the searches below and does
            // not end the test with an exception.
            const std::string script = plat::ReadFile(sql).value_or("");
            // Position 0 means that the script begins by clearing the table, so the rows inserted
            // after it replace earlier ones when it is run.
            EXPECT_EQ(0u, script.find("delete from tb_test;"));
            EXPECT_NE(std::string::npos, script.find("insert into tb_test("));
            EXPECT_TRUE(std::filesystem::exists(home / "resource" / ".mnkc.txt"));
        },
        true);
}

TEST_F(DialogRoadWindow, StrictModeHasNoDemonstrationAndItsTipsOpenInTheBottomRightCorner) {
    namespace ui = plat::ui;
    RunWindow(
        [&](CVestroDlg& dlg) {
            DialogRoad& road = *dlg.m_pDialogRoad;
            EXPECT_TRUE(Click(*road.m_pLeftPage, "1000", "btnTest"));
            // The ticked login box starts the paper at once, without the login page and its ten
            // ticks. The unticked showhelp box is what makes the mode strict.
            EXPECT_TRUE(Click(*road.m_pExamPage, "1", "start",
                              {{"login", "login", "checkbox", "ON", true},
                               {"showhelp", "showhelp", "checkbox", "ON", false}}));
            CTest4Dlg* panel = FindWindow<CTest4Dlg>();
            ASSERT_NE(nullptr, panel);
            EXPECT_FALSE(Shown(panel->GetDlgItem(CTest4Dlg::IDC_SLIDE)));
            const ui::Window* tips = panel->GetDlgItem(CTest4Dlg::IDC_HINT);
            const ui::Window* fav = panel->GetDlgItem(CTest4Dlg::IDC_FAVORITE);
            EXPECT_EQ("操作提示", tips->GetWindowText());
            // Both moved buttons are whole inside the panel, side by side.
            const plat::Rect area = desk.rect(panel->GetSafeHwnd());
            // The buttons are moved in strict mode, where the demonstration button is hidden. Each
            // must lie wholly within the panel's rectangle, or part of it could not be seen or
            // clicked.
            for (const ui::Window* button : {tips, fav}) {
                const plat::Rect r = desk.rect(button->GetSafeHwnd());
                EXPECT_TRUE(Shown(button));
                EXPECT_TRUE(r.left >= area.left && r.right <= area.right && r.top >= area.top &&
                            r.bottom <= area.bottom)
                    << button->GetWindowText();
            }
            // The favourite button ends at or before the left edge of the tips button, so the two
            // do not overlap.
            EXPECT_LE(desk.rect(fav->GetSafeHwnd()).right, desk.rect(tips->GetSafeHwnd()).left);

            panel->SendMessage(ui::WM_COMMAND, CTest4Dlg::IDC_HINT, 0);
            // Other page dialogs may exist on the desktop, so the tips page is picked as the
            // visible one owned by this panel.
            CHtmlDlg* page = FindWindow<CHtmlDlg>(
                [&](CHtmlDlg& p) { return p.GetOwner() == panel && Shown(&p); });
            ASSERT_NE(nullptr, page);
            EXPECT_EQ("czts.htm", PageFile(*page));
            // The page is 350 wide and 420 high with its lower right corner at 1024, 768, which
            // puts its upper left corner at 674, 348.
            EXPECT_EQ((plat::Rect{1024 - 350, 768 - 420, 1024, 768}),
                      desk.rect(page->GetSafeHwnd()));
            // Ends the first paper before another is started below, so that its lock and frames
            // are free again.
            HandIn(*panel);

            // Without paper list, the setting chooses strict mode.
            ASSERT_TRUE(plat::WriteIniString(home / "cfg.ini", "Test", "ShowHelp", "0"));
            // Destroys the paper list, whose showhelp box otherwise decides the mode. StartPaper
            // then has to go by the ShowHelp setting written just before, where 0 means strict.
            road.m_pExamPage.reset();
            ASSERT_TRUE(road.StartPaper(*dlg.CurrentSubject()->m_arrTest[0], true, false));
            panel = FindWindow<CTest4Dlg>([](CTest4Dlg& p) { return p.IsWindowVisible(); });
            ASSERT_NE(nullptr, panel);
            EXPECT_FALSE(panel->ShowsHelp());
            EXPECT_FALSE(Shown(panel->GetDlgItem(CTest4Dlg::IDC_SLIDE)));
            HandIn(*panel);
        },
        true);
}

TEST_F(DialogRoadWindow, TheChapterMenuPageListsEveryChapterInTheLeftPageBesideTheLessons) {
    RunWindow(
        [&](CVestroDlg& dlg) {
            DialogRoad& road = *dlg.m_pDialogRoad;
            dlg.WriteLeftPage();
            EXPECT_EQ(".left.htm", PageFile(*road.m_pLeftPage));
            // The lessons page appears beside the menu although no chapter has been clicked yet,
            // and the content and practice pages give way to it.
            EXPECT_TRUE(Shown(road.m_pLeftPage.get()) && Shown(road.m_pVideoPage.get()));
            EXPECT_FALSE(Shown(road.m_pContentPage.get()) || Shown(road.m_pExerPage.get()));

            const std::string page = PageText(".left.htm");
            for (const char* part :
                 {"<title></title>", "content=\"text/html; charset=gb2312\"",
                  "@import \"css/css.css\";", "oncontextmenu=\"return false\"",
                  "ondragstart=\"return false\"", "onselectstart=\"return false\"",
                  "url(img/main_left.png) fixed", "overflow:hidden;margin:0",
                  "<ul class=\"chaptertype\">",
                  "<li class=\"title1\"><a class=\"btnVideo\" id=\"0\">全部章节</a></li>"}) {
                EXPECT_NE(std::string::npos, page.find(part)) << part;
            }
            // One item per chapter, in catalogue order, after the item of all chapters.
            std::size_t at = page.find("全部章节");
            ASSERT_NE(nullptr, Globals::s_pCurKM);
            // With no chapters the loop below would check nothing and still pass, so an empty
            // catalogue ends the test here.
            ASSERT_FALSE(Globals::s_pCurKM->m_arrZhangjie.empty());
            for (const auto& zj : Globals::s_pCurKM->m_arrZhangjie) {
                const std::string id = std::to_string(zj->m_nID);
                // Builds the exact text expected for one chapter: the id serves both as the link's
                // id and as the number before the name, so chapter 1 gives id="1" followed by 1.
                // and its name.
                const std::string item = "<li class=\"title1\"><a class=\"btnVideo\" id=\"" + id +
                                         "\">" + id + "." + zj->m_strName + "</a></li>";
                const std::size_t found = page.find(item);
                EXPECT_NE(std::string::npos, found) << item;
                // Each item must stand further on than the one before it, which proves the order.
                // A missing item has the position npos, the largest value, and would pass this
                // comparison, so it is tested separately first.
                EXPECT_GT(found, at) << item;
                at = found;
            }
            // Its links are the lesson links of the left page.
            EXPECT_TRUE(Click(*road.m_pLeftPage, "1", "btnVideo"));
            EXPECT_EQ(".video.htm", PageFile(*road.m_pVideoPage));
            EXPECT_EQ(1, road.m_pVideoPage->Chapter());
        },
        true);
}

TEST_F(DialogRoadWindow, WithoutTheDialogLayoutTheChapterMenuPageIsWrittenAndNotShown) {
    RunWindow([&](CVestroDlg& dlg) {
        // Without a road there is no left page window to show the menu in. The file is still
        // written, and the main window must stay on the page it had.
        dlg.WriteLeftPage();
        EXPECT_TRUE(std::filesystem::exists(home / "resource" / ".left.htm"));
        EXPECT_EQ(".index.html", PageFile(dlg));
    });
}
