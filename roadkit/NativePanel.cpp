/*
 * Runs a native panel from the making of its controls to its own deletion. CreateControls makes
 * room for the caption band and then keeps the controls it makes; OnClick fills the table that
 * OnCommand searches. DestroyLater posts a message that WindowProc answers with DestroyWindow, and
 * PostNcDestroy then deletes the object, so a panel must be allocated with new.
 */
#include "roadkit/NativePanel.h"

#include "platform/gfx/Canvas.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "roadkit/LiveQuestion.h"

namespace roadkit {

namespace ui = plat::ui;

namespace {

constexpr ui::UINT kDestroyLater = ui::WM_APP + 0x3ED;

}  // namespace

// Meant to run once per panel: with a caption band, each call makes the window taller again.
void NativePanel::CreateControls(std::span<const PanelControl> rows, const MakeControl& make) {
    if (m_nCaptionHeight > 0) {
        const plat::Rect r = GetWindowRect();
        SetWindowPos(ui::ZOrder::Top, 0, 0, r.Width(), r.Height() + m_nCaptionHeight,
                     ui::SWP_NOMOVE | ui::SWP_NOZORDER);
    }
    for (const PanelControl& row : rows) {
        std::unique_ptr<ui::Window> control = make(row);
        control->Create(this, ui::WS_CHILD | ui::WS_VISIBLE | row.style, ControlRect(row.du),
                        row.text, row.id);
        m_controls.push_back(std::move(control));
    }
}

// With a caption height of 20, a control mapped to top 10 and bottom 30 ends at 30 and 50; left
// and right stay.
plat::Rect NativePanel::ControlRect(const plat::Rect& du) const {
    plat::Rect px = ui::DialogTemplate::MapDialogRect(du);
    px.top += m_nCaptionHeight;
    px.bottom += m_nCaptionHeight;
    return px;
}

// The first handler added for an id wins, since OnCommand stops at its first match.
void NativePanel::OnClick(int id, std::function<void()> handler) {
    m_clicks.emplace_back(id, std::move(handler));
}

bool NativePanel::OnCommand(ui::WPARAM wParam, ui::LPARAM lParam) {
    if (ui::HIWORD(wParam) == ui::BN_CLICKED) {
        for (const auto& [id, handler] : m_clicks) {
            if (id == ui::LOWORD(wParam)) {
                handler();  // may end the panel: nothing of it is read after
                return true;
            }
        }
    }
    return Dialog::OnCommand(wParam, lParam);
}

// Among 5 questions, +1 from 3 gives 4, while +1 from 5 shows the box and gives 0. Callers must
// take 0 as "stay", since questions count from 1.
int NativePanel::StepQuestion(int current, int count, int step) {
    const bool back = step < 0;
    if (back ? current > 1 : current < count) {
        return current + step;
    }
    ui::MessageBox(GetSafeHwnd(), back ? "已经到第1题" : "已经到最后一题",
                   back ? "不能再向上一题" : "不能再向下一题", ui::MB_OK | ui::MB_ICONERROR);
    return 0;
}

// Posting lets the click handler and OnCommand return before the object is deleted under them.
void NativePanel::DestroyLater() {
    ShowWindow(ui::SW_HIDE);
    PostMessage(kDestroyLater);
}

ui::LRESULT NativePanel::WindowProc(ui::Message& msg) {
    if (msg.message == kDestroyLater) {
        DestroyWindow();  // frees the panel
        // The object is gone by now, so the base call below must not be reached.
        return 0;
    }
    return Dialog::WindowProc(msg);
}

void NativePanel::PostNcDestroy() {
    delete this;
}

bool QuestionPanel::PreTranslateMessage(ui::Message& msg) {
    return ForwardKeyToQuestion(msg) || NativePanel::PreTranslateMessage(msg);
}

void QuestionPanel::OnPaint(plat::gfx::Canvas& canvas) {
    const plat::Rect band{0, 0, GetClientRect().Width(), m_nCaptionHeight};
    canvas.FillRect(band, plat::RGB(10, 36, 106));
    canvas.SetTextColor(plat::RGB(255, 255, 255));
    canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
    canvas.DrawText(GetWindowText(), plat::Rect{6, 0, band.right - 6, band.bottom},
                    plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE);
}

ui::LRESULT QuestionPanel::WindowProc(ui::Message& msg) {
    // The base runs first so that the new text is stored before the repaint reads it. It may also
    // have deleted the panel, so only msg and the result are read afterwards unless the message is
    // WM_SETTEXT.
    const ui::LRESULT r = NativePanel::WindowProc(msg);
    if (msg.message == ui::WM_SETTEXT) {
        Invalidate();  // the caption shows the new text
    }
    return r;
}

}  // namespace roadkit
