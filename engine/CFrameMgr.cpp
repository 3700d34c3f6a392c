/*
 * Runs one question on screen as a numbered row of frame windows, with one current at a time.
 * Moves come from the static callbacks, from a click in a figure or from code with a frame number,
 * and they all end in GotoFrame, which hides the old frame, shows the new one, finishes decoding
 * its pictures, then scores the question or shows hints. The current question and frame are also
 * published in Globals, where the callbacks, the shared picture lookup and the hint code read
 * them. Picture decoding is spread around each move: started before the frame shows, finished
 * right after, and done ahead for the next frame once the display is free. The frame records must
 * be read and their windows built before the first move.
 */
#include "engine/CFrameMgr.h"

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "engine/CButtonST.h"
#include "engine/CFigure.h"
#include "engine/CFinishDlg.h"
#include "engine/CFrame.h"
#include "engine/CFrameInfo.h"
#include "engine/CHelpDlg.h"
#include "engine/CHelpLine.h"
#include "engine/CQuestionHost.h"
#include "engine/DemoThread.h"
#include "engine/GetSimCursorPos.h"
#include "engine/QuestionMessages.h"
#include "platform/base/Text.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"
#include "platform/ui/Window.h"

CFrameMgr::CFrameMgr() {
    // The destructor clears the global pointer to this font only if it still points here, so a
    // question created later keeps its own.
    m_font.family = "SimSun";  // 宋体, height 12, light
    m_font.size = 12;
    Globals::s_pFrameFont = &m_font;
}

CFrameMgr::~CFrameMgr() {
    // A demonstration worker playing this question ends before anything of it goes.
    EndDemoThreadOf(this);
    // Nothing reaches a question that is going away through the globals.
    if (Globals::s_pFrameMgr == this) {
        // Both pointers go together, since the current frame belongs to the current question. If
        // another question has already become current, its pointers stay as they are.
        Globals::s_pFrameMgr = nullptr;
        Globals::s_pCurFrame = nullptr;
    }
    if (Globals::s_pFrameFont == &m_font) {
        Globals::s_pFrameFont = nullptr;
    }
    // Windows go before the records, objects and pictures, because a frame window holds plain
    // pointers to its record, its figures and its bitmaps.
    for (auto& wnd : m_arrWnds) {
        if (wnd) {
            wnd->DestroyWindow();
            wnd.reset();
        }
    }
    m_arrWnds.clear();
    m_arrFrames.clear();
    m_arrObjects.clear();
    // Reads m_pTM and its m_pKM, so the catalogue record must outlive the question or be detached
    // with SetTM(nullptr) first.
    FreeImages();
    // Steps are destroyed from the last to the first.
    while (!m_arrSlide.empty()) {
        m_arrSlide.pop_back();
    }
}

CFrameInfo* CFrameMgr::FrameRecord(int n) const {
    // With three frames, 3 gives index 2, while 0 and 4 give null. Callers rely on this:
    // m_nCurFrame is 0 before the first move, and the look-ahead asks for one frame past the last.
    if (n < 1 || n > static_cast<int>(m_arrFrames.size())) {
        return nullptr;
    }
    return m_arrFrames[static_cast<std::size_t>(n - 1)];
}

// ---- Navigation ----

