#pragma once
// The list box as a question control: a change of selection goes to the question through the
// slot and is consumed here. Made for the current question with NewQuestionWnd<CListBoxEx>();
// it dies with the question. The shared control font is set when the window is made.

#include <functional>

#include "platform/ui/ListBox.h"

class CListBoxEx : public plat::ui::ListBox {
public:
    using Callback = std::function<void(CListBoxEx*)>;

    Callback m_pfnOnSelChange;  // LBN_SELCHANGE

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;
};
