#pragma once
// A dialog whose client area is a browser: it shows one page at a time, routes the page's clicks
// through its event map and the page's window.external calls through its method table, and
// moves values between the page and its members by data exchange.
//
// The display (the web backend) shows the page in a frame at the dialog's place and reports
// what the learner does there through OnPageEvent and OnExternalCall, on the UI thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/Browser.h"
#include "platform/html/DataExchange.h"
#include "platform/ui/Dialog.h"

namespace plat::html {

class HtmlDialog : public plat::ui::Dialog {
public:
    HtmlDialog();
    explicit HtmlDialog(const plat::ui::DialogTemplate& tpl);

    bool IsHtml() const override { return true; }

    // Shows the page at `url` (a file path or "about:blank"); false when it cannot be read.
    bool Navigate(const std::string& url);
    const std::string& GetCurrentUrl() const { return browser_.current_url(); }
    const Browser& browser() const { return browser_; }

    // Data exchange: save = true reads the page into the members, false writes them to it.
    bool UpdateData(bool save = true);
    // Writes `value` into the page's element `id` alone; false when the page has none.
    bool SetElementValue(std::string_view id, const std::string& value) {
        return browser_.SetElementValue(id, value);
    }

    // ---- From the display ----
    // A DOM event of the page. False when it was stale or nothing handled it.
    bool OnPageEvent(const DomEvent& event);
    // A window.external call. Nothing when it was stale, refused or the method is unknown.
    std::optional<std::string> OnExternalCall(long generation, const std::string& method,
                                              const ExternalTable::Args& args,
                                              const FormState& form);
    // A report of the page's video element. False when it was stale.
    bool OnVideoReport(long generation, const VideoReport& report) {
        return browser_.ReportVideo(generation, report);
    }
    // The page's video element, as the program wants it (see Browser::SetVideo).
    void SetVideo(const VideoWanted& wanted) { browser_.SetVideo(wanted); }
    void ClearVideo() { browser_.ClearVideo(); }
    // Who hears the element's reports.
    void SetVideoListener(std::function<void(const VideoReport&)> listener) {
        browser_.on_video_report = std::move(listener);
    }
    // What the program wrote into the current page, latest per element.
    std::vector<ElementChange> PageChanges() const;

    // Whether `msg` is aimed at a page (a browser window) rather than at a window laid over one,
    // such as a question's frame, which a dialog's pre-translation also sees.
    static bool IsForPage(const plat::ui::Message& msg);

protected:
    // The click table and the window.external methods of this dialog (null for none).
    virtual const EventMap* GetDHtmlEventMap() { return nullptr; }
    virtual const ExternalTable* GetExternal() { return nullptr; }
    // Whether page scripts may call window.external at all.
    virtual bool CanAccessExternal() { return true; }
    virtual void DoDataExchange(DataExchange& dx) {}
    // The page has been shown.
    virtual void OnDocumentComplete(const std::string& url) {}

private:
    void Hook();

    Browser browser_;
    std::map<std::string, ElementChange> changes_;  // by id, or name#index for radios
    long change_serial_ = 0;                        // the serial of the last change written
};

}  // namespace plat::html
