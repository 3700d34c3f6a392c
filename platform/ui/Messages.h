/*
 * Defines the numbers and bit helpers through which windows, controls and the message loop talk to
 * each other. Messages, notification codes and flags are separate number spaces, so the same value
 * recurs with different meanings and is only clear together with the field it came in. The packing
 * functions put two 16-bit values into one parameter, and the matching readers take them out
 * again, with or without sign.
 */
#pragma once
// Window messages, notifications and their helpers, with the Win32 names and numbers.

#include <cstdint>

#include "platform/ui/Hwnd.h"

namespace plat::ui {

// ---- Window messages ----
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
// WM_DESTROY comes while the window's children still exist; WM_NCDESTROY is the last message of
// its life, so per-window data is best released there.
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
// This one ends the message loop and is not meant for a window procedure.
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_CANCELMODE = 0x001F;
inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_MOUSEACTIVATE = 0x0021;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
// The lParam is a pointer to an NMHDR, so the message has to be sent and not posted: the sender's
// structure may be a local that is gone once the call returns.
inline constexpr UINT WM_NOTIFY = 0x004E;
// The screen changed size: wParam bits per pixel, lParam width (low word) and height (high).
inline constexpr UINT WM_DISPLAYCHANGE = 0x007E;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_NCHITTEST = 0x0084;
inline constexpr UINT WM_NCPAINT = 0x0085;
inline constexpr UINT WM_NCACTIVATE = 0x0086;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
// The non-client mouse numbers lie 0x160 below their client counterparts: 0x00A1 pairs with
// WM_LBUTTONDOWN at 0x0201, and 0x00A7 with WM_MBUTTONDOWN at 0x0207. Their coordinates are in
// screen units, unlike those of the client button messages.
inline constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCLBUTTONUP = 0x00A2;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCRBUTTONUP = 0x00A5;
inline constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
inline constexpr UINT WM_NCMBUTTONUP = 0x00A8;
inline constexpr UINT WM_KEYFIRST = 0x0100;
// Equal to WM_KEYFIRST, which only marks the start of the range for filtering, so the two can't
// both be case labels in one switch.
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_KEYLAST = 0x0109;
inline constexpr UINT WM_IME_COMPOSITION = 0x010F;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
// WM_SYSCOMMAND commands (the low four bits are the system's own).
inline constexpr UINT SC_MINIMIZE = 0xF020;
// Mask the wParam with 0xFFF0 before comparing it with these: 0xF122 & 0xFFF0 is 0xF120, which
// would otherwise be missed.
inline constexpr UINT SC_RESTORE = 0xF120;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_ENTERIDLE = 0x0121;
// This number lies well away from the 0x0133 to 0x0138 group below, so a range test on that group
// doesn't catch it.
inline constexpr UINT WM_CTLCOLOR = 0x0019;
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
inline constexpr UINT WM_MOUSEFIRST = 0x0200;
// The range from WM_MOUSEFIRST to WM_MOUSELAST runs from this message to the wheel. WM_MOUSEHOVER
// and WM_MOUSELEAVE fall outside it and need tests of their own.
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
// A double click arrives in place of the second button-down, and only for window classes with
// CS_DBLCLKS, as ListBox has; a handler for presses must therefore cover both.
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr UINT WM_MOUSELAST = 0x020A;
inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
inline constexpr UINT WM_IME_CHAR = 0x0286;
inline constexpr UINT WM_MOUSEHOVER = 0x02A1;
inline constexpr UINT WM_MOUSELEAVE = 0x02A3;
inline constexpr UINT WM_HOTKEY = 0x0312;
// Numbers from here up to WM_APP are private to a window class, so the same number can mean
// different things to two controls.
inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT WM_APP = 0x8000;

// ---- Hit-test codes (WM_NCHITTEST answers) ----
inline constexpr LRESULT HTERROR = -2;
// The negative answers need a signed type; kept in an unsigned variable, they would fail a test
// for less than zero.
inline constexpr LRESULT HTTRANSPARENT = -1;
inline constexpr LRESULT HTNOWHERE = 0;
inline constexpr LRESULT HTCLIENT = 1;
inline constexpr LRESULT HTCAPTION = 2;

// ---- Activation (WM_ACTIVATE wParam) ----
inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;
inline constexpr WPARAM WA_CLICKACTIVE = 2;

// ---- Mouse key flags (wParam of mouse messages) ----
inline constexpr WPARAM MK_LBUTTON = 0x0001;
// These are bits to be tested with &: a left drag with Ctrl held gives 0x0009, which equals
// neither flag.
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// ---- Hot key modifiers ----
inline constexpr UINT MOD_ALT = 0x0001;
// These differ from the MK_ flags even where the key is the same: Control is 0x0002 here but
// 0x0008 there, so the two sets can't be exchanged.
inline constexpr UINT MOD_CONTROL = 0x0002;
inline constexpr UINT MOD_SHIFT = 0x0004;

// ---- Input-method result flag (WM_IME_COMPOSITION lParam) ----
inline constexpr LPARAM GCS_RESULTSTR = 0x0800;

// ---- Dialog codes and command ids ----
inline constexpr int IDOK = 1;
// These serve both as command ids and as MessageBox answers. None is 0, so 0 never stands for a
// button.
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// ---- Button notifications and messages ----
inline constexpr UINT BN_CLICKED = 0;
// Notification codes travel in the high word of the WM_COMMAND wParam, with the control id in the
// low word, so they must fit 16 bits. Id 1001 with EN_CHANGE packs to 0x030003E9.
inline constexpr UINT BN_DBLCLK = 5;
inline constexpr UINT BN_SETFOCUS = 6;
inline constexpr UINT BN_KILLFOCUS = 7;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr WPARAM BST_UNCHECKED = 0;
// The first three values are one number in the low two bits, while BST_PUSHED and BST_FOCUS are
// separate bits. A checked button that is held down gives 5, so mask with 3 before comparing the
// check state.
inline constexpr WPARAM BST_CHECKED = 1;
inline constexpr WPARAM BST_INDETERMINATE = 2;
inline constexpr WPARAM BST_PUSHED = 4;
inline constexpr WPARAM BST_FOCUS = 8;

// ---- Edit notifications and messages ----
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT EN_UPDATE = 0x0400;
inline constexpr UINT EN_MAXTEXT = 0x0501;
inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETPASSWORDCHAR = 0x00CC;

// ---- Combo box notifications and messages ----
inline constexpr UINT CBN_SELCHANGE = 1;
// The list box codes further down reuse 1 and 2, so a handler has to know which control sent the
// code.
inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT CBN_SELENDOK = 9;
inline constexpr UINT CBN_SELENDCANCEL = 10;
inline constexpr UINT CB_GETEDITSEL = 0x0140;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr LRESULT CB_ERR = -1;

// ---- List box notifications and messages ----
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;
inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETCOUNT = 0x018B;
// The same -1 marks "no selection" inside ListBox, so its SetCurSel can return this value as an
// int.
inline constexpr LRESULT LB_ERR = -1;

// ---- Common-control notifications (WM_NOTIFY codes) ----
inline constexpr int NM_CLICK = -2;
// These codes are negative and so are kept as int, like NMHDR::code; comparing them with an
// unsigned value would mix signs.
inline constexpr int NM_RELEASEDCAPTURE = -16;
inline constexpr int TCN_SELCHANGE = -551;
inline constexpr int TCN_SELCHANGING = -552;
inline constexpr int TVN_SELCHANGED = -402;
inline constexpr int UDN_DELTAPOS = -722;
inline constexpr int IPN_FIELDCHANGED = -860;

// ---- Scroll codes (WM_HSCROLL / WM_VSCROLL low word) ----
inline constexpr int SB_LINEUP = 0;
// The horizontal and vertical names share their numbers, so one handler can serve both bars, but a
// switch can list only one name of each pair.
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_PAGERIGHT = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_LEFT = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_RIGHT = 7;
inline constexpr int SB_ENDSCROLL = 8;
// The same number as SB_ENDSCROLL, because a slider reports through the scroll messages too.
inline constexpr int TB_ENDTRACK = 8;

// ---- Parameter packing ----
constexpr LPARAM MAKELPARAM(int lo, int hi) {
    // Masking each half keeps a negative low value from spilling into the high word: (-5, 10)
    // gives 0x000AFFFB. Values beyond 16 bits lose their upper part, so 70000 becomes 4464.
    return static_cast<LPARAM>(
        static_cast<std::uint32_t>((static_cast<std::uint32_t>(lo) & 0xFFFF) |
                                   ((static_cast<std::uint32_t>(hi) & 0xFFFF) << 16)));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi) {
    return static_cast<WPARAM>(MAKELPARAM(lo, hi));
}
constexpr int LOWORD(std::uintptr_t v) {
    // The result is unsigned, from 0 to 65535, which suits ids and sizes. A coordinate of -5 would
    // read as 65531.
    return static_cast<int>(v & 0xFFFF);
}
constexpr int HIWORD(std::uintptr_t v) {
    return static_cast<int>((v >> 16) & 0xFFFF);
}
// Signed coordinates packed in an lParam (GET_X_LPARAM / GET_Y_LPARAM).
constexpr int GET_X_LPARAM(LPARAM v) {
    // The cast to 16 bits brings the sign back: 0xFFFB becomes -5. Points left of or above the
    // origin occur during capture and on screens placed left of the main one.
    return static_cast<std::int16_t>(v & 0xFFFF);
}
constexpr int GET_Y_LPARAM(LPARAM v) {
    return static_cast<std::int16_t>((v >> 16) & 0xFFFF);
}

}  // namespace plat::ui

namespace plat::ui {

// ---- TrackMouseEvent flags ----
inline constexpr UINT TME_HOVER = 0x00000001;
inline constexpr UINT TME_LEAVE = 0x00000002;
// This is a modifier combined with TME_HOVER or TME_LEAVE, and it ends that tracking instead of
// starting it.
inline constexpr UINT TME_CANCEL = 0x80000000;
inline constexpr UINT HOVER_DEFAULT = 0xFFFFFFFF;

// ---- Owner-draw (WM_DRAWITEM) ----
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
// The states are bits and can be set together: a pressed button with the focus has 0x0011.
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;

// ---- Static notifications ----
inline constexpr UINT STN_CLICKED = 0;
// The click codes for statics share their numbers with button and list box codes, which is
// harmless as long as the control id is checked first.
inline constexpr UINT STN_DBLCLK = 1;

// The header of a WM_NOTIFY (lParam points to it, or to a larger structure that begins with it).
struct NMHDR {
    // A larger structure must have this header as its first member, as the receiver reads the
    // header through the same pointer. It should check the sender and code before casting to the
    // larger type.
    Hwnd hwndFrom = kNoWindow;
    UINT idFrom = 0;
    int code = 0;
};

}  // namespace plat::ui
