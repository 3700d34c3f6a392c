/*
 * Holds the numbers that window creation, showing, positioning and pop-up code combine in style
 * words and flag arguments. Some words mix two kinds of value: single-bit flags, tested with &,
 * and small codes packed into a field, which have to be masked out and compared. The zero-valued
 * names stand for a default and cannot be tested with &.
 */
#pragma once
// Window, class and control styles and the ShowWindow / SetWindowPos codes, with Win32 numbers.

#include <cstdint>

#include "platform/ui/Hwnd.h"

namespace plat::ui {

// ---- Window styles ----
inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000;
// The top bit does not fit a signed 32-bit int, so style words have to stay unsigned.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
// Window::Create reads this bit to choose between a parent and an owner, and ModifyStyle keeps it
// as it was on a live window.
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_MINIMIZE = 0x20000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
// Extended styles.
inline constexpr std::uint32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr std::uint32_t WS_EX_TRANSPARENT = 0x00000020;

// ---- Class styles ----
inline constexpr std::uint32_t CS_DBLCLKS = 0x0008;

// ---- Button styles (low 4 bits are the kind) ----
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1;
inline constexpr std::uint32_t BS_CHECKBOX = 0x2;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x4;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x9;
inline constexpr std::uint32_t BS_OWNERDRAW = 0xB;
// The kinds are codes, not flags: BS_OWNERDRAW (0xB) contains the bits of BS_AUTOCHECKBOX (0x3).
// Compare style & BS_TYPEMASK with one kind.
inline constexpr std::uint32_t BS_TYPEMASK = 0xF;

// ---- Edit styles ----
inline constexpr std::uint32_t ES_LEFT = 0x0000;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
inline constexpr std::uint32_t ES_READONLY = 0x0800;

// ---- Combo box styles ----
inline constexpr std::uint32_t CBS_SIMPLE = 0x0001;
inline constexpr std::uint32_t CBS_DROPDOWN = 0x0002;
// Equals CBS_SIMPLE | CBS_DROPDOWN (1 | 2 = 3), so a test of the CBS_DROPDOWN bit matches this
// kind too; compare the low two bits together.
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x0003;

// ---- Static styles ----
inline constexpr std::uint32_t SS_LEFT = 0x0000;
inline constexpr std::uint32_t SS_CENTER = 0x0001;
inline constexpr std::uint32_t SS_NOTIFY = 0x0100;

// ---- ShowWindow commands ----
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
// Same number as SW_SHOWNORMAL, so the two cannot both be case labels of one switch.
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
// Like SW_SHOWNOACTIVATE, makes Window::ShowWindow show a top-level window without raising or
// activating it.
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;

// ---- SetWindowPos flags and insert-after markers ----
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;

// Insert-after values of SetWindowPos, as in Win32 (cast to a handle there).
enum class ZOrder { Top, Bottom, TopMost, NoTopMost };

// ---- Message box types ----
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_RETRYCANCEL = 0x0005;
// This platform's own: a box with only Cancel, which the program ends when its wait is over
// (plat::ui::RunBusy).
inline constexpr UINT MB_CANCELONLY = 0x0007;
// Cuts out the button set: MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 is 0x0134, and masking leaves
// 4, MB_YESNO.
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONERROR = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
// Has the bits of both MB_ICONERROR and MB_ICONQUESTION, so an icon has to be compared as a whole
// field.
inline constexpr UINT MB_ICONWARNING = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;
inline constexpr UINT MB_DEFBUTTON1 = 0x0000;
inline constexpr UINT MB_DEFBUTTON2 = 0x0100;
inline constexpr UINT MB_DEFBUTTON3 = 0x0200;
// From the same 0x0134 this leaves 0x0100, MB_DEFBUTTON2.
inline constexpr UINT MB_DEFMASK = 0x0F00;

// ---- TrackPopupMenu flags ----
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
// Zero like TPM_LEFTALIGN: left and top hold when no centre, right or bottom flag is given.
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// ---- Cursor shapes (IDC_*) ----
enum class CursorShape { Arrow, Cross, Hand, IBeam, SizeAll, Wait, Custom };

}  // namespace plat::ui
