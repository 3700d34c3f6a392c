#pragma once
// The tree as a question control: a new selection goes to the question through the slot and is
// consumed here. Made for the current question with NewQuestionWnd<CTreeCtrlEx>(); it dies with
// the question. The shared control font is set when the window is made.

#include <functional>

#include "platform/ui/Tree.h"

class CTreeCtrlEx : public plat::ui::Tree {
public:
    using Callback = std::function<void(CTreeCtrlEx*)>;

    Callback m_pfnOnSelChanged;  // TVN_SELCHANGED

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;
};
