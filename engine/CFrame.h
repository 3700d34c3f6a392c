#pragma once
// The window of one frame of a question: a borderless child of the question's owner whose face
// is the frame's picture. It turns mouse events into calls of the callbacks the question script
// installed, hands key-downs to the question's key callback, and carries the frame's hint
// bubble, its blinking hint figures and, on the last frame, the finish picture.
//
// Modes: in double-click mode a single click is reported only when no double click follows
// within the double-click time (+ 20 ms); in click-count mode the click-count callback runs
// when m_nClicksNeeded clicks came within m_nClickWindow ms.

#include <cstdint>
#include <functional>

#include "engine/CBkDialog.h"

class CFrameMgr;
class CFrameInfo;
class CHelpDlg;
class CHintBrowser;
class CFinishDlg;

class CFrame : public CBkDialog {
public:
    using Callback = std::function<void(CFrame*)>;

    explicit CFrame(plat::ui::Window* owner = nullptr);
    ~CFrame() override;

    Callback m_pfnOnRButtonDown;
    Callback m_pfnOnRButtonUp;
    Callback m_pfnOnLButtonDown;  // the single click
    Callback m_pfnOnLButtonUp;
    Callback m_pfnOnLButtonDblClk;
    Callback m_pfnOnClickCount;
    Callback m_pfnOnMouseMove;
    Callback m_pfnOnHScroll;
    Callback m_pfnOnVScroll;

    CFrameMgr* m_pFrameMgr = nullptr;
    plat::ui::Window* m_pHelpBtn = nullptr;
    CHelpDlg* m_pHelpDlg = nullptr;
    CFinishDlg* m_pFinishDlg = nullptr;
    CFrameInfo* m_pFrameInfo = nullptr;
    std::int32_t m_bShowHint = 0;
    std::int32_t m_bDblClkMode = 0;
    std::int32_t m_bClickCountMode = 0;
    std::int32_t m_nClickWindow = 0;
    std::int32_t m_nClickCount = 0;
    std::int32_t m_nClicksNeeded = 0;

    // Called just before the frame's hints are shown.
    virtual void OnBeforeHint() {}

    // ---- Hints, as the engine and the hint buttons switch them ----
    // Makes the frame's hint bubble when the frame has hint lines and none exists yet; answers
    // the bubble or null.
    CHelpDlg* EnsureHelpDlg();
    // Shows the bubble (navigated again to its page) and blinks at once; with `start_timer`
    // the blink goes on every 800 ms.
    void ShowHintBubble(bool start_timer);
    // The hint buttons' switch: on = OnBeforeHint, hint flags, bubble, blink; off = flags
    // cleared, bubble hidden, blink stopped and its figures gone. Nothing on the last frame.
    void SwitchHints(bool on);
    // Leaving the frame: blink stopped and cleared, bubble hidden, the window hidden.
    void LeaveFrame();

    // ---- Help button ----
    // A picture button at (720, 500) showing the subject's help\btn_help_in.jpg under the
    // mouse and help\btn_help_out.jpg otherwise, shown only while the question shows help:
    // resting on it or clicking it shows the current frame's hints, leaving it hides them.
    // Nothing calls it.
    void CreateHelpButton();
    // Act on the current frame window (Globals::s_pCurFrame), whichever frame's button called.
    static void OnHelpShow();
    static void OnHelpHide();

    // ---- Clip ----
    // Makes the clip window (child 59657 at (x, y), width x height) and plays in it the clip
    // `name` of the clip database <program folder>/dat/tmdb/0000.dat (table tb_videodata, the
    // last row of that f_filename; its bytes f_video). The clip plays on the window's video
    // element; it is kept as .clip<frame>.dat in the resource folder while it plays. An empty
    // name makes the window alone; a database that cannot be read or holds no such clip is told
    // to the learner; a clip that cannot play plays nothing. Nothing calls it.
    void PlayClip(const std::string& name, int x, int y, int width, int height);
    void StopClip();

    CHintBrowser* m_pClipWnd = nullptr;  // the question's window list owns it
    std::string m_strClipSource;         // the clip's stream while it plays

    void OnTimer(UINT id) override;
    bool PreTranslateMessage(plat::ui::Message& msg) override;

protected:
    int OnCreate() override { return 0; }
    void OnMouseMove(UINT flags, plat::Point pt) override;
    void OnLButtonDown(UINT flags, plat::Point pt) override;
    void OnLButtonDblClk(UINT flags, plat::Point pt) override;
    void OnRButtonDown(UINT flags, plat::Point pt) override;
    void OnLButtonUp(UINT flags, plat::Point pt) override;
    void OnRButtonUp(UINT flags, plat::Point pt) override;
    void OnHScroll(int code, int pos, plat::ui::Window* bar) override;
    void OnVScroll(int code, int pos, plat::ui::Window* bar) override;

private:
    static void Call(const Callback& slot, CFrame* self) {
        if (slot) {
            slot(self);
        }
    }
};
