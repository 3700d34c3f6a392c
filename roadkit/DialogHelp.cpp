#include "roadkit/DialogHelp.h"

#include "app/Globals.h"
#include "platform/html/HtmlDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;

namespace {

class HelpDialog : public plat::html::HtmlDialog {
public:
    explicit HelpDialog(std::string page) : HtmlDialog(Template()), m_page(std::move(page)) {}

protected:
    bool OnInitDialog() override {
        HtmlDialog::OnInitDialog();
        if (!Navigate(m_page)) {
            ui::MessageBox(GetSafeHwnd(), "帮助页面不存在！", "", ui::MB_OK);
            EndDialog(ui::IDCANCEL);
            return false;
        }
        return true;
    }

private:
    static ui::DialogTemplate Template() {
        ui::DialogTemplate tpl;
        tpl.id = 130;
        tpl.width_du = 100;  // 600 x 480 pixels
        tpl.height_du = 40;
        tpl.style = ui::WS_POPUP;
        return tpl;
    }

    std::string m_page;
};

}  // namespace

namespace practice {

void ShowDialogHelp(ui::Window* owner, const std::string& file) {
    HelpDialog dlg((Globals::PathOf(Globals::s_strResDir) / file).string());
    dlg.DoModal(owner);
}

}  // namespace practice
