#pragma once
// A drop-down combo box laid over a frame picture. The learner's edits, selection changes and
// confirmed choices go to the question through the slots; the callbacks read the selection with
// CB_GETCURSEL. These three notifications are consumed here: the frame does not hear of them.
//
// Made for the current question with NewQuestionWnd<CComboBox_Ex>(); it dies with the question.
// The shared control font is set on the combo box and its edit field when the window is made.

#include <functional>

#include "platform/ui/ComboBox.h"

class CComboBox_Ex : public plat::ui::ComboBox {
public:
    using Callback = std::function<void(CComboBox_Ex*)>;

    Callback m_pfnOnEditChange;  // CBN_EDITCHANGE
    Callback m_pfnOnSelChange;   // CBN_SELCHANGE
    Callback m_pfnOnSelEndOk;    // CBN_SELENDOK

    const char* ClassName() const override { return "CComboBox_Ex"; }

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;
};
