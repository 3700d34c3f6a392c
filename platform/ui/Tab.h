#pragma once
// A minimal tab control: a row of labelled tabs, one selected. A press on another tab asks the
// parent first (TCN_SELCHANGING; a non-zero answer keeps the old tab), then selects it and
// sends TCN_SELCHANGE.

#include <string>
#include <vector>

#include "platform/ui/CommonControls.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class Tab : public Window {
public:
    static constexpr int kPadding = 12;

    int InsertItem(int index, const std::string& text);
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    int GetCurSel() const { return cur_sel_; }
    int SetCurSel(int index);  // no notification; answers the previous selection or -1
    Rect GetItemRect(int index) const;
    int RowHeight() const;

    const char* ClassName() const override { return "SysTabControl32"; }
    LRESULT WindowProc(Message& msg) override;

protected:
    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override;

private:
    std::vector<std::string> items_;
    int cur_sel_ = -1;
};

}  // namespace plat::ui
