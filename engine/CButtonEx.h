#pragma once
// A check box or radio button laid over a frame picture, reporting each click to the question
// through its slot. The button changes its own state first, so the callback reads the new state
// with BM_GETCHECK. The click is consumed here: the frame does not hear of it.
//
// Made for the current question with NewQuestionWnd<CButtonEx>(), which hands it to the question;
// it dies with the question. The shared control font is set when the window is made.

#include <functional>

#include "platform/ui/Button.h"

class CButtonEx : public plat::ui::Button {
public:
    using Callback = std::function<void(CButtonEx*)>;

    Callback m_pfnOnClicked;  // BN_CLICKED

    const char* ClassName() const override { return "CButtonEx"; }

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;
};
