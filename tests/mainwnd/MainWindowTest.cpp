// The main window on its own: size by screen, settings, the home page, page clicks, keys and
// the program's messages.

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/CVideo.h"
#include "app/MainWindowIds.h"
#include "app/RecordLookup.h"
#include "engine/QuestionMessages.h"
#include "platform/html/DomEvent.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/mainwnd/StartupFixture.h"
#include "tests/support/ScreenSeams.h"

namespace fs = std::filesystem;
namespace ui = plat::ui;
namespace html = plat::html;

// Drives the real main window on the headless desktop and checks what it shows, writes and
// answers. RunWindow builds the dialog without the application object and runs a test's callback
// inside the modal loop, so checks on the live window sit in the callback, while checks on files,
// message boxes and copied-out values can follow once DoModal has returned. Click hands an event
// straight to the page handler; keys, timer ticks and screen changes go through desk. Window and
// test share the settings and catalogue in Globals, so SetUp fills them in after the base
// fixture's reset.
class MainWindow : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        Globals::s_strExePath = home.string();
        Globals::s_strSessionId = "vq20150101-120405";
        Globals::LoadKMFromXML();  // the sample subject: no "subject not found" message
    }

    // Runs the main window modally; `during` acts once it has initialised, then it is closed.
    void RunWindow(const std::function<void(CVestroDlg&)>& during) {
        // The handler holds `during` by reference, which is enough because DoModal runs and ends
        // within this call. The cast to a reference throws std::bad_cast if a dialog of another
        // type arrives here.
        desk.on_modal_dialog([&](ui::Window& w) {
            auto& dlg = dynamic_cast<CVestroDlg&>(w);
            during(dlg);
            // Posted, not sent, so the close is taken from the queue after this handler has
            // returned. It also follows a callback cut short by a failed ASSERT, which leaves only
            // the lambda.
            dlg.PostMessage(ui::WM_CLOSE);
        });
        CVestroDlg dlg;
        dlg.DoModal();
    }

    // Builds the event from the id alone, without looking for the element in the page, so a test
    // can click an id the page does not have. The result is OnPageEvent's: true for an id with a
    // handler, even one that does nothing.
    static bool Click(CVestroDlg& dlg, const std::string& id) {
        html::DomEvent ev;
        ev.generation = dlg.browser().generation();
        ev.path.push_back({"a", id, {}});
        return dlg.OnPageEvent(ev);
    }

    // Covers the whole test so far: desk is made anew for each test and nothing here clears its
    // list.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : desk.message_boxes()) {
            texts.push_back(m.request.text);
        }
        return texts;
    }
};

TEST_F(MainWindow, TakesItsSizeFromTheScreenAndWarnsBelow1024x600) {
    struct Case {
        plat::Size screen;
        int height;
        bool warns;
    };
    // 1024x600 is the edge that still passes without a warning. 800x600 is tall enough but too
    // narrow, so it gets the same height of 550 and one warning.
    for (const Case& c : {Case{{1024, 600}, 550, false}, Case{{1024, 768}, 682, false},
                          Case{{800, 600}, 550, true}}) {
        SCOPED_TRACE(std::to_string(c.screen.cx) + "x" + std::to_string(c.screen.cy));
        desk.set_screen_size(c.screen);
        // Boxes add up over the passes, so each pass compares with the count before it.
        const std::size_t boxes = desk.message_boxes().size();
        plat::Rect saved;
        RunWindow([&](CVestroDlg& dlg) {
            EXPECT_EQ(c.height, dlg.GetWindowRect().bottom - dlg.GetWindowRect().top);
            saved = dlg.SavedRect();
        });
        EXPECT_EQ(c.warns ? boxes + 1 : boxes, desk.message_boxes().size());
        // The size to come back to sits at the top-left corner, not at the centred place.
        EXPECT_EQ((plat::Rect{0, 0, 1002, c.height}), saved);
    }
}

