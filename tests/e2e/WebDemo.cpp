// A small window tree on the web display, for the browser tests: a page window whose buttons
// are bound to handlers here, with a window.external method, and a picture window laid over the
// page. Every handler writes what it saw into the page's "status" box and prints it.
//
//   vestro_web_demo --home DIR [--no-browser]

#include <cstdio>
#include <string>

#include "platform/base/AtomicFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/html/HtmlDialog.h"
#include "platform/ui/Api.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/web/DesktopBrowser.h"
#include "platform/web/DisplayServer.h"
#include "platform/web/WebDisplay.h"

namespace {

namespace ui = plat::ui;
namespace html = plat::html;

// The ids tie the page to the dialog: `btn_hello`, `btn_kept` and `btn_ask` have entries in
// `events_`, and `status` is filled by DoDataExchange. `btn_add` has no entry, since its own
// script calls `window.external.add` and shows the result in `sum`. `btn_kept` stops the event in
// script, so its handler here answers only if the binding does not depend on bubbling up to the
// document. The text is converted to GBK when written, which agrees with the charset the page
// declares.
const char* kPage =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\" />\r\n"
    "<title>演示</title>\r\n"
    "<!--[if lte IE 6]><script>document.title = 'IE6';</script><![endif]-->\r\n"
    "<!--[if gte IE 7]><meta name=\"ie\" content=\"7+\" /><![endif]-->\r\n"
    "</head><body oncontextmenu='return false' onselect='document.selection.empty()' "
    "style='margin:0'>\r\n"
    "<a href=\"#\" id=\"btn_hello\"><span>你好</span></a>\r\n"
    "<button id=\"btn_add\" onclick=\"document.getElementById('sum').innerText = "
    "window.external.add(2, 40);\">加</button><span id=\"sum\"></span>\r\n"
    "<button id=\"btn_ask\">问</button>\r\n"
    "<button id=\"btn_kept\" onclick=\"event.stopPropagation()\">留</button>\r\n"
    "<input id=\"status\" value=\"\" size=\"30\" />\r\n"
    "</body></html>\r\n";

// Flushed at each line, because stdout is fully buffered when it goes to a pipe and a test waiting
// for the line would not see it.
void Say(const std::string& s) {
    std::printf("%s\n", s.c_str());
    std::fflush(stdout);
}

class PictureWindow : public ui::Window {
public:
    std::function<void(plat::Point)> on_click;

protected:
    void OnLButtonDown(ui::UINT, plat::Point pt) override {
        if (on_click) {
            on_click(pt);
        }
    }
};

// Clicks on the page arrive through `events_`, script calls through `external_`, presses on the
// picture through its callback, and keys through PreTranslateMessage. All but the script call end
// in Report. The lambdas hold `this`, so the object has to stay where it was built.
class DemoDialog : public html::HtmlDialog {
public:
    explicit DemoDialog(std::string page) : page_(std::move(page)) {
        ui::DialogTemplate tpl;
        // The template counts in dialog units, hence the division; OnInitDialog then sets the size
        // in pixels.
        tpl.width_du = 640 / ui::DialogTemplate::kBaseUnitX;
        tpl.height_du = 400 / ui::DialogTemplate::kBaseUnitY;
        tpl.style = ui::WS_POPUP;
        SetTemplate(tpl);
    }

protected:
    bool OnInitDialog() override {
        MoveWindow(0, 0, 640, 400);
        Navigate(page_);
        picture_.SetBackgroundColor(0x3366CC);
        // A child of the dialog, 200 by 100 pixels with its corner at (100, 200), so it covers
        // part of the page.
        picture_.Create(this, ui::WS_CHILD | ui::WS_VISIBLE, plat::Rect{100, 200, 300, 300});
        picture_.on_click = [this](plat::Point pt) {
            Report("picture " + std::to_string(pt.x) + "," + std::to_string(pt.y));
        };
        UpdateData(false);
        return false;
    }
    // Keys pressed on the page or on the picture: the vk and whether Ctrl was held.
    bool PreTranslateMessage(ui::Message& msg) override {
        if (msg.message == ui::WM_KEYDOWN) {
            // The high bit of the key state is set while the key is down. Ctrl with S reports "key
            // 83 ctrl", and the Ctrl key going down is a key message of its own.
            bool ctrl = (ui::GetKeyState(ui::VK_CONTROL) & 0x8000) != 0;
            Report("key " + std::to_string(msg.wParam) + (ctrl ? " ctrl" : ""));
            // The key counts as handled and goes no further, so typing does not alter the status
            // box.
            return true;
        }
        return HtmlDialog::PreTranslateMessage(msg);
    }
    const html::EventMap* GetDHtmlEventMap() override { return &events_; }
    const html::ExternalTable* GetExternal() override { return &external_; }
    void DoDataExchange(html::DataExchange& dx) override { dx.Text("status", status_); }

private:
    // `status_` has to be set before UpdateData(false), which copies it into the page through
    // DoDataExchange. Printing comes last, so a test that sees the line knows the update was
    // already issued.
    void Report(const std::string& s) {
        status_ = s;
        UpdateData(false);
        Say(s);
    }

