#pragma once
// The tab strip as a question control: a new tab chosen goes to the question through the slot
// and is consumed here. Made for the current question with NewQuestionWnd<CTabCtrlEx>(); it
// dies with the question. The shared control font is set when the window is made.

#include <functional>

#include "platform/ui/Tab.h"

class CTabCtrlEx : public plat::ui::Tab {
public:
    using Callback = std::function<void(CTabCtrlEx*)>;

    Callback m_pfnOnSelChange;  // TCN_SELCHANGE

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;
};