void CFrameMgr::GotoFrame(int n) {
    if (n == m_nCurFrame) {
        return;
    }
    if (CFrameInfo* leaving = FrameRecord(m_nCurFrame)) {
        LeaveFrame(leaving);
    }
    // Set before the handlers are installed, so that GetCurFrameWnd already answers the new frame
    // when they run.
    m_nCurFrame = n;
    CFrameInfo* record = FrameRecord(n);
    if (record == nullptr || record->m_pFrame == nullptr) {
        return;
    }
    CFrame* wnd = record->m_pFrame;
    // The frame's pictures decode while its window is placed and the pages beside it are shown.
    StartDecodingFramePictures(record);
    wnd->ShowWindow(plat::ui::SW_SHOWNA);
    DecodeAfterDisplay(n + 1);  // what the next step will most likely show

    if (!m_bTest) {
        const plat::Size bk = wnd->m_sizeBk;
        const int screen_h = plat::ui::GetSystemMetrics(plat::ui::SM_CYSCREEN);
        // Decides whether the owner has room for the 36 lines above the frame. A picture 700 high
        // on a screen of 768 is tight (778 > 768): the owner becomes 702 high and the frame sits
        // at 0. On a screen of 1080 the owner becomes 738 high and the frame sits at 36.
        const bool tight = bk.cy + 78 > screen_h;
        plat::ui::Window* owner = m_bSizeOwner ? wnd->GetParent() : nullptr;
        if (owner != nullptr) {
            owner->SetWindowPos(plat::ui::ZOrder::Top, 0, 0, bk.cx + 2, bk.cy + (tight ? 2 : 38),
                                plat::ui::SWP_NOMOVE | plat::ui::SWP_SHOWWINDOW);
        }
        Globals::s_pCurFrame = wnd;
        if (CQuestionHost* host = CurrentQuestionHost()) {
            host->ShowExerPlayLeft();
        }
        if (m_bSizeOwner) {
            wnd->SetWindowPos(plat::ui::ZOrder::Top, 0, tight ? 0 : 36, 0, 0,
                              plat::ui::SWP_NOSIZE | plat::ui::SWP_NOACTIVATE);
        }
    }
    // The block above is skipped in an exam, so the pointer is set here for both cases. The
    // handlers and the hint code below depend on it.
    Globals::s_pCurFrame = wnd;

    if (!record->m_bInstalled) {
        InstallFrameHandlers(n);
        // Comes after the handlers so that windows they attach are placed too.
        wnd->PlaceAttached();
        record->m_bInstalled = 1;
    }
    // Takes over the decoding started before the window was shown. Passing true lets a picture
    // that failed be reported now that the learner sees the frame.
    DecodeFramePictures(record, true);
    // Its picture decoded sound, the frame can go to the browser while its hints are placed.
    plat::ui::Desktop::Get().SendPictureAhead(wnd);

    const bool demo = Globals::s_bDemoRunning.load() != 0;
    const bool last = n == static_cast<int>(m_arrFrames.size());
    if (m_pTM != nullptr) {
        if (last && !demo) {
            // Frame 1 sets the result to wrong, so a run that stops halfway stays wrong, and going
            // back to frame 1 drops an earlier score until the last frame is reached again. A
            // question with a single frame is scored at once, as the last frame is tested first.
            ScoreLastFrame();
        } else if (n == 1) {
            m_pTM->m_nResult = TMRESULT_WRONG;
            m_pTM->m_bResultChanged = 1;
        }
    }
    if (last) {
        if (m_pTM != nullptr && !demo) {
            if (m_bTest) {
                m_pTM->m_bDoneInTest = 1;
            } else {
                ++m_pTM->m_nFinishCount;
            }
        }
        CFrame* cur = Globals::s_pCurFrame;
        if ((!m_bTest || demo) && cur != nullptr && cur->m_pFinishDlg != nullptr) {
            cur->m_pFinishDlg->ShowWindow(plat::ui::SW_SHOWNA);
        }
        // The local copy `demo` is used throughout because the global flag is cleared here, when
        // the demonstration reaches its end.
        if (demo || m_bTest) {
            Globals::s_bDemoRunning = 0;
        } else if (m_pOwner != nullptr) {
            // Posted rather than sent, so this call returns before the owner reacts.
            m_pOwner->PostMessage(WM_QUESTION_DONE, 0, 0);
        }
        return;
    }
    if ((m_bAutoHint || demo) && Globals::s_pCurFrame != nullptr) {
        ShowFrameHints(record);
    }
}

void CFrameMgr::LeaveFrame(CFrameInfo* record) {
    if (record->m_pFrame != nullptr) {
        record->m_pFrame->LeaveFrame();
    }
}

void CFrameMgr::ScoreLastFrame() {
    bool all_used = true;
    // The last frame is left out because no move leads on from it: with four frames, the lines of
    // frames 1 to 3 count. One unused line is enough for a partial result, and a question with no
    // lines to check is right. The caller must have checked m_pTM.
    for (std::size_t f = 0; f + 1 < m_arrFrames.size() && all_used; ++f) {
        for (const CHelpLine* line : m_arrFrames[f]->m_helpInfo.m_arrLines) {
            if (!line->m_bDone) {
                all_used = false;
                break;
            }
        }
    }
    m_pTM->m_nResult = all_used ? TMRESULT_RIGHT : TMRESULT_PARTIAL;
    m_pTM->m_bResultChanged = 1;
    const std::int32_t mode =
        CurrentQuestionHost() != nullptr ? CurrentQuestionHost()->GetViewMode() : VIEW_NONE;
    // The flag depends on the view alone, so a partial result sets it as well.
    switch (mode) {
        case VIEW_UNITSTUDY:
            m_pTM->m_bMastered = 1;
            break;
        case VIEW_FAVORITE:
            m_pTM->m_bFavReviewed = 1;
            break;
        case VIEW_TESTREVIEW:
            m_pTM->m_bTestReviewed = 1;
            break;
        case VIEW_ERRORBOOK:
            m_pTM->m_bErrorReviewed = 1;
            break;
        default:
            break;
    }
}

