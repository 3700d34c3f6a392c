#pragma once
// The program-wide state and its shared services. A class with static members only: no
// instance is ever made. Each subsystem adds its members in its own block below, and defines
// them in a Globals<Topic>.cpp of its own.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

namespace plat {
class Clock;
}
namespace plat::gfx {
struct Font;
class Bitmap;
}  // namespace plat::gfx
namespace plat::office {
class DocumentSource;
}
namespace plat::db {
class Connection;
class Variant;
enum class Failure;
}  // namespace plat::db
class CKM;
class CTM;
class CCheckPoint;
namespace graders::database {
struct FoxproConnection;
struct FoxproQuery;
struct FoxproField;
struct FoxproValue;
struct ExpectedField;
enum class ScanOutcome : int;
enum class FileCheck : int;
}  // namespace graders::database
class CFrameMgr;
class CFrame;
class CMenu_OrvixOfficeMain;
class CTbXPSMenu;
class CVestroApp;
class CSplashWnd;
class ProgressDownload;
struct HintLineFlags;

class Globals {
public:
    Globals() = delete;

    // ---- Program folder and names (GlobalsCore.cpp) ----
    static std::string s_strExePath;      // program folder, no trailing separator
    static std::string s_strResDir;       // "resource"
    static std::string s_strProductName;  // "Lomarin"
    static std::int32_t s_nKmCode;        // 7
    static std::int32_t s_nDataVersion;   // 20150402, replaced by cfg.ini [Version] SoftVer
    static std::int32_t s_nUpdaterVersion;
    static std::string s_strSessionId;  // the run id "vq%04d%02d%02d-%02d%02d%02d"

    // The program folder as a path, and the system's logical backslash paths built on it.
    static std::filesystem::path ExePath();
    static std::filesystem::path ResPath();                           // <program folder>/resource
    static std::filesystem::path PathOf(const std::string& logical);  // under the program folder
    // At start: removes the temporary copies that a killed run left of the record files and
    // settings (resource folder and program folder; plat::RemoveOrphanedReplaceCopies).
    static void RemoveLeftoverRecordCopies();

    // The clock the program runs on (real in the program, manual in tests). Never null.
    static plat::Clock& Clock();
    static void SetClock(plat::Clock* clock);  // nullptr restores the real clock

    static const char* GetSubjectKey();
    static const char* GetSubjectName();

    // ---- Trace log (GlobalsLog.cpp) ----
    // <program folder>/resource/<run id>.txt, one CR LF line per call, GBK. Lines written before
    // the program folder and the run id are known are held and written first once they are.
    static void ResetLog(const char* text);
    static void WriteLog(const char* text);
    static void WriteLog(const std::string& text) { WriteLog(text.c_str()); }
    static std::filesystem::path LogPath();  // empty while the folder or run id is unknown

    // ---- Folders and page footer (GlobalsFiles.cpp) ----
    // 1 when the folder itself was removed. Never follows symbolic links: a link is removed, not
    // what it points to.
    static int DeleteDirectory(const std::string& folder);
    // 1 when every entry was copied. Links inside the source are copied as links.
    static int CopyDirectory(std::string source, std::string target, bool fail_if_exists);
    // Writes the footer of a generated page to `page`; returns false when the write failed.
    static bool WriteFooter(std::FILE* page);
    static std::string FooterText();  // what WriteFooter writes (UTF-8)
    static void ResetFooterForTest();

    // ---- Catalogue (GlobalsCatalogue.cpp) ----
    // Subjects, and every question of the catalogue, in catalogue order. The first subject is the
    // current one. Chapters, knowledge points, videos and papers belong to their subject.
    static std::vector<std::unique_ptr<CKM>> s_arrKM;
    static std::vector<std::unique_ptr<CTM>> s_arrTM;
    static CKM* s_pCurKM;
    // Builds the catalogue from db/main.dll; expects it empty. A catalogue that is missing, or
    // that does not decipher to whole lines of text (cut short, damaged, another key), is not
    // loaded at all: it stays empty, a damaged one is said to the learner naming the file, and
    // start-up goes on.
    static void LoadKMFromXML();
    // Reads the demonstration offsets of the questions from db/tmpos.dat, when present.
    static void loadTMPos();
    // Frees every record of the catalogue (shut-down, tests).
    static void FreeCatalogue();
    // Shows a message of the catalogue loader or the pack reader to the learner (an OK box; the
    // application object sets it while it lives). Unset, the message goes to the trace log.
    static std::function<void(const std::string& text)> s_pfnCatalogueMessage;
    static void ShowCatalogueMessage(const std::string& text);

