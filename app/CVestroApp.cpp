/*
 * Carries one run from start-up through the main window's modal life to shut-down. Start-up loads
 * the catalogue, takes over a sibling edition's records, opens the database if cfg.ini asks for it
 * and gives way when another instance is found. Shut-down saves the records if the main window
 * reported itself ready, then closes the database. The instance row and the per-user list let a
 * later start find this one, and the channel hands it a display address. Much of the state is
 * shared through Globals, so the order of the steps matters.
 */
#include "app/CVestroApp.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>
#include <vector>

#include "app/CKM.h"
#include "app/CSplashWnd.h"
#include "app/CTM.h"
#include "app/CTest.h"
#include "app/Globals.h"
#include "platform/base/Clock.h"
#include "platform/base/IniFile.h"
#include "platform/base/Process.h"
#include "platform/base/TimeFormat.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Variant.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace fs = std::filesystem;

namespace {

// The sibling editions of the migration: installer id and subject folder by subject code.
struct SiblingEdition {
    int code;
    const char* app_id;
    const char* folder;
};

// Looked up by Globals::s_nKmCode; a subject whose code is not listed migrates nothing.
constexpr SiblingEdition kSiblings[] = {
    {46, "6E1F3C52-0B7D-4A89-9C21-3D5B0E7A4F10", "Word"},
    {47, "9A2D4B71-5C3E-4F06-8B19-7E4C2A6D1B35", "Excel"},
    {48, "9A2D4B71-5C3E-4F06-8B19-7E4C2A6D1B35", "PowerPoint"},
};

// How long another start waits for the running instance's answer.
constexpr std::chrono::milliseconds kAskTimeout{3000};

// The learner's text of a database error: a write that the disk or the file refused says so in
// the learner's words, naming `what` was not saved; any other error keeps the database's text.
std::string DatabaseErrorText(const plat::db::Result& r, const std::string& what) {
    const std::string text = Globals::DatabaseWriteFailureText(what, r.kind());
    return text.empty() ? r.error() : text;
}

}  // namespace

CVestroApp::CVestroApp(fs::path program, fs::path registry_folder, Hooks hooks)
    : m_program(std::move(program)),
      m_registry(std::move(registry_folder)),
      m_hooks(std::move(hooks)) {
    // The callbacks set here hold a bare this, so the destructor has to take them down.
    Globals::s_pApp = this;
    Globals::s_pfnCatalogueMessage = [this](const std::string& text) { ShowLearnerMessage(text); };
    Globals::s_pfnRecordMessage = [this](const std::string& text) { ShowLearnerMessage(text); };
    Globals::ResetLog("CVestroApp::CVestroApp exited ok!");
}

CVestroApp::~CVestroApp() {
    Globals::s_pfnCatalogueMessage = nullptr;
    Globals::s_pfnRecordMessage = nullptr;
    plat::ui::Desktop::Get().SetAppPreTranslate(nullptr);
    if (Globals::s_pApp == this) {
        Globals::s_pApp = nullptr;
    }
}

int CVestroApp::Run() {
    InitInstance();
    return ExitInstance();
}

