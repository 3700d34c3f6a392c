/*
 * Keeps a line of UTF-8 text and edits it as code points: an edit decodes the text, changes it and
 * encodes it back. Typing, pasted text and input-method results go through Insert, deletions
 * through DeleteRange; both set the text and the caret but notify nobody of the change. Their
 * callers then run Changed, which scrolls, repaints and tells the parent, so an edit is announced
 * once. The selection runs from sel_start_, the fixed end, to sel_end_, the caret, and may run
 * backwards. Painting, scrolling and mouse hits share TextWidth, so they agree on where a
 * character lies.
 */
#include "platform/ui/Edit.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/VirtualKeys.h"

namespace plat::ui {

std::string Edit::DisplayText() const {
    if (!(GetStyle() & ES_PASSWORD)) {
        return text_;
    }
    // One mask character per code point, not per byte, so caret positions in the text hold in the
    // masked text too.
    const std::size_t n = utf8::Decode(text_).size();
    return utf8::Encode(std::u32string(n, password_char_));
}

// Measures the mask instead of the real characters in a password field, so that the caret, the
// scrolling and the clicks match what DisplayText draws.
int Edit::TextWidth(const std::u32string& chars) const {
    std::u32string shown = chars;
    if (GetStyle() & ES_PASSWORD) {
        shown.assign(chars.size(), password_char_);
    }
    return gfx::Canvas::MeasureText(GetFont(), utf8::Encode(shown)).cx;
}

// Puts the two ends in order, since a selection extended leftwards has its caret before its
// anchor.
void Edit::GetSel(int* start, int* end) const {
    *start = std::min(sel_start_, sel_end_);
    *end = std::max(sel_start_, sel_end_);
}

// In a text of 5 characters, (0, -1) selects 0 to 5, (-1, 0) collapses to the present caret, and
// (2, 99) selects 2 to 5. A start beyond the end is kept as given, with the caret at `end`.
void Edit::SetSel(int start, int end) {
    const int n = static_cast<int>(utf8::Decode(text_).size());
    // As EM_SETSEL: -1 as start removes the selection, -1 as end means the end of the text.
    if (start < 0) {
        start = end = sel_end_;
    }
    if (end < 0 || end > n) {
        end = n;
    }
    sel_start_ = std::clamp(start, 0, n);
    sel_end_ = std::clamp(end, 0, n);
    KeepCaretVisible();
    Invalidate();
}

void Edit::ReplaceSel(const std::string& text) {
    if (Insert(utf8::Decode(text))) {
        Changed();
    }
}

// Puts `chars` in place of the selection, cut to what the limit and the width allow, and leaves
// the caret after them. The selected characters count as free room: with a limit of 10, a text of
// 8 and 3 selected, 5 may go in. A true result means the text may have changed, and the caller
// must then run Changed.
bool Edit::Insert(const std::u32string& chars) {
    std::u32string all = utf8::Decode(text_);
    int from = std::min(sel_start_, sel_end_);
    int to = std::max(sel_start_, sel_end_);
    std::u32string add = chars;
    // Room left under the limit.
    const int room = limit_ - (static_cast<int>(all.size()) - (to - from));
    // With a selection this is reached only when the text is already over the limit, as WM_SETTEXT
    // does not apply it.
    if (room <= 0 && !add.empty()) {
        NotifyParent(EN_MAXTEXT);
        if (from == to) {
            return false;
        }
        DeleteRange(from, to);  // the selection still goes, as typing over it would
        return true;
    }
    if (static_cast<int>(add.size()) > room) {
        add.resize(static_cast<std::size_t>(room));
        NotifyParent(EN_MAXTEXT);
    }
    std::u32string next = all;
    next.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), add);
    // Without auto-scrolling the text must fit in the control.
    if (!(GetStyle() & ES_AUTOHSCROLL)) {
        const int width = GetClientRect().Width() - 2 * kMargin;
        // Drops characters from the end of the new part, never from the existing text, and
        // rebuilds the whole line each time because the width is that of the complete text.
        while (!add.empty() && TextWidth(next) > width) {
            add.pop_back();
            next = all;
            next.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), add);
        }
        // Nothing fitted. With a selection, `next` is the text without it, so the edit still goes
        // ahead as a deletion.
        if (add.empty() && !chars.empty()) {
            NotifyParent(EN_MAXTEXT);
            if (from == to) {
                return false;
            }
        }
    }
    text_ = utf8::Encode(next);
    sel_start_ = sel_end_ = from + static_cast<int>(add.size());
    return true;
}

