/*
 * Turns mouse and timer events into calls of the frame's callback slots, switches its hint bubble
 * and blink, and plays a clip read from a database. Two timers of its own settle clicks; other
 * timers, the blink's among them, go on to CBkDialog. The bubble, help button and clip window come
 * from NewQuestionWnd and are kept here as plain pointers. The help button's handlers work on the
 * current frame in Globals, the other methods on their own object.
 */
#include "engine/CFrame.h"

#include <algorithm>
#include <fstream>

#include "app/CKM.h"
#include "app/Globals.h"
#include "engine/CButtonST.h"
#include "engine/CFrameInfo.h"
#include "engine/CFrameMgr.h"
#include "engine/CHelpDlg.h"
#include "engine/CHintBrowser.h"
#include "engine/CurrentQuestion.h"
#include "engine/QuestionMessages.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/media/Probe.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

CFrame::CFrame(plat::ui::Window* owner) : CBkDialog(owner) {}

CFrame::~CFrame() {
    // StopClip reads the frame number through m_pFrameInfo while a clip is offered, so that
    // pointer must still be valid or null here.
    StopClip();
}

// ---- Mouse ----

void CFrame::OnLButtonDown(UINT, plat::Point) {
    // The click is held back until the timer runs out; the extra 20 ms let a second press arrive
    // first. With a double-click time of 500 ms the timer is 520 ms. This mode is tested first, so
    // it wins if both modes are set.
    if (m_bDblClkMode) {
        SetTimer(IDT_FRAME_CLICK, plat::ui::GetDoubleClickTime() + 20);
        return;
    }
    if (m_bClickCountMode) {
        // Only the first click starts the timer, so the window is measured from it. With 3 clicks
        // needed in 1000 ms, calls at 0, 400 and 900 ms run the callback at 900; a third at 1100
        // finds the count cleared and starts a new round.
        if (m_nClickCount == 0) {
            SetTimer(IDT_FRAME_CLICKCOUNT, static_cast<UINT>(std::max(0, m_nClickWindow)));
        }
        ++m_nClickCount;
        if (m_nClickCount >= m_nClicksNeeded) {
            // Count and timer are cleared before the callback, so whatever it does meets a
            // finished round.
            m_nClickCount = 0;
            KillTimer(IDT_FRAME_CLICKCOUNT);
            Call(m_pfnOnClickCount, this);
        }
        return;
    }
    Call(m_pfnOnLButtonDown, this);
}

void CFrame::OnLButtonDblClk(UINT, plat::Point) {
    if (m_bDblClkMode) {
        // Drops the single click still waiting, so the pair is reported as a double click alone.
        KillTimer(IDT_FRAME_CLICK);
    }
    Call(m_pfnOnLButtonDblClk, this);
}

void CFrame::OnLButtonUp(UINT, plat::Point) {
    Call(m_pfnOnLButtonUp, this);
}
void CFrame::OnRButtonDown(UINT, plat::Point) {
    Call(m_pfnOnRButtonDown, this);
}
void CFrame::OnRButtonUp(UINT, plat::Point) {
    Call(m_pfnOnRButtonUp, this);
}
void CFrame::OnMouseMove(UINT, plat::Point) {
    Call(m_pfnOnMouseMove, this);
}
void CFrame::OnHScroll(int code, int pos, plat::ui::Window* bar) {
    Call(m_pfnOnHScroll, this);
    CBkDialog::OnHScroll(code, pos, bar);
}
void CFrame::OnVScroll(int code, int pos, plat::ui::Window* bar) {
    Call(m_pfnOnVScroll, this);
    CBkDialog::OnVScroll(code, pos, bar);
}

// ---- Timers and keys ----

void CFrame::OnTimer(UINT id) {
    if (id == IDT_FRAME_CLICK) {
        // A window timer repeats until it is killed, so this one is ended first to report the
        // click once.
        KillTimer(IDT_FRAME_CLICK);
        Call(m_pfnOnLButtonDown, this);
        return;
    }
    if (id == IDT_FRAME_CLICKCOUNT) {
        KillTimer(IDT_FRAME_CLICKCOUNT);
        // OnLButtonDown already reports the click that reaches the target, so this normally is
        // false and the late round is dropped; it can hold if m_nClicksNeeded was lowered
        // meanwhile.
        const bool reached = m_nClickCount >= m_nClicksNeeded;
        m_nClickCount = 0;
        if (reached) {
            Call(m_pfnOnClickCount, this);
        }
        return;
    }
    CBkDialog::OnTimer(id);
}

bool CFrame::PreTranslateMessage(plat::ui::Message& msg) {
    return FilterKeys(msg, true);
}

// ---- Hints ----

