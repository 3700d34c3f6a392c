#include "tools/content/LinkDialogBody.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tools/content/DialogChoices.h"
#include "tools/content/DialogDesigns.h"

namespace content {

namespace {

constexpr const char* kBrowsed = "查找范围";
constexpr const char* kInDocument = "文档中的位置";
// A bookmark stands under 书签, one step in.
constexpr const char* kUnder = "　";

}  // namespace

void ShowLinkBody(std::vector<DialogControl>& controls, const std::string& title) {
    if (title != "插入超链接" ||
        std::any_of(controls.begin(), controls.end(),
                    [](const DialogControl& c) { return c.owner == kInDocument; })) {
        return;
    }
    std::vector<DialogControl*> rows;
    for (DialogControl& c : controls) {
        if (c.look == ControlLook::Item && c.owner == kBrowsed) {
            rows.push_back(&c);
        }
    }
    std::sort(rows.begin(), rows.end(),
              [](const DialogControl* a, const DialogControl* b) { return a->at.top < b->at.top; });
    const auto bookmark_row = std::find_if(rows.begin(), rows.end(), [](const DialogControl* c) {
        return c->label == "书签" && c->marked;
    });
    if (bookmark_row == rows.end()) {
        return;
    }
    const bool in_document = ChoiceOn(controls, ControlLook::Option, "本文档中的位置");
    std::vector<std::string> entries;
    if (in_document) {
        entries = {"文档顶端", "标题", "书签"};
    } else {
        for (auto row = rows.begin(); row != std::next(bookmark_row); ++row) {
            entries.push_back((*row)->label);
        }
    }
    for (const std::string& name : DialogDesignOf("书签").items) {
        entries.push_back(kUnder + name);
    }
    if (!in_document) {
        for (auto row = std::next(bookmark_row); row != rows.end(); ++row) {
            entries.push_back((*row)->label);
        }
    }
    const std::string owner = in_document ? kInDocument : kBrowsed;
    for (std::size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
        rows[i]->label = entries[i];
        rows[i]->owner = owner;
    }
    for (DialogControl& c : controls) {
        if (c.look == ControlLook::List && c.owner == kBrowsed) {
            c.owner = owner;
            c.entries = entries.size() > rows.size() ? static_cast<int>(entries.size()) : 0;
            c.first_shown = 0;
            // Its scroll bar right of the entries, where nothing else stands there.
            const plat::Rect bar{c.at.right, c.at.top, c.at.right + kListScrollWidth, c.at.bottom};
            const bool free =
                std::none_of(controls.begin(), controls.end(), [&bar](const DialogControl& o) {
                    plat::Rect overlap;
                    return o.look != ControlLook::Panel && overlap.IntersectRect(o.at, bar);
                });
            if (c.entries > 0 && free) {
                c.at.right = bar.right;
            }
        } else if (c.look == ControlLook::Label && c.label == std::string(kBrowsed) + ":") {
            c.label = owner + ":";
            c.at.right = std::max(c.at.right, c.at.left + EntryWidth(c.label));
        }
    }
    if (in_document) {
        // (The program offers no address for a place of the document.)
        std::vector<DialogControl> kept;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& c = controls[i];
            if (!(c.look == ControlLook::Edit && BoxLabel(controls, i) == "地址") &&
                !(c.look == ControlLook::Label && c.label == "地址:")) {
                kept.push_back(c);
            }
        }
        controls = std::move(kept);
    }
}

}  // namespace content