// Clamps both ends to the text, so a reversed range deletes nothing, and leaves a plain caret at
// `from`.
void Edit::DeleteRange(int from, int to) {
    std::u32string all = utf8::Decode(text_);
    from = std::clamp(from, 0, static_cast<int>(all.size()));
    to = std::clamp(to, from, static_cast<int>(all.size()));
    all.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    text_ = utf8::Encode(all);
    sel_start_ = sel_end_ = from;
}

// The scroll offset is brought up to date first, so a parent that reads the control while handling
// the notifications finds it settled.
void Edit::Changed() {
    KeepCaretVisible();
    Invalidate();
    NotifyParent(EN_UPDATE);
    NotifyParent(EN_CHANGE);
}

void Edit::KeepCaretVisible() {
    if (!(GetStyle() & ES_AUTOHSCROLL)) {
        scroll_ = 0;
        return;
    }
    // Scrolls by the least that shows the caret. With 96 visible pixels and no scroll, a caret at
    // 130 moves the view to 34; a caret then at 10 moves it back to 10, and one at 50 would have
    // left it alone.
    const std::u32string all = utf8::Decode(text_);
    const int caret = std::clamp(sel_end_, 0, static_cast<int>(all.size()));
    const int x = TextWidth(all.substr(0, static_cast<std::size_t>(caret)));
    const int width = std::max(GetClientRect().Width() - 2 * kMargin, 1);
    if (x - scroll_ > width) {
        scroll_ = x - width;
    } else if (x < scroll_) {
        scroll_ = x;
    }
}

LRESULT Edit::WindowProc(Message& msg) {
    switch (msg.message) {
        // Replaces the text whole, whatever the limit or ES_READONLY say, and puts the caret at
        // the start. A null pointer empties the text.
        case WM_SETTEXT: {
            text_ = msg.lParam != 0 ? reinterpret_cast<const char*>(msg.lParam) : "";
            sel_start_ = sel_end_ = 0;
            scroll_ = 0;
            Changed();
            return 1;
        }
        // The ordered start goes in the low word and the end in the high word.
        case EM_GETSEL: {
            int s = 0, e = 0;
            GetSel(&s, &e);
            return MAKELPARAM(s, e);
        }
        case EM_SETSEL:
            // The signed cast carries a wParam of -1 through as a negative start, which SetSel
            // takes as a request to drop the selection.
            SetSel(static_cast<int>(static_cast<std::intptr_t>(msg.wParam)),
                   static_cast<int>(msg.lParam));
            return 0;
        case EM_REPLACESEL:
            if (msg.lParam != 0) {
                ReplaceSel(reinterpret_cast<const char*>(msg.lParam));
            }
            return 0;
        // Zero brings back the default limit. Text already longer is not cut; the limit acts on
        // the next insertion.
        case EM_LIMITTEXT:
            SetLimitText(static_cast<int>(msg.wParam));
            return 0;
        // A zero character turns masking off and resets the mask to '*', ready for the next time
        // ES_PASSWORD is set.
        case EM_SETPASSWORDCHAR:
            password_char_ = msg.wParam != 0 ? static_cast<char32_t>(msg.wParam) : U'*';
            if (msg.wParam == 0) {
                ModifyStyle(ES_PASSWORD, 0);
            } else {
                ModifyStyle(0, ES_PASSWORD);
            }
            return 0;
        case WM_IME_COMPOSITION:
            // An input method's result goes in whole, as one change.
            if ((msg.lParam & GCS_RESULTSTR) && !ReadOnly()) {
                ReplaceSel(Desktop::Get().ImeResultString());
                return 0;
            }
            return Window::WindowProc(msg);
        default:
            return Window::WindowProc(msg);
    }
}

void Edit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ReadOnly()) {
        return;
    }
    // Deletes the selection, or else the character before the caret: a caret at 3 removes the
    // range 2 to 3. At the very start nothing changes, so no notification goes out.
    if (ch == VK_BACK) {
        int s = 0, e = 0;
        GetSel(&s, &e);
        if (s == e && s == 0) {
            return;
        }
        DeleteRange(s == e ? s - 1 : s, e);
        Changed();
        return;
    }
    if (ch < 0x20 || ch == 0x7F) {
        return;  // Enter, Tab, Esc and other control characters are not text
    }
    if (Insert(std::u32string(1, static_cast<char32_t>(ch)))) {
        Changed();
    }
}

