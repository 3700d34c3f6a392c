#pragma once
// A minimal list box: strings, one selection, LBN_SELCHANGE (with LBS_NOTIFY) when a click or
// an arrow key changes the selection, LBN_DBLCLK on a double click.

#include <string>
#include <vector>

#include "platform/ui/CommonControls.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class ListBox : public Window {
public:
    int AddString(const std::string& text);
    void ResetContent();
    int GetCount() const { return static_cast<int>(items_.size()); }
    int GetCurSel() const { return cur_sel_; }
    int SetCurSel(int index);  // no notification; LB_ERR when out of range (clears)
    std::string GetText(int index) const;
    int ItemHeight() const;

    const char* ClassName() const override { return "ListBox"; }
    std::uint32_t ClassStyle() const override { return CS_DBLCLKS; }
    LRESULT WindowProc(Message& msg) override;

protected:
    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override;
    void OnLButtonDblClk(UINT flags, Point pt) override;
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override;

private:
    void Select(int index);  // with notification when it changes

    std::vector<std::string> items_;
    int cur_sel_ = -1;
    int top_ = 0;
};

}  // namespace plat::ui
