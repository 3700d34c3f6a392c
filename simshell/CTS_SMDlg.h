#pragma once
// The start-menu page of the simulated taskbar and start menu properties sheet: a skinned child
// dialog (template 137) with real controls on a picture background. Its buttons move the current
// question to its next or previous frame when the learner makes the expected choice for the
// question in m_nQuestionId; none of them records a method.
//
// Controls: radio buttons 1001 "[开始]菜单(S)" and 1002 "经典[开始]菜单(M)" (m_nStartMenuKind 0 or
// 1), which enable the matching "自定义(C)..." button (1003 or 1004); picture buttons 1011 (help)
// and 1012 (close); "确定" 1013, "取消" 1014 and the plain button "应用" 1015.
//
// The six picture buttons are members: they live and die with the dialog and are never handed
// to the question.

#include <cstdint>

#include "engine/CBkDialog.h"
#include "engine/CButtonST.h"
#include "platform/ui/Button.h"

class CTS_SMDlg : public CBkDialog {
public:
    static constexpr int IDC_START_MENU = 1001;
    static constexpr int IDC_CLASSIC_MENU = 1002;
    static constexpr int IDC_CUSTOMIZE = 1003;
    static constexpr int IDC_CUSTOMIZE_CLASSIC = 1004;
    static constexpr int IDC_HELP_PICTURE = 1011;
    static constexpr int IDC_CLOSE_PICTURE = 1012;
    static constexpr int IDC_OK_BUTTON = 1013;
    static constexpr int IDC_CANCEL_BUTTON = 1014;
    static constexpr int IDC_APPLY = 1015;

    explicit CTS_SMDlg(plat::ui::Window* parent = nullptr);
    ~CTS_SMDlg() override;

    // Moves the radio group into m_nStartMenuKind (save) or the member into the radio group.
    void UpdateData(bool save);

    CButtonST m_btnCancel;
    CButtonST m_btnOK;
    CButtonST m_btnHelp;
    CButtonST m_btnClose;
    CButtonST m_btnCustomize;
    CButtonST m_btnCustomize2;
    std::int32_t m_nStartMenuKind = 0;  // 0 "[开始]菜单(S)", 1 "经典[开始]菜单(M)", -1 none
    std::int32_t m_nQuestionId = 0;     // set by the question that shows the sheet

protected:
    bool OnInitDialog() override;
    bool OnCommand(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam) override;

private:
    void CloseWithOK();
    static int CurrentFrame();

    plat::ui::Button m_radioStart;
    plat::ui::Button m_radioClassic;
    plat::ui::Button m_btnApply;
};
