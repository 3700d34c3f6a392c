/*
 * Keeps a parsed mirror of the page and carries changes both ways between it and the outside. Show
 * is where page, generation and document are replaced together; the constructor and Navigate both
 * go through it. Incoming events and calls pass a generation test, then write their form state
 * into the mirror, and only then reach a handler, so that handlers read what was entered. Changes
 * made by the program go the other way: into the mirror first, then out through
 * on_element_changed.
 */
#include "platform/html/Browser.h"

#include <string_view>
#include <vector>

#include "platform/base/AtomicFile.h"
#include "platform/base/Paths.h"
#include "platform/html/PageCharset.h"
#include "platform/html/PageFilter.h"

namespace plat::html {

namespace {

// What the rows of a page's lists stand for, in order: an id that is a row's place in a list
// means the same on two documents only when they list the same items.
std::vector<std::string_view> ListedItems(const Document& document) {
    // The views point into the document's attribute strings and must not outlive it; Show compares
    // them at once.
    std::vector<std::string_view> items;
    for (const Element& e : document.elements()) {
        for (const auto& [name, value] : e.attributes) {
            if (name == "data-item") {
                items.push_back(value);
            }
        }
    }
    return items;
}

}  // namespace

Browser::Browser() {
    // Gives page_ a value from the start; ResolveLink uses the snapshot without a null test.
    Show(std::string(kAboutBlank), {}, {});
}

bool Browser::Navigate(const std::string& url) {
    if (url == kAboutBlank) {
        Show(url, {}, {});
        return true;
    }
    std::filesystem::path file(url);
    std::error_code ec;
    // With an error code, a path that cannot be examined yields false instead of an exception.
    // Both failure returns come before Show, so they use up no generation.
    if (!std::filesystem::is_regular_file(file, ec)) {
        return false;
    }
    auto bytes = plat::ReadFile(file);
    if (!bytes) {
        return false;
    }
    Show(url, file, FilterPage(DecodePage(*bytes)));
    return true;
}

void Browser::SetVideo(const VideoWanted& wanted) {
    video_ = wanted;
    if (on_video_changed) {
        on_video_changed();
    }
}

void Browser::ClearVideo() {
    if (video_) {
        video_.reset();
        if (on_video_changed) {
            on_video_changed();
        }
    }
}

bool Browser::ReportVideo(long generation, const VideoReport& report) {
    // Stricter than TakesFrom: a report from an earlier generation of the same file is refused
    // too. The source is compared because SetVideo can change the stream within one generation.
    if (generation != generation_ || !video_ || report.source != video_->source ||
        !on_video_report) {
        return false;
    }
    on_video_report(report);
    return true;
}

void Browser::Show(std::string url, std::filesystem::path file, std::string html) {
    url_ = std::move(url);
    ++generation_;
    // Must be worked out before page_ is replaced. page_ is still null in the constructor's call,
    // and about:blank, having no file, never counts as the same file.
    const bool same_file = !file.empty() && page_ != nullptr && page_->file == file;
    // on_video_changed is not called for this; listeners hear of the navigation through
    // on_document_complete.
    video_.reset();
    // The old document has to be in replaced_ before the lists are compared, and html has to be
    // parsed before it is moved into the page.
    replaced_ = std::exchange(document_, Document::Parse(html));
    // Say generation 5 is followed by 6 from the same file. With equal lists same_ids_since_ stays
    // at 5 or lower and a click made on 5 is still taken; with different lists it becomes 6 and
    // that click is dropped.
    if (!same_file || ListedItems(replaced_) != ListedItems(document_)) {
        same_ids_since_ = generation_;
    }
    auto page = std::make_shared<Page>();
    page->url = url_;
    page->file = std::move(file);
    page->html = std::move(html);
    page->generation = generation_;
    {
        // The page is filled in before the lock, so readers wait only for a pointer swap, and
        // those holding the old page keep it alive. The lock ends before the callback, which may
        // call page() and would otherwise block on the same mutex.
        std::lock_guard lock(page_mutex_);
        page_ = std::move(page);
    }
    if (on_document_complete) {
        on_document_complete(*this);
    }
}

std::shared_ptr<const Browser::Page> Browser::page() const {
    std::lock_guard lock(page_mutex_);
    return page_;
}

bool Browser::DispatchEvent(const DomEvent& event) {
    if (!TakesFrom(event.generation)) {
        return false;
    }
    // The form of an older document is not this one's: the program wrote the page since.
    if (event.generation == generation_) {
        ApplyFormState(event.form);
    }
    if (event.type == "navigate") {
        auto target = ResolveLink(event.href);
        return target && Navigate(*target);
    }
    if (event.type != "click" || !event_map_) {
        return false;
    }
    // A handler may navigate; the map it runs from stays alive (it is not owned by the page).
    return event_map_->Dispatch(event.path);
}

std::optional<std::string> Browser::ResolveLink(std::string_view href) const {
    auto page = this->page();
    if (page->file.empty()) {
        return std::nullopt;
    }
    // "a%20b.html?x=1#top" is cut to "a%20b.html" and decoded to "a b.html"; "#top" alone becomes
    // empty and names no file.
    href = href.substr(0, href.find_first_of("?#"));
    // A scheme ("http:", "javascript:") or an absolute path is not a link between our pages.
    if (href.empty() || href.front() == '/' || href.front() == '\\' ||
        href.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string decoded;
    for (std::size_t i = 0; i < href.size(); ++i) {
        auto hex = [](char c) {
            return c >= '0' && c <= '9'   ? c - '0'
                   : c >= 'a' && c <= 'f' ? c - 'a' + 10
                   : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                          : -1;
        };
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. A percent sign without two hex digits after
        // it is kept as it stands.
        if (href[i] == '%' && i + 2 < href.size() && hex(href[i + 1]) >= 0 &&
            hex(href[i + 2]) >= 0) {
            decoded += static_cast<char>(hex(href[i + 1]) * 16 + hex(href[i + 2]));
            i += 2;
        } else {
            decoded += href[i];
        }
    }
    auto found = plat::paths::ResolveRelative(page->file.parent_path(), decoded);
    if (!found) {
        return std::nullopt;
    }
    return found->string();
}

std::optional<std::string> Browser::CallExternal(long generation, const std::string& method,
                                                 const ExternalTable::Args& args,
                                                 const FormState& form) {
    if (!TakesFrom(generation) || !external_) {
        return std::nullopt;
    }
    // The same rule as in DispatchEvent: an older document may make the call, but its form state
    // is left out.
    if (generation == generation_) {
        ApplyFormState(form);
    }
    return external_->Invoke(method, args);
}

void Browser::ApplyFormState(const FormState& form) {
    for (const FormControl& c : form) {
        Element* e = nullptr;
        // A radio is found by its place in its group: the radios of a group often share one id,
        // which would name the first of them only.
        if (c.type == "radio" && !c.name.empty() && c.group_index >= 0) {
            auto group = document_.RadioGroup(c.name);
            if (c.group_index < static_cast<int>(group.size())) {
                e = group[c.group_index];
            }
        }
        // Also reached by a radio whose name is empty or whose place lies beyond the group.
        if (!e && !c.id.empty()) {
            e = document_.GetElementById(c.id);
        }
        if (!e) {
            continue;
        }
        // Written directly rather than through SetElementValue, so on_element_changed does not
        // send the page back its own values.
        e->value = c.value;
        e->checked = c.checked;
    }
    // Told once for the whole form, even if none of its controls was found in the mirror.
    if (!form.empty() && on_form_applied) {
        on_form_applied();
    }
}

const Element* Browser::ChangedElement(const ElementChange& change) const {
    if (!change.name.empty() && change.group_index >= 0) {
        int place = 0;
        for (const Element& e : document_.elements()) {
            // The increment stands last so that only radios of this group are counted: for
            // group_index 1 the first one compares 0 and the second matches. A radio that is not
            // found does not fall back to its id.
            if (e.name == change.name && e.IsRadio() && place++ == change.group_index) {
                return &e;
            }
        }
        return nullptr;
    }
    return change.id.empty() ? nullptr : document_.GetElementById(change.id);
}

void Browser::Changed(ElementChange change) {
    change.generation = generation_;
    if (on_element_changed) {
        on_element_changed(change);
    }
}

bool Browser::SetElementValue(std::string_view id, const std::string& value) {
    Element* e = document_.GetElementById(id);
    if (!e) {
        return false;
    }
    e->value = value;
    ElementChange c;
    c.id = id;
    c.value = value;
    Changed(std::move(c));
    return true;
}

bool Browser::SetElementChecked(std::string_view id, bool checked) {
    Element* e = document_.GetElementById(id);
    if (!e) {
        return false;
    }
    e->checked = checked;
    ElementChange c;
    c.id = id;
    c.is_checked = true;
    c.checked = checked;
    Changed(std::move(c));
    return true;
}

bool Browser::SetRadioIndex(std::string_view name, int index) {
    auto group = document_.RadioGroup(name);
    if (group.empty()) {
        return false;
    }
    // Every radio is reported, the cleared ones too. An index that matches no place clears the
    // whole group.
    for (int i = 0; i < static_cast<int>(group.size()); ++i) {
        bool on = i == index;
        group[i]->checked = on;
        ElementChange c;
        c.id = group[i]->id;
        c.name = name;
        c.group_index = i;
        c.is_checked = true;
        c.checked = on;
        Changed(std::move(c));
    }
    return true;
}

std::optional<int> Browser::RadioIndex(std::string_view name) const {
    int count = 0;
    std::optional<int> found;
    for (const Element& e : document_.elements()) {
        if (!name.empty() && e.name == name && e.IsRadio()) {
            // If several radios are checked in the markup, the first one counts.
            if (e.checked && !found) {
                found = count;
            }
            ++count;
        }
    }
    // No group at all differs from a group with nothing checked: DataExchange keeps the variable
    // in the first case and stores -1 in the second.
    if (count == 0) {
        return std::nullopt;
    }
    return found.value_or(-1);
}

}  // namespace plat::html
