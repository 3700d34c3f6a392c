#include "engine/CHelpDlg.h"

#include <algorithm>
#include <fstream>

#include "app/Globals.h"
#include "engine/CFigure.h"
#include "engine/CFrame.h"
#include "engine/CFrameInfo.h"
#include "engine/CFrameMgr.h"
#include "engine/CHelpLine.h"
#include "engine/CHintBrowser.h"
#include "engine/EngineTemplates.h"
#include "engine/HintPage.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageBox.h"

CHelpDlg::CHelpDlg(CFrameInfo* frame_info, plat::ui::Window* parent)
    : CBkDialog(HintTemplate(), parent), m_pFrameInfo(frame_info) {}

CHelpDlg::~CHelpDlg() {
    // The browser child goes with the bubble's window.
    DestroyWindow();
}

std::filesystem::path CHelpDlg::PagePath() const {
    const int n = m_pFrameInfo != nullptr ? m_pFrameInfo->m_nFrame : 0;
    return Globals::ResPath() / (".help" + std::to_string(n) + ".htm");
}

bool CHelpDlg::OnInitDialog() {
    m_ownBrowser = std::make_unique<CHintBrowser>();
    if (m_ownBrowser->CreateDialog(this)) {
        m_browser = m_ownBrowser.get();
        m_browser->SetDlgCtrlID(IDC_HINT_BROWSER);
        const plat::Rect client = GetClientRect();
        m_browser->MoveWindow(0, 0, client.Width(), client.Height(), false);
        m_browser->ShowWindow(plat::ui::SW_SHOWNA);
    }
    ShowHintPage();
    return true;
}

void CHelpDlg::OnSize(int cx, int cy) {
    if (m_browser != nullptr && m_browser->IsWindow()) {
        m_browser->SetWindowPos(
            plat::ui::ZOrder::Top, 0, 0, cx, cy,
            plat::ui::SWP_NOMOVE | plat::ui::SWP_NOZORDER | plat::ui::SWP_NOACTIVATE);
    }
}

void CHelpDlg::NavigateToPage() {
    if (m_browser != nullptr) {
        m_browser->Navigate(PagePath().string());
    }
}

void CHelpDlg::ShowHintPage() {
    if (m_pFrameInfo == nullptr || m_pFrameInfo->m_helpInfo.m_arrLines.empty()) {
        return;
    }
    const CHelpInfo& box = m_pFrameInfo->m_helpInfo;
    // A page made afresh for every bubble: written in place, as a generated page is, without the
    // flush to disk that the learner's records get.
    std::ofstream page(PagePath(), std::ios::binary | std::ios::trunc);
    const std::string bytes = HintPage::Build(box.m_arrLines);
    page.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    page.close();
    if (!page) {
        plat::ui::MessageBox(GetSafeHwnd(), "文件创建失败!", Globals::s_strProductName);
        return;
    }
    NavigateToPage();
    int width = box.m_nWidth;
    int height = box.m_nHeight;
    if (width <= 0 || height <= 0) {
        width = HintPage::AutoWidth(box.m_arrLines);
        height = HintPage::AutoHeight(box.m_arrLines);
    }
    CFrame* frame = m_pFrameInfo->m_pFrame;
    const plat::Size within = frame != nullptr ? frame->m_sizeBk : plat::Size{};
    std::vector<plat::Rect> figures;
    if (frame != nullptr) {
        for (const CFigure* figure : frame->m_arrFigures) {
            figures.push_back(figure->m_rcRect);
        }
    }
    const plat::Rect place =
        HintPlace(box, {box.m_nX, box.m_nY, box.m_nX + width, box.m_nY + height}, within, figures);
    SetWindowPos(plat::ui::ZOrder::Top, 0, 0, place.Width(), place.Height(),
                 plat::ui::SWP_NOMOVE | plat::ui::SWP_NOZORDER | plat::ui::SWP_NOACTIVATE);
    if (frame != nullptr) {
        frame->AttachPopup(this, place.left, place.top);
    }
}

plat::Rect CHelpDlg::HintPlace(const CHelpInfo& box, plat::Rect asked, plat::Size frame,
                               const std::vector<plat::Rect>& figures) {
    const std::vector<CHelpLine*>& lines = box.m_arrLines;
    plat::Rect r = asked;
    r.bottom = r.top + std::max(asked.Height(), HintPage::NeededHeight(lines, asked.Width()));
    if (frame.cx <= 0 || frame.cy <= 0) {
        return r;  // no frame to keep it in
    }
    // Grown down from its place or up from its foot, at its width or as wide as its longest line
    // needs: the first of these that stays on the frame and covers none of its figures.
    const int wide = std::clamp(HintPage::AutoWidth(lines), asked.Width(),
                                std::max(asked.Width(), frame.cx - std::max(0, asked.left)));
    for (const int width : {asked.Width(), wide}) {
        const int height = std::max(asked.Height(), HintPage::NeededHeight(lines, width));
        for (const int top : {asked.top, asked.bottom - height}) {
            const plat::Rect c{asked.left, top, asked.left + width, top + height};
            const bool clear =
                std::none_of(figures.begin(), figures.end(), [&c](const plat::Rect& f) {
                    plat::Rect overlap;
                    return overlap.IntersectRect(c, f);
                });
            if (c.top >= 0 && c.bottom <= frame.cy && c.right <= frame.cx && clear) {
                return c;
            }
        }
    }
    // Too tall for the room below its place: as wide as its longest line needs (each line one
    // row) and as the frame allows right of it, then moved up as far as it must.
    if (r.bottom > frame.cy) {
        const int room = std::max(asked.Width(), frame.cx - std::max(0, asked.left));
        r.right = r.left + std::clamp(HintPage::AutoWidth(lines), asked.Width(), room);
        r.bottom = r.top + std::max(asked.Height(), HintPage::NeededHeight(lines, r.Width()));
    }
    if (r.bottom > frame.cy) {
        r.OffsetRect(0, std::max(0, frame.cy - r.Height()) - r.top);
    }
    return r;
}

bool CHelpDlg::PreTranslateMessage(plat::ui::Message& msg) {
    return FilterKeys(msg, true);
}

void CHelpDlg::DrawLines(plat::gfx::Canvas& dc) {
    if (m_pFrameInfo == nullptr) {
        return;
    }
    const plat::Rect client = GetClientRect();
    plat::Rect rest = client;
    for (const CHelpLine* line : m_pFrameInfo->m_helpInfo.m_arrLines) {
        if (rest.top >= rest.bottom) {
            break;
        }
        rest.top += dc.DrawText(line->m_strText, rest, plat::DT_WORDBREAK);
    }
}

void CHelpDlg::OnEditChange() {
    CFrame* frame = m_pFrameInfo != nullptr ? m_pFrameInfo->m_pFrame : nullptr;
    if (frame != nullptr && frame->m_pFrameMgr != nullptr) {
        frame->m_pFrameMgr->m_bHintEdited = 1;
    }
}