bool CVestroApp::InitInstance() {
    // Common controls, framework, OLE, sockets and control hosting need nothing here; each step
    // leaves its line as the system's start-up does.
    m_tmStart = Globals::Clock().WallTime();
    // Built from the start time, so m_tmStart has to be set first; ExitInstance writes both into
    // the login row.
    m_strSessionId = plat::timefmt::RunId(static_cast<std::time_t>(m_tmStart));
    Globals::s_strSessionId = m_strSessionId;
    Globals::WriteLog("InitCommonControlsEx(&InitCtrls)!");
    plat::ui::Desktop::Get().SetAppPreTranslate(
        [this](plat::ui::Message& msg) { return PreTranslateMessage(msg); });
    Globals::WriteLog("CWinApp::InitInstance()!");
    Globals::WriteLog("AfxOleInit();!");
    Globals::WriteLog("AfxEnableControlContainer()!");
    Globals::WriteLog("SetRegistryKey(_T(lomarin));");

    Globals::s_strExePath = m_program.string();
    Globals::WriteLog("GetModuleFileName(NULL,szExePath,MAX_PATH);");
    Globals::RemoveLeftoverRecordCopies();

    std::error_code ec;
    Globals::s_bNoVideo = fs::is_directory(Globals::PathOf("dat\\video"), ec) ? 0 : 1;

    // The catalogue comes before the migration, which matches the sibling's rows against the
    // loaded questions and papers.
    Globals::LoadKMFromXML();
    MigrateSiblingEdition();

    std::string use_db =
        plat::ReadIniString(Globals::PathOf("cfg.ini"), "Settings", "UseDB", "0", 64);
    // A missing UseDB reads as "0" and leaves the database closed. The wish is kept apart from the
    // outcome, because isRunning and RegisterInstanceWindow fall back on the per-user list when
    // the database was wanted but did not open.
    m_bDatabaseWanted = plat::AtoI(use_db) > 0;
    if (m_bDatabaseWanted) {
        Globals::OpenConnection();
    }
    Globals::WriteLog("Globals::OpenConnection()!");

    // Needs the connection, as it reads the instance row. When another instance is found, this
    // start ends before a main window is made, so ExitInstance skips the saves, the login row and
    // the usage report.
    if (isRunning()) {
        Globals::CloseConnection();
        return false;
    }
    Globals::WriteLog("isRunning()!");
    // Comes after the instance check, so a start that gives way neither shows this notice nor
    // copies a damaged file.
    ReportDatabaseProblem();

    CSplashWnd::EnableSplashScreen(true);
    Globals::WriteLog("CSplashWnd::EnableSplashScreen(TRUE)!");

    // The two locks (Globals::s_csReview, Globals::s_csExam) are ready from the start.
    if (m_hooks.make_main_window) {
        std::unique_ptr<plat::ui::Dialog> dlg = m_hooks.make_main_window();
        // dlg owns the window; m_pMainWnd borrows it while DoModal runs, when
        // RegisterInstanceWindow needs it, and is cleared before dlg destroys it.
        m_pMainWnd = dlg.get();
        dlg->DoModal();
        m_pMainWnd = nullptr;
    }
    return false;
}

int CVestroApp::ExitInstance() {
    // The progress download may still run: it must not touch the records that are saved and
    // freed below.
    Globals::StopProgressDownload();
    CSplashWnd::Hide();
    if (m_bMainWndReady) {
        if (m_bToldNotSaved) {
            // The exit's notice has said what the disk refused: what fails now goes to the trace
            // log only.
            Globals::s_pfnRecordNotSaved = [](const std::string&, bool) {};
        }
        SaveRecords();

        if (Globals::s_pFrameMgr != nullptr && m_hooks.delete_question) {
            m_hooks.delete_question();
        }

        m_tmEnd = Globals::Clock().WallTime();
        // Without a current subject there is no f_kmid and the run leaves no login row. The insert
        // has to precede CloseConnection.
        if (Globals::s_pCurKM != nullptr) {
            Globals::ExecuteSQL(
                "insert into tb_op_login (f_sessionid,f_kmid,f_userid,f_start,f_end,f_jifen) "
                "values(?,?,?,?,?,1)",
                {plat::db::Variant(m_strSessionId), plat::db::Variant(Globals::s_pCurKM->m_nID),
                 plat::db::Variant(m_strUserId),
                 plat::db::Variant(plat::timefmt::LocalDateTime(m_tmStart)),
                 plat::db::Variant(plat::timefmt::LocalDateTime(m_tmEnd))});
        }
        Globals::s_pfnRecordNotSaved = nullptr;
        Globals::CloseConnection();
        if (Globals::SendUsageReport()) {
            Globals::FreeCatalogue();
        }
    }
    plat::ui::Desktop::Get().SetAppPreTranslate(nullptr);
    return 0;
}

void CVestroApp::SaveRecords() {
    Globals::ExecuteInOneTransaction([] {
        Globals::saveTMStatus();
        Globals::saveVideoStatus();
        Globals::saveTestStatus();
        Globals::saveFavorite();
        Globals::saveError();
    });
}