TEST_F(MainWindow, IsCentredOnTheScreenAndAgainWhenTheScreenBecomesKnown) {
    // Placed for the screen the desktop has at start-up.
    desk.set_screen_size({1280, 1024});
    RunWindow([&](CVestroDlg& dlg) {
        // Left is (1280 - 1002) / 2 = 139. Top is 20 above the middle: (1024 - 682) / 2 = 171,
        // less 20 gives 151.
        EXPECT_EQ((plat::Rect{139, 151, 139 + 1002, 151 + 682}), dlg.GetWindowRect());
    });

    // The web display learns the screen only when a browser shows it, after start-up placed the
    // window on the default screen: the window, still where it was placed, is placed again, and
    // a popup over it stays over it.
    desk.set_screen_size({1024, 768});
    RunWindow([&](CVestroDlg& dlg) {
        EXPECT_EQ((plat::Rect{11, 23, 11 + 1002, 23 + 682}), dlg.GetWindowRect());
        ui::DialogTemplate tpl;
        tpl.width_du = 60;
        tpl.height_du = 20;
        tpl.style = ui::WS_POPUP;
        ui::Dialog popup(tpl);
        ASSERT_TRUE(popup.CreateDialog(&dlg));
        popup.ShowWindow(ui::SW_SHOW);
        desk.set_screen_size({1280, 1024});
        desk.pump();
        EXPECT_EQ((plat::Rect{139, 151, 139 + 1002, 151 + 682}), dlg.GetWindowRect());
        // The back of the z-order is the top, so the popup must still be last after the window
        // below it was moved.
        EXPECT_EQ(popup.GetSafeHwnd(), desk.z_order().back());
        EXPECT_EQ((plat::Rect{0, 0, 1002, 682}), dlg.SavedRect());
        popup.DestroyWindow();

        // Once the learner has moved it, a new screen leaves it where it is.
        dlg.SetWindowPos(ui::ZOrder::Top, 200, 100, 0, 0, ui::SWP_NOSIZE);
        desk.set_screen_size({1600, 900});
        desk.pump();
        // Centring on a width of 1600 would put the left edge at 299, so 200 shows that the window
        // was left alone.
        EXPECT_EQ((plat::Rect{200, 100, 200 + 1002, 100 + 682}), dlg.GetWindowRect());
    });
}

TEST_F(MainWindow, ReadsItsSettingsWithDefaultsAndWritesSixBack) {
    // An empty file replaces the sample's settings, so the values read below are defaults.
    ASSERT_TRUE(plat::ReplaceFile(home / "cfg.ini", ""));
    RunWindow([&](CVestroDlg&) {
        EXPECT_EQ(99999999, Globals::s_nDataVersion);
        EXPECT_EQ(99999999, Globals::s_nUpdaterVersion);
        EXPECT_EQ(1, Globals::s_bStrict);
        EXPECT_EQ(0, Globals::s_bAutoTurnNext);
        Globals::s_bAutoShowKey = 1;
        Globals::s_bStrict = 0;  // not written back
    });
    const fs::path cfg = home / "cfg.ini";
    // The fallback "-" tells a key that is absent from one written as 0.
    EXPECT_EQ("1", plat::ReadIniString(cfg, "Settings", "AutoShowKey", "-"));
    for (const char* key :
         {"AutoTurnNext", "SlideFromStart", "isKnown1", "isKnown2", "isShowSplash"}) {
        EXPECT_EQ("0", plat::ReadIniString(cfg, "Settings", key, "-")) << key;
    }
    EXPECT_EQ("-", plat::ReadIniString(cfg, "Settings", "Strict", "-"));
}

TEST_F(MainWindow, ShowsTheHomePageWithItsTitleButtonsAndFooter) {
    RunWindow([&](CVestroDlg& dlg) {
        EXPECT_EQ("LomarinOrvixOffice办公组合模块", dlg.GetWindowText());
        EXPECT_NE(std::string::npos, dlg.GetCurrentUrl().find(".index.html"));
        const html::Document& doc = dlg.browser().document();
        EXPECT_EQ("Lomarin", doc.title());
        for (const char* id :
             {"btn_min", "btn_close", "mainmenu", "btn_dyxx", "btn_mnkc", "btn_fav", "btn_myerror",
              "btn_update", "btn_help", "btn_return", "downmenu"}) {
            EXPECT_NE(nullptr, doc.GetElementById(id)) << id;
        }
        EXPECT_EQ(1u, doc.GetElementsByClass("footer_dy").size());
        EXPECT_EQ(1u, doc.GetElementsByClass("text2").size());  // the footer's fragment
    });
    // The file is GBK and declares it.
    const std::string bytes = plat::ReadFile(home / "resource" / ".index.html").value_or("");
    EXPECT_NE(std::string::npos, bytes.find("charset=GB2312"));
    EXPECT_NE(std::string::npos, bytes.find(plat::text::to_gbk("返回首页")));
}