    // ---- Exam root (GlobalsExamRoot.cpp) ----
    // The folder the real tasks are worked in: cfg.ini [Settings] ExamRoot, taken relative to the
    // program folder when it is relative; else $HOME/Exam. Read afresh on every call; the
    // catalogue's "$home" is this folder too.
    static std::filesystem::path ExamRoot();

    // ---- Real-task grading (graders/GlobalsGrading.cpp; families in graders/<family>/) ----
    // The items of the gradings since the list was last emptied, in append order; the list owns
    // them, so emptying it (clear()) destroys them.
    static std::vector<std::unique_ptr<CCheckPoint>> s_arrCheckPoint;
    // A grader: takes the exam root, appends its items, returns its result (0, or -1 for the
    // database-table graders that graded). Families register theirs with
    // graders::RegisterGrader (graders/Dispatch.h).
    using GraderFn = std::function<int(const std::string& root)>;
    struct GraderEntry {
        GraderFn fn;
        int item_points = 0;  // what the grader's items are worth together
    };
    static std::map<int, GraderEntry> s_mapGraders;
    // Grades one task: runs the grader registered for `code` with `root` and answers its result.
    // A code outside the dispatch table, or one whose family registered nothing, answers 0 and
    // appends nothing; a message-only code shows its box and answers 0. What a grader throws is
    // caught and logged: the items it appended stay in the list, not passed, and 0 is answered.
    // Never empties the list.
    static int Grade(std::string root, int code);
    // The result of a shortcut at `link` (a full path): 0 when its target ends with `suffix`
    // ('\' and '/' alike, ASCII case ignored) and exists, -1 when it is missing or not a
    // shortcut, -2 when its target is wrong or missing (graders/files/CheckShortcut.cpp).
    static int CheckShortcut(const std::string& link, const std::string& suffix);
    // The file-system and Internet graders (graders/files/, graders/internet/).
    static int GradeXp1001(std::string root);
    static int GradeXp1002(std::string root);
    static int GradeXp1003(std::string root);
    static int GradeXp1004(std::string root);
    static int GradeXp1005(std::string root);
    static int GradeXp1006(std::string root);
    static int GradeXp1007(std::string root);
    static int GradeWord2001(std::string root);
    static int GradeWord2002(std::string root);
    static int GradeWord2003(std::string root);
    static int GradeWord2004(std::string root);
    static int GradeWord2005(std::string root);
    static int GradeWord2006(std::string root);
    static int GradeWord2007(std::string root);
    static int GradeWord2008(std::string root);
    static int GradeWord2009(std::string root);
    static int GradeWord2010(std::string root);
    static int GradeWord2011(std::string root);
    static int GradeWord2012(std::string root);
    static int GradeWord2013(std::string root);
    static int GradeWord2014(std::string root);
    static int GradeWord2015(std::string root);
    static int GradeWord2016(std::string root);
    static int GradeWord2017(std::string root);
    static int GradeWord2018(std::string root);
    static int GradeWord2019(std::string root);
    static int GradeWord2020(std::string root);
    static int GradeInternet5001(std::string root);
    static int GradeInternet5002(std::string root);
    static int GradeInternet5003(std::string root);
    static int GradeInternet5004(std::string root);
    static int GradeInternet5005(std::string root);
    static int GradeInternet5006(std::string root);
    static int GradePpt3001(std::string root);
    static int GradePpt3002(std::string root);
    static int GradePpt3003(std::string root);
    static int GradePpt3004(std::string root);
    static int GradePpt3005(std::string root);

    // ---- Office documents (graders/OfficeDocuments.cpp) ----
    // Where the office graders open the learner's documents: null is the program's office
    // (graders::OfficeDocuments()); tests put their fake here.
    static plat::office::DocumentSource* s_pOfficeDocuments;

    // ---- Spreadsheet tasks (graders/spreadsheet/) ----
    static int GradeExcel4001(std::string root);
    static int GradeExcel4002(std::string root);
    static int GradeExcel4003(std::string root);
    static int GradeExcel4004(std::string root);
    static int GradeExcel4005(std::string root);
    static int GradeExcel4006(std::string root);
    static int GradeExcel4007(std::string root);
    static int GradeExcel4008(std::string root);
    static int GradeExcel4009(std::string root);
    static int GradeExcel4010(std::string root);
    static int GradeExcel4011(std::string root);
    static int GradeExcel4012(std::string root);
    static int GradeExcel4013(std::string root);
    static int GradeExcel4014(std::string root);
    static int GradeExcel4015(std::string root);
    static int GradeExcel4016(std::string root);
    static int GradeExcel4017(std::string root);
    static int GradeExcel4018(std::string root);
    static int GradeExcel4019(std::string root);
    static int GradeExcel4028(std::string root);

