// The trainer's entry point: the display on loopback, then the application's life.
//
//   vestro [--home DIR] [--no-browser] [--print-opens]
//
// --print-opens prints each folder or file the trainer would open with the desktop's programs
// instead of opening it.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/CVestroApp.h"
#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "graders/Dispatch.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/base/PrivateFiles.h"
#include "platform/base/Process.h"
#include "platform/office/OfficeConverter.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Api.h"
#include "platform/ui/BusyWork.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "platform/web/DesktopBrowser.h"
#include "platform/web/DisplayServer.h"
#include "platform/web/WebDisplay.h"
#include "questions/text/QuestionScripts.h"

namespace fs = std::filesystem;

namespace {

// The display client: installed next to the program, else the one of the source tree.
fs::path ClientFolder(const fs::path& home) {
    std::error_code ec;
    if (fs::is_regular_file(home / "web" / "client.js", ec)) {
        return home / "web";
    }
    return fs::path(VESTRO_SOURCE_DIR) / "res" / "web";
}

// Ctrl+C or a request to end (SIGINT, SIGTERM, SIGHUP) ends every message box, menu and dialog
// as their cancel would, and closes the main window as its close button would, so that the
// learner's records are saved. Without a main window there is nothing to save: the process ends
// at once. Further requests while the first is served (a closing terminal sends more than one)
// wait for it; one that comes after kOrderlyEnd ends the process at once, as the orderly end has
// hung. The signals are taken by a thread of their own.
constexpr std::chrono::seconds kOrderlyEnd{5};

void CloseOnTerminationSignals() {
    using Time = std::chrono::steady_clock::time_point;
    plat::process::HandleEndRequests([first = std::optional<Time>()](int sig) mutable {
        const Time now = std::chrono::steady_clock::now();
        if (!first && plat::ui::Desktop::Get().RequestEnd()) {
            first = now;
        } else if (!first || now - *first >= kOrderlyEnd) {
            plat::process::ExitNow(128 + sig);
        }
    });
}

// The UI thread's part of a request to end: the main window closes, from whatever loop it is in.
void CloseMainWindow() {
    if (plat::ui::Window* main = plat::ui::Window::FromHandle(Globals::s_hMainWnd)) {
        main->SendMessage(plat::ui::WM_CLOSE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Freed pictures and window surfaces stay for the next (a frame's first paint had taken 1-2
    // ms, most of it faulting in fresh memory).
    plat::process::KeepFreedMemory();
    plat::ui::Desktop::Get();  // this thread is the UI thread
    CloseOnTerminationSignals();
    RegisterQuestionScripts();
    graders::RegisterBuiltInGraders();
    plat::shell::SetFailureSink([](const std::string& text) { Globals::WriteLog(text); });
    bool dialog_flow = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--print-opens") {
            plat::shell::SetBackend(std::make_shared<plat::shell::PrintingBackend>("vestro"));
        } else if (std::string_view(argv[i]) == "--dialog-flow") {
            dialog_flow = true;
        }
    }
    // A missing cfg.ini gives the settings their defaults; the main window writes it at exit.
    const fs::path home = plat::paths::ProgramFolder(argc, argv);
    if (std::error_code ec; !fs::is_directory(home, ec)) {
        std::fprintf(stderr, "vestro: the program folder %s does not exist\n", home.c_str());
        return 1;
    }

    // The office behind the graders starts with the first graded document, not here. Its
    // time-out is cfg.ini [Office] Timeout in seconds (20 when unset or not positive).
    plat::office::OfficeConverter& office = plat::office::OfficeConverter::Instance();
    const int officeTimeout = plat::ReadIniInt(home / "cfg.ini", "Office", "Timeout", 20);
    office.SetTimeout(std::chrono::seconds(officeTimeout > 0 ? std::min(officeTimeout, 600) : 20));
    // Its start has a time-out of its own, well above that (a busy machine may take half a
    // minute or more): cfg.ini [Office] StartTimeout in seconds (120 when unset or not
    // positive). Meanwhile a grading's busy box says that the office is starting.
    const int startTimeout = plat::ReadIniInt(home / "cfg.ini", "Office", "StartTimeout", 120);
    office.SetStartTimeout(
        std::chrono::seconds(startTimeout > 0 ? std::min(startTimeout, 1800) : 120));
    office.SetStartNotice(
        [](bool starting) { plat::ui::SetBusyText(starting ? "正在启动办公软件，请稍候…" : ""); });
    // What a killed run left of its office: its private folder and its pipe socket.
    plat::office::OfficeConverter::RemoveLeftovers();

    plat::web::WebDisplay display;
    plat::web::DisplayServer server(display, {0, ClientFolder(home), {home}});
    if (!server.Start()) {
        std::fprintf(stderr, "vestro: cannot listen on 127.0.0.1\n");
        return 1;
    }

    // The display is announced (and the desktop browser opened) once: for the main window, or
    // earlier for a message that start-up shows before it.
    bool announced = false;
    auto announce = [&server, &announced, argc, argv] {
        if (!announced) {
            announced = true;
            plat::web::AnnounceDisplay("vestro", server.NewLaunchUrl(),
                                       InstanceRegistry::DefaultFolder(), argc, argv);
        }
    };
    CVestroApp::Hooks hooks;
    hooks.show_display = announce;
    hooks.make_main_window = [announce, dialog_flow]() -> std::unique_ptr<plat::ui::Dialog> {
        auto dlg = std::make_unique<CVestroDlg>();
        dlg->m_bDialogFlow = dialog_flow;
        plat::ui::Desktop::Get().SetEndHandler(CloseMainWindow);
        announce();
        return dlg;
    };
    hooks.delete_question = [] {
        delete Globals::s_pFrameMgr;
        Globals::s_pFrameMgr = nullptr;
        Globals::s_pCurFrame = nullptr;
    };
    hooks.question_key = [](plat::ui::UINT vk) {
        CFrameMgr* q = Globals::s_pFrameMgr;
        if (q != nullptr && q->m_pfnOnKey) {
            q->m_pfnOnKey(vk, 0, 0);
        }
    };
    // Another start while this one runs: the running instance makes a new one-time address of
    // its display, which this start prints and opens as the first one did.
    hooks.new_display_url = [&server] { return server.NewLaunchUrl(); };
    hooks.bring_to_front = [argc, argv](const InstanceEntry& other, const std::string& url) {
        std::printf("vestro: already running (process %ld)\n", other.pid);
        std::fflush(stdout);
        if (plat::web::DisplayServer::IsLaunchUrl(url)) {
            plat::web::AnnounceDisplay("vestro", url, InstanceRegistry::DefaultFolder(), argc,
                                       argv);
        } else {
            std::fprintf(stderr,
                         "vestro: the running trainer did not answer; end it and start "
                         "again\n");
        }
    };
    // No sibling edition is ever found: the migration is for other subject codes.
    hooks.sibling_location = [](const std::string&) { return std::optional<std::string>(); };

    int code = 0;
    {
        CVestroApp app(home, InstanceRegistry::DefaultFolder(), std::move(hooks));
        code = app.Run();
    }
    office.Shutdown();
    server.Stop();
    // The page that led the browser to this run's display (its one-time address is spent or
    // worthless now).
    plat::privatefiles::Remove(
        plat::web::LaunchPagePath(InstanceRegistry::DefaultFolder(), server.port()));
    return code;
}
