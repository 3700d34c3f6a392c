// The life of a run: start-up, the main window's initialisation, shut-down, and the second start.

#include <unistd.h>

#include <chrono>
#include <optional>

#include "app/CKM.h"
#include "platform/base/PrivateChannel.h"
#include "platform/base/TimeFormat.h"
#include "platform/db/Variant.h"
#include "platform/ui/VirtualKeys.h"
#include "tests/mainwnd/StartupFixture.h"

namespace fs = std::filesystem;
namespace ui = plat::ui;

namespace {

// Each test drives the application through the fixture and checks what it leaves behind: trace
// lines, windows made, database rows, cfg.ini and the files of the resource folder. A lambda given
// to RunApp executes while the main window exists, so whatever is needed after the run is copied
// out through captures. Tests that start twice in one process call ResetGlobals before the next
// start, because the Globals statics outlive a run. kStartLines is the trace up to the opening of
// the database, where a second instance stops; FullRunLines extends it to a complete run.
const std::vector<std::string> kStartLines = {
    "CVestroApp::CVestroApp exited ok!",
    "InitCommonControlsEx(&InitCtrls)!",
    "CWinApp::InitInstance()!",
    "AfxOleInit();!",
    "AfxEnableControlContainer()!",
    "SetRegistryKey(_T(lomarin));",
    "GetModuleFileName(NULL,szExePath,MAX_PATH);",
    "Globals::OpenConnection()!",
};

std::vector<std::string> FullRunLines() {
    std::vector<std::string> lines = kStartLines;
    // Order and repetition count, since the whole vector is compared: loadTestStatus is expected
    // twice, and a full run has 8 + 9 = 17 lines.
    for (const char* l : {"isRunning()!", "CSplashWnd::EnableSplashScreen(TRUE)!",
                          "CVestroDlg::Refresh()!", "Refresh();!", "Globals::LoadKMFromXML();!",
                          "Globals::loadVideoStatus();!", "Globals::loadTMStatus();!",
                          "Globals::loadTestStatus();!", "Globals::loadTestStatus();!"}) {
        lines.push_back(l);
    }
    return lines;
}

// The files of the resource folder, without the trace logs.
std::vector<std::string> RecordFiles(const fs::path& resource) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(resource)) {
        std::string n = e.path().filename().string();
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test: "vq1" is skipped, "avq" is kept.
        if (n.rfind("vq", 0) != 0) {
            // The size goes into the entry so that a record file that grew or shrank shows up as a
            // difference. A folder has no portable size and counts as 0.
            names.push_back(n + ":" + std::to_string(e.is_regular_file() ? e.file_size() : 0));
        }
    }
    // Directory iteration has no defined order; without the sort two equal folders could compare
    // as different.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

using Startup = StartupFixture;

TEST_F(Startup, AStartAndAnExitLeaveTheirTraceLinesAndTheRunsRecords) {
    SetUseDB("1");
    ui::Hwnd main_window = ui::kNoWindow;
    std::string row;
    const int code = RunApp([&](CVestroDlg& dlg) {
        main_window = dlg.GetSafeHwnd();
        plat::db::Recordset rs = Globals::s_pConnection->Query("select f_data from tb_rawdata");
        // A failed or empty query gives "", which the length assertion below catches before row[0]
        // is read.
        row = rs.ok() && !rs.IsEOF() ? rs.Field("f_data").AsText() : "";
    });
    EXPECT_EQ(0, code);
    EXPECT_EQ(FullRunLines(), LogLines());
    EXPECT_EQ(1, windows_made);

    // While it ran, the instance row named its main window; closing removed it.
    ASSERT_EQ(4u, row.size());
    // Only the lowest byte is compared, which is enough for handles below 256: handle 7 is stored
    // as 07 00 00 00. The unsigned char cast keeps a byte of 0x80 or more from turning negative.
    EXPECT_EQ(main_window, static_cast<ui::Hwnd>(static_cast<unsigned char>(row[0])));
    EXPECT_EQ(0, CountRows("tb_rawdata"));

    plat::db::Connection db;
    ASSERT_TRUE(db.Open(home / "data.mdb", plat::db::Connection::Mode::ReadOnly));
    plat::db::Recordset login = db.Query("select * from tb_op_login");
    ASSERT_TRUE(login.ok() && !login.IsEOF());
    // The session id and f_start below are both derived from this one instant, so the two
    // expectations must be changed together.
    EXPECT_EQ(plat::timefmt::RunId(1420113845), login.Field("f_sessionid").AsText());
    // The first loaded entry decides the id; 7 is expected only when nothing was loaded.
    EXPECT_EQ(Globals::s_arrKM.empty() ? 7 : Globals::s_arrKM[0]->m_nID,
              login.Field("f_kmid").AsInt32());
    EXPECT_EQ("default", login.Field("f_userid").AsText());
    EXPECT_EQ(1, login.Field("f_jifen").AsInt32());
    EXPECT_EQ(plat::timefmt::LocalDateTime(1420113845), login.Field("f_start").AsText());

    // Favourites and the error book are files in both stores; the settings were written back.
    EXPECT_TRUE(fs::exists(home / "resource" / ".favorite.dat"));
    EXPECT_TRUE(fs::exists(home / "resource" / ".error.dat"));
    // The fallback "missing" tells a key that was never written from one written as 0.
    EXPECT_EQ("0", plat::ReadIniString(home / "cfg.ini", "Settings", "isKnown1", "missing"));
}

