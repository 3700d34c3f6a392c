#pragma once
// A small popup with one button, 返回, which cancels it. Nothing opens it.

#include <memory>

#include "platform/ui/Dialog.h"

class CTestKSDlg : public plat::ui::Dialog {
public:
    static constexpr int kTemplateId = 162;
    static constexpr int IDC_BACK = 1118;

    CTestKSDlg();
    ~CTestKSDlg() override;

    // 返回: the dialog is cancelled.
    void OnBack() { OnCancel(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam) override;

private:
    std::unique_ptr<plat::ui::Window> m_back;
};
