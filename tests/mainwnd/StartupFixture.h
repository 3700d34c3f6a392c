/*
 * Gives a test a throwaway home folder, reset globals and a fixed time, and runs the program in
 * them. RunApp builds the application with the hooks from MakeHooks: one hook supplies the main
 * window, and the desktop's modal handler runs the test's callback on it and posts the close that
 * lets Run return. The hooks count or record their calls in members, which the test can read
 * afterwards.
 */
#pragma once
// A private copy of the sample installation in a temporary folder, the headless desktop with its
// manual clock, and the application object with the real main window. The test says what happens
// while the main window runs; then the window is closed as the learner would.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CVestroApp.h"
#include "app/Globals.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/support/ProgramGlobals.h"
#include "tests/support/SampleHome.h"

// GoogleTest builds a new object for each test, so desk and the counters start fresh. Globals
// outlives them, so it is reset at both ends. A derived SetUp must call this one before it uses
// home.
class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home = test_support::TestFolder("startup");
        ASSERT_EQ("", test_support::CopySampleInstallation(home));
        registry = home / "registry";
        ResetGlobals();
        // 43445 seconds after midnight, which is 12:04:05.
        desk.clock().SetWallTime(1420113845);  // 2015-01-01, local time
        Globals::SetClock(&desk.clock());
    }
    void TearDown() override {
        ResetGlobals();
        // Globals keeps a pointer to a clock inside desk, so it is taken back before desk is
        // destroyed with the fixture.
        Globals::SetClock(nullptr);
        std::filesystem::remove_all(home);
    }
    static void ResetGlobals() { test_support::ResetProgramGlobals(); }

    void SetUseDB(const std::string& value) {
        plat::WriteIniString(home / "cfg.ini", "Settings", "UseDB", value);
    }

    // Hooks whose main window runs `during` once it has initialised, then is closed.
    CVestroApp::Hooks MakeHooks(std::function<void(CVestroDlg&)> during = nullptr) {
        CVestroApp::Hooks hooks;
        hooks.make_main_window = [this]() -> std::unique_ptr<plat::ui::Dialog> {
            ++windows_made;
            return std::make_unique<CVestroDlg>();
        };
        // `during` is captured by copy, because the handler stays in desk after MakeHooks has
        // returned. Other modal dialogs are left alone: no callback and no close.
        desk.on_modal_dialog([this, during](plat::ui::Window& w) {
            auto* dlg = dynamic_cast<CVestroDlg*>(&w);
            if (dlg == nullptr) {
                return;
            }
            if (during) {
                during(*dlg);
            }
            dlg->PostMessage(plat::ui::WM_CLOSE);
        });
        hooks.bring_to_front = [this](const InstanceEntry& e, const std::string& url) {
            brought.push_back(e);
            brought_urls.push_back(url);
        };
        hooks.new_display_url = [this] {
            return "http://127.0.0.1:1/launch?token=" + std::to_string(++urls_made);
        };
        return hooks;
    }

    int RunApp(std::function<void(CVestroDlg&)> during = nullptr) {
        CVestroApp app(home, registry, MakeHooks(std::move(during)));
        return app.Run();
    }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : std::filesystem::directory_iterator(home / "resource")) {
            const std::string name = entry.path().filename().string();
            // Only .txt files whose names begin with "vq" count. The directory gives them in no
            // set order, so lines are in order only within one file.
            if (name.rfind("vq", 0) == 0 && entry.path().extension() == ".txt") {
                auto text = plat::ReadFile(entry.path());
                for (auto& l : plat::SplitLines(plat::text::from_gbk(text.value_or("")))) {
                    lines.push_back(l);
                }
            }
        }
        return lines;
    }

    // The learner's database as a second connection sees it.
    int CountRows(const std::string& table) const {
        plat::db::Connection db;
        if (!db.Open(home / "data.mdb", plat::db::Connection::Mode::ReadOnly)) {
            return -1;
        }
        plat::db::Recordset rs = db.Query("select count(*) as n from " + table);
        // An empty table gives 0, while -1 means that the database could not be opened or the
        // query failed.
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    }

    plat::ui::testing::Desktop desk;
    std::filesystem::path home;
    std::filesystem::path registry;
    std::vector<InstanceEntry> brought;
    std::vector<std::string> brought_urls;
    std::atomic<int> urls_made{0};
    int windows_made = 0;
};