    // ---- Database-table tasks (graders/database/) ----
    // The task folder opened as a folder of free tables for one item; null when it is not a
    // folder. Closing releases it.
    static std::shared_ptr<graders::database::FoxproConnection> OpenFoxproConnection(
        const std::string& folder);
    static void CloseFoxproConnection(std::shared_ptr<graders::database::FoxproConnection> c);
    // Reads `fields` of every record of the query's table (not the deleted ones, sorted as
    // asked) and runs `test` on each, which may set or clear the verdict (starting at `start`).
    // NoConnection when the table cannot be opened or is not a table; a table that is damaged
    // or lacks a listed field shows a box naming the file and the reason, and fails.
    static graders::database::ScanOutcome ScanFoxproTable(
        const std::string& folder, const graders::database::FoxproQuery& query,
        const std::vector<graders::database::FoxproField>& fields, int start,
        const std::function<void(const std::vector<graders::database::FoxproValue>& record,
                                 int& verdict)>& test);
    // The first four fields of a table file against the expected ones.
    static graders::database::FileCheck CheckDbfStructure(
        const std::string& file, const std::vector<graders::database::ExpectedField>& expected);
    // The index tag of exactly that name, with that key expression (trimmed, ASCII case
    // ignored).
    static graders::database::FileCheck ProbeCdxTag(const std::string& file, const std::string& tag,
                                                    const std::string& expression);
    // Line i of the first four lines of a query file, trimmed, contains expected line i
    // (ASCII case ignored).
    static graders::database::FileCheck CheckQueryFile(const std::string& file,
                                                       const std::vector<std::string>& lines);
    static int GradeFoxpro6001(std::string root);
    static int GradeFoxpro6002(std::string root);
    static int GradeFoxpro6003(std::string root);
    static int GradeFoxpro6004(std::string root);
    static int GradeFoxpro6005(std::string root);
    static int GradeFoxpro6006(std::string root);

    // ---- Database connection (GlobalsDatabase.cpp) ----
    // The learner's database data.mdb in the program folder. Set by OpenConnection when the
    // file could be opened (and kept, closed, after CloseConnection); null in a run without the
    // database, whose records then go to the record files.
    static std::shared_ptr<plat::db::Connection> s_pConnection;
    // The picture database (tables tb_image and tb_video), read by the picture and video table
    // loaders of the subject and of a question. Nothing opens it: null.
    static std::shared_ptr<plat::db::Connection> s_pImageConn;
    // Copies db/data.dll to data.mdb when data.mdb is missing, then opens it and checks it: the
    // whole file must pass the database's quick check and hold the record tables. A failure
    // leaves s_pConnection null and writes a trace line; a file that is damaged (or lacks the
    // tables) also sets s_strDatabaseProblem, for start-up to tell the learner.
    static void OpenConnection();
    static void CloseConnection();
    // Why the database asked for could not be used, in the learner's words; empty when it could
    // be, or when it only could not be opened (locked, read-only, missing).
    static std::string s_strDatabaseProblem;
    // Keeps a copy of a damaged data.mdb beside it (data.mdb.damaged-<run id>), unless a copy
    // with the same bytes is there already; answers the copy's name, empty when none was made.
    static std::string KeepDamagedDatabase();
    // The tables whose last write failed and was said to the learner (ExecuteSQL).
    static std::map<std::string, bool> s_mapWriteFailing;
    static std::mutex s_mxWriteFailing;
    // Runs one statement that returns no rows when the database is open; does nothing
    // otherwise. The caller is not told about a failure: it goes to the trace log. A write that
    // fails for a full disk, a failing device or a damaged file is also said to the learner
    // (ShowRecordMessage), once until a write to that table succeeds again, naming what was not
    // saved. Text that did not come from the program itself must travel in `params` ("?" in the
    // statement).
    static void ExecuteSQL(const std::string& sql);
    static void ExecuteSQL(const std::string& sql, const std::vector<plat::db::Variant>& params);
    // Runs `work` with the statements it executes in one transaction, so that the database
    // file is synced once for all of them instead of once per statement (the first exit of an
    // installation inserts a row for every question). Without the database it only runs `work`.
    static void ExecuteInOneTransaction(const std::function<void()>& work);

