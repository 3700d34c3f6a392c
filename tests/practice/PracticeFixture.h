#pragma once
// A private copy of the sample installation in a temporary folder with its catalogue loaded and the
// learner's database open, the headless desktop on its manual clock, a question class for the
// sample's operation questions (a press inside the frame's first hint figure moves on), and the
// main window run modally while a test acts on it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CFigure.h"
#include "engine/CFrame.h"
#include "engine/CFrameInfo.h"
#include "engine/CFrameMgr.h"
#include "engine/CreateQuestion.h"
#include "engine/GetSimCursorPos.h"
#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/html/DomEvent.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/support/ProgramGlobals.h"
#include "tests/support/SampleHome.h"

class ClickThroughQuestion : public CFrameMgr {
public:
    void InstallFrameHandlers(int n) override {
        if (n < 1 || n > FrameRecordCount()) {
            return;
        }
        FrameRecord(n)->m_pFrame->m_pfnOnLButtonDown = [this](CFrame* f) {
            plat::Point pt;
            GetSimCursorPos(&pt);
            f->ScreenToClient(&pt);
            if (!f->m_arrFigures.empty() && f->m_arrFigures[0]->m_rcRect.PtInRect(pt)) {
                RecordMethod(m_nCurFrame, 1);
                OnNextFrame();
            }
        };
    }
};

class PracticeFixture : public ::testing::Test {
protected:
    static constexpr int kIds[] = {1001, 1002, 1003, 1004, 1005, 1136};

    void SetUp() override {
        home = test_support::TestFolder("practice");
        ASSERT_EQ("", test_support::CopySampleInstallation(home));
        Reset();
        desk.clock().SetWallTime(1420113845);  // 2015-01-01 12:04:05 local time
        Globals::SetClock(&desk.clock());
        Globals::s_strExePath = home.string();
        Globals::s_strSessionId = "vq20150101-120405";
        Globals::LoadKMFromXML();
        Globals::OpenConnection();
        for (int id : kIds) {
            RegisterQuestionClass(id, [] { return new ClickThroughQuestion; });
        }
    }
    void TearDown() override {
        for (int id : kIds) {
            RegisterQuestionClass(id, nullptr);
        }
        Reset();
        Globals::SetClock(nullptr);
        std::filesystem::remove_all(home);
    }
    static void Reset() {
        delete Globals::s_pFrameMgr;
        Globals::s_pFrameMgr = nullptr;
        Globals::s_pCurFrame = nullptr;
        test_support::ResetProgramGlobals();
    }

    // Runs the main window modally; `during` acts once it has initialised, then it is closed.
    // `dialog_flow`: as `vestro --dialog-flow` starts it.
    void RunWindow(const std::function<void(CVestroDlg&)>& during, bool dialog_flow = false) {
        desk.on_modal_dialog([&](plat::ui::Window& w) {
            auto* dlg = dynamic_cast<CVestroDlg*>(&w);
            if (dlg == nullptr) {
                return;
            }
            during(*dlg);
            delete Globals::s_pFrameMgr;  // before the windows it lives in go
            Globals::s_pFrameMgr = nullptr;
            Globals::s_pCurFrame = nullptr;
            dlg->PostMessage(plat::ui::WM_CLOSE);
        });
        CVestroDlg dlg;
        dlg.m_bDialogFlow = dialog_flow;
        dlg.DoModal();
    }

    // A click on the element `id` (with `cls`) of the page `dlg` shows.
    static bool Click(plat::html::HtmlDialog& dlg, const std::string& id,
                      const std::string& cls = {}, plat::html::FormState form = {}) {
        plat::html::DomEvent ev;
        ev.form = std::move(form);
        ev.generation = dlg.browser().generation();
        ev.path.push_back(
            {"a", id, cls.empty() ? std::vector<std::string>{} : std::vector<std::string>{cls}});
        return dlg.OnPageEvent(ev);
    }
    static std::string PageFile(const plat::html::HtmlDialog& dlg) {
        return std::filesystem::path(dlg.GetCurrentUrl()).filename().string();
    }
    std::string PageText(const std::string& file) const {
        return plat::text::from_gbk(plat::ReadFile(home / "resource" / file).value_or(""));
    }
    static const plat::html::Element* Find(const plat::html::HtmlDialog& dlg,
                                           const std::string& id) {
        return dlg.browser().document().GetElementById(id);
    }

    CTM* Record(int id) const {
        for (const auto& tm : Globals::s_arrTM) {
            if (tm->m_nID == id) {
                return tm.get();
            }
        }
        return nullptr;
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : desk.message_boxes()) {
            texts.push_back(m.request.text);
        }
        return texts;
    }

    int VisitRows() const {
        plat::db::Recordset rs =
            Globals::s_pConnection->Query("select count(*) as n from tb_op_tm");
        return rs.ok() && !rs.IsEOF() ? rs.Field("n").AsInt32() : -1;
    }

    plat::ui::testing::Desktop desk;
    std::filesystem::path home;
};