void CFrameMgr::ShowFrameHints(CFrameInfo* record) {
    CFrame* wnd = Globals::s_pCurFrame;
    wnd->OnBeforeHint();
    if (wnd->m_pHelpDlg == nullptr && !record->m_helpInfo.m_arrLines.empty()) {
        // A frame without hint lines gets no hint window, and then no bubble is shown.
        wnd->EnsureHelpDlg();
    }
    if (wnd->m_pHelpDlg != nullptr) {
        wnd->ShowHintBubble(Globals::s_bDemoRunning.load() == 0);
    }
}

void CFrameMgr::PrevFrame() {
    if (m_nCurFrame > 1) {
        GotoFrame(m_nCurFrame - 1);
    }
}

void CFrameMgr::NextFrame() {
    // Compares with m_nFrameCount, while GotoFrame finds the last frame by the size of
    // m_arrFrames. ReadFrames raises both for each frame, and they must stay equal.
    if (m_nCurFrame < m_nFrameCount) {
        GotoFrame(m_nCurFrame + 1);
    }
}

int CFrameMgr::OnNextFrame() {
    if (Globals::s_pFrameMgr != nullptr) {
        Globals::s_pFrameMgr->NextFrame();
    }
    return 0;
}

int CFrameMgr::OnPrevFrame() {
    if (Globals::s_pFrameMgr != nullptr) {
        Globals::s_pFrameMgr->PrevFrame();
    }
    return 0;
}

int CFrameMgr::OnMethodNext() {
    if (CFrameMgr* q = Globals::s_pFrameMgr) {
        q->RecordAndMove(1, [q] { q->NextFrame(); });
    }
    return 0;
}

void CFrameMgr::PlaceAttached(int, int) {
    if (CFrameInfo* record = FrameRecord(m_nCurFrame); record != nullptr && record->m_pFrame) {
        record->m_pFrame->PlaceAttached();
    }
}

CFrame* CFrameMgr::GetCurFrameWnd() const {
    CFrameInfo* record = FrameRecord(m_nCurFrame);
    return record != nullptr ? record->m_pFrame : nullptr;
}

// ---- Pictures ----

plat::gfx::Bitmap* CFrameMgr::FindImage(const std::string& name) const {
    // The map is searched in lower case, so pictures must be added under lower-case names.
    // "Bk1.JPG" is looked up as "bk1.jpg", then as "share\bk1.jpg".
    const std::string key = plat::text::ascii_lower(name);
    if (auto it = m_mapImages.find(key); it != m_mapImages.end()) {
        return it->second->GetBitmap();
    }
    // The shared store is reached through the current question, not through this one, so such
    // pictures are found only once a question with a catalogue record is current.
    CFrameMgr* current = Globals::s_pFrameMgr;
    if (current != nullptr && current->m_pTM != nullptr && current->m_pTM->m_pKM != nullptr) {
        return current->m_pTM->m_pKM->GetImageBitmap("share\\" + key);
    }
    return nullptr;
}

plat::gfx::Bitmap* CFrameMgr::FramePicture(const std::string& name) const {
    const std::string key = plat::text::ascii_lower(name);
    if (auto it = m_mapImages.find(key); it != m_mapImages.end()) {
        // GetBitmap would decode on the spot. The shell spares ReadFrames, which asks for every
        // background, from decoding the whole question at the opening.
        return it->second->IsPending() ? it->second->Shell() : it->second->GetBitmap();
    }
    return FindImage(name);
}

void CFrameMgr::ShowAsIs(plat::ui::Window* frame, const std::string& name) const {
    if (auto it = m_mapImages.find(plat::text::ascii_lower(name)); it != m_mapImages.end()) {
        frame->SetSurfaceSource(it->second->m_pBitmap, it->second->m_jpeg);
    }
}

void CFrameMgr::StartDecodingFramePictures(CFrameInfo* record) {
    for (const std::string* name : {&record->m_strBkImage, &record->m_strViceImage}) {
        if (auto it = m_mapImages.find(plat::text::ascii_lower(*name)); it != m_mapImages.end()) {
            it->second->StartDecoding();
        }
    }
}

