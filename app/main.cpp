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
#include <string_view>
#include <system_error>

#include "app/CVestroApp.h"
#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "graders/Dispatch.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Process.h"
#include "platform/office/OfficeConverter.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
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

// Ctrl+C or a request to end (SIGINT, SIGTERM, SIGHUP) closes the main window as its close
// button would, so that the learner's records are saved; without a main window there is nothing
// to save and the process ends at once. The signals are taken by a thread of their own.
void CloseOnTerminationSignals() {
    plat::process::HandleEndRequests([](int sig) {
        const plat::ui::Hwnd main = Globals::s_hMainWnd;
        if (main == plat::ui::kNoWindow || !plat::ui::PostMessage(main, plat::ui::WM_CLOSE)) {
            plat::process::ExitNow(128 + sig);
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    CloseOnTerminationSignals();
    plat::ui::Desktop::Get();  // this thread is the UI thread
    RegisterQuestionScripts();
    graders::RegisterBuiltInGraders();
    plat::shell::SetFailureSink([](const std::string& text) { Globals::WriteLog(text); });
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--print-opens") {
            plat::shell::SetBackend(std::make_shared<plat::shell::PrintingBackend>("vestro"));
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
            plat::web::AnnounceDisplay("vestro", server.NewLaunchUrl(), argc, argv);
        }
    };
    CVestroApp::Hooks hooks;
    hooks.show_display = announce;
    hooks.make_main_window = [announce]() -> std::unique_ptr<plat::ui::Dialog> {
        auto dlg = std::make_unique<CVestroDlg>();
        dlg->m_pfnMinimize = [] {
            std::printf("vestro: minimise the browser window to put the trainer away\n");
            std::fflush(stdout);
        };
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
    hooks.bring_to_front = [argc, argv](const InstanceEntry& other) {
        std::printf("vestro: already running (process %ld)\n", other.pid);
        std::fflush(stdout);
        if (plat::web::WantsDesktopBrowser(argc, argv) && !other.url.empty()) {
            plat::web::OpenInDesktopBrowser(other.url);
        }
    };
    // No sibling edition is ever found: the migration is for other subject codes.
    hooks.sibling_location = [](const std::string&) { return std::optional<std::string>(); };

    int code = 0;
    {
        CVestroApp app(home, InstanceRegistry::DefaultFolder(), std::move(hooks));
        app.SetDisplayUrl(server.NewLaunchUrl());
        code = app.Run();
    }
    office.Shutdown();
    server.Stop();
    return code;
}