CHelpDlg* CFrame::EnsureHelpDlg() {
    if (m_pHelpDlg != nullptr) {
        return m_pHelpDlg;
    }
    if (m_pFrameInfo == nullptr || m_pFrameInfo->m_helpInfo.m_arrLines.empty() || !IsWindow()) {
        return nullptr;
    }
    CHelpDlg* dlg = NewQuestionWnd<CHelpDlg>(m_pFrameInfo);
    if (dlg == nullptr) {
        return nullptr;
    }
    // Stored before the dialog is created, so a nested call during creation gets this bubble
    // instead of making a second one.
    m_pHelpDlg = dlg;
    dlg->CreateDialog(this);
    dlg->ShowWindow(plat::ui::SW_HIDE);
    PlaceAttached();
    return dlg;
}

void CFrame::ShowHintBubble(bool start_timer) {
    if (m_pHelpDlg == nullptr) {
        return;
    }
    m_pHelpDlg->ShowWindow(plat::ui::SW_SHOWNA);
    m_pHelpDlg->NavigateToPage();
    // Called directly because the timer's first tick would come only after a full interval.
    OnTimer(IDT_FRAME_BLINK);
    if (start_timer) {
        SetTimer(IDT_FRAME_BLINK, kFrameBlinkMs);
    }
}

void CFrame::SwitchHints(bool on) {
    CFrameMgr* q = Globals::s_pFrameMgr;
    // Frame numbers start at 1: with 5 records, frame 4 passes and frame 5 returns, leaving the
    // hint flags untouched for both on and off.
    if (q != nullptr && m_pFrameInfo != nullptr &&
        m_pFrameInfo->m_nFrame >= q->FrameRecordCount()) {
        return;  // the last frame has no hints
    }
    if (on) {
        OnBeforeHint();
        if (q != nullptr) {
            q->m_bAutoHint = 1;
        }
        m_bShowHint = 1;
        // May yield no bubble when the frame has no hint lines; ShowHintBubble then returns at
        // once and starts no blink, though the flags stay set.
        EnsureHelpDlg();
        ShowHintBubble(true);
        return;
    }
    if (q != nullptr) {
        q->m_bAutoHint = 0;
    }
    m_bShowHint = 0;
    if (m_pHelpDlg != nullptr) {
        m_pHelpDlg->ShowWindow(plat::ui::SW_HIDE);
    }
    ClearBlink();
}

// Unlike SwitchHints(false), this leaves the question's m_bAutoHint as it is.
void CFrame::LeaveFrame() {
    m_bShowHint = 0;
    if (m_pHelpDlg != nullptr) {
        m_pHelpDlg->ShowWindow(plat::ui::SW_HIDE);
    }
    // Hidden first: the frame without its blink is painted when it shows again, not now, on
    // the way of the next frame.
    ShowWindow(plat::ui::SW_HIDE);
    ClearBlink();
}

// ---- Help button ----

void CFrame::CreateHelpButton() {
    auto* button = NewQuestionWnd<CButtonST>();
    if (button == nullptr ||
        !button->Create(this, plat::ui::WS_CHILD | plat::ui::WS_VISIBLE | plat::ui::WS_CLIPSIBLINGS,
                        {720, 500, 721, 501}, {}, 1030)) {
        return;
    }
    CKM* km = Globals::s_pCurKM;
    const plat::gfx::Bitmap* in =
        km != nullptr ? km->GetImageBitmap("help\\btn_help_in.jpg") : nullptr;
    const plat::gfx::Bitmap* out =
        km != nullptr ? km->GetImageBitmap("help\\btn_help_out.jpg") : nullptr;
    // SetBitmaps replaces both zero colours with the pack's transparent colour.
    button->SetBitmaps(in, 0, out, 0);
    // The button was created 1 by 1 pixel; this takes its size from the picture, so it must follow
    // SetBitmaps. The position is kept.
    button->SizeToContent();
    CFrameMgr* q = Globals::s_pFrameMgr;
    if (q == nullptr || q->GetShowHelp() == 0) {
        button->ShowWindow(plat::ui::SW_HIDE);
    }
    button->m_pfnOnHover = [](CButtonST*) { OnHelpShow(); };
    button->m_pfnOnLButtonDown = [](CButtonST*) { OnHelpShow(); };
    button->m_pfnOnMouseLeave = [](CButtonST*) { OnHelpHide(); };
    m_pHelpBtn = button;
    m_arrChildren.push_back(button);
}

void CFrame::OnHelpShow() {
    CFrame* frame = Globals::s_pCurFrame;
    if (frame == nullptr) {
        return;
    }
    frame->OnBeforeHint();
    frame->m_bShowHint = 1;
    if (CHelpDlg* bubble = frame->EnsureHelpDlg()) {
        bubble->ShowWindow(plat::ui::SW_SHOWNA);
        bubble->NavigateToPage();
    }
    // Outside the bubble check, so the blink runs even for a frame without hint lines.
    frame->OnTimer(IDT_FRAME_BLINK);
    frame->SetTimer(IDT_FRAME_BLINK, kFrameBlinkMs);
}

