/*
 * Shows the sample pictures of one folder as a page in a modal window. ShowFor turns the relative
 * path into a folder and runs the dialog; OnInitDialog then sizes the window, writes a page into
 * that folder and navigates to it. The folder must therefore be writable.
 */
#include "realtask/CSampleDlg.h"

#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Paths.h"
#include "platform/ui/Api.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "realtask/SamplePage.h"

namespace ui = plat::ui;
namespace html = plat::html;

namespace {

ui::DialogTemplate SampleTemplate() {
    // A popup without border or caption; initialisation sizes it
    return {.id = CSampleDlg::kTemplateId, .width_du = 133, .height_du = 50, .style = ui::WS_POPUP};
}

}  // namespace

CSampleDlg::CSampleDlg(ui::Window*) : HtmlDialog(SampleTemplate()) {
    m_events
        .OnId("ButtonOK",
              [this](const html::ElementRef&) {
                  OnOK();
                  return 0;
              })
        .OnId("ButtonCancel", [this](const html::ElementRef&) {
            OnCancel();
            return 0;
        });
}

void CSampleDlg::ShowFor(ui::Window* owner, const std::string& rel) {
    CSampleDlg dlg;
    // An unresolved path is joined as it stands, so m_strFolder is filled even when the folder
    // does not exist.
    dlg.m_strFolder = plat::paths::ResolveRelative(Globals::s_strExePath, rel)
                          .value_or(plat::paths::Join(Globals::s_strExePath, rel))
                          .string();
    dlg.DoModal(owner);
}

bool CSampleDlg::OnInitDialog() {
    HtmlDialog::OnInitDialog();
    const int sw = ui::GetSystemMetrics(ui::SM_CXSCREEN);
    const int sh = ui::GetSystemMetrics(ui::SM_CYSCREEN);
    const int height = realtask::SampleDialogHeight(sh);
    // Centres the window: on a screen 1920 wide the left edge is (1920 - 800) / 2 = 560.
    SetWindowPos(ui::ZOrder::Top, (sw - kWidth) / 2, (sh - height) / 2, kWidth, height, 0);
    const std::filesystem::path page = std::filesystem::path(m_strFolder) / ".sample.htm";
    // Written anew at each showing, and before Navigate, which loads this file.
    if (!plat::ReplaceFile(page, realtask::SamplePage(m_strFolder, height))) {
        ui::MessageBox(GetSafeHwnd(), "文件创建失败!", "", ui::MB_OK);
        EndDialog(ui::IDCANCEL);
        return false;
    }
    Navigate(page.string());
    return true;
}