// Collects the refusals through a temporary callback while SaveRecords runs, then turns them into
// one notice. ExitInstance runs the same saves again later.
std::string CVestroApp::SaveRecordsBeforeExit() {
    if (!m_bMainWndReady) {
        return "";
    }
    Globals::StopProgressDownload();
    std::vector<std::string> whats;
    // Lack of space is what the learner can mend: said where any record failed for it.
    bool full = false;
    Globals::s_pfnRecordNotSaved = [&](const std::string& what, bool disk_full) {
        // A kind of record that fails twice is named once. If the second failure alone reports a
        // full disk, whats still holds one name but full becomes true.
        if (std::find(whats.begin(), whats.end(), what) == whats.end()) {
            whats.push_back(what);
        }
        full = full || disk_full;
    };
    SaveRecords();
    // The callback refers to locals of this method, so it must be gone before the return.
    Globals::s_pfnRecordNotSaved = nullptr;
    m_bToldNotSaved = m_bToldNotSaved || !whats.empty();
    return whats.empty() ? std::string() : Globals::NotSavedNotice(whats, full);
}

// The splash screen gets the first look. After that a system key is consumed whether or not a hook
// is set, while other messages pass through.
bool CVestroApp::PreTranslateMessage(plat::ui::Message& msg) {
    if (Globals::s_pSplash != nullptr && CSplashWnd::FilterAppMessage(msg)) {
        return true;
    }
    if (msg.message == plat::ui::WM_SYSKEYDOWN) {
        if (m_hooks.question_key) {
            m_hooks.question_key(static_cast<plat::ui::UINT>(msg.wParam));
        }
        return true;  // no window sees system keys (Alt+F4 among them)
    }
    return false;
}

// Takes the handle from the instance row and confirms it in the per-user list. The row alone
// proves nothing: a handle without an entry there answers false and the start goes on.
bool CVestroApp::isRunning() {
    const auto& db = Globals::s_pConnection;
    m_hWndRunning = plat::ui::kNoWindow;
    // When the database was asked for but cannot be used (damaged, or without its tables), the
    // instance row cannot be read: the per-user list answers for it, so the one-instance rule
    // still holds.
    auto any_other = [this] {
        auto other = m_registry.FindAny(m_program);
        // With UseDB off this answers false whatever the list holds, so runs without a database
        // can stand side by side.
        return m_bDatabaseWanted && other && BringToFront(other->first, other->second);
    };
    if (!db || !db->IsOpen()) {
        return any_other();
    }
    std::string data;
    bool found = false;
    plat::db::Recordset rs = db->Query("SELECT * FROM tb_rawdata where f_id = 0");
    if (!rs.ok()) {
        ShowDatabaseError(rs.error());
    }
    // A failed query skips the loop. If several rows hold a blob, the last one read wins.
    while (rs.ok() && rs.IsOpen() && !rs.IsEOF()) {
        const plat::db::Variant& v = rs.Field("f_data");
        if (v.type() == plat::db::Variant::Type::Blob) {
            data = v.AsText();
            found = true;
        }
        if (plat::db::Result next = rs.MoveNext(); !next) {
            ShowDatabaseError(next.error());
            break;
        }
    }
    rs.Close();
    if (!found || data.size() != 4) {
        return false;
    }
    // Unsigned bytes keep values from 0x80 up from being sign-extended into the higher bytes.
    const auto* b = reinterpret_cast<const unsigned char*>(data.data());
    // Lowest byte first, as RegisterInstanceWindow writes it: the bytes 34 12 01 00 (hex) give
    // 0x00011234.
    const plat::ui::Hwnd hwnd = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
    if (hwnd == plat::ui::kNoWindow) {
        return false;
    }
    std::optional<InstanceEntry> other = m_registry.Find(m_program, hwnd);
    return other && BringToFront(hwnd, *other);
}

bool CVestroApp::BringToFront(plat::ui::Hwnd hwnd, const InstanceEntry& other) {
    // The product name must lie wholly within the first 78 bytes of the recorded title, or the
    // entry is not taken for this program.
    if (other.title.substr(0, 78).find(Globals::s_strProductName) == std::string::npos) {
        return false;
    }
    m_hWndRunning = hwnd;
    // Silence still counts as a running instance: after the timeout the hook gets an empty address
    // and this start ends all the same.
    const std::optional<std::string> url = plat::privatechannel::Ask(
        m_registry.ChannelPath(other.pid), other.pid, kOpenDisplayRequest, kAskTimeout);
    if (m_hooks.bring_to_front) {
        m_hooks.bring_to_front(other, url.value_or(std::string()));
    }
    return true;
}