TEST_F(Startup, ASecondStartWithTheDatabaseFindsTheFirstAndTouchesNoRecords) {
    SetUseDB("1");
    RunApp();  // a first run leaves data.mdb and the record files
    // Taken after the first run has ended, so that its exit-time saves belong to the baseline.
    const auto before = RecordFiles(home / "resource");
    // The first run's traces go, so that LogLines() below holds the second start's lines alone.
    for (const auto& e : fs::directory_iterator(home / "resource")) {
        if (e.path().filename().string().rfind("vq", 0) == 0) {
            fs::remove(e.path());
        }
    }

    // The first instance: its row in the database and its entry in the user's list, written
    // by a process that runs (this test's parent).
    {
        plat::db::Connection db;
        ASSERT_TRUE(db.Open(home / "data.mdb"));
        // The explicit length 4 keeps the zero bytes; built from the bare literal, the string
        // would end after its first byte. The handle 7 is the same one registered below.
        ASSERT_TRUE(db.Execute("insert into tb_rawdata (f_id,f_data) values(0,?)",
                               {plat::db::Variant::Blob(std::string("\x07\0\0\0", 4))}));
    }
    ASSERT_TRUE(InstanceRegistry(registry).Register(
        home, 7, {static_cast<long>(::getppid()), "LomarinOrvixOffice办公组合模块"}));

    ResetGlobals();
    // The first run already counted its own window; from here the counter speaks for the second
    // start alone.
    windows_made = 0;
    EXPECT_EQ(0, RunApp());
    EXPECT_EQ(0, windows_made);
    ASSERT_EQ(1u, brought.size());
    EXPECT_EQ("", brought_urls[0]);  // that process does not answer for the display
    // The trace ends at OpenConnection, without the "isRunning()!" line that a continuing start
    // writes next.
    EXPECT_EQ(kStartLines, LogLines());
    EXPECT_EQ(before, RecordFiles(home / "resource"));
    EXPECT_EQ(1, CountRows("tb_op_login"));  // the first run's only
    EXPECT_EQ(1, CountRows("tb_rawdata"));   // the first instance's row stays
}

// (A short name: the channel is a socket, whose path may have 107 bytes at most.)
TEST_F(Startup, AnotherStartGetsANewDisplayAddress) {
    SetUseDB("1");
    // The application runs inside the test process, so its channel is found under the test's own
    // pid.
    const long self = static_cast<long>(::getpid());
    const fs::path channel = InstanceRegistry(registry).ChannelPath(self);
    // The optional keeps a request that got no answer apart from one answered with an empty line.
    std::vector<std::optional<std::string>> answers;
    RunApp([&](CVestroDlg&) {
        // The same request is sent twice to show that the address is made anew each time: token=1,
        // then token=2.
        for (const char* request : {kOpenDisplayRequest, kOpenDisplayRequest, "something else"}) {
            answers.push_back(
                // Every request is answered (an empty line for one it does not know): the
                // time-out only decides when to give up.
                plat::privatechannel::Ask(channel, self, request, std::chrono::seconds(60)));
        }
    });
    const std::vector<std::optional<std::string>> expected = {
        "http://127.0.0.1:1/launch?token=1", "http://127.0.0.1:1/launch?token=2", ""};
    EXPECT_EQ(expected, answers);
    // The channel goes with the main window.
    EXPECT_FALSE(fs::exists(fs::symlink_status(channel)));
}

