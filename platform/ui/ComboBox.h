#pragma once
// The drop-down combo box (CBS_DROPDOWN): an edit field with a list that drops below it.
// Notifications to the parent: CBN_EDITUPDATE and CBN_EDITCHANGE when the learner edits the
// text; CBN_DROPDOWN and CBN_CLOSEUP around the list; CBN_SELCHANGE when the selection changes
// by the list or by the arrow keys, then CBN_SELENDOK when the list closes on a choice (or
// CBN_SELENDCANCEL without one). CB_SETCURSEL changes the selection without a notification.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ComboEdit.h"
#include "platform/ui/ComboList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace plat::ui {

class ComboBox : public Window {
public:
    static constexpr int kEditId = 1001;
    static constexpr int kMaxVisibleItems = 8;
    // The height of a drop-down combo box's field.
    static constexpr int kFieldHeight = 20;

    ComboBox();
    ~ComboBox() override;

    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);  // -1 appends
    int DeleteString(int index);                           // answers the count left, or CB_ERR
    void ResetContent();
    int GetCount() const { return static_cast<int>(items_.size()); }
    int GetCurSel() const { return cur_sel_; }
    int SetCurSel(int index);  // -1 clears; answers the index or CB_ERR
    bool GetLBText(int index, std::string* out) const;
    std::string GetEditText() const;

    void ShowDropDown(bool show);
    bool GetDroppedState() const { return dropped_; }
    // The edit field (the combo box's item window).
    Edit& GetEditWindow() { return *edit_; }
    int ButtonWidth() const;

    const char* ClassName() const override { return "ComboBox"; }
    std::uint32_t ClassStyle() const override { return CS_DBLCLKS; }
    LRESULT WindowProc(Message& msg) override;

    // Used by the edit field and the list.
    void OnListChoice(int index);   // -1: closed without a choice
    void StepSelection(int delta);  // arrow keys
    void OnEditKey(UINT vk);
    const std::vector<std::string>& Items() const { return items_; }

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void OnPaint(gfx::Canvas& canvas) override;
    void OnLButtonDown(UINT flags, Point pt) override;
    void OnSetFocus(Hwnd old) override;
    void OnSize(int cx, int cy) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowSelectionInEdit();
    Rect ListRect() const;

    std::vector<std::string> items_;
    int cur_sel_ = -1;
    int sel_at_drop_ = -1;
    bool dropped_ = false;
    bool setting_text_ = false;
    std::unique_ptr<ComboEdit> edit_;
    std::unique_ptr<ComboList> list_;
};

}  // namespace plat::ui
