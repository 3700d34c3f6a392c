/*
 * Runs table-driven questions end to end for tests: a table becomes a pack on disk, CreateQuestion
 * opens it by id, and scripted steps reach it as input on a simulated desktop. SetUp must finish
 * first, because it points the shared Globals at this test's folder, host and owner window. Open
 * or Reopen then fills the single question slot that the frame helpers and both Play overloads
 * work on. TearDown clears the same globals, so one test's state does not reach the next.
 */
#pragma once
// A program folder in a temporary directory holding the packs the content builder writes from
// the question tables and the simulated menu's picture pack, a headless desktop with a main
// window standing in for the owner, and every question class registered. Questions open at
// (0, 36) and start at frame 1 as a practice starter opens them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFrame.h"
#include "engine/CFrameInfo.h"
#include "engine/CQuestionHost.h"
#include "engine/CreateQuestion.h"
#include "platform/base/AtomicFile.h"
#include "platform/ui/Api.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/Desktop.h"
#include "questions/text/BuiltinTables.h"
#include "questions/text/QuestionScripts.h"
#include "questions/text/TableQuestion.h"
#include "tools/content/LearnerSteps.h"
#include "tools/content/OrvixMenuPack.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/TemplateDatabase.h"

// The least a question host can be: it reports VIEW_NONE and ignores ShowExerPlayLeft, so no
// practice screen is needed.
class ScriptHost : public CQuestionHost {
public:
    std::int32_t GetViewMode() const override { return VIEW_NONE; }
    void ShowExerPlayLeft() override {}
};

class ScriptFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep parallel runs apart: process 4321 running test Opens gets
        // scripts-4321-Opens.
        home = std::filesystem::temp_directory_path() /
               ("scripts-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "resource");
        Globals::s_strExePath = home.string();
        Globals::s_strSessionId = "vq20150101-120405";
        Globals::s_pConnection.reset();
        Globals::s_bDemoRunning = 0;
        Globals::s_bStrict = 1;
        SetCurrentQuestionHost(&host);
        ASSERT_EQ(content::QuestionPackWriter::WriteEnginePictures(home), "");
        // The menu's picture pack is the same for every test: built once per run.
        static const std::string menu_pack = content::OrvixMenuPack::Build().Build();
        std::filesystem::create_directories(home / "db" / "share");
        ASSERT_TRUE(
            plat::ReplaceFile(home / "db" / "share" / "menu_orvixofficemain.dll", menu_pack));
        // AddRecord gives its records the same 7, which ties them to this km.
        km.m_nID = 7;
        km.ExtractSharedPacks();
        Globals::s_pCurKM = &km;
        owner = std::make_unique<plat::ui::Window>();
        ASSERT_TRUE(
            owner->Create(nullptr, plat::ui::WS_POPUP | plat::ui::WS_VISIBLE, {0, 0, 1002, 682}));
        RegisterQuestionScripts();
    }
    void TearDown() override {
        // The question goes first, while its owner window, host and records still exist. This also
        // runs after a failed ASSERT in SetUp, when question and owner may still be null.
        question.reset();
        Globals::s_pFrameMgr = nullptr;
        Globals::s_pCurFrame = nullptr;
        owner.reset();
        Globals::s_arrTM.clear();
        Globals::CloseConnection();
        Globals::s_pConnection.reset();
        SetCurrentQuestionHost(nullptr);
        Globals::s_pCurKM = nullptr;
        Globals::s_bStrict = 1;
        Globals::s_strExePath.clear();
        Globals::s_strSessionId.clear();
        std::filesystem::remove_all(home);
    }

    // Globals::s_arrTM owns the record. The returned pointer is borrowed and ends when TearDown
    // clears the array.
    CTM* AddRecord(int id) {
        auto tm = std::make_unique<CTM>();
        tm->m_nID = id;
        tm->m_nKMID = 7;
        Globals::s_arrTM.push_back(std::move(tm));
        return Globals::s_arrTM.back().get();
    }
    // Call this only in tests that need a connection, since SetUp leaves none. A failed ASSERT
    // here leaves just this helper, not the calling test.
    void OpenDatabase() {
        std::filesystem::create_directories(home / "db");
        ASSERT_EQ(content::WriteTemplateDatabase(home / "db" / "data.dll"), "");
        Globals::OpenConnection();
        ASSERT_TRUE(Globals::s_pConnection);
    }
    static const questions::QuestionTable& TableOf(int id) {
        const questions::QuestionTable* table = BuiltinQuestionTables().Find(id);
        EXPECT_NE(table, nullptr) << id;
        return *table;
    }
    // Writes the question's pack from its table, opens it and shows frame 1.
    TableQuestion* Open(int id) { return Open(TableOf(id)); }
    TableQuestion* Open(const questions::QuestionTable& table) {
        EXPECT_EQ(content::TableQuestionPack::Write(home, table), "");
        return Reopen(table.id);
    }
    // Opens the question again from the pack already written: a new question object.
    TableQuestion* Reopen(int id) {
        // The old question is destroyed before the new one is created, so pointers from an earlier
        // Open or Reopen are no longer valid.
        question.reset();
        question = CreateQuestion(owner.get(), 0, 36, 1, id);
        auto* q = dynamic_cast<TableQuestion*>(question.get());
        // A question of another class stays in the slot, but frame 1 is not shown and the caller
        // gets null.
        if (q != nullptr) {
            // A constant instead of the clock keeps the start time equal in every run.
            q->m_tStart = 1420113845;
            q->SetOwner(owner.get());
            q->GotoFrame(1);
        }
        return q;
    }
    TableQuestion* Current() { return dynamic_cast<TableQuestion*>(question.get()); }
    // Zero means no question is open; the fixture starts questions at frame 1.
    int CurFrame() { return question ? question->m_nCurFrame : 0; }
    CFrame* Frame(int n) { return question->FrameRecord(n)->m_pFrame; }
    // A client point of the current frame on the screen.
    plat::Point Screen(plat::Point client) {
        // Converts the by-value copy in place. With the frame's client corner at screen (0, 36),
        // client (10, 20) becomes (10, 56).
        Frame(CurFrame())->ClientToScreen(&client);
        return client;
    }
    plat::Point Screen(int x, int y) { return Screen(plat::Point{x, y}); }

    // Plays one step as a learner does it on the current frame.
    void Play(const content::LearnerStep& step) {
        using Kind = content::LearnerStep::Kind;
        // Worked out for key steps too, so every step needs an open question with a current frame.
        const plat::Point at = Screen(step.at);
        switch (step.kind) {
            case Kind::Move:
                desk.move(at);
                break;
            case Kind::Click:
                desk.click(at);
                break;
            case Kind::DoubleClick:
                desk.dblclick(at);
                break;
            case Kind::RightClick:
                // The menu choice is set before the click that brings the menu up.
                desk.answer_menu(static_cast<plat::ui::UINT>(step.command));
                desk.right_click(at);
                break;
            // Press and Release are separate so that Move steps between them make a drag.
            case Kind::Press:
                desk.press(at);
                break;
            case Kind::Release:
                desk.release(at);
                break;
            // Unlike Key, this leaves the focus where it is.
            case Kind::KeyDown:
                desk.key_down(step.vk);
                break;
            case Kind::KeyUp:
                desk.key_up(step.vk);
                break;
            case Kind::Key: {
                // The keys go to the frame unless one of its controls has them.
                plat::ui::Window* focus = plat::ui::Window::FromHandle(desk.focus());
                CFrame* frame = Frame(CurFrame());
                if (focus == nullptr || (focus != frame && !focus->IsDescendantOf(frame))) {
                    plat::ui::SetFocus(frame->GetSafeHwnd());
                }
                plat::ui::UINT mods = 0;
                // Bits 1, 2 and 4 are Ctrl, Alt and Shift, so modifiers 5 sends Ctrl+Shift.
                mods |= (step.modifiers & 1u) != 0 ? plat::ui::MOD_CONTROL : 0;
                mods |= (step.modifiers & 2u) != 0 ? plat::ui::MOD_ALT : 0;
                mods |= (step.modifiers & 4u) != 0 ? plat::ui::MOD_SHIFT : 0;
                desk.key(step.vk, mods);
                break;
            }
            case Kind::Type: {
                // Select what the field holds and type over it.
                desk.key(plat::ui::VK_HOME);
                desk.key(plat::ui::VK_END, plat::ui::MOD_SHIFT);
                desk.key(plat::ui::VK_DELETE);
                desk.type(step.text);
                break;
            }
            case Kind::Select: {
                plat::ui::ComboBox* combo = ComboAt(at);
                if (combo == nullptr) {
                    break;
                }
                // One key moves one entry: from 1 to 4 takes three VK_DOWN. The guard stops after
                // 64 keys if the index is never reached.
                for (int guard = 0; guard < 64 && combo->GetCurSel() != step.index; ++guard) {
                    desk.key(combo->GetCurSel() < step.index ? plat::ui::VK_DOWN : plat::ui::VK_UP);
                    // A key may close the question and its combo with it, so this check comes
                    // before the combo is read again.
                    if (question == nullptr || Current() == nullptr) {
                        break;
                    }
                }
                break;
            }
        }
    }
    // Expands one table action into learner steps, using the table of the open question, and plays
    // them in order.
    void Play(const questions::TableAction& action) {
        for (const content::LearnerStep& step : content::StepsFor(Current()->Table(), action)) {
            Play(step);
        }
    }
    plat::ui::ComboBox* ComboAt(plat::Point screen) {
        // The window under the point may be a child inside the combo, so the search climbs through
        // the parents.
        for (plat::ui::Window* w = plat::ui::Window::FromHandle(desk.window_at(screen));
             w != nullptr; w = w->GetParent()) {
            if (auto* combo = dynamic_cast<plat::ui::ComboBox*>(w)) {
                return combo;
            }
        }
        return nullptr;
    }

    std::filesystem::path home;
    // Declared before owner and question, so it is destroyed after them.
    plat::ui::testing::Desktop desk;
    ScriptHost host;
    CKM km;
    std::unique_ptr<plat::ui::Window> owner;
    std::unique_ptr<CFrameMgr> question;
};
