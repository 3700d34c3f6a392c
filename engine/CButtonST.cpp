/*
 * Runs the button's behaviour, while the drawing code reads the state kept here. Creation notes
 * the window's original button type and then makes it owner-drawn, so default and check state are
 * answered from members afterwards. WindowProc runs the slot for a mouse message and hands most of
 * the rest to the base class; moves feed TrackHover, which sets the hover flag that CancelHover
 * clears. Clicks come in through OnChildNotify, and OnClicked chooses one action: toggle, menu or
 * link. Setters such as SetFlat store a value and invalidate the window only when asked to.
 */
#include "engine/CButtonST.h"

#include <algorithm>

#include "platform/base/Text.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"

using namespace plat::ui;
using plat::Point;

namespace {

// Dialog codes answered to WM_GETDLGCODE.
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;

// The face and text colours of the desktop's buttons.
constexpr plat::Color kBtnFace = plat::RGB(236, 233, 216);
constexpr plat::Color kBtnText = plat::RGB(0, 0, 0);

struct StandardCursor {
    int id;
    CursorShape shape;
};
constexpr StandardCursor kStandardCursors[] = {
    {32512, CursorShape::Arrow}, {32513, CursorShape::IBeam},   {32514, CursorShape::Wait},
    {32515, CursorShape::Cross}, {32646, CursorShape::SizeAll}, {32649, CursorShape::Hand},
};

bool IsWebOrMailLink(const std::string& url) {
    const std::string lower = plat::text::ascii_lower(url);
    return lower.starts_with("http://") || lower.starts_with("https://") ||
           lower.starts_with("mailto:");
}

}  // namespace

CButtonST::CButtonST() {
    // No repaint is asked for while the object is still being constructed.
    SetDefaultColors(false);
}

CButtonST::~CButtonST() {
    // The window goes first, while the button's own handlers can still run.
    DestroyWindow();
}

int CButtonST::OnCreate() {
    const int created = Button::OnCreate();
    // The style is read and changed only when the base class has made the window.
    if (created != -1) {
        ButtonSubclassed();
    }
    return created;
}

void CButtonST::ButtonSubclassed() {
    const std::uint32_t style = GetStyle();
    // Kept before ModifyStyle below replaces the type bits; afterwards the style no longer tells
    // what kind of button was asked for.
    m_nTypeStyle = static_cast<int>(style & 0x1F);
    if (style & BS_CHECKBOX) {
        m_bCheckBox = 1;
    }
    // A default button is remembered in m_bDefault and its type recorded as a plain push button,
    // because BS_OWNERDRAW cannot be combined with BS_DEFPUSHBUTTON.
    if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        m_bDefault = 1;
        m_nTypeStyle = static_cast<int>((style & 0x1F & ~BS_TYPEMASK) | BS_PUSHBUTTON);
    }
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

// ---- Messages ----

