/*
 * Moves the bar in answer to its own scroll messages. OnChildNotify reads the range and position,
 * StepPosition works out the new position, and the slot runs last, so that it reads the position
 * already moved.
 */
#include "engine/CScrollBarEx.h"

#include "engine/ControlFont.h"

using namespace plat::ui;

int CScrollBarEx::OnCreate() {
    if (ScrollBar::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}

int CScrollBarEx::StepPosition(int code, int pos, int thumb, int max, int page) {
    // The end for arrows and page steps: with max 100 and page 10 it is 90, so a page down from 88
    // gives 90 and not 94.
    const int upper = page == 0 ? max : max - page;
    switch (code) {
        case SB_LINEUP:
            return pos - kLineStep > 0 ? pos - kLineStep : 0;
        case SB_LINEDOWN:
            return pos + kLineStep < upper ? pos + kLineStep : upper;
        case SB_PAGEUP:
            return pos - kPageStep > 0 ? pos - kPageStep : 0;
        case SB_PAGEDOWN:
            return pos + kPageStep < upper ? pos + kPageStep : upper;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // Taken as the message carries it, without the limit that the steps keep to.
            return thumb;
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return upper;
        default:
            // Other codes, such as the end of a scroll, keep the position, yet OnChildNotify still
            // calls the slot for them.
            return pos;
    }
}

bool CScrollBarEx::OnChildNotify(Message& msg, LRESULT* result) {
    if (msg.message != WM_HSCROLL && msg.message != WM_VSCROLL) {
        return ScrollBar::OnChildNotify(msg, result);
    }
    int low = 0;
    int high = 0;
    GetScrollRange(&low, &high);
    const int code = LOWORD(msg.wParam);
    const int thumb = HIWORD(msg.wParam);
    SetScrollPos(StepPosition(code, GetScrollPos(), thumb, high, m_nPage), true);
    const Callback& slot = msg.message == WM_HSCROLL ? m_pfnOnHScroll : m_pfnOnVScroll;
    if (slot) {
        slot(this);
    }
    *result = 0;
    return true;
}