void CFrameMgr::DecodeFramePictures(CFrameInfo* record, bool showing) {
    bool failed = false;
    bool decoded = false;
    for (const std::string* name : {&record->m_strBkImage, &record->m_strViceImage}) {
        auto it = m_mapImages.find(plat::text::ascii_lower(*name));
        if (it == m_mapImages.end()) {
            continue;
        }
        if (it->second->IsPending()) {
            it->second->Decode();
            decoded = true;
        }
        // Also read for a picture decoded earlier, so a failure during decoding ahead is reported
        // when its frame is shown.
        failed = failed || it->second->m_bFailed;
    }
    // The window may already have painted before the pixels were there, so it is drawn again.
    if (decoded && record->m_pFrame != nullptr && record->m_pFrame->IsWindowVisible()) {
        record->m_pFrame->Invalidate(true);
    }
    if (showing && failed && !m_bPictureErrorTold) {
        m_bPictureErrorTold = true;
        plat::ui::MessageBox(m_pOwner != nullptr ? m_pOwner->GetSafeHwnd() : plat::ui::kNoWindow,
                             "Extra files error .", Globals::s_strProductName);
    }
}

void CFrameMgr::DecodeAfterDisplay(int n) {
    CFrameInfo* record = FrameRecord(n);
    if (record == nullptr) {
        return;
    }
    plat::ui::Desktop::Get().AfterDisplay([this, n, alive = std::weak_ptr<bool>(m_pAlive)] {
        // Once this has expired the question is destroyed and `this` must not be touched, so the
        // test comes before any member is used.
        if (alive.expired()) {
            return;
        }
        if (CFrameInfo* later = FrameRecord(n)) {
            DecodeFramePictures(later, false);
        }
    });
}

void CFrameMgr::FreeImages() {
    // Frame windows keep the addresses of these bitmaps, so they must not draw any more after this
    // call.
    m_mapImages.clear();
    m_arrImages.clear();
    if (m_pTM != nullptr && m_pTM->m_pKM != nullptr) {
        m_pTM->m_pKM->FreeImageCache();
    }
}

bool CFrameMgr::HitFigure(int advance, int figure, int method) {
    CFrame* wnd = GetCurFrameWnd();
    if (wnd == nullptr || figure < 0 || figure >= static_cast<int>(wnd->m_arrFigures.size())) {
        return false;
    }
    const CFigure* f = wnd->m_arrFigures[static_cast<std::size_t>(figure)];
    plat::Point pt;
    GetSimCursorPos(&pt);
    wnd->ScreenToClient(&pt);
    // The cursor is turned into the frame's client coordinates, in which the figures are given.
    // Figures of other kinds never count as hit.
    if (f->m_nKind != CFigure::kRectangle || !f->m_rcRect.PtInRect(pt)) {
        return false;
    }
    RecordAndMove(method, [this, advance] { GotoFrame(m_nCurFrame + advance); });
    return true;
}

std::vector<std::vector<HintLineFlags>> CFrameMgr::HintLineFlagsOfFrames() const {
    std::vector<std::vector<HintLineFlags>> frames;
    for (CFrameInfo* record : m_arrFrames) {
        std::vector<HintLineFlags> lines;
        for (CHelpLine* line : record->m_helpInfo.m_arrLines) {
            // These are addresses inside the hint lines, valid only while the question lives.
            lines.push_back({&line->m_bDone, &line->m_bStored});
        }
        frames.push_back(std::move(lines));
    }
    return frames;
}

std::vector<CButtonST*> CFrameMgr::CreateImageButtons(CFrameInfo* record,
                                                      const std::vector<std::string>& prefixes,
                                                      int x, int y) {
    std::vector<CButtonST*> buttons;
    CFrame* frame = record != nullptr ? record->m_pFrame : nullptr;
    if (frame == nullptr) {
        return buttons;
    }
    int offset = 0;
    for (const std::string& prefix : prefixes) {
        auto* button = NewWnd<CButtonST>();
        const plat::Rect place{x + offset, y, x + offset + 1, y + 1};
        // Created one pixel in size, since SizeToContent sets the real size once the pictures are
        // known. A button that cannot be created takes no room in the row.
        if (!button->Create(frame,
                            plat::ui::WS_CHILD | plat::ui::WS_VISIBLE | plat::ui::WS_CLIPSIBLINGS,
                            place, {}, 1001)) {
            continue;
        }
        const plat::gfx::Bitmap* in = FindImage(prefix + "in.jpg");
        const plat::gfx::Bitmap* out = FindImage(prefix + "out.jpg");
        button->SetBitmaps(in, 0, out, 0);
        button->SizeToContent();
        frame->m_arrChildren.push_back(button);
        buttons.push_back(button);
        // Steps by the width of the "in" picture: from x = 10 with widths 40 and 60, the buttons
        // start at 10 and 50. A missing "in" picture adds nothing, so the next button starts at
        // the same place.
        offset += in != nullptr ? in->Width() : 0;
    }
    return buttons;
}
