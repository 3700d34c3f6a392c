#pragma once
// What the demonstration window (the main window) does with the demonstration's messages:
// WM_GOTO_FRAME, WM_SET_FOCUS_TEXT, WM_SHOW_CLICK_CIRCLE, WM_CLOSE_CLICK_CIRCLE,
// WM_MOVE_FAKE_CURSOR and WM_CLOSE_FAKE_CURSOR. The window keeps one of these and hands it
// every message first:
//
//     if (plat::ui::LRESULT r = 0; m_demoOverlays.Handle(msg, &r)) return r;
//
// It keeps at most one fake pointer and one ripple, by handle: an overlay destroyed with its
// frame window is simply gone. The text of WM_SET_FOCUS_TEXT is a std::string the message
// owns (the handler deletes it).

#include <functional>

#include "platform/ui/Hwnd.h"
#include "platform/ui/Message.h"

class CTransMouseWnd;
class CTransCycleWnd;

class DemoOverlayHandlers {
public:
    // True when `msg` is one of the six messages; `result` gets the answer.
    bool Handle(const plat::ui::Message& msg, plat::ui::LRESULT* result);

    // The fake pointer closes; the current question goes to frame wParam (0 or less: the next).
    plat::ui::LRESULT OnGotoStep(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam);
    // wParam: a std::string* the message owns. The focused window takes the text; an edit box
    // puts its caret at the end.
    plat::ui::LRESULT OnSetFocusText(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam);
    // wParam: x * 10000 + y of a screen point, lParam: a ring radius.
    plat::ui::LRESULT OnShowClickCircle(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam);
    plat::ui::LRESULT OnCloseClickCircle(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam);
    // wParam, lParam: the screen point.
    plat::ui::LRESULT OnMoveFakeCursor(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam);
    plat::ui::LRESULT OnCloseFakeCursor(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam);

    // The overlays now shown, or null.
    CTransMouseWnd* FakeCursor() const;
    CTransCycleWnd* ClickCircle() const;

    // Esc on the fake pointer stopped the demonstration: the main window writes its practice
    // page again outside an exam. May be empty.
    std::function<void()> on_escape;

private:
    plat::ui::Hwnd m_hFakeCursor = plat::ui::kNoWindow;
    plat::ui::Hwnd m_hClickCircle = plat::ui::kNoWindow;
};
