#pragma once
// The scroll bar as a question control: it moves itself at its own scroll messages, one line
// per arrow and six per page, between 0 and its upper bound (the range maximum less the page
// size), and then tells the question through the slot of its direction. The scroll messages are
// consumed here. Made for the current question with NewQuestionWnd<CScrollBarEx>(); it dies
// with the question. The shared control font is set when the window is made.

#include <functional>

#include "platform/ui/ScrollBar.h"

class CScrollBarEx : public plat::ui::ScrollBar {
public:
    using Callback = std::function<void(CScrollBarEx*)>;

    static constexpr int kLineStep = 1;
    static constexpr int kPageStep = 6;

    Callback m_pfnOnHScroll;  // WM_HSCROLL
    Callback m_pfnOnVScroll;  // WM_VSCROLL

    // The page size of the bar (0 = none); dragging the thumb reaches one past the arrows' end.
    void SetPageSize(int page) { m_nPage = page > 0 ? page : 0; }
    int GetPageSize() const { return m_nPage; }

    // The position after scroll `code` from `pos`, with `thumb` the position a thumb message
    // carries, `max` the range maximum and `page` the page size.
    static int StepPosition(int code, int pos, int thumb, int max, int page);

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;

private:
    int m_nPage = 0;
};
