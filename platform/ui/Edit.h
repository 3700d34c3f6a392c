#pragma once
// The single-line edit control. Every change of its text, by typing, deleting, an input-method
// commit or WM_SETTEXT, sends EN_UPDATE and then EN_CHANGE to the parent, once per change.
// ES_PASSWORD shows a mask character; without ES_AUTOHSCROLL the text may not grow wider than
// the control, as on the system's platform; with it the view scrolls to keep the caret shown.
// Positions count characters, not bytes. A read-only ES_MULTILINE control is a text to read: it
// shows every line of its text from the top, wrapped at its width.

#include <string>

#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class Edit : public Window {
public:
    static constexpr int kMargin = 2;            // pixels left and right of the text
    static constexpr int kDefaultLimit = 30000;  // characters

    // The selection: start and end in characters (equal = caret only).
    void GetSel(int* start, int* end) const;
    void SetSel(int start, int end);
    // Replaces the selection as typing would (one change).
    void ReplaceSel(const std::string& text);
    void SetLimitText(int chars) { limit_ = chars > 0 ? chars : kDefaultLimit; }
    void SetPasswordChar(char32_t c) { password_char_ = c; }
    int GetScrollOffset() const { return scroll_; }  // pixels the view is scrolled right
    // What the control shows: the text, or one mask character per character for a password.
    std::string DisplayText() const;

    std::uint32_t ClassStyle() const override { return CS_DBLCLKS; }
    const char* ClassName() const override { return "Edit"; }
    LRESULT WindowProc(Message& msg) override;

protected:
    // Whether the control shows its text wrapped from the top (a read-only ES_MULTILINE edit).
    virtual bool ShowsWrappedText() const;
    void OnPaint(gfx::Canvas& canvas) override;
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, Point pt) override;
    void OnSetFocus(Hwnd old) override;
    void OnKillFocus(Hwnd next) override;

private:
    bool Insert(const std::u32string& chars);  // false when nothing could go in
    void DeleteRange(int from, int to);
    void Changed();
    void KeepCaretVisible();
    int TextWidth(const std::u32string& chars) const;
    bool ReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }

    int sel_start_ = 0;
    int sel_end_ = 0;
    int limit_ = kDefaultLimit;
    int scroll_ = 0;
    char32_t password_char_ = U'*';
};

}  // namespace plat::ui
