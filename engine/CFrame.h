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