    // ---- Learner's records (GlobalsRecordFiles.cpp, GlobalsRecordTables.cpp) ----
    // Loaded into the catalogue records after the catalogue, saved at exit. With the database
    // open they use its tables, else the record files of the resource folder (.tm.st, .test.st,
    // .video.st, .method.st); favourites and the error book are files in both cases. While the
    // catalogue is not loaded the savers leave the stored records alone.
    static void loadTMStatus();
    static void saveTMStatus();
    static void loadTestStatus();
    static void saveTestStatus();  // files only; with the database the hand-in stores results
    static void loadVideoStatus();
    static void saveVideoStatus();
    static void loadFavorite();
    static void saveFavorite();
    static void loadError();
    static void saveError();
    // Database only: random papers, attempts with their wrong questions, version numbers.
    static void loadRandomTest();
    static void loadTestHistory();
    static void loadLocalVersion();
    // The methods used on question `tmid`, whose hint lines are `lines` (frame by frame from
    // frame 1, each frame's lines from method 1). Load marks the lines found in the database as
    // done and stored; save stores the done lines not yet stored and marks them stored.
    static void loadTMMethod(int tmid, const std::vector<std::vector<HintLineFlags>>& lines);
    static void saveTMMethod(int tmid, const std::vector<std::vector<HintLineFlags>>& lines);
    // Shows a database error of a record loader, or a record that could not be saved, to the
    // learner (an OK box). Unset, the text goes to the trace log.
    static std::function<void(const std::string& text)> s_pfnRecordMessage;
    static void ShowRecordMessage(const std::string& text);
    // While set, a record that could not be saved is told here instead, by the learner's name
    // of it ("收藏夹") and whether the disk was full: the exit on a full disk says them all in
    // one notice.
    static std::function<void(const std::string& what, bool disk_full)> s_pfnRecordNotSaved;
    // Tells that the record `what` could not be saved: to s_pfnRecordNotSaved when set, else
    // `text` (the learner's sentence of it) through ShowRecordMessage.
    static void RecordNotSaved(const std::string& what, bool disk_full, const std::string& text);
    // The learner's text for `what` (a record's name, "题目完成情况") that could not be saved to
    // the file `where` (as the learner finds it, "resource\.tm.st") for `error`.
    static std::string WriteFailureText(const std::string& what, const std::string& where,
                                        std::error_code error);
    // The same for a write to data.mdb that failed with `kind`; empty for a kind that is not
    // about the disk or the file (a statement's own error).
    static std::string DatabaseWriteFailureText(const std::string& what, plat::db::Failure kind);
    // The learner's one notice of the records `whats` ("收藏夹", ...) that could not be saved,
    // for lack of space when `disk_full`, else for a disk or file that refused the write.
    static std::string NotSavedNotice(const std::vector<std::string>& whats, bool disk_full);
    // Whether `error` says the disk was full (no space left, or the user's quota).
    static bool IsDiskFull(std::error_code error);

    // ---- Progress exchange with the report server (GlobalsProgress.cpp) ----
    // Hosts, fallback address, port, time-outs and the installation's identifiers come from
    // cfg.ini [Server]; an empty host skips its exchange without a message.
    static std::int64_t s_tmUsageStart;  // the main window's initialisation sets it
    static std::int64_t s_tmUsageEnd;    // SendUsageReport sets it
    // Worker thread: downloads the learner's progress and hands the checked reply over to the
    // UI thread; merges nothing. Bounded by the time-outs; StopProgressDownload ends it at once.
    // True when a reply waits for MergeDownloadedProgress.
    static bool DownloadProgress();
    // Runs DownloadProgress on a worker of its own. on_ready runs on that worker when a reply
    // waits: it should post a message to the main window, whose handler calls
    // MergeDownloadedProgress. on_end runs on that worker last, however it ended. False when a
    // download still runs.
    static bool StartProgressDownload(std::function<void()> on_ready,
                                      std::function<void()> on_end = {});
    // UI thread: merges the reply handed over by the download, if one waits. True when merged.
    static bool MergeDownloadedProgress();
    // Ends a running download at once and waits for its worker. Shut-down calls it before the
    // records are saved and the catalogue is freed.
    static void StopProgressDownload();
    // Sets s_tmUsageEnd and sends the usage report; true when the connection was made.
    static bool SendUsageReport();
    static ProgressDownload& Progress();