TEST_F(Startup, AStaleInstanceRowDoesNotStopTheStart) {
    SetUseDB("1");
    RunApp();
    struct Case {
        const char* what;
        std::string data;
        long pid;
        const char* title;
    };
    // Each case spoils one condition of the entry that stops a second start: a live process, the
    // product in the title, a four-byte row, a handle other than zero. The rest stays valid, so a
    // failure points to the check concerned.
    const Case cases[] = {
        {"a process that has ended", std::string("\x07\0\0\0", 4), 0, "Lomarin"},
        {"a title without the product", std::string("\x07\0\0\0", 4), ::getppid(), "Editor"},
        {"not four bytes", std::string("\x07\0\0", 3), ::getppid(), "Lomarin"},
        {"a zero handle", std::string(4, '\0'), ::getppid(), "Lomarin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            plat::db::Connection db;
            ASSERT_TRUE(db.Open(home / "data.mdb"));
            // Clears what an earlier iteration left, so the case's row is the only one the start
            // can find.
            ASSERT_TRUE(db.Execute("delete from tb_rawdata"));
            ASSERT_TRUE(db.Execute("insert into tb_rawdata (f_id,f_data) values(0,?)",
                                   {plat::db::Variant::Blob(c.data)}));
        }
        InstanceRegistry(registry).Register(home, 7, {c.pid, c.title});
        ResetGlobals();
        windows_made = 0;
        RunApp();
        EXPECT_EQ(1, windows_made);
        EXPECT_TRUE(brought.empty());
    }
}

TEST_F(Startup, UseDbOpensTheDatabaseOnlyForAPositiveNumber) {
    // The value has to be a number above zero, not merely non-zero: "-1" leaves the database
    // closed, as do text and an empty value.
    const std::pair<const char*, bool> cases[] = {{"abc", false}, {"0", false}, {"-1", false},
                                                  {"", false},    {"1", true},  {"2", true}};
    for (const auto& [value, opens] : cases) {
        SCOPED_TRACE(value);
        ResetGlobals();
        SetUseDB(value);
        bool open = false;
        RunApp([&](CVestroDlg&) {
            // The pointer is tested first because it can be null when the database is off.
            open = Globals::s_pConnection && Globals::s_pConnection->IsOpen();
        });
        EXPECT_EQ(opens, open);
    }
}

TEST_F(Startup, WithoutTheDatabaseASecondInstanceRuns) {
    SetUseDB("0");
    RunApp();
    ResetGlobals();
    RunApp();
    // The counter is not reset between the two starts, so 2 means that each made its window.
    EXPECT_EQ(2, windows_made);
    EXPECT_TRUE(brought.empty());
}

TEST_F(Startup, AnExitBeforeTheMainWindowInitialisedSavesNothing) {
    SetUseDB("1");
    {
        // The inner scope destroys the application before the files are checked, so anything its
        // destructor saves would be noticed too.
        CVestroApp app(home, registry, CVestroApp::Hooks{});  // no main window is made
        EXPECT_EQ(0, app.Run());
        EXPECT_FALSE(app.MainWindowReady());
    }
    EXPECT_FALSE(fs::exists(home / "resource" / ".favorite.dat"));
    EXPECT_FALSE(fs::exists(home / "resource" / ".tm.st"));
    EXPECT_EQ(0, CountRows("tb_op_login"));
}

