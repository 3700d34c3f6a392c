/*
 * Passes two kinds of slider event to the question: scroll messages seen in WindowProc, and the
 * release of the thumb, which arrives as a notification in OnChildNotify. The first still reach
 * the base class; the second is consumed.
 */
#include "engine/CSliderCtrlEx.h"

#include "engine/ControlFont.h"

using namespace plat::ui;

int CSliderCtrlEx::OnCreate() {
    if (Slider::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}

LRESULT CSliderCtrlEx::WindowProc(Message& msg) {
    if ((msg.message == WM_HSCROLL || msg.message == WM_VSCROLL) && m_pfnOnScroll) {
        // Runs ahead of the base class, so the slot sees the slider as it was before this message.
        m_pfnOnScroll(this);
    }
    return Slider::WindowProc(msg);
}

bool CSliderCtrlEx::OnChildNotify(Message& msg, LRESULT* result) {
    // The notification header is read through lParam, so a zero one must not get past this test.
    if (msg.message == WM_NOTIFY && msg.lParam != 0) {
        const int code = reinterpret_cast<const NMHDR*>(msg.lParam)->code;
        if (code == NM_RELEASEDCAPTURE) {
            if (m_pfnOnReleasedCapture) {
                m_pfnOnReleasedCapture(this);
            }
            *result = 0;
            return true;
        }
        // Answered with 0 without telling any slot; the base class does not see it.
        if (code == TRBN_THUMBPOSCHANGING) {
            *result = 0;
            return true;
        }
    }
    return Slider::OnChildNotify(msg, result);
}
