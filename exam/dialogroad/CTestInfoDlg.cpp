/*
 * Builds a bare 259 by 241 dialog-unit popup and leaves everything else to HtmlDialog.
 */
#include "exam/dialogroad/CTestInfoDlg.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;

CTestInfoDlg::CTestInfoDlg()
    : HtmlDialog(ui::DialogTemplate{
          .id = kTemplateId, .width_du = 259, .height_du = 241, .style = ui::WS_POPUP}) {}