    std::string page_;
    std::string status_;
    PictureWindow picture_;
    html::EventMap events_{
        {html::EventMap::Kind::Id, "btn_hello",
         [this](const html::ElementRef& e) {
             Report("hello from C++ (" + e.id + ")");
             return 0;
         }},
        {html::EventMap::Kind::Id, "btn_kept",
         [this](const html::ElementRef& e) {
             Report("kept from C++ (" + e.id + ")");
             return 0;
         }},
        {html::EventMap::Kind::Id, "btn_ask",
         [this](const html::ElementRef&) {
             int answer = ui::MessageBox(GetSafeHwnd(), "继续吗？", "重要提示", ui::MB_YESNO);
             // The handler waits here until the box is answered; whatever is not Yes is reported
             // as no.
             Report(answer == ui::IDYES ? "answer yes" : "answer no");
             return 0;
         }},
    };
    // Adds up however many arguments the script passes: add(2, 40) prints "add 42" and returns
    // "42". It uses Say rather than Report, so the status box keeps its text.
    html::ExternalTable external_{
        {"add",
         [this](const html::ExternalTable::Args& a) {
             int sum = 0;
             for (const auto& s : a) {
                 sum += plat::AtoI(s);
             }
             Say("add " + std::to_string(sum));
             return std::to_string(sum);
         }},
    };
};

}  // namespace

int main(int argc, char** argv) {
    ui::Desktop::Get();  // this thread is the UI thread
    auto home = plat::paths::ProgramFolder(argc, argv);
    auto resource = home / "resource";
    std::filesystem::create_directories(resource);
    auto page = resource / ".demo.htm";
    // Written afresh at each start, so the page on disk matches `kPage`; if that fails, the
    // program ends before a server is started.
    if (!plat::ReplaceFile(page, plat::text::to_gbk(kPage))) {
        std::fprintf(stderr, "vestro_web_demo: cannot write %s\n", page.c_str());
        return 1;
    }

    // Declared before the server that is built on it, so it is destroyed after it.
    plat::web::WebDisplay display;
    plat::web::DisplayServer server(
        display, {0, std::filesystem::path(VESTRO_SOURCE_DIR) / "res" / "web", {home}});
    if (!server.Start()) {
        std::fprintf(stderr, "vestro_web_demo: cannot listen on 127.0.0.1\n");
        return 1;
    }
    // Announced only once the server has started, so a browser that follows the address finds it
    // listening.
    plat::web::AnnounceDisplay("vestro_web_demo", server.NewLaunchUrl(), home / ".run", argc, argv);
    DemoDialog dialog(page.string());
    // Runs until the dialog closes; the server is stopped only then, since the page needs it while
    // the dialog is open.
    dialog.DoModal();
    server.Stop();
    return 0;
}