    // ---- Simulated menus (GlobalsSimShell.cpp) ----
    // The finders of the current question's simulated suite menu and start menu for its current
    // frame. A question script that places a menu stores its finder here; unset, or answering
    // null, means the frame has no such menu and the menus' callbacks do nothing. A menu clears
    // its finder when it is destroyed with its question.
    static std::function<CMenu_OrvixOfficeMain*()> s_pfnGetCurrentMenu;
    static std::function<CTbXPSMenu*()> s_pfnGetStartMenu;

    // ---- Question engine (GlobalsEngine.cpp) ----
    // The question being worked (it owns every window and object made while it lives) and the
    // window of its frame on screen. The factory sets the first, frame changes the second; the
    // question starters clear both when they delete the question.
    static CFrameMgr* s_pFrameMgr;
    static CFrame* s_pCurFrame;
    // The demonstration, shared with its worker thread: the running flag, and the simulated
    // pointer in screen coordinates that GetSimCursorPos answers while it runs.
    static std::atomic<std::int32_t> s_bDemoRunning;
    static std::atomic<plat::Point> s_ptDemoCursor;
    // The control font of the current question (owned by it); null without a question.
    static const plat::gfx::Font* s_pFrameFont;

    // ---- Demonstration player (GlobalsDemo.cpp) ----
    // Read and written by the UI thread and the demonstration worker between steps. Positions
    // are screen coordinates; s_nDemoMouseKeys is the MK_* word of the mouse moves it posts.
    static std::atomic<plat::Point> s_ptSavedCursor;  // the real pointer saved by BeginMouse
    static std::atomic<std::int32_t> s_nDemoMouseKeys;
    static std::atomic<std::int32_t> s_bDemoRealMouse;  // real-pointer mode
    static std::atomic<std::int32_t> s_bDemoGlide;      // runs of moves glide
    static std::atomic<std::int32_t> s_bDemoPostInput;  // mouse input posted to windows
    static std::atomic<std::int32_t> s_bUseFakeCursor;  // moves show the fake pointer (1)

    // ---- Start-up, settings and main window services (GlobalsStartup.cpp) ----
    // The application object of this run (the program's entry makes it), the main window while
    // it exists, and the splash window while it shows.
    static CVestroApp* s_pApp;
    static plat::ui::Hwnd s_hMainWnd;
    static CSplashWnd* s_pSplash;
    // 1 when the folder dat/video of the program folder is missing.
    static std::int32_t s_bNoVideo;
    // Guard s_bReviewRunning and s_bExamRunning; each user holds one for a few statements.
    static std::mutex s_csReview;
    static std::mutex s_csExam;
    static bool s_bReviewRunning;
    static bool s_bExamRunning;
    // Settings the main window reads from cfg.ini [Settings] and [Home]; the first six are
    // written back when it closes.
    static std::int32_t s_bAutoTurnNext;
    static std::int32_t s_bSlideFromStart;
    static std::int32_t s_bAutoShowKey;
    static std::int32_t s_bKnown1;
    static std::int32_t s_bKnown2;
    static std::int32_t s_bShowSplash;
    static std::int32_t s_bStrict;
    static std::int64_t s_nClickInterval;  // seconds
    static std::int64_t s_tmLastClick;     // last accepted navigation click
    static std::int32_t s_bShowWizard;
    // Set by the notice worker: open the saved notice page when the main window closes.
    static std::atomic<std::int32_t> s_bOpenNoticeAtExit;
    // Restores the settings and the start-up state above to their initial values (tests).
    static void ResetStartupState();

    // ---- Banner windows (GlobalsStartup.cpp): initialised data that nothing writes ----
    static std::int32_t s_nAdSideCount;         // 0: no side banners
    static std::int32_t s_nAdBottomCount;       // 0: no bottom banner
    static std::int32_t s_nAdFirstDelay;        // 10 minutes before the first page
    static std::int32_t s_nAdExamFirstDelay;    // 30 minutes, the older exam start
    static std::int32_t s_nAdShowMinutes;       // 3 minutes a page shows
    static std::int32_t s_nAdPauseMinutes;      // 8 minutes hidden
    static std::int32_t s_nAdLongPauseMinutes;  // 30 minutes hidden, long pause

    // A picture file (BMP, JPEG or PNG); null when it is missing or cannot be read.
    static std::shared_ptr<plat::gfx::Bitmap> LoadBitmapFile(const std::string& path);
    // The main window's question timer (IDT_QUESTION_TICK, 1000 ms). Answer 0.
    static int StartMainTimer();
    static int StopMainTimer();

private:
    static std::mutex s_logMutex;
    static std::vector<std::string> s_pendingLog;
    static std::string s_strFooter;
};