void Edit::OnKeyDown(UINT vk, UINT repeat, UINT flags) {
    const int n = static_cast<int>(utf8::Decode(text_).size());
    const bool shift = Desktop::Get().GetKeyState(VK_SHIFT) < 0;
    // Moves the caret. Shift leaves sel_start_ where it is, so the selection grows or shrinks from
    // that end; without Shift both ends meet at the caret.
    auto move_to = [&](int pos) {
        pos = std::clamp(pos, 0, n);
        sel_end_ = pos;
        if (!shift) {
            sel_start_ = pos;
        }
        KeepCaretVisible();
        Invalidate();
    };
    switch (static_cast<int>(vk)) {
        case VK_LEFT:
            // Without Shift, an arrow key first collapses a selection to its edge on that side:
            // with 2 to 5 selected, Left goes to 2 and Right to 5, not one further.
            move_to(sel_start_ != sel_end_ && !shift ? std::min(sel_start_, sel_end_)
                                                     : sel_end_ - 1);
            break;
        case VK_RIGHT:
            move_to(sel_start_ != sel_end_ && !shift ? std::max(sel_start_, sel_end_)
                                                     : sel_end_ + 1);
            break;
        case VK_HOME:
            move_to(0);
            break;
        case VK_END:
            move_to(n);
            break;
        // Deletes the selection, or else the character after the caret; at the end of the text
        // there is none, and the parent hears nothing.
        case VK_DELETE: {
            if (ReadOnly()) {
                break;
            }
            int s = 0, e = 0;
            GetSel(&s, &e);
            if (s == e && s == n) {
                break;
            }
            DeleteRange(s, s == e ? s + 1 : e);
            Changed();
            break;
        }
        default:
            break;
    }
}

void Edit::OnLButtonDown(UINT flags, Point pt) {
    Desktop::Get().SetFocus(GetSafeHwnd());
    // The caret goes to the character boundary nearest the point.
    const std::u32string all = utf8::Decode(text_);
    // Undoes the margin and the scrolling, giving the distance from the start of the text, the
    // same measure as TextWidth.
    const int x = pt.x - kMargin + scroll_;
    int best = 0;
    int best_distance = std::abs(x);
    // Tries the boundary after each character. With boundaries at 0, 6 and 12, a click at 8 is 8,
    // 2 and 4 away and picks position 1. The strict comparison gives a tie to the boundary on the
    // left.
    for (int i = 1; i <= static_cast<int>(all.size()); ++i) {
        const int d = std::abs(TextWidth(all.substr(0, static_cast<std::size_t>(i))) - x);
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    sel_start_ = sel_end_ = best;
    Invalidate();
}

// The caret is painted only while the control has the focus, so gaining or losing it needs a
// repaint.
void Edit::OnSetFocus(Hwnd old) {
    NotifyParent(EN_SETFOCUS);
    Invalidate();
}

void Edit::OnKillFocus(Hwnd next) {
    NotifyParent(EN_KILLFOCUS);
    Invalidate();
}

bool Edit::ShowsWrappedText() const {
    return (GetStyle() & ES_MULTILINE) != 0 && ReadOnly();
}

void Edit::OnPaint(gfx::Canvas& canvas) {
    const Rect r = GetClientRect();
    // Default colours are set before the parent is asked, so that it can replace them on the
    // canvas. When it gives no brush, the background is white.
    canvas.SetTextColor(IsWindowEnabled() ? RGB(0, 0, 0) : RGB(109, 109, 109));
    canvas.SetBkColor(RGB(255, 255, 255));
    canvas.SetBkMode(gfx::BkMode::kTransparent);
    const gfx::Brush* brush = AskParentForColors(WM_CTLCOLOREDIT, canvas);
    canvas.FillRect(r, brush != nullptr ? *brush : gfx::Brush::Solid(RGB(255, 255, 255)));
    if (ShowsWrappedText()) {
        // A text to read: every line of it from the top, wrapped at the control's width.
        canvas.DrawText(DisplayText(), Rect{kMargin, kMargin, r.right - kMargin, r.bottom},
                        DT_LEFT | DT_WORDBREAK);
        return;
    }
    const int line = gfx::Canvas::LineHeight(GetFont());
    const int top = std::max((r.Height() - line) / 2, 0);
    // Clips after the background is filled, so the margins are painted but scrolled text cannot
    // run into them.
    canvas.IntersectClipRect(Rect{kMargin, 0, r.right - kMargin, r.bottom});
    canvas.TextOut(Point{kMargin - scroll_, top}, DisplayText());
    if (Desktop::Get().GetFocus() == GetSafeHwnd()) {
        const std::u32string all = utf8::Decode(text_);
        const int caret = std::clamp(sel_end_, 0, static_cast<int>(all.size()));
        // The same prefix width as in KeepCaretVisible, shifted by the margin and the scroll
        // offset.
        const int x = kMargin - scroll_ + TextWidth(all.substr(0, static_cast<std::size_t>(caret)));
        canvas.FillRect(Rect{x, top, x + 1, top + line}, RGB(0, 0, 0));
    }
}

}  // namespace plat::ui
