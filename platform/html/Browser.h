#pragma once
// The web-browser control: shows one page at a time and routes what happens on it back to the
// program.
//
// Navigate reads the page file, decodes it by its meta charset, passes it through the page filter
// and parses it into the mirror Document; navigation completes at once. Every navigation gets the
// next generation number of this browser. Events and calls reported for an older page are
// dropped, so a click that was on its way while another page replaced it never reaches a handler
// of that page; those made on an older generation of the page shown now (the same file, written
// again since) go to the page shown now: the display shows the older document until the new one
// has loaded, and a press the learner made there is a press on this page (TakesFrom). Where a
// page's ids are places in a list (row 3), each row says what it stands for (`data-item`, a
// question's id): once the list stands for other things, an id no longer means what it meant,
// and presses on the documents before are dropped as those on a page gone.
//
// A Browser belongs to the UI thread. The one exception is page(), a snapshot that the display
// server reads from its own threads.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/html/Document.h"
#include "platform/html/DomEvent.h"
#include "platform/html/ElementChange.h"
#include "platform/html/EventMap.h"
#include "platform/html/ExternalTable.h"
#include "platform/html/VideoElement.h"

namespace plat::html {

inline constexpr std::string_view kAboutBlank = "about:blank";

class Browser {
public:
    // What the browser is showing: the address, the file behind it, the filtered text.
    struct Page {
        std::string url;
        std::filesystem::path file;  // empty for about:blank
        std::string html;            // filtered UTF-8 text, as served and as parsed
        long generation = 0;
    };

    Browser();

    // Shows the page at `url`: a file path, or "about:blank". False when the file cannot be
    // read; the browser then keeps showing what it showed.
    bool Navigate(const std::string& url);

    const std::string& current_url() const { return url_; }
    long generation() const { return generation_; }
    // Whether an event or call made on the document of `generation` goes to the page shown now:
    // it is this page's, or an earlier generation's of the same file listing the same items,
    // which the page has shown since without another page or list between (the display may
    // still show that document while the new one loads). Only this page's own generation brings
    // its form state.
    bool TakesFrom(long generation) const {
        return generation == generation_ ||
               (generation >= same_ids_since_ && generation < generation_);
    }
    const Document& document() const { return document_; }
    // The document of the page the last navigation replaced, handed over to be freed at a time
    // that suits the caller (a large one takes a while); until then the browser keeps it.
    Document TakeReplacedDocument() { return std::exchange(replaced_, Document()); }

    // Thread-safe snapshot of the current page.
    std::shared_ptr<const Page> page() const;

    // The tables that events and calls are routed through. Not owned; null for none.
    void SetEventMap(const EventMap* map) { event_map_ = map; }
    void SetExternal(const ExternalTable* external) { external_ = external; }

    // A DOM event from the browser. The form state is taken into the mirror first, then a click
    // is routed through the event map and a followed link is navigated to. False when the event
    // is stale or nothing handled it.
    bool DispatchEvent(const DomEvent& event);

    // The file a relative link of the current page names: resolved inside the page's folder
    // (never outside it), without its query and fragment. Nothing for other links.
    std::optional<std::string> ResolveLink(std::string_view href) const;

    // A window.external call from the page of generation `generation`. The form state is taken
    // into the mirror first. Nothing when the call is stale or the method does not exist.
    std::optional<std::string> CallExternal(long generation, const std::string& method,
                                            const ExternalTable::Args& args, const FormState& form);

    // Takes the form state reported by the browser into the mirror. Controls the mirror lacks
    // are ignored; a radio is found by its place in its group, other controls by id.
    void ApplyFormState(const FormState& form);
    // The element a change names: a radio by its group and place, anything else by id.
    const Element* ChangedElement(const ElementChange& change) const;

    // Changes the program makes to the page. False when the element is not on the page.
    bool SetElementValue(std::string_view id, const std::string& value);
    bool SetElementChecked(std::string_view id, bool checked);
    // Checks radio `index` of the group and clears the others (-1 clears all). False when the
    // page has no radio of that name.
    bool SetRadioIndex(std::string_view name, int index);
    // The index of the checked radio of the group, -1 for none; nothing when there is no group.
    std::optional<int> RadioIndex(std::string_view name) const;

    // The video element of the page, as the program wants it; nothing when it plays none. A
    // navigation ends it.
    void SetVideo(const VideoWanted& wanted);
    void ClearVideo();
    const std::optional<VideoWanted>& video() const { return video_; }
    // A report of the video element of the page of generation `generation`. False when it is
    // stale (another page, or another stream than the one wanted) or nobody listens.
    bool ReportVideo(long generation, const VideoReport& report);

    // Told after every navigation (on the UI thread).
    std::function<void(const Browser&)> on_document_complete;
    // Told of each change the program made to the page.
    std::function<void(const ElementChange&)> on_element_changed;
    // Told after the browser's form state has been taken into the mirror.
    std::function<void()> on_form_applied;
    // Told when the wanted state of the video element changes, and of the element's reports.
    std::function<void()> on_video_changed;
    std::function<void(const VideoReport&)> on_video_report;

private:
    void Show(std::string url, std::filesystem::path file, std::string html);
    void Changed(ElementChange change);

    std::string url_;
    long generation_ = 0;
    // The first generation of the run of this page's file in which its ids mean what they mean
    // now: the same file, listing the same items.
    long same_ids_since_ = 0;
    Document document_;
    Document replaced_;
    const EventMap* event_map_ = nullptr;
    const ExternalTable* external_ = nullptr;
    std::optional<VideoWanted> video_;

    mutable std::mutex page_mutex_;
    std::shared_ptr<const Page> page_;
};

}  // namespace plat::html
