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
        .OnId("btn_share", does_nothing)
        .OnId("btn_news",
              [dlg](const html::ElementRef&) {
                  dlg->DumpQuestionOffsets();
                  return 0;
              })
        .OnId("problem", bind(&CVestroDlg::OnProblem))
        .OnId("btn_min", bind(&CVestroDlg::OnBtnMin))
        .OnId("btn_close", bind(&CVestroDlg::OnBtnClose))
        .OnId("btn_return", bind(&CVestroDlg::OnBtnReturn))
        .OnId("btn_video", [dlg](const html::ElementRef&) { return dlg->OnBtnVideo(); });
    // Each screen adds its own entries after these (the constructor asks them).
    return map;
}

plat::html::ExternalTable CVestroDlg::MakeExternal(CVestroDlg* dlg) {
    html::ExternalTable table;
    table.AddVoid("onmousedown", [dlg](const html::ExternalTable::Args&) { dlg->onmousedown(); })
        .AddVoid("updatedata", [dlg](const html::ExternalTable::Args&) { dlg->updatedata(); })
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
    for (ScreenModule* screen : Screens()) {
        screen->ExchangePageData(dx);
    }
    dx.Check("cb_known1", m_bKnown1);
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
                if (!m_exam.InExam()) {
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
