#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "mainwnd/CVestroDlg.h"
#include "platform/base/IniFile.h"
#include "platform/html/DataExchange.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"

namespace ui = plat::ui;
namespace html = plat::html;

plat::html::EventMap CVestroDlg::MakeEventMap(CVestroDlg* dlg) {
    auto does_nothing = [](const html::ElementRef&) { return 0; };
    auto bind = [dlg](int (CVestroDlg::*handler)()) {
        return [dlg, handler](const html::ElementRef&) { return (dlg->*handler)(); };
    };
    html::EventMap map;
    map.OnId("btn_set", does_nothing)
        .OnId("btn_seq", does_nothing)
        .OnId("btn_finderror", does_nothing)
        .OnId("btn_zhenti", does_nothing)
        .OnId("btn_share", does_nothing)
        .OnId("btn_news",
              [dlg](const html::ElementRef&) {
                  dlg->DumpQuestionOffsets();
                  return 0;
              })
        .OnId("problem", bind(&CVestroDlg::OnProblem))
        .OnId("btn_min", bind(&CVestroDlg::OnBtnMin))
        .OnId("btn_close", bind(&CVestroDlg::OnBtnClose))
        .OnId("btn_return", bind(&CVestroDlg::OnBtnReturn));
    // The unit-study page, the exercise pages and their number strips.
    auto element = [dlg](int (CVestroDlg::*handler)(const html::ElementRef&)) {
        return [dlg, handler](const html::ElementRef& e) { return (dlg->*handler)(e); };
    };
    map.OnId("btn_dyxx",
             [dlg](const html::ElementRef&) {
                 dlg->ShowUnitStudy();
                 return 0;
             })
        .OnId("btn_exer_start", bind(&CVestroDlg::OnBtnExerStart));
    for (const char* id :
         {"chapter0", "rb_exer_all", "rb_exer_notmaster", "rb_exer_mastered", "btn_exer_search"}) {
        map.OnId(id, element(&CVestroDlg::OnExerFilter));
    }
    map.OnClass("ExerChapter", element(&CVestroDlg::OnExerFilter))
        .OnClass("ExerChapterSelected", element(&CVestroDlg::OnExerFilter));
    for (const char* id : {"btn_prevpage", "btn_nextpage", "btn_prevtm", "btn_nexttm", "btn_sbs",
                           "btn_slide", "btn_redo", "btn_exerplay_fav", "btn_exerplay_back"}) {
        map.OnId(id, element(&CVestroDlg::OnExerPlayButton));
    }
    for (const char* cls : {"curseltm", "masteredtm", "notmastertm", "num_li"}) {
        map.OnClass(cls, element(&CVestroDlg::OnExerPlayButton));
    }
    // The entries of the exam, statistics and real-task pages join with those pages.
    return map;
}

plat::html::ExternalTable CVestroDlg::MakeExternal(CVestroDlg* dlg) {
    html::ExternalTable table;
    table.AddVoid("onmousedown", [dlg](const html::ExternalTable::Args&) { dlg->onmousedown(); })
        .AddVoid("updatedata", [dlg](const html::ExternalTable::Args&) { dlg->updatedata(); })
        .AddVoid("JSMoveTo",
                 [dlg](const html::ExternalTable::Args& a) {
                     dlg->JSMoveTo(a.empty() ? std::string() : a[0]);
                 })
        .AddVoid("showpart",
                 [dlg](const html::ExternalTable::Args& a) {
                     dlg->showpart(a.empty() ? std::string() : a[0]);
                 })
        .AddVoid("opentm", [](const html::ExternalTable::Args&) {});
    return table;
}

void CVestroDlg::onmousedown() {
    if (Globals::s_bDemoRunning != 0) {
        return;  // the demonstration's origin must stay where it is
    }
    // The pointer as of the press that ran the page's handler, not as of input queued since.
    plat::Point pt = ui::Desktop::Get().GetInputCursorPos();
    SendMessage(ui::WM_NCLBUTTONDOWN, HTCAPTION,
                static_cast<ui::LPARAM>((pt.y << 16) | (pt.x & 0xFFFF)));
}

void CVestroDlg::updatedata() {
    UpdateData(true);
}

void CVestroDlg::showpart(const std::string& part) {
    ShowExerSelect(plat::AtoI(part));
}

void CVestroDlg::DoDataExchange(html::DataExchange& dx) {
    dx.Text("match", m_strMatch);
    dx.Text("edit_zuowei", m_strSeat);
    dx.Text("edit_sfz", m_strIdCard);
    dx.Radio("answer", m_nAnswer);
    for (int i = 1; i <= 6; ++i) {
        dx.Check("ans" + std::to_string(i), m_bAns[i]);
    }
    for (int i = 1; i <= 6; ++i) {
        dx.Text("key" + std::to_string(i), m_strKey[i]);
    }
    dx.Text("lefttime", m_strLeftTime);
    dx.Check("cb_known1", m_bKnown1);
    int auto_show_key = Globals::s_bAutoShowKey;
    dx.Check("cb_autoshowkey", auto_show_key);
    Globals::s_bAutoShowKey = auto_show_key;
}

void CVestroDlg::QuestionKey(ui::UINT vk) {
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (q != nullptr && q->m_pfnOnKey) {
        q->m_pfnOnKey(vk, 0, 0);
    }
}

bool CVestroDlg::PreTranslateMessage(ui::Message& msg) {
    if (msg.message == ui::WM_KEYDOWN) {
        const auto vk = static_cast<ui::UINT>(msg.wParam);
        QuestionKey(vk);
        if (vk == ui::VK_RETURN || vk == ui::VK_ESCAPE) {
            if (Globals::s_bDemoRunning != 0) {
                Globals::s_bDemoRunning = 0;  // the demonstration stops at its next step
                if (!m_bInTest) {
                    ShowExerPlay();
                }
            }
            return true;  // Enter and Esc never end the main window
        }
        // The browser's own keys (F1..F12, Ctrl shortcuts) never act in the page.
        const bool function_key = vk >= ui::VK_F1 && vk <= ui::VK_F12;
        const bool ctrl = (ui::GetKeyState(ui::VK_CONTROL) & 0x8000) != 0;
        if (function_key || ctrl) {
            return true;
        }
        return HtmlDialog::PreTranslateMessage(msg);
    }
    if (msg.message == ui::WM_SYSKEYDOWN) {
        QuestionKey(static_cast<ui::UINT>(msg.wParam));
        return true;
    }
    if ((msg.message == ui::WM_RBUTTONDOWN || msg.message == ui::WM_RBUTTONDBLCLK) &&
        IsForPage(msg)) {
        return true;  // the right button does nothing on the page; a question's frame gets it
    }
    return HtmlDialog::PreTranslateMessage(msg);
}
