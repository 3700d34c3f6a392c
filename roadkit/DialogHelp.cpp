/*
 * Copies the body of a help page into a popup page with a close bar and shows it in a modal
 * dialog. ShowDialogHelp calls WriteHelpPopupPage first and, when that returns an empty path,
 * falls back to the help page itself. HelpDialog opens whichever path it is given and ends with a
 * message if the page cannot be loaded. The popup page has one fixed name, so each call replaces
 * the previous text.
 */
#include "roadkit/DialogHelp.h"

#include <optional>

#include "app/Globals.h"
#include "pages/PageWriter.h"
#include "platform/base/AtomicFile.h"
#include "platform/html/EventMap.h"
#include "platform/html/HtmlDialog.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;
namespace html = plat::html;

namespace {

// The help popup's size: a help page's text reads in it without scrolling sideways.
constexpr int kHelpWidth = 600;
constexpr int kHelpHeight = 400;

class HelpDialog : public html::HtmlDialog {
public:
    explicit HelpDialog(std::string page) : HtmlDialog(Template()), m_page(std::move(page)) {
        // This id has to match the button that WriteHelpPopupPage writes into the bar.
        m_events.OnId("btnHelpClose", [this](const html::ElementRef&) {
            EndDialog(ui::IDOK);
            return 0;
        });
    }

protected:
    bool OnInitDialog() override {
        HtmlDialog::OnInitDialog();
        const plat::Size screen = ui::Desktop::Get().GetScreenSize();
        // Half of the remaining space goes on each side: on a 1024 x 768 screen the popup's corner
        // is at (212, 184).
        SetWindowPos(ui::ZOrder::TopMost, (screen.cx - kHelpWidth) / 2,
                     (screen.cy - kHelpHeight) / 2, kHelpWidth, kHelpHeight, 0);
        if (!Navigate(m_page)) {
            ui::MessageBox(GetSafeHwnd(), "帮助页面不存在！", "", ui::MB_OK);
            // Ends the dialog after the message, so the modal call returns instead of leaving an
            // empty popup open.
            EndDialog(ui::IDCANCEL);
            return false;
        }
        return true;
    }

    const html::EventMap* GetDHtmlEventMap() override { return &m_events; }

private:
    static ui::DialogTemplate Template() {
        ui::DialogTemplate tpl;
        tpl.id = 130;
        tpl.width_du = 150;  // placed at its own size when it opens
        tpl.height_du = 60;
        tpl.style = ui::WS_POPUP;
        return tpl;
    }

    std::string m_page;
    html::EventMap m_events;
};

// What lies between the <body> and </body> tags of `text` (all of it when it has none).
std::string BodyOf(const std::string& text) {
    std::size_t from = 0;
    // Searched without the closing bracket, so a body tag with attributes is found too. If the tag
    // is never closed, the start moves to the end of the text and the result is empty.
    if (const std::size_t open = text.find("<body"); open != std::string::npos) {
        const std::size_t close = text.find('>', open);
        from = close == std::string::npos ? text.size() : close + 1;
    }
    // The search begins behind the opening tag; without an end tag, everything to the end of the
    // text is taken.
    const std::size_t end = text.find("</body>", from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace

namespace roadkit {

std::string WriteHelpPopupPage(const std::string& file) {
    const std::optional<std::string> text =
        plat::ReadFile(Globals::PathOf(Globals::s_strResDir) / file);
    // The help page is read before the popup page is opened, so a missing help page leaves the
    // existing popup page untouched.
    if (!text) {
        return {};
    }
    PageWriter page(".helppopup.htm");
    if (!page.Open()) {
        return {};
    }
    // The text area stops 44 pixels above the bottom, which is the height of the bar, so the close
    // button stays visible while the text scrolls.
    page.Line(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" />"
        "<title>软件使用说明</title><link href=\"help.css\" rel=\"stylesheet\" type=\"text/css\" />"
        "<style type=\"text/css\">html,body{height:100%;margin:0;overflow:hidden}"
        ".helptext{position:absolute;left:0;right:0;top:0;bottom:44px;overflow-y:auto;"
        "padding:0 12px}.helpbar{position:absolute;left:0;right:0;bottom:0;height:44px;"
        "text-align:center;border-top:1px solid #9cc6e8;background:#f2faff}"
        ".helpbar button{margin-top:9px;width:80px;height:26px}</style></head>\r\n");
    page.Line("<body><div class=\"helptext\">\r\n");
    page.Line(BodyOf(*text));
    page.Line(
        "</div><div class=\"helpbar\"><button id=\"btnHelpClose\">关闭</button></div>"
        "</body></html>\r\n");
    // The path is returned only when closing succeeds, so a failed write also leads ShowDialogHelp
    // to its fallback.
    return page.Close() ? page.path().string() : std::string();
}

void ShowDialogHelp(ui::Window* owner, const std::string& file) {
    std::string shown = WriteHelpPopupPage(file);
    if (shown.empty()) {
        // No page to wrap: the help page itself, which tells when it is missing.
        shown = (Globals::PathOf(Globals::s_strResDir) / file).string();
    }
    HelpDialog dlg(shown);
    dlg.DoModal(owner);
}

}  // namespace roadkit
