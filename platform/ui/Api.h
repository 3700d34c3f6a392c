#pragma once
// The window calls of the platform by their Win32 names, for code that works with handles.

#include <cstdint>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"
#include "platform/ui/Styles.h"

namespace plat::ui {

LRESULT SendMessage(Hwnd hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool PostMessage(Hwnd hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int code);
bool IsWindow(Hwnd hwnd);
bool IsWindowVisible(Hwnd hwnd);

bool GetWindowRect(Hwnd hwnd, Rect* out);
bool ScreenToClient(Hwnd hwnd, Point* p);
bool ClientToScreen(Hwnd hwnd, Point* p);
Hwnd WindowFromPoint(Point screen);
// Hidden and disabled children count (the demonstration's search); see WindowTree.
Hwnd ChildWindowFromPoint(Hwnd parent, Point client);

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
int GetSystemMetrics(int index);
UINT GetDoubleClickTime();
std::int64_t GetTickCount();    // the desktop clock's milliseconds
std::int64_t GetMessageTime();  // when the message being handled was made

bool GetCursorPos(Point* out);
bool SetCursorPos(int x, int y);
short GetKeyState(int vk);
short GetAsyncKeyState(int vk);
Hwnd SetCapture(Hwnd hwnd);
bool ReleaseCapture();
Hwnd GetCapture();
Hwnd SetFocus(Hwnd hwnd);
Hwnd GetFocus();
Hwnd SetActiveWindow(Hwnd hwnd);
Hwnd GetActiveWindow();
Hwnd GetForegroundWindow();
bool SetForegroundWindow(Hwnd hwnd);
bool TrackMouseEvent(Hwnd hwnd, UINT flags, UINT hover_ms);
bool RegisterHotKey(Hwnd hwnd, int id, UINT mods, UINT vk);
bool UnregisterHotKey(Hwnd hwnd, int id);
CursorShape SetCursor(CursorShape shape);
int ShowCursor(bool show);

// ---- Synthesised input: it takes the same path as real input ----
inline constexpr UINT MOUSEEVENTF_MOVE = 0x0001;
inline constexpr UINT MOUSEEVENTF_LEFTDOWN = 0x0002;
inline constexpr UINT MOUSEEVENTF_LEFTUP = 0x0004;
inline constexpr UINT MOUSEEVENTF_RIGHTDOWN = 0x0008;
inline constexpr UINT MOUSEEVENTF_RIGHTUP = 0x0010;
inline constexpr UINT MOUSEEVENTF_MIDDLEDOWN = 0x0020;
inline constexpr UINT MOUSEEVENTF_MIDDLEUP = 0x0040;
inline constexpr UINT MOUSEEVENTF_ABSOLUTE = 0x8000;
inline constexpr UINT KEYEVENTF_KEYUP = 0x0002;

// Button events act where the pointer is; with MOUSEEVENTF_MOVE the pointer first moves, by
// (dx, dy) pixels or, with MOUSEEVENTF_ABSOLUTE, to (dx, dy) in 0..65535 screen units.
void mouse_event(UINT flags, int dx, int dy);
void keybd_event(int vk, int scan, UINT flags);

}  // namespace plat::ui
