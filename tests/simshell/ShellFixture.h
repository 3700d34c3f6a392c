#pragma once
// A program folder with the simulated menus' picture packs written by the content builder (once
// per test binary) and read into the current subject's picture store, a headless desktop with a
// main window, and a question class whose frame-handler installation runs what the test gives.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CKM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameInfo.h"
#include "engine/CFrameMgr.h"
#include "engine/CreateQuestion.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/Desktop.h"
#include "tools/content/QuestionPackWriter.h"
#include "tools/content/ShellPicturePacks.h"

class ShellQuestion : public CFrameMgr {
public:
    void InstallFrameHandlers(int n) override {
        if (install && n >= 1) {
            install(n);
        }
    }
    std::function<void(int)> install;
};

class ShellFixture : public ::testing::Test {
protected:
    static std::filesystem::path Home() {
        return std::filesystem::temp_directory_path() / ("simshell-" + std::to_string(::getpid()));
    }
    static void SetUpTestSuite() {
        std::filesystem::remove_all(Home());
        ASSERT_EQ(content::WriteShellPicturePacks(Home()), "");
        ASSERT_EQ(content::QuestionPackWriter::WriteEnginePictures(Home()), "");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Home()); }

    void SetUp() override {
        Globals::s_strExePath = Home().string();
        Globals::s_strSessionId = "vq20150101-120405";
        Globals::s_bDemoRunning = 0;
        Globals::s_pfnGetCurrentMenu = nullptr;
        Globals::s_pfnGetStartMenu = nullptr;
        subject = std::make_unique<CKM>();
        Globals::s_pCurKM = subject.get();
        subject->ExtractSharedPacks();
        owner = std::make_unique<plat::ui::Window>();
        ASSERT_TRUE(
            owner->Create(nullptr, plat::ui::WS_POPUP | plat::ui::WS_VISIBLE, {0, 0, 1002, 682}));
        for (int id = kFirstQuestionId; id <= 1050; ++id) {
            RegisterQuestionClass(id, [] { return new ShellQuestion; });
        }
    }
    void TearDown() override {
        question.reset();
        owner.reset();
        for (int id = kFirstQuestionId; id <= 1050; ++id) {
            RegisterQuestionClass(id, nullptr);
        }
        Globals::s_pCurKM = nullptr;
        subject.reset();
        Globals::s_pfnGetCurrentMenu = nullptr;
        Globals::s_pfnGetStartMenu = nullptr;
        Globals::s_bDemoRunning = 0;
        Globals::s_strExePath.clear();
        Globals::s_strSessionId.clear();
    }

    // Opens question `id` with `frames` frames at (0, 36) of the main window; `install` runs when
    // a frame is first shown. Shows frame 1.
    ShellQuestion* Open(int id, int frames, std::function<void(int)> install = {}) {
        EXPECT_EQ(content::QuestionPackWriter::Write(
                      Home(), content::QuestionPackWriter::Sample(id, frames, 1)),
                  "");
        question = CreateQuestion(owner.get(), 0, 36, 0, id);
        auto* q = dynamic_cast<ShellQuestion*>(question.get());
        if (q == nullptr) {
            ADD_FAILURE() << "question " << id << " did not open";
            return nullptr;
        }
        q->SetOwner(owner.get());
        q->install = std::move(install);
        q->GotoFrame(1);
        desk.pump();
        return q;
    }
    CFrame* Frame(int n) { return question->FrameRecord(n)->m_pFrame; }

    // The centre of a window on the screen.
    static plat::Point Centre(const plat::ui::Window* wnd) {
        const plat::Rect r = wnd->GetWindowRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Rests the pointer on a window long enough to hover.
    void Rest(const plat::ui::Window* wnd) {
        desk.move(Centre(wnd));
        desk.advance(5);
    }
    void Click(const plat::ui::Window* wnd) {
        desk.click(Centre(wnd));
        desk.advance(500);  // no double click with the next one
    }

    plat::ui::testing::Desktop desk;
    std::unique_ptr<CKM> subject;
    std::unique_ptr<plat::ui::Window> owner;
    std::unique_ptr<CFrameMgr> question;
};