void CVestroApp::ReportDatabaseProblem() {
    if (Globals::s_strDatabaseProblem.empty()) {
        return;
    }
    std::string text = Globals::s_strDatabaseProblem;
    if (const std::string copy = Globals::KeepDamagedDatabase(); !copy.empty()) {
        text += "原来的数据库已另存为 " + copy + "。";
    }
    Globals::WriteLog(text);
    ShowLearnerMessage(text);
}

// Undoes RegisterInstanceWindow and may be called when nothing is registered. The channel stops
// first, so no request is answered for an entry being removed.
void CVestroApp::ClearInstanceWindow() {
    m_channel.Stop();
    if (m_hRegistered != plat::ui::kNoWindow) {
        m_registry.Remove(m_program, m_hRegistered);
        m_hRegistered = plat::ui::kNoWindow;
    }
    const auto& db = Globals::s_pConnection;
    if (db && db->IsOpen()) {
        (void)db->Execute("delete from tb_rawdata where f_id = 0");
    }
}

void CVestroApp::RegisterInstanceWindow() {
    // Clearing first lets the method run again for a new window: the old row, entry and channel go
    // before new ones are made.
    ClearInstanceWindow();
    const auto& db = Globals::s_pConnection;
    const bool open = db && db->IsOpen();
    // Wanted but not open means that the list entry alone is written, which isRunning then reads
    // through any_other.
    if ((!open && !m_bDatabaseWanted) || m_pMainWnd == nullptr) {
        return;
    }
    const plat::ui::Hwnd hwnd = m_pMainWnd->GetSafeHwnd();
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((hwnd >> (8 * i)) & 0xFF);
    }
    if (open) {
        plat::db::Result r = db->Execute("insert into tb_rawdata (f_id,f_data) values(0,?)",
                                         {plat::db::Variant::Blob(bytes)});
        if (!r) {
            // Still registered below: another start then finds this one through the list.
            ShowDatabaseError(DatabaseErrorText(r, "运行中的程序记录"));
        }
    }
    InstanceEntry entry{plat::process::CurrentId(), m_pMainWnd->GetWindowText()};
    if (m_registry.Register(m_program, hwnd, entry)) {
        m_hRegistered = hwnd;
        // Copies the hook instead of holding this, since it is called on another thread. A
        // different request or a missing hook gets an empty answer.
        auto answer = [new_url = m_hooks.new_display_url](const std::string& request) {
            return request == kOpenDisplayRequest && new_url ? new_url() : std::string();
        };
        // Without the channel the entry still stands: another start finds this instance and gives
        // way, but gets no address.
        if (!m_channel.Start(m_registry.ChannelPath(entry.pid), std::move(answer))) {
            Globals::WriteLog("the display cannot be opened from another start: no channel in " +
                              m_registry.folder().string());
        }
    } else {
        Globals::WriteLog("the running-instance entry could not be written in " +
                          m_registry.folder().string());
    }
}

void CVestroApp::ShowLearnerMessage(const std::string& text) {
    if (!plat::ui::Desktop::Get().OnUiThread()) {
        Globals::WriteLog(text);  // a worker's failure: no box can wait on its thread
        return;
    }
    if (Globals::s_hMainWnd == plat::ui::kNoWindow && m_hooks.show_display) {
        m_hooks.show_display();
    }
    plat::ui::MessageBox(Globals::s_hMainWnd, text, Globals::s_strProductName, plat::ui::MB_OK);
}

void CVestroApp::ShowDatabaseError(const std::string& text) {
    // Before the main window the display may not be announced yet: a box nobody can see would
    // hold the start for ever.
    if (Globals::s_hMainWnd == plat::ui::kNoWindow && m_hooks.show_display) {
        m_hooks.show_display();
    }
    plat::ui::MessageBox(plat::ui::kNoWindow, text, "重要提示", plat::ui::MB_OK);
}

