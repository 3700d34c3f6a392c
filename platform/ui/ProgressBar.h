#pragma once
// A minimal progress bar: a range, a position kept inside it, and a step.

#include "platform/ui/CommonControls.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class ProgressBar : public Window {
public:
    void SetRange(int low, int high);
    int SetPos(int pos);  // answers the previous position
    int GetPos() const { return pos_; }
    void SetStep(int step) { step_ = step; }
    int StepIt();  // moves by the step, wrapping to the start past the end as the control does

    const char* ClassName() const override { return "msctls_progress32"; }
    LRESULT WindowProc(Message& msg) override;

protected:
    void OnPaint(gfx::Canvas& canvas) override;

private:
    int low_ = 0;
    int high_ = 100;
    int pos_ = 0;
    int step_ = 10;
};

}  // namespace plat::ui
