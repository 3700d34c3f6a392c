/*
 * Creates the button in code when the dialog initialises and turns its click into a cancel; other
 * commands go on to Dialog.
 */
#include "exam/dialogroad/CTestKSDlg.h"

#include "platform/ui/Button.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;

CTestKSDlg::CTestKSDlg()
    : Dialog(ui::DialogTemplate{
          .id = kTemplateId, .width_du = 167, .height_du = 113, .style = ui::WS_POPUP}) {}

CTestKSDlg::~CTestKSDlg() = default;

bool CTestKSDlg::OnInitDialog() {
    m_back = std::make_unique<ui::Button>();
    m_back->Create(this, ui::WS_CHILD | ui::WS_VISIBLE | ui::BS_PUSHBUTTON | ui::WS_TABSTOP,
                   ui::DialogTemplate::MapDialogRect({67, 96, 99, 110}), "返回", IDC_BACK);
    return true;
}

bool CTestKSDlg::OnCommand(ui::WPARAM wParam, ui::LPARAM lParam) {
    // The high word carries the notification and the low word the control id, so both must match
    // before the click is taken.
    if (ui::HIWORD(wParam) == ui::BN_CLICKED && ui::LOWORD(wParam) == IDC_BACK) {
        OnBack();
        return true;
    }
    return Dialog::OnCommand(wParam, lParam);
}
