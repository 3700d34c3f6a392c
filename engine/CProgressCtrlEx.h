#pragma once
// The progress bar as a question control: no slots, the shared control font. Made for the
// current question with NewQuestionWnd<CProgressCtrlEx>(); it dies with the question.

#include "platform/ui/ProgressBar.h"

class CProgressCtrlEx : public plat::ui::ProgressBar {
protected:
    int OnCreate() override;
};