void CFrame::OnHelpHide() {
    CFrame* frame = Globals::s_pCurFrame;
    if (frame == nullptr) {
        return;
    }
    frame->m_bShowHint = 0;
    if (frame->m_pHelpDlg != nullptr) {
        frame->m_pHelpDlg->ShowWindow(plat::ui::SW_HIDE);
    }
    frame->ClearBlink();  // the timer, the blink state, the figures and the highlighted controls
}

// ---- Clip ----

void CFrame::StopClip() {
    // An empty source means nothing is offered, which makes repeated calls harmless. The stream is
    // withdrawn before its file is removed, and the error code keeps a failed removal from
    // throwing.
    if (!m_strClipSource.empty()) {
        plat::ui::Desktop::Get().GetBackend().WithdrawVideo(m_strClipSource);
        m_strClipSource.clear();
        const int n = m_pFrameInfo != nullptr ? m_pFrameInfo->m_nFrame : 0;
        std::error_code ec;
        std::filesystem::remove(Globals::ResPath() / (".clip" + std::to_string(n) + ".dat"), ec);
    }
}

void CFrame::PlayClip(const std::string& name, int x, int y, int width, int height) {
    // A new clip of the same frame reuses the same file name, so the old stream must be withdrawn
    // before the file is overwritten.
    StopClip();
    auto* clip = NewQuestionWnd<CHintBrowser>();
    if (clip == nullptr || !clip->CreateDialog(this)) {
        return;
    }
    m_pClipWnd = clip;
    clip->SetDlgCtrlID(59657);
    clip->MoveWindow(x, y, width, height, false);
    clip->ShowWindow(plat::ui::SW_SHOWNA);
    if (name.empty()) {
        return;
    }
    auto tell = [this](const std::string& text) {
        plat::ui::MessageBox(GetSafeHwnd(), text, Globals::s_strProductName);
    };
    plat::db::Connection db;
    if (plat::db::Result opened = db.Open(Globals::ExePath() / "dat" / "tmdb" / "0000.dat",
                                          plat::db::Connection::Mode::ReadOnly);
        !opened) {
        tell(opened.error());
        return;
    }
    std::string bytes;
    {
        // The inner block destroys the recordset before the connection is closed.
        plat::db::Recordset rows =
            db.Query("SELECT * FROM tb_videodata where f_filename = ?", {name});
        if (!rows.ok()) {
            tell(rows.error());
        }
        if (!rows.IsOpen() || rows.IsEOF()) {
            tell("数据为空");
            return;
        }
        try {
            while (!rows.IsEOF()) {
                // Each non-empty row replaces the one before: rows A, B, empty leave B.
                if (std::string row = rows.Field("f_video").AsBytes(); !row.empty()) {
                    bytes = std::move(row);
                }
                if (!rows.MoveNext()) {
                    break;
                }
            }
        } catch (const plat::db::DbError& e) {
            tell(e.what());
            return;
        }
    }
    db.Close();
    // The clip goes to a working file of the resource folder, which the display streams.
    const int n = m_pFrameInfo != nullptr ? m_pFrameInfo->m_nFrame : 0;
    // Frame 3 gives .clip3.dat; StopClip builds the same name to delete it, so the two must stay
    // alike.
    const std::filesystem::path file = Globals::ResPath() / (".clip" + std::to_string(n) + ".dat");
    const std::filesystem::path page = Globals::ResPath() / (".clip" + std::to_string(n) + ".htm");
    {
        // Both streams close at the end of this block, so the buffered bytes are written out
        // before the probe and the display read the files.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream html(page, std::ios::binary | std::ios::trunc);
        html << "<html><body style=\"margin:0;background:#000\"><video id=\"vestro_video\" "
                "playsinline=\"playsinline\" style=\"display:block;width:100%;height:100%\">"
                "</video></body></html>\r\n";
        if (!out || !html) {
            return;
        }
    }
    const plat::media::ProbeResult probe = plat::media::Probe(file);
    // Checked before the offer, so m_strClipSource stays empty for a clip that cannot play and the
    // clip window stays without a page.
    if (bytes.empty() || !probe.ok()) {
        return;
    }
    m_strClipSource = plat::ui::Desktop::Get().GetBackend().OfferVideo(file, nullptr);
    if (m_strClipSource.empty()) {
        return;
    }
    // The page holds a video element without a source; the source, duration and sound flag reach
    // it through SetVideo.
    clip->Navigate(page.string());
    plat::html::VideoWanted wanted;
    wanted.source = m_strClipSource;
    wanted.state = plat::html::VideoWanted::State::Play;
    wanted.serial = 1;
    wanted.duration_ms = probe.info.durationMs;
    wanted.sound = probe.info.audio.has_value();
    clip->SetVideo(wanted);
    Invalidate(true);
    UpdateWindow();
}
