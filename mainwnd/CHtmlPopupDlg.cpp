#include "mainwnd/CHtmlPopupDlg.h"

#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "mainwnd/CVestroDlg.h"
#include "mainwnd/DragBand.h"
#include "pages/PageWriter.h"
#include "platform/html/DataExchange.h"
#include "platform/ui/Api.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "video/Playback.h"

namespace ui = plat::ui;

namespace {

ui::DialogTemplate PopupTemplate() {
    // A popup without border or caption; every caller resizes it
    return {
        .id = CHtmlPopupDlg::kTemplateId, .width_du = 187, .height_du = 94, .style = ui::WS_POPUP};
}

plat::Point PointOf(ui::LPARAM lParam) {
    return plat::Point{static_cast<std::int16_t>(lParam & 0xFFFF),
                       static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
}

}  // namespace

CHtmlPopupDlg::CHtmlPopupDlg(std::string url, void* p1, void* p2, ui::Window* parent, int flag)
    : HtmlDialog(PopupTemplate()),
      m_strUrl(std::move(url)),
      m_p1(p1),
      m_p2(p2),
      m_nFlag(flag),
      m_events(MakeEventMap(this)),
      m_external(MakeExternal(this)) {
    (void)parent;  // the parent is given when the window is made
}

CHtmlPopupDlg::~CHtmlPopupDlg() {
    EndUnitVideo();  // a lesson playing here ends and is recorded
    // A main window that still points here forgets this popup.
    if (CVestroDlg* main = Main()) {
        main->ForgetPopup(*this);
    }
}

CVestroDlg* CHtmlPopupDlg::Main() {
    return dynamic_cast<CVestroDlg*>(ui::Window::FromHandle(Globals::s_hMainWnd));
}

CHtmlPopupDlg* CHtmlPopupDlg::Create(ui::Window* owner) {
    auto* popup = new CHtmlPopupDlg("about:blank", nullptr, nullptr, nullptr, 1);
    if (!popup->CreateDialog(owner != nullptr ? owner : Main())) {
        delete popup;
        return nullptr;
    }
    return popup;
}

void CHtmlPopupDlg::SizeTo(int cx, int cy) {
    SetWindowPos(ui::ZOrder::Top, 0, 0, cx, cy, ui::SWP_NOMOVE | ui::SWP_NOZORDER);
}

void CHtmlPopupDlg::PlaceCentred(ui::ZOrder z) {
    const plat::Rect r = GetWindowRect();
    const int x = (ui::GetSystemMetrics(ui::SM_CXSCREEN) - r.Width()) / 2;
    const int y = (ui::GetSystemMetrics(ui::SM_CYSCREEN) - r.Height()) / 2;
    SetWindowPos(z, x, y, 0, 0, ui::SWP_SHOWWINDOW | ui::SWP_NOSIZE);
}

int CHtmlPopupDlg::PanelX(int screen_width, int window_width) {
    int x = screen_width / 2 + 410;
    if (x + window_width > screen_width) {
        x = screen_width - window_width;
    }
    return x;
}

void CHtmlPopupDlg::Close() {
    ShowWindow(ui::SW_HIDE);
    // The handler that closed the popup still runs on it: it is freed from the loop.
    PostMessage(kDestroyLater);
}

void CHtmlPopupDlg::PostNcDestroy() {
    delete this;
}

void CHtmlPopupDlg::LeaveHandler() {
    if (--m_nInHandler == 0 && m_bDestroyPending) {
        m_bDestroyPending = false;
        PostMessage(kDestroyLater);
    }
}

bool CHtmlPopupDlg::UrlHas(std::string_view text) const {
    return GetCurrentUrl().find(text) != std::string::npos;
}

std::string CHtmlPopupDlg::WritePageFile(const char* file, const std::string& html) {
    PageWriter page(file);
    if (!page.Open()) {
        ui::MessageBox(GetSafeHwnd(), "创建文件失败！", "", ui::MB_OK);
        return {};
    }
    page.Line(html);
    if (!page.Close()) {
        return {};  // the writer has told the learner which page was not written (once)
    }
    return page.path().string();
}

bool CHtmlPopupDlg::WritePage(const char* file, const std::string& html) {
    // Any other page written here leaves the unit video page (a question moved on beside it).
    if (m_bUnitVideo && std::string_view(file) != kUnitVideoPage) {
        LeaveUnitVideo();
    }
    const std::string path = WritePageFile(file, html);
    return !path.empty() && Navigate(path);
}

bool CHtmlPopupDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    Navigate(std::string(plat::html::kAboutBlank));
    UpdateData(false);
    return false;  // no default focus
}

