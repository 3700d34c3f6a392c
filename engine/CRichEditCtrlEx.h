#pragma once
// The rich edit box as a question control: changes, updates and focus loss go to the question
// through the slots and are consumed here. Made for the current question with
// NewQuestionWnd<CRichEditCtrlEx>(); it dies with the question. The shared control font is set
// when the window is made.

#include <functional>

#include "platform/ui/RichEdit.h"

class CRichEditCtrlEx : public plat::ui::RichEdit {
public:
    using Callback = std::function<void(CRichEditCtrlEx*)>;

    Callback m_pfnOnChange;     // EN_CHANGE
    Callback m_pfnOnKillFocus;  // EN_KILLFOCUS
    Callback m_pfnOnUpdate;     // EN_UPDATE

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;
};
