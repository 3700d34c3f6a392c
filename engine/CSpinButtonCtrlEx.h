#pragma once
// The spin button as a question control: at each step the question's slot runs first (it reads
// the old number), then the buddy's text is stepped by the change: its leading number plus one,
// minus one, or unchanged but written again in the format. An empty buddy text stays empty;
// there is no bound. Made for the current question with NewQuestionWnd<CSpinButtonCtrlEx>(); it
// dies with the question. The shared control font is set when the window is made.
//
// The format takes one integer conversion (such as "%d" or "%03d") with any text around it;
// a format with anything else is not used, and "%d" serves instead.

#include <functional>
#include <string>

#include "platform/ui/Spin.h"

class CSpinButtonCtrlEx : public plat::ui::Spin {
public:
    using Callback = std::function<void(CSpinButtonCtrlEx*)>;

    Callback m_pfnOnDeltaPos;  // UDN_DELTAPOS
    std::string m_strFormat = "%d";

    // The buddy window whose text is stepped.
    void SetBuddy(plat::ui::Window* buddy);
    plat::ui::Window* GetBuddy() const;

    // The buddy text after a step of `delta` from `text` in `format`: the text itself when it is
    // empty or the delta is not -1, 0 or 1.
    static std::string StepText(const std::string& text, int delta, const std::string& format);

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;

private:
    plat::ui::Hwnd m_hBuddy = plat::ui::kNoWindow;
};