TEST_F(MainWindow, TheHomePageStartsWithNoSearchTextAndNoFilters) {
    RunWindow([&](CVestroDlg& dlg) {
        // SearchText and StatusFilter return references, so these lines change the screen's own
        // state. The three values differ from the cleared ones, or the checks after Refresh would
        // prove nothing.
        dlg.Practice().SearchText() = "表格";
        dlg.Practice().StatusFilter() = 2;
        dlg.Practice().SetChapterFilter(3);
        dlg.Refresh();
        EXPECT_EQ("", dlg.Practice().SearchText());
        EXPECT_EQ(0, dlg.Practice().StatusFilter());
        EXPECT_EQ(0, dlg.Practice().ChapterFilter());
    });
}

TEST_F(MainWindow, APageThatCannotBeWrittenIsReportedAndTheScreenStays) {
    RunWindow([&](CVestroDlg& dlg) {
        const std::string url = dlg.GetCurrentUrl();
        // The file goes first, because a directory cannot be made under a name that a file holds.
        fs::remove(home / "resource" / ".index.html");
        fs::create_directory(home / "resource" / ".index.html");  // no file can be made there
        dlg.Refresh();
        EXPECT_EQ(url, dlg.GetCurrentUrl());
    });
    EXPECT_EQ(std::vector<std::string>{"文件创建失败!"}, MessageTexts());
}

