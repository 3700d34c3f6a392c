#pragma once
// An edit box laid over a frame picture. Every change of its text, typed or set by the program,
// goes to the question through the change slot, once per change; the callback reads the whole
// text. The Enter character goes to the Enter slot when one is set, and then the edit does not
// receive it. Text and background colours are the control's own. EN_CHANGE, EN_UPDATE and
// EN_KILLFOCUS are consumed here: the frame does not hear of them.
//
// Made for the current question with NewQuestionWnd<CEditEx>(); it dies with the question. The
// shared control font is set when the window is made.

#include <functional>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Edit.h"

class CEditEx : public plat::ui::Edit {
public:
    using Callback = std::function<void(CEditEx*)>;

    Callback m_pfnOnChange;  // EN_CHANGE
    Callback m_pfnOnEnter;   // WM_CHAR 13
    plat::Color m_crText = plat::RGB(0, 0, 0);
    plat::Color m_crBk = plat::RGB(255, 255, 255);
    plat::gfx::Brush m_brush;  // re-made at every colour request

    // Repaints the parent's picture under the edit, less its 2-pixel border, without erasing.
    void RefreshParentArea();

    const char* ClassName() const override { return "CEditEx"; }
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;

protected:
    int OnCreate() override;
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;
};
