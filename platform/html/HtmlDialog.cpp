#include "platform/html/HtmlDialog.h"

#include "platform/ui/Desktop.h"

namespace plat::html {

HtmlDialog::HtmlDialog() {
    Hook();
}

HtmlDialog::HtmlDialog(const plat::ui::DialogTemplate& tpl) : Dialog(tpl) {
    Hook();
}

void HtmlDialog::Hook() {
    browser_.on_element_changed = [this](const ElementChange& c) {
        // Radios by group and place: the radios of a group may share one id.
        std::string key = !c.name.empty() && c.group_index >= 0
                              ? c.name + "#" + std::to_string(c.group_index)
                              : c.id;
        ElementChange& stored = changes_[key];
        stored = c;
        stored.serial = ++change_serial_;
        BumpVersion();
        plat::ui::Desktop::Get().MarkDisplayChanged();
    };
    browser_.on_video_changed = [this] {
        BumpVersion();
        plat::ui::Desktop::Get().MarkDisplayChanged();
    };
    // A page loaded again (the display redrawn from scratch) gets the changes again: once the
    // learner has changed a control, a change written before would put the old state back on
    // the page. The changes follow what the page reported instead.
    browser_.on_form_applied = [this] {
        for (auto& [key, c] : changes_) {
            if (const Element* e = browser_.ChangedElement(c)) {
                c.value = e->value;
                c.checked = e->checked;
            }
        }
    };
}

bool HtmlDialog::Navigate(const std::string& url) {
    if (!browser_.Navigate(url)) {
        return false;
    }
    // The page replaced is freed once the display has been handed on: unit study's long list
    // took a good part of showing the page after it.
    plat::ui::Desktop::Get().AfterDisplay(
        [replaced = std::make_shared<Document>(browser_.TakeReplacedDocument())] {});
    changes_.clear();
    BumpVersion();
    plat::ui::Desktop::Get().MarkDisplayChanged();
    OnDocumentComplete(browser_.current_url());
    return true;
}

bool HtmlDialog::UpdateData(bool save) {
    DataExchange dx(browser_, save);
    DoDataExchange(dx);
    return true;
}

bool HtmlDialog::OnPageEvent(const DomEvent& event) {
    if (event.type == "navigate") {
        // A followed link is a navigation of this dialog like any other.
        if (!browser_.TakesFrom(event.generation)) {
            return false;
        }
        auto target = browser_.ResolveLink(event.href);
        return target && Navigate(*target);
    }
    browser_.SetEventMap(GetDHtmlEventMap());
    return browser_.DispatchEvent(event);
}

std::optional<std::string> HtmlDialog::OnExternalCall(long generation, const std::string& method,
                                                      const ExternalTable::Args& args,
                                                      const FormState& form) {
    if (!CanAccessExternal()) {
        return std::nullopt;
    }
    browser_.SetExternal(GetExternal());
    return browser_.CallExternal(generation, method, args, form);
}

std::vector<ElementChange> HtmlDialog::PageChanges() const {
    std::vector<ElementChange> out;
    for (const auto& [key, c] : changes_) {
        out.push_back(c);
    }
    return out;
}

bool HtmlDialog::IsForPage(const plat::ui::Message& msg) {
    const plat::ui::Window* target = plat::ui::Window::FromHandle(msg.hwnd);
    return target != nullptr && target->IsHtml();
}

}  // namespace plat::html