// Fills gaps only: a record file this edition already has is left alone, so a later start does not
// put the sibling's old records over newer ones.
void CVestroApp::MigrateSiblingEdition() {
    const SiblingEdition* sibling = nullptr;
    for (const auto& s : kSiblings) {
        if (s.code == Globals::s_nKmCode) {
            sibling = &s;
        }
    }
    if (sibling == nullptr || !m_hooks.sibling_location) {
        return;
    }
    std::optional<std::string> location = m_hooks.sibling_location(sibling->app_id);
    if (!location) {
        return;
    }
    // Joined as plain text, so the location must bring its own trailing separator.
    const fs::path folder = fs::path(*location + sibling->folder);
    const fs::path records = folder / "pf_blue";
    MigrateFile(records, ".favorite.dat");
    MigrateFile(records, ".error.dat");
    std::error_code ec;
    // The two status files are judged separately: the own file wins, then the sibling's file is
    // copied, then the matching table of its oprecord.mdb is read. A table goes straight into the
    // catalogue objects in memory; a copied file is not loaded here.
    for (const char* name : {".tm.st", ".test.st"}) {
        if (fs::exists(Globals::ResPath() / name, ec)) {
            continue;
        }
        if (fs::exists(records / name, ec)) {
            MigrateFile(records, name);
        } else if (fs::exists(folder / "oprecord.mdb", ec)) {
            if (std::string(name) == ".tm.st") {
                MigrateQuestionTable(folder / "oprecord.mdb");
            } else {
                MigrateTestTable(folder / "oprecord.mdb");
            }
        }
    }
}

void CVestroApp::MigrateFile(const fs::path& sibling_records, const char* name) {
    std::error_code ec;
    const fs::path local = Globals::ResPath() / name;
    // The check and copy_options::none both keep an existing file from being overwritten. A failed
    // copy ends in ec and is passed over without a message.
    if (!fs::exists(local, ec) && fs::is_regular_file(sibling_records / name, ec)) {
        fs::copy_file(sibling_records / name, local, fs::copy_options::none, ec);
    }
}

void CVestroApp::MigrateQuestionTable(const fs::path& sibling_db) {
    plat::db::Connection db;
    // Read-only, so the other edition's database stays as it was. If it does not open, the
    // migration is skipped without a message.
    if (!db.Open(sibling_db, plat::db::Connection::Mode::ReadOnly)) {
        return;
    }
    plat::db::Recordset rs = db.Query("SELECT * FROM tb_st_tm");
    if (!rs.ok()) {
        ShowDatabaseError(rs.error());
    }
    while (rs.ok() && rs.IsOpen() && !rs.IsEOF()) {
        const int kmid = rs.Field("f_kmid").AsInt32();
        const int id = rs.Field("f_id").AsInt32();
        const int status = rs.Field("f_status").AsInt32();
        // Subject and id must both match; a row for a question this catalogue lacks is dropped.
        for (auto& tm : Globals::s_arrTM) {
            if (tm->m_nKMID == kmid && tm->m_nID == id) {
                // One status sets both flags: 2 gives mastered 1 and error book 0, -1 gives 0 and
                // 1, and 0 clears both.
                tm->m_bMastered = (status == 1 || status == 2) ? 1 : 0;
                tm->m_bStatusStored = 1;
                tm->m_bInErrorBook = status == -1 ? 1 : 0;
                break;
            }
        }
        if (plat::db::Result next = rs.MoveNext(); !next) {
            ShowDatabaseError(next.error());
            break;
        }
    }
}

// Works like MigrateQuestionTable but searches the current subject's papers alone, so it needs
// s_pCurKM and drops rows that match none of them.
void CVestroApp::MigrateTestTable(const fs::path& sibling_db) {
    plat::db::Connection db;
    if (Globals::s_pCurKM == nullptr ||
        !db.Open(sibling_db, plat::db::Connection::Mode::ReadOnly)) {
        return;
    }
    plat::db::Recordset rs = db.Query("SELECT * FROM tb_st_test");
    if (!rs.ok()) {
        ShowDatabaseError(rs.error());
    }
    while (rs.ok() && rs.IsOpen() && !rs.IsEOF()) {
        const int kmid = rs.Field("f_kmid").AsInt32();
        const int id = rs.Field("f_id").AsInt32();
        for (auto& test : Globals::s_pCurKM->m_arrTest) {
            if (test->m_nKMID == kmid && test->m_nTestID == id) {
                test->m_bResultLoaded = 1;
                test->m_nTimeUsed = rs.Field("f_timeused").AsInt32();
                test->m_tLastChange = rs.Field("f_lastchange").AsInt32();
                test->m_nScore = rs.Field("f_score").AsInt32();
                break;
            }
        }
        if (plat::db::Result next = rs.MoveNext(); !next) {
            ShowDatabaseError(next.error());
            break;
        }
    }
}