void CHtmlPopupDlg::DoDataExchange(plat::html::DataExchange& dx) {
    if (CVestroDlg* main = Main()) {
        main->Exam().ExchangePanelData(*this, dx);  // the exam panel's minutes left
    }
    dx.Text("yzmsrc", m_strCaptcha);  // the feedback form's latest captcha
    int auto_turn = Globals::s_bAutoTurnNext;
    dx.Check("cb_autoturn", auto_turn);
    Globals::s_bAutoTurnNext = auto_turn;
    int auto_show_key = Globals::s_bAutoShowKey;
    dx.Check("cb_autoshowkey", auto_show_key);
    Globals::s_bAutoShowKey = auto_show_key;
    // The radio pair: the first is "from the start" (0), the second "from the current page" (1).
    // Any value but 1 starts from the start, so the page shows it so; a pair with neither radio
    // checked leaves the setting as it was.
    int from_current = Globals::s_bSlideFromStart == 1 ? 1 : 0;
    dx.Radio("rb_startfromstart", from_current);
    if (from_current == 0 || from_current == 1) {
        Globals::s_bSlideFromStart = from_current;
    }
}

void CHtmlPopupDlg::QuestionKey(ui::UINT vk) {
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (q != nullptr && q->m_pfnOnKey) {
        q->m_pfnOnKey(vk, 0, 0);
    }
}

bool CHtmlPopupDlg::PreTranslateMessage(ui::Message& msg) {
    switch (msg.message) {
        case ui::WM_KEYDOWN: {
            const auto vk = static_cast<ui::UINT>(msg.wParam);
            if (vk == ui::VK_RETURN || vk == ui::VK_ESCAPE) {
                // A popup is never ended by Enter or Esc; a box is answered by them.
                if (IsBox()) {
                    BoxKey(vk);
                }
                return true;
            }
            QuestionKey(vk);
            return HtmlDialog::PreTranslateMessage(msg);
        }
        case ui::WM_SYSKEYDOWN:
            QuestionKey(static_cast<ui::UINT>(msg.wParam));
            return true;
        case ui::WM_RBUTTONDOWN:
        case ui::WM_RBUTTONDBLCLK:
            if (IsForPage(msg)) {
                return true;  // no context menu, and the page never sees the right button
            }
            return HtmlDialog::PreTranslateMessage(msg);
        default:
            return HtmlDialog::PreTranslateMessage(msg);
    }
}

int CHtmlPopupDlg::OnNcHitTest(plat::Point screen) const {
    return DragBandHitTest(GetWindowRect(), kDragBand, screen);
}

ui::LRESULT CHtmlPopupDlg::OnMoveShow(ui::WPARAM x, ui::LPARAM y) {
    SetWindowPos(ui::ZOrder::Top, static_cast<int>(x), static_cast<int>(y), 800, 600,
                 ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    ShowWindow(ui::SW_SHOW);
    ui::SetForegroundWindow(GetSafeHwnd());
    return 0;
}

ui::LRESULT CHtmlPopupDlg::WindowProc(ui::Message& msg) {
    switch (msg.message) {
        case WM_POPUP_MOVESHOW:
            return OnMoveShow(msg.wParam, msg.lParam);
        case WM_PROBLEM_REPLY:
            OnProblemReply(msg.wParam);
            return 0;
        case kDestroyLater: {
            CVestroDlg* main = Main();
            const bool kept = main != nullptr && main->KeepsPopup(*this);
            if (m_nInHandler > 0) {
                m_bDestroyPending = true;  // a handler of this popup still waits in a box
                return 0;
            }
            if (!kept && !IsVisibleFlag()) {
                DestroyWindow();  // frees the object too
            }
            return 0;
        }
        case ui::WM_NCHITTEST:
            return OnNcHitTest(PointOf(msg.lParam));
        case ui::WM_NCLBUTTONDOWN:
            if (msg.wParam == HTCAPTION) {
                BeginDrag(PointOf(msg.lParam));
            }
            return 0;
        default:
            return HtmlDialog::WindowProc(msg);
    }
}
