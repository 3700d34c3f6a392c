#pragma once
// The slider as a question control: the end of a thumb drag (the mouse released) goes to the
// question through m_pfnOnReleasedCapture; scroll messages sent to the slider window itself go
// through m_pfnOnScroll before the slider handles them. The scroll messages the slider sends to
// its parent are not the slot's and still reach the parent. Made for the current question with
// NewQuestionWnd<CSliderCtrlEx>(); it dies with the question. The shared control font is set
// when the window is made.

#include <functional>

#include "platform/ui/Slider.h"

class CSliderCtrlEx : public plat::ui::Slider {
public:
    using Callback = std::function<void(CSliderCtrlEx*)>;

    static constexpr int TRBN_THUMBPOSCHANGING = -1502;

    Callback m_pfnOnReleasedCapture;  // NM_RELEASEDCAPTURE
    Callback m_pfnOnScroll;           // WM_HSCROLL / WM_VSCROLL received by the slider

    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;
};