TEST_F(Startup, SystemKeysReachNoWindowAndAltF4DoesNotClose) {
    SetUseDB("0");
    std::vector<ui::UINT> keys_to_question;
    CVestroApp::Hooks hooks = MakeHooks([&](CVestroDlg& dlg) {
        desk.key('X', ui::MOD_ALT);
        desk.key(ui::VK_F4, ui::MOD_ALT);
        desk.pump();
        EXPECT_TRUE(dlg.IsWindow());
        EXPECT_TRUE(dlg.IsWindowVisible());
    });
    // The callback has to be set before the hooks are moved into the application.
    hooks.question_key = [&](ui::UINT vk) { keys_to_question.push_back(vk); };
    CVestroApp app(home, registry, std::move(hooks));
    EXPECT_EQ(0, app.Run());
    // Handed to the question's key callback (there is no question here), and to no window.
    EXPECT_EQ(1, std::count(keys_to_question.begin(), keys_to_question.end(), ui::UINT('X')));
    EXPECT_EQ(1, std::count(keys_to_question.begin(), keys_to_question.end(), ui::UINT(ui::VK_F4)));
}

TEST_F(Startup, WithoutCfgIniTheRunHasTheDefaultsAndWritesThemAtExit) {
    fs::remove(home / "cfg.ini");
    const int code = RunApp([&](CVestroDlg&) {
        EXPECT_EQ(99999999, Globals::s_nDataVersion);
        EXPECT_EQ(1, Globals::s_bStrict);
        EXPECT_EQ(0, Globals::s_bAutoShowKey);
        EXPECT_EQ(1, Globals::s_bShowWizard);
    });
    EXPECT_EQ(0, code);
    // The whole file is compared: just these six settings are written, and the other defaults
    // checked above stay out of it.
    EXPECT_EQ(*plat::ReadFile(home / "cfg.ini"),
              "[Settings]\r\n"
              "AutoTurnNext=0\r\n"
              "SlideFromStart=0\r\n"
              "AutoShowKey=0\r\n"
              "isKnown1=0\r\n"
              "isKnown2=0\r\n"
              "isShowSplash=0\r\n");
}

TEST_F(Startup, TheSettingsWrittenAtExitChangeOnlyTheirOwnLines) {
    // The line endings are mixed on purpose. A replaced line keeps its own ending and loses the
    // spaces around "=", while missing keys are added with \r\n at the end of [Settings], before
    // the blank line. The file is GBK on disk, hence the conversions.
    ASSERT_TRUE(plat::ReplaceFile(home / "cfg.ini", plat::text::to_gbk("; 练习设置\n"
                                                                       "[Settings]\n"
                                                                       "UseDB = 0\n"
                                                                       "AutoShowKey = 1\n"
                                                                       "\n"
                                                                       "[Version]\r\n"
                                                                       "Name = Lomarin\r\n")));
    RunApp([&](CVestroDlg&) {
        EXPECT_EQ(1, Globals::s_bAutoShowKey);
        Globals::s_bAutoShowKey = 0;
        Globals::s_bAutoTurnNext = 1;
    });
    EXPECT_EQ(plat::text::from_gbk(*plat::ReadFile(home / "cfg.ini")),
              "; 练习设置\n"
              "[Settings]\n"
              "UseDB = 0\n"
              "AutoShowKey=0\n"
              "AutoTurnNext=1\r\n"
              "SlideFromStart=0\r\n"
              "isKnown1=0\r\n"
              "isKnown2=0\r\n"
              "isShowSplash=0\r\n"
              "\n"
              "[Version]\r\n"
              "Name = Lomarin\r\n");
}

TEST_F(Startup, ADamagedSharedPackIsReportedToTheLearnerOnceAtStart) {
    ASSERT_TRUE(plat::ReplaceFile(home / "db" / "share" / "menu_orvixofficemain.dll",
                                  std::string(64, 'x') + "\xff\xff\xff\x7f"));
    // Starts at -1 so that a lambda that never ran is not mistaken for a start without message
    // boxes.
    int shown_before_window = -1;
    RunApp(
        [&](CVestroDlg&) { shown_before_window = static_cast<int>(desk.message_boxes().size()); });
    std::vector<std::string> texts;
    for (const auto& m : desk.message_boxes()) {
        texts.push_back(m.request.text);
    }
    // One text in total, together with one already shown when the window appeared, means that
    // nothing was added later in the run.
    EXPECT_EQ(texts, (std::vector<std::string>{"读取文件列表失败，请与技术支持联系！"}));
    EXPECT_EQ(shown_before_window, 1);  // at start, before the main window's life
}