LRESULT CButtonST::WindowProc(Message& msg) {
    const Point pt{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    switch (msg.message) {
        case WM_LBUTTONDOWN:
            Call(m_pfnOnLButtonDown, this);
            return Button::WindowProc(msg);
        case WM_LBUTTONDBLCLK: {
            Call(m_pfnOnLButtonDblClk, this);
            // The second press of a double click presses the button as a click does.
            Message press = msg;
            press.message = WM_LBUTTONDOWN;
            return Button::WindowProc(press);
        }
        case WM_LBUTTONUP:
            Call(m_pfnOnLButtonUp, this);
            return Button::WindowProc(msg);
        case WM_RBUTTONDOWN:
            Call(m_pfnOnRButtonDown, this);
            return Button::WindowProc(msg);
        case WM_RBUTTONUP:
            Call(m_pfnOnRButtonUp, this);
            return Button::WindowProc(msg);
        case WM_MOUSEMOVE: {
            const LRESULT r = Button::WindowProc(msg);
            // The base handling may end with the window destroyed, and TrackHover needs a live
            // handle.
            if (IsWindow()) {
                TrackHover(static_cast<UINT>(msg.wParam), pt);
            }
            return r;
        }
        case WM_MOUSEHOVER:
            Call(m_pfnOnHover, this);
            return 0;
        case WM_MOUSELEAVE:
            // Cleared before the slot runs, so the callback of a flat button already finds
            // m_bMouseOver at 0.
            CancelHover();
            Call(m_pfnOnMouseLeave, this);
            return 0;
        case WM_SETCURSOR:
            if (m_hCursor) {
                Desktop::Get().SetCursor(*m_hCursor);
                // Non-zero tells the sender that the cursor is set, so no default cursor replaces
                // it.
                return 1;
            }
            return Button::WindowProc(msg);
        case WM_KILLFOCUS:
        case WM_CANCELMODE: {
            const LRESULT r = Button::WindowProc(msg);
            // Losing focus or capture drops the hover look without calling the leave slot.
            CancelHover();
            return r;
        }
        case WM_ACTIVATE: {
            const LRESULT r = Button::WindowProc(msg);
            if (LOWORD(msg.wParam) == static_cast<int>(WA_INACTIVE)) {
                CancelHover();
            }
            return r;
        }
        case WM_ENABLE: {
            const LRESULT r = Button::WindowProc(msg);
            // A zero wParam means the button is being disabled: focus goes to another control and
            // the hover look ends.
            if (msg.wParam == 0) {
                FocusNextTabItem();
                CancelHover();
            }
            return r;
        }
        // Dialogs ask this to find their default button. The owner-drawn style cannot tell them,
        // so the bit comes from m_bDefault.
        case WM_GETDLGCODE:
            return Button::WindowProc(msg) |
                   (m_bDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        case WM_SYSCOLORCHANGE: {
            const LRESULT r = Button::WindowProc(msg);
            // The saved parent pixels may show the old colours; the next see-through drawing takes
            // them afresh.
            m_bmpBk.reset();
            return r;
        }
        // Dialogs move the default mark with this message. The mark is kept in m_bDefault, and the
        // type passed on is forced back to BS_OWNERDRAW; otherwise the button would stop being
        // drawn by DrawItem.
        case BM_SETSTYLE: {
            const auto type = static_cast<std::uint32_t>(msg.wParam) & BS_TYPEMASK;
            if (type == BS_DEFPUSHBUTTON) {
                m_bDefault = 1;
            } else if (type == BS_PUSHBUTTON) {
                m_bDefault = 0;
            }
            Message owner_drawn = msg;
            owner_drawn.wParam = (msg.wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW;
            return Button::WindowProc(owner_drawn);
        }
        case BM_SETCHECK:
            // The indeterminate state counts as checked, since m_nCheck holds only 0 or 1.
            SetCheck(msg.wParam == BST_CHECKED || msg.wParam == BST_INDETERMINATE ? 1 : 0, true);
            return 0;
        case BM_GETCHECK:
            return m_nCheck;
        default:
            return Button::WindowProc(msg);
    }
}

bool CButtonST::OnChildNotify(Message& msg, LRESULT* result) {
    if (msg.message == WM_COMMAND && HIWORD(msg.wParam) == static_cast<int>(BN_CLICKED)) {
        OnClicked();
        return false;  // the parent hears of the click as well
    }
    if (msg.message == WM_CTLCOLORBTN) {
        // Static because the answer carries its address, which the receiver uses after this call
        // has returned.
        static constexpr plat::gfx::Brush kHollow = plat::gfx::Brush::Null();
        *result = reinterpret_cast<LRESULT>(&kHollow);
        return true;
    }
    return Button::OnChildNotify(msg, result);
}

bool CButtonST::PreTranslateMessage(Message& msg) {
    EnsureTooltip();
    // Only messages in the mouse range, both ends included, are counted; every message still goes
    // on to the base class.
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
        ++m_tooltip.relayed;
    }
    return Button::PreTranslateMessage(msg);
}

// The order sets the priority: check box mode hides a menu, and a menu hides a link. Focus is
// taken first in all cases.
void CButtonST::OnClicked() {
    Desktop::Get().SetFocus(GetSafeHwnd());
    if (m_bCheckBox) {
        m_nCheck = m_nCheck == 0 ? 1 : 0;
        Invalidate();
    } else if (m_hMenu) {
        ShowDropDownMenu();
    } else if (!m_szURL.empty()) {
        // Any other scheme is ignored without an error, so from here OpenURL receives only web and
        // mail links.
        if (IsWebOrMailLink(m_szURL)) {
            OpenURL(m_szURL);
        }
    }
}

bool CButtonST::OpenURL(const std::string& url) {
    return false;
}

void CButtonST::ShowDropDownMenu() {
    const plat::Rect rect = GetWindowRect();
    const std::optional<Menu> sub = m_hMenu->GetSubMenu(0);
    if (!sub) {
        return;
    }
    // DrawItem shows the button pressed while this flag is set. UpdateWindow paints that at once,
    // because the call that tracks the menu does not return until the menu closes.
    m_bMenuShown = 1;
    Invalidate();
    UpdateWindow();
    // TPM_RETURNCMD makes the call return the chosen command, or 0 when the menu is dismissed. It
    // is posted below, after the button's state is restored; command 101 arrives with 101 in the
    // low word of wParam.
    const int command =
        TrackPopupMenu(*sub, TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                       rect.left, rect.bottom, m_hMenuParent);
    m_bMenuShown = 0;
    // The window may have been destroyed while the menu was open.
    if (IsWindow()) {
        Invalidate();
    }
    if (command != 0) {
        plat::ui::PostMessage(m_hMenuParent, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
}

// ---- Hover ----

void CButtonST::TrackHover(UINT flags, Point pt) {
    // The point comes in client coordinates, but WindowFromPoint expects screen coordinates.
    Point screen = pt;
    ClientToScreen(&screen);
    const Hwnd under = WindowFromPoint(screen);
    // Only the entry is refused: once m_bMouseOver is set, moves with the button held go on, so
    // dragging off the button still ends the hover.
    if ((flags & MK_LBUTTON) && !m_bMouseOver) {
        return;  // entering with the button held does not hover
    }
    // Buttons that are not flat stop here, so they neither change look nor request the hover and
    // leave messages that run the slots.
    if (!m_bFlat) {
        return;
    }
    // With m_bAlwaysTrack the button's own handle stands in for the active window, so the test
    // below passes even when no window is active.
    const Hwnd active = m_bAlwaysTrack ? GetSafeHwnd() : GetActiveWindow();
    if (under == GetSafeHwnd() && active != kNoWindow) {
        // Done once per entry; repeating the request at each move would bring further hover
        // messages.
        if (!m_bMouseOver) {
            m_bMouseOver = 1;
            Invalidate();
            TrackMouseEvent(GetSafeHwnd(), TME_HOVER | TME_LEAVE, 1);
        }
    } else {
        CancelHover();
    }
}

void CButtonST::CancelHover() {
    // Several messages may end the same hover; only the first finds the flag set and repaints.
    if (m_bFlat && m_bMouseOver) {
        m_bMouseOver = 0;
        Invalidate();
    }
}

void CButtonST::FocusNextTabItem() {
    Window* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    const std::vector<Window*> siblings = parent->GetChildren();
    const auto self = std::find(siblings.begin(), siblings.end(), this);
    if (self == siblings.end()) {
        return;
    }
    // The controls after this one, then from the first: the dialog's tab order.
    std::vector<Window*> order(self + 1, siblings.end());
    // With siblings A, B, C, D and this button as B, the order is C, D, A; the button itself is
    // left out.
    order.insert(order.end(), siblings.begin(), self);
    for (Window* w : order) {
        if ((w->GetStyle() & WS_TABSTOP) && w->IsWindowVisible() && w->IsWindowEnabled()) {
            Desktop::Get().SetFocus(w->GetSafeHwnd());
            return;
        }
    }
    // No sibling can take the focus, so the parent gets it.
    Desktop::Get().SetFocus(parent->GetSafeHwnd());
}

// ---- Tooltip ----

void CButtonST::EnsureTooltip() {
    if (!m_tooltip.created) {
        m_tooltip.created = true;
        m_tooltip.active = false;
        m_tooltip.max_width = kTooltipMaxWidth;
    }
}

void CButtonST::SetTooltipText(const char* text, bool activate) {
    // Null leaves the present text and state untouched; an empty string does replace the text.
    if (text == nullptr) {
        return;
    }
    EnsureTooltip();
    // The tool is registered at the first text, with the client rectangle of that moment; later
    // calls change only text and state.
    if (!m_tooltip.has_tool) {
        m_tooltip.has_tool = true;
        m_tooltip.tool_id = 1;
        m_tooltip.tool_rect = GetClientRect();
    }
    m_tooltip.text = text;
    m_tooltip.active = activate;
}

void CButtonST::ActivateTooltip(bool activate) {
    // Before a text has been set there is nothing to activate, and the call is ignored.
    if (m_tooltip.has_tool) {
        m_tooltip.active = activate;
    }
}

// ---- Check box mode and looks ----

void CButtonST::Repaint(bool repaint) {
    if (repaint) {
        Invalidate();
    }
}

int CButtonST::SetCheck(int check, bool repaint) {
    // Outside check box mode the call changes nothing yet still returns BTNST_OK. In that mode any
    // non-zero value is stored as 1.
    if (m_bCheckBox) {
        m_nCheck = check != 0 ? 1 : 0;
        Repaint(repaint);
    }
    return BTNST_OK;
}

int CButtonST::SetFlat(bool flat, bool repaint) {
    m_bFlat = flat ? 1 : 0;
    Repaint(repaint);
    return BTNST_OK;
}

int CButtonST::SetAlign(std::uint8_t align, bool repaint) {
    // The type is unsigned, so this one comparison covers the whole valid range 0 to 2.
    if (align > ST_ALIGN_HORIZ_RIGHT) {
        return BTNST_INVALIDALIGN;
    }
    m_nAlign = align;
    Repaint(repaint);
    return BTNST_OK;
}

int CButtonST::SetDefaultColors(bool repaint) {
    for (int i = 0; i < BTNST_MAX_COLORS; ++i) {
        // Relies on the index layout: even indices are backgrounds, odd ones text colours.
        m_crColors[i] = i % 2 == 0 ? kBtnFace : kBtnText;
    }
    Repaint(repaint);
    return BTNST_OK;
}

int CButtonST::SetColor(int index, Color color, bool repaint) {
    if (index < 0 || index >= BTNST_MAX_COLORS) {
        return BTNST_INVALIDINDEX;
    }
    m_crColors[index] = color;
    Repaint(repaint);
    return BTNST_OK;
}

int CButtonST::GetColor(int index, Color* color) const {
    if (index < 0 || index >= BTNST_MAX_COLORS) {
        return BTNST_INVALIDINDEX;
    }
    // A null pointer is allowed and turns the call into a check of the index.
    if (color != nullptr) {
        *color = m_crColors[index];
    }
    return BTNST_OK;
}

int CButtonST::OffsetColor(int index, std::int16_t offset, bool repaint) {
    if (index < 0 || index >= BTNST_MAX_COLORS) {
        return BTNST_INVALIDINDEX;
    }
    if (offset < -255 || offset > 255) {
        return BTNST_BADPARAM;
    }
    const int parts[3] = {plat::GetRValue(m_crColors[index]), plat::GetGValue(m_crColors[index]),
                          plat::GetBValue(m_crColors[index])};
    // The same step for all three, shortened so that none leaves 0..255.
    int step = offset;
    // RGB(236, 233, 216) with offset 30: red allows 19, green 22 and blue the full 30, so the step
    // is 19 and the result RGB(255, 252, 235). One shared step keeps the differences between the
    // channels.
    for (int c : parts) {
        if (offset > 0 && c + offset > 255) {
            step = std::min(step, 255 - c);
        } else if (offset < 0 && c + offset < 0) {
            step = std::max(step, -c);
        }
    }
    m_crColors[index] = plat::RGB(static_cast<std::uint8_t>(parts[0] + step),
                                  static_cast<std::uint8_t>(parts[1] + step),
                                  static_cast<std::uint8_t>(parts[2] + step));
    Repaint(repaint);
    return BTNST_OK;
}

int CButtonST::SetAlwaysTrack(bool always) {
    m_bAlwaysTrack = always ? 1 : 0;
    return BTNST_OK;
}

int CButtonST::SetBtnCursor(int cursor_id, bool repaint) {
    // The old cursor goes first, so an unknown id leaves the button without one and returns
    // BTNST_INVALIDRESOURCE.
    m_hCursor.reset();
    if (cursor_id == 0) {
        return BTNST_OK;
    }
    for (const StandardCursor& c : kStandardCursors) {
        if (c.id == cursor_id) {
            m_hCursor = c.shape;
        }
    }
    Repaint(repaint);
    return m_hCursor ? BTNST_OK : BTNST_INVALIDRESOURCE;
}

int CButtonST::DrawBorder(bool enable, bool repaint) {
    m_bDrawBorder = enable ? 1 : 0;
    Repaint(repaint);
    return BTNST_OK;
}

int CButtonST::DrawFlatFocus(bool enable, bool repaint) {
    m_bFlatFocus = enable ? 1 : 0;
    Repaint(repaint);
    return BTNST_OK;
}

void CButtonST::DrawTransparent(bool repaint) {
    m_bTransparent = 1;
    // Forces the next drawing to take the parent's pixels again, in case they have changed.
    m_bmpBk.reset();
    Repaint(repaint);
}

int CButtonST::SetURL(const char* url) {
    m_szURL.clear();
    if (url == nullptr) {
        return BTNST_OK;
    }
    // The link buffer holds 259 bytes of GBK; a character is never cut in two.
    try {
        // The limit counts GBK bytes, so the cut is made in GBK and the result converted back. For
        // 200 two-byte characters, 129 remain (258 bytes), as byte 259 would split the next one.
        const std::string gbk = plat::text::to_gbk(url);
        m_szURL = plat::text::from_gbk(plat::text::gbk_prefix(gbk, kMaxUrlBytes));
    } catch (const plat::text::TextError&) {
        m_szURL.clear();  // not text: no link
    }
    return BTNST_OK;
}

int CButtonST::SetMenu(const Menu* menu, Hwnd receiver, bool repaint) {
    // The old menu is removed before the new one is checked, so a refused menu leaves the button
    // with none.
    m_hMenu.reset();
    m_hMenuParent = kNoWindow;
    m_bMenuShown = 0;
    int result = BTNST_OK;
    if (menu != nullptr) {
        if (menu->GetSubMenu(0)) {
            m_hMenu = *menu;
            m_hMenuParent = receiver;
        } else {
            result = BTNST_INVALIDRESOURCE;  // nothing to drop down
        }
    }
    Repaint(repaint);
    return result;
}
