#pragma once
// The application object: the life of one run. InitInstance starts the program and runs the main
// window modally; ExitInstance saves the learner's records, writes the run's login row, sends the
// usage report and frees the catalogue. It also finds a running instance through the database's
// instance row and keeps system keys (Alt+key, F10) away from every window.
//
// What start-up needs of the subsystems above it (the main window, the current question) comes in
// through Hooks, so that this core does not depend on them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/InstanceRegistry.h"
#include "platform/base/PrivateChannel.h"
#include "platform/ui/Hwnd.h"
#include "platform/ui/Message.h"

namespace plat::ui {
class Dialog;
}

class CVestroApp {
public:
    struct Hooks {
        // Makes the main window (not yet created); start-up runs it modally.
        std::function<std::unique_ptr<plat::ui::Dialog>()> make_main_window;
        // Makes sure the learner sees the program's screen (the display is announced), for a
        // message shown before the main window exists.
        std::function<void()> show_display;
        // Deletes the current question and every window it owns.
        std::function<void()> delete_question;
        // Hands a key to the current question's key callback, when there is one.
        std::function<void(plat::ui::UINT vk)> question_key;
        // Brings the running instance found by isRunning to the learner: `url` is a new one-time
        // address of its display, empty when it did not answer.
        std::function<void(const InstanceEntry&, const std::string& url)> bring_to_front;
        // A new one-time address of this run's display, for another start that asks for it.
        // Called on a thread of its own.
        std::function<std::string()> new_display_url;
        // The install location of a sibling edition by its installer's id; nothing when that
        // edition is not installed (the registry stand-in knows none).
        std::function<std::optional<std::string>(const std::string& app_id)> sibling_location;
    };

    // `program` is the program folder; `registry_folder` the per-user instance list.
    CVestroApp(std::filesystem::path program, std::filesystem::path registry_folder, Hooks hooks);
    ~CVestroApp();
    CVestroApp(const CVestroApp&) = delete;
    CVestroApp& operator=(const CVestroApp&) = delete;

    // Start-up, including the whole life of the main window. Always false.
    bool InitInstance();
    // Shut-down; answers the process's exit code.
    int ExitInstance();
    // InitInstance, then ExitInstance.
    int Run();

    // Every message of the UI thread's loops passes here first; true = consumed.
    bool PreTranslateMessage(plat::ui::Message& msg);

    // True when another instance's main window was found and brought to the learner: that
    // instance is asked for a new address of its display.
    bool isRunning();
    // The instance row: the main window's handle, the per-user entry that names it, and the
    // channel on which the user's other starts ask for the display.
    void RegisterInstanceWindow();
    void ClearInstanceWindow();
    // Takes the records of an earlier edition of the subject; does nothing for subject code 7.
    void MigrateSiblingEdition();
    // A message of the catalogue loader or the pack reader (a damaged pack, a working file that
    // cannot be written): an OK box, over the main window once it exists. While this object
    // lives it is what Globals::ShowCatalogueMessage shows.
    void ShowLearnerMessage(const std::string& text);
    // The main window's initialisation has loaded the records: shut-down saves them.
    void OnMainWindowReady() { m_bMainWndReady = true; }
    bool MainWindowReady() const { return m_bMainWndReady; }
    // The exit asked on a disk that cannot be written (its question's page could not be): saves
    // the records now, as shut-down does, and answers the one notice of what could not be saved,
    // in the learner's words (empty when all was saved). Shut-down then says no more of what it
    // cannot save; the progress download, which writes records too, has ended.
    std::string SaveRecordsBeforeExit();

    plat::ui::Dialog* GetMainWnd() const { return m_pMainWnd; }
    const std::filesystem::path& ProgramFolder() const { return m_program; }

    plat::ui::Hwnd m_hWndRunning = plat::ui::kNoWindow;
    std::string m_strSessionId;
    std::string m_strUserId = "default";
    std::int64_t m_tmStart = 0;
    std::int64_t m_tmEnd = 0;

private:
    // A database error in the learner's way (the instance row, the sibling's tables): an OK box
    // captioned "重要提示", with the display announced first.
    void ShowDatabaseError(const std::string& text);
    // Brings the instance `other` (its window `hwnd`) to the learner when its title is the
    // program's; false when it is not.
    bool BringToFront(plat::ui::Hwnd hwnd, const InstanceEntry& other);
    // Tells the learner that the database asked for cannot be used, keeping a copy of a
    // damaged file.
    void ReportDatabaseProblem();
    // The saves of shut-down, in one transaction.
    static void SaveRecords();
    void MigrateFile(const std::filesystem::path& sibling, const char* name);
    void MigrateQuestionTable(const std::filesystem::path& sibling_db);
    void MigrateTestTable(const std::filesystem::path& sibling_db);

    std::filesystem::path m_program;
    InstanceRegistry m_registry;
    Hooks m_hooks;
    plat::ui::Dialog* m_pMainWnd = nullptr;
    plat::ui::Hwnd m_hRegistered = plat::ui::kNoWindow;
    // The exit's notice has said what could not be saved (SaveRecordsBeforeExit).
    bool m_bToldNotSaved = false;
    // Takes the requests of the user's other starts while the instance is registered.
    plat::privatechannel::Listener m_channel;
    bool m_bMainWndReady = false;
    // cfg.ini asks for the database (UseDB > 0), whether or not it could be used.
    bool m_bDatabaseWanted = false;
};
