/*
 * Gives the engine tests a question that runs against simulated windows and files of its own.
 * SetUp fills the globals, creates the owner window and registers the question factories;
 * WritePack then puts a question on disk and OpenWritten builds it into `question` (Open does
 * both). A test drives it through `desk` and reads what its callbacks logged. The globals are
 * shared by the whole process, so TearDown takes the question down before the owner and then
 * clears them.
 */
#pragma once
// A program folder in a temporary directory with questions written by the content builder, a
// headless desktop with a main window standing in for the owner, and a test question class
// registered for the ids the tests open. Its left-button callback accepts a press inside the
// frame's first hint figure, records `method` and moves to the next frame.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFigure.h"
#include "engine/CFrame.h"
#include "engine/CFrameInfo.h"
#include "engine/CFrameMgr.h"
#include "engine/CQuestionHost.h"
#include "engine/CreateQuestion.h"
#include "engine/GetSimCursorPos.h"
#include "platform/base/AtomicFile.h"
#include "platform/db/Connection.h"
#include "platform/ui/Window.h"
#include "platform/ui/testing/Desktop.h"
#include "tools/content/QuestionPackWriter.h"
#include "tools/content/TemplateDatabase.h"

class TestQuestion : public CFrameMgr {
public:
    void InstallFrameHandlers(int n) override {
        // Logged ahead of the range check, so a call with a number that has no frame is recorded
        // too, though it installs nothing.
        installs.push_back(n);
        if (n < 1 || n > FrameRecordCount()) {
            return;
        }
        m_pfnOnKey = [this](UINT vk, UINT, UINT) {
            keys.push_back(static_cast<int>(vk));
            return 0;
        };
        CFrame* frame = FrameRecord(n)->m_pFrame;
        frame->m_pfnOnLButtonDown = [this](CFrame* f) {
            calls.push_back("down");
            plat::Point pt;
            // The cursor comes in screen coordinates while figure rectangles are in the frame's
            // own, so the point is converted before the hit test.
            GetSimCursorPos(&pt);
            f->ScreenToClient(&pt);
            if (!f->m_arrFigures.empty() && f->m_arrFigures[0]->m_rcRect.PtInRect(pt)) {
                // Recorded before the move, since OnNextFrame changes m_nCurFrame and the method
                // would be booked to the wrong frame.
                RecordMethod(m_nCurFrame, method);
                OnNextFrame();
            }
        };
        frame->m_pfnOnLButtonUp = [this](CFrame*) { calls.push_back("up"); };
        frame->m_pfnOnLButtonDblClk = [this](CFrame*) { calls.push_back("dbl"); };
    }

    int method = 1;
    std::vector<int> installs;
    std::vector<int> keys;
    std::vector<std::string> calls;
};

class TestHost : public CQuestionHost {
public:
    std::int32_t GetViewMode() const override { return mode; }
    void ShowExerPlayLeft() override { ++left_panes; }
    std::int32_t mode = VIEW_NONE;
    int left_panes = 0;
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test programs running side by side out of each
        // other's folders; whatever an earlier run left under the same name is removed first.
        home = std::filesystem::temp_directory_path() /
               ("engine-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "resource");
        Globals::s_strExePath = home.string();
        Globals::s_strSessionId = "vq20150101-120405";
        Globals::s_pConnection.reset();
        Globals::s_bDemoRunning = 0;
        SetCurrentQuestionHost(&host);
        ASSERT_EQ(content::QuestionPackWriter::WriteEnginePictures(home), "");
        owner = std::make_unique<plat::ui::Window>();
        ASSERT_TRUE(
            owner->Create(nullptr, plat::ui::WS_POPUP | plat::ui::WS_VISIBLE, {0, 0, 1002, 682}));
        for (int id = kFirstQuestionId; id <= 1010; ++id) {
            RegisterQuestionClass(id, [] { return new TestQuestion; });
        }
    }
    void TearDown() override {
        // Order matters: the question was opened on the owner window, so it goes first; the folder
        // is removed last, once the connection to the database in it is closed.
        question.reset();
        owner.reset();
        for (int id = kFirstQuestionId; id <= 1010; ++id) {
            RegisterQuestionClass(id, nullptr);
        }
        Globals::s_arrTM.clear();
        Globals::CloseConnection();
        Globals::s_pConnection.reset();
        SetCurrentQuestionHost(nullptr);
        Globals::s_bDemoRunning = 0;
        Globals::s_strExePath.clear();
        Globals::s_strSessionId.clear();
        std::filesystem::remove_all(home);
    }

    // A catalogue record for question `id` of subject 7.
    CTM* AddRecord(int id) {
        auto tm = std::make_unique<CTM>();
        tm->m_nID = id;
        tm->m_nKMID = 7;
        Globals::s_arrTM.push_back(std::move(tm));
        return Globals::s_arrTM.back().get();
    }
    void WritePack(const content::QuestionContent& q) {
        ASSERT_EQ(content::QuestionPackWriter::Write(home, q), "");
    }
    // Writes a sample question, opens it at (0, 36) and starts it as a practice starter does.
    TestQuestion* Open(int id, int frames = 3, int methods = 1) {
        WritePack(content::QuestionPackWriter::Sample(id, frames, methods));
        return OpenWritten(id);
    }
    TestQuestion* OpenWritten(int id) {
        // A question already held is destroyed only after the new one has been built, as the
        // assignment comes last. The result is null when no question was made or its class is not
        // TestQuestion.
        question = CreateQuestion(owner.get(), 0, 36, 1, id);
        auto* q = dynamic_cast<TestQuestion*>(question.get());
        if (q != nullptr) {
            q->m_tStart = 1420113845;
            q->SetOwner(owner.get());
        }
        return q;
    }
    void OpenDatabase() {
        std::filesystem::create_directories(home / "db");
        ASSERT_EQ(content::WriteTemplateDatabase(home / "db" / "data.dll"), "");
        Globals::OpenConnection();
        ASSERT_TRUE(Globals::s_pConnection);
    }
    int Scalar(const std::string& sql) {
        // Needs OpenDatabase first. Reads the first column of the first row; -1 means no row, so a
        // stored -1 looks the same.
        plat::db::Recordset rs = Globals::s_pConnection->Query(sql);
        EXPECT_TRUE(rs.ok()) << rs.error();
        return rs.IsEOF() ? -1 : rs.Field(rs.Columns().front()).AsInt32();
    }
    // The centre of frame n's first hint figure on the screen.
    plat::Point HotSpot(int n) {
        CFrame* f = question->FrameRecord(n)->m_pFrame;
        plat::Rect r = f->m_arrFigures.at(0)->m_rcRect;
        plat::Point p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        f->ClientToScreen(&p);
        return p;
    }
    CFrame* Frame(int n) { return question->FrameRecord(n)->m_pFrame; }
    std::vector<plat::ui::Message> Done() { return desk.posted(2027); }

    std::filesystem::path home;
    // Members are destroyed in reverse order, so windows still held below go before the desktop
    // they stand on.
    plat::ui::testing::Desktop desk;
    TestHost host;
    std::unique_ptr<plat::ui::Window> owner;
    std::unique_ptr<CFrameMgr> question;
};