TEST_F(MainWindow, CloseAndReturnGoHomeFromOtherPagesAndCloseAsksOnTheHomePage) {
    ASSERT_TRUE(plat::ReplaceFile(home / "resource" / ".other.htm",
                                  "<html><body><a id=\"btn_close\">x</a></body></html>"));
    bool still_open = false;
    RunWindow([&](CVestroDlg& dlg) {
        for (const char* id : {"btn_close", "btn_return"}) {
            dlg.Navigate((home / "resource" / ".other.htm").string());
            EXPECT_TRUE(Click(dlg, id));
            EXPECT_NE(std::string::npos, dlg.GetCurrentUrl().find(".index.html")) << id;
        }
        EXPECT_TRUE(desk.message_boxes().empty());

        // On the home page it asks first, in the exit popup, and the window stays.
        Click(dlg, "btn_close");
        desk.pump();
        // Read here, before the close that RunWindow posts; afterwards the window is gone whatever
        // the click did.
        still_open = dlg.IsWindow() && dlg.IsWindowVisible();
        bool asked = false;
        for (ui::Hwnd h : desk.z_order()) {
            auto* page = dynamic_cast<html::HtmlDialog*>(ui::Window::FromHandle(h));
            // The main window is a page dialog as well, so it is left out; what counts is another
            // visible one on the exit page.
            asked = asked || (page != nullptr && page != &dlg && page->IsWindowVisible() &&
                              page->GetCurrentUrl().find(".exit.htm") != std::string::npos);
        }
        EXPECT_TRUE(asked);
    });
    EXPECT_TRUE(still_open);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(MainWindow, IdsWithoutAHandlerAndTheEmptyHandlersDoNothing) {
    RunWindow([&](CVestroDlg& dlg) {
        const std::string url = dlg.GetCurrentUrl();
        for (const char* id : {"btn_set", "btn_seq", "btn_finderror", "btn_share"}) {
            EXPECT_TRUE(Click(dlg, id)) << id;
        }
        EXPECT_FALSE(Click(dlg, "no_such_button"));
        EXPECT_EQ(url, dlg.GetCurrentUrl());
        EXPECT_TRUE(desk.message_boxes().empty());
    });
}

// The display's task bar holds a minimised window until it is restored from there.
TEST_F(MainWindow, MinimiseGoesToTheTaskBarAndComesBack) {
    RunWindow([&](CVestroDlg& dlg) {
        Click(dlg, "btn_min");
        EXPECT_TRUE(dlg.IsIconic());
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_EQ(ui::Desktop::Get().MinimisedTopLevels(), std::vector<ui::Window*>{&dlg});
        dlg.SendMessage(ui::WM_SYSCOMMAND, ui::SC_RESTORE);
        EXPECT_FALSE(dlg.IsIconic());
        EXPECT_TRUE(dlg.IsWindowVisible());
    });
}

TEST_F(MainWindow, EnterAndEscNeverCloseItAndStopARunningDemonstration) {
    RunWindow([&](CVestroDlg& dlg) {
        for (int vk : {ui::VK_RETURN, ui::VK_ESCAPE}) {
            Globals::s_bDemoRunning = 1;
            ui::SetFocus(dlg.GetSafeHwnd());
            desk.key(vk);
            desk.pump();
            EXPECT_TRUE(dlg.IsWindowVisible()) << vk;
            // Also proves that the key reached the window; without this, a lost key would pass the
            // check above.
            EXPECT_EQ(0, Globals::s_bDemoRunning) << vk;
        }
    });
}

TEST_F(MainWindow, F11StopsTheDemonstrationAndIsLetGoAtClose) {
    ui::Hwnd hwnd = ui::kNoWindow;
    RunWindow([&](CVestroDlg& dlg) {
        hwnd = dlg.GetSafeHwnd();
        Globals::s_bDemoRunning = 1;
        // No focus is set first: F11 is a hot key registered for the window, so it arrives without
        // it.
        desk.key(ui::VK_F11);
        desk.pump();
        EXPECT_EQ(0, Globals::s_bDemoRunning);
        desk.key(ui::VK_F11);  // without a demonstration nothing changes
        desk.pump();
        EXPECT_EQ(0, Globals::s_bDemoRunning);
    });
    // Unregistering fails when the window holds no such key, so false shows that the dialog gave
    // it up itself.
    EXPECT_FALSE(ui::UnregisterHotKey(hwnd, HOTKEY_STOP_DEMO));  // already let go
}

TEST_F(MainWindow, TheHeaderDragsTheWindowAndTheRestDoesNot) {
    RunWindow([&](CVestroDlg& dlg) {
        const plat::Rect r = dlg.GetWindowRect();
        // Hit-test points are in screen coordinates, hence the window's corner is added. The
        // header is the top 100 pixels: offset 99 still drags, offset 100 does not.
        EXPECT_EQ(CVestroDlg::HTCAPTION, dlg.OnNcHitTest({r.left + 10, r.top + 99}));
        EXPECT_EQ(CVestroDlg::HTCLIENT, dlg.OnNcHitTest({r.left + 10, r.top + 100}));
    });
}

TEST_F(MainWindow, AFinishedQuestionOnTheLastOfTheListSaysSoWithAutomaticTurning) {
    Globals::s_bAutoTurnNext = 1;
    // The window reads cfg.ini when it starts, which would replace the value set in Globals, so
    // the file has to say 1 too.
    plat::WriteIniString(home / "cfg.ini", "Settings", "AutoTurnNext", "1");
    RunWindow([&](CVestroDlg& dlg) {
        CTM tm;
        dlg.SetQuestions({&tm});
        // Positions count from 1, so with one question in the list 1 is also the last.
        dlg.SetCurrent(1);
        dlg.SendMessage(WM_QUESTION_DONE, 0, 0);
        // The list holds a plain pointer to the local tm, and the window runs on until its close
        // is handled, so the list is emptied before tm goes out of scope.
        dlg.SetQuestions({});
    });
    EXPECT_EQ(std::vector<std::string>{"已到最后一题!"}, MessageTexts());
}

TEST_F(MainWindow, TheEleventhLoadingTickStartsTheExam) {
    RunWindow([&](CVestroDlg& dlg) {
        ASSERT_NE(nullptr, dlg.CurrentSubject());
        ExamScreenSeam::SetPaper(
            dlg.Exam(), dlg.CurrentSubject()->m_arrTest.front().get());  // the sample's paper 1
        ExamScreenSeam::RestartLoading(dlg.Exam());
        dlg.SetTimer(IDT_TEST_LOADING, 200);
        // Ten ticks of 200 ms take 2000 ms and must not be enough; the further 200 ms below bring
        // the eleventh.
        desk.advance(10 * 200);
        desk.pump();
        EXPECT_FALSE(dlg.Exam().InExam());
        desk.advance(200);
        desk.pump();
        EXPECT_TRUE(dlg.Exam().InExam());
        // One copy of the timer list: the begin and end of two copies walk two lists.
        const auto timers = desk.timers(dlg.GetSafeHwnd());
        EXPECT_TRUE(std::none_of(timers.begin(), timers.end(),
                                 [](const auto& t) { return t.id == IDT_TEST_LOADING; }));
    });
}

TEST_F(MainWindow, TheDemonstrationsMessagesWithoutAQuestionDoNothing) {
    RunWindow([&](CVestroDlg& dlg) {
        dlg.SendMessage(WM_GOTO_FRAME, 3, 0);
        dlg.SendMessage(WM_CLOSE_FAKE_CURSOR);
        dlg.SendMessage(WM_CLOSE_CLICK_CIRCLE);
        dlg.SendMessage(WM_SHOW_CLICK_CIRCLE, 30 * 10000 + 40, 5);  // no frame: no ripple
        EXPECT_EQ(nullptr, dlg.m_demoOverlays.ClickCircle());
    });
}

TEST_F(MainWindow, TheOffsetDumpWritesEachQuestionsLine) {
    Globals::FreeCatalogue();
    for (int id : {1028, 1029}) {
        Globals::s_arrTM.push_back(std::make_unique<CTM>());
        Globals::s_arrTM.back()->m_nID = id;
    }
    RunWindow([&](CVestroDlg& dlg) { EXPECT_TRUE(Click(dlg, "btn_news")); });
    // One line per question in catalogue order, each ended by CR LF. A missing file reads as an
    // empty string and so fails this comparison.
    EXPECT_EQ("1028:0,-10\r\n1029:1,-6\r\n",
              plat::ReadFile(home / "resource" / ".tmpos.txt").value_or(""));
}

// 视频演示 on a question with its lesson (1003's, which chapter 1 lists too) shows the video page
// at 802 x 680; leaving it by another road (the close button's way home, or closing the window)
// ends the playback and records it, and its stream is withdrawn.
TEST_F(MainWindow, LeavingTheVideoPageByAnyRoadRecordsThePlaybackOnce) {
    // Points into the catalogue, which RunWindow does not free, so the time can still be read
    // after the window has closed.
    CVideo* lesson = records::FindVideo("1003.wmv");
    ASSERT_NE(lesson, nullptr);
    // Plays the browser's part: one Playing report, then a position every 250 ms, so 5000 ms makes
    // 20 of them. Source and generation come from the page now showing, so `open` has to run
    // first.
    auto play = [&](CVestroDlg& dlg, std::int64_t to_ms) {
        ASSERT_TRUE(dlg.browser().video());
        const std::string source = dlg.browser().video()->source;
        const long generation = dlg.browser().generation();
        dlg.OnVideoReport(generation, {html::VideoReport::Kind::Playing, source, 0, 0, ""});
        for (std::int64_t ms = 250; ms <= to_ms; ms += 250) {
            dlg.OnVideoReport(generation, {html::VideoReport::Kind::Position, source, ms,
                                           static_cast<double>(ms), ""});
        }
    };
    auto open = [&](CVestroDlg& dlg) {
        for (auto& tm : Globals::s_arrTM) {
            if (tm->m_nID == 1003) {
                dlg.SetQuestions({tm.get()});
                dlg.SetCurrent(1);
            }
        }
        ASSERT_NE(dlg.CurrentQuestion(), nullptr);
        ASSERT_TRUE(Click(dlg, "btn_video"));
        EXPECT_EQ(fs::path(dlg.GetCurrentUrl()).filename(), ".videoplay.htm");
        EXPECT_EQ(dlg.GetWindowRect().Width(), 802);
        EXPECT_EQ(dlg.GetWindowRect().Height(), 680);
        EXPECT_EQ(desk.backend().OfferedVideoCount(), 1u);
    };
    RunWindow([&](CVestroDlg& dlg) {
        open(dlg);
        play(dlg, 5000);
        ASSERT_TRUE(Click(dlg, "btn_close"));  // home
        EXPECT_EQ(fs::path(dlg.GetCurrentUrl()).filename(), ".index.html");
        // The 5000 ms played count as 5 seconds.
        EXPECT_EQ(lesson->m_nTimeUsed, 5);
        EXPECT_EQ(desk.backend().OfferedVideoCount(), 0u);

        open(dlg);
        play(dlg, 3000);
    });  // the window closes while it plays
    // Time adds up over viewings: 5 from the first and 3 from the second make 8. Recording one of
    // them twice would give 13 or 11.
    EXPECT_EQ(lesson->m_nTimeUsed, 8);
    EXPECT_EQ(desk.backend().OfferedVideoCount(), 0u);
    EXPECT_TRUE(MessageTexts().empty());
}
