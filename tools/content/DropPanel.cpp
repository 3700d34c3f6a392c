#include "tools/content/DropPanel.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "tools/content/DialogChoices.h"

namespace content {

namespace {

// Between the button's foot and the panel's first row, and round the rows.
constexpr int kPanelMargin = 3;
// The rows of a list of line kinds, one under another.
constexpr int kLineRowPitch = 24;
// The rows of a palette, one under another, and the gap between its two columns.
constexpr int kPaletteRowPitch = 18;
constexpr int kPaletteColumnGap = 4;

const DialogControl* Marked(const std::vector<DialogControl>& laid, ControlLook look) {
    const auto it = std::find_if(laid.begin(), laid.end(), [look](const DialogControl& c) {
        return c.look == look && c.marked;
    });
    return it == laid.end() ? nullptr : &*it;
}

// A palette in two columns of the chooser's colours, the one it opens on (自动) across both
// at the foot, highlighted in grey: the current colour, until the learner picks one.
std::optional<DropPanel> Palette(const DialogDesign& chooser, const plat::Rect& button,
                                 const DialogControl& picked) {
    if (chooser.items.size() < 2) {
        return std::nullopt;
    }
    const std::vector<std::string> colours(chooser.items.begin() + 1, chooser.items.end());
    const auto at = std::find(colours.begin(), colours.end(), picked.label);
    if (at == colours.end()) {
        return std::nullopt;
    }
    const int rows = static_cast<int>((colours.size() + 1) / 2);
    const int k = static_cast<int>(at - colours.begin());
    const int width = picked.mark.Width();
    const int height = picked.mark.Height();
    const int left = picked.mark.left - (k / rows) * (width + kPaletteColumnGap);
    const int top = picked.mark.top - (k % rows) * kPaletteRowPitch;
    if (top < button.bottom + kPanelMargin || left < button.left + kPanelMargin) {
        return std::nullopt;
    }
    DropPanel panel;
    for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
        const int x = left + (i / rows) * (width + kPaletteColumnGap);
        const int y = top + (i % rows) * kPaletteRowPitch;
        DialogControl entry{ControlLook::Item, {x, y, x + width, y + height}, colours[i]};
        entry.owner = chooser.list;
        entry.value = kPaletteSwatch;
        if (i == k) {
            entry.marked = true;
            entry.mark = picked.mark;
            entry.words = picked.words;
        }
        panel.controls.push_back(std::move(entry));
    }
    const int right = left + 2 * width + kPaletteColumnGap;
    const int foot = top + rows * kPaletteRowPitch + 2;
    DialogControl opened_on{
        ControlLook::Item, {left, foot, right, foot + height}, chooser.items.front()};
    opened_on.owner = chooser.list;
    opened_on.checked = true;
    opened_on.value = kEntryOpenedOn;
    panel.controls.push_back(std::move(opened_on));
    panel.box = {button.left, button.bottom, std::max(button.right, right + kPanelMargin),
                 foot + height + 2 * kPanelMargin};
    return panel;
}

// The line kinds of the chooser's group under its label, each a piece of its line, then its
// option mark and its name; the kind it opens on (the first but the one picked, as the page
// draws the line) on.
std::optional<DropPanel> LineKinds(const DialogDesign& chooser, const plat::Rect& button,
                                   const DialogControl& picked) {
    if (chooser.groups.empty()) {
        return std::nullopt;
    }
    const auto& [label, kinds] = chooser.groups.front();
    const auto at = std::find(kinds.begin(), kinds.end(), picked.label);
    if (at == kinds.end()) {
        return std::nullopt;
    }
    const auto opened_on = std::find_if(kinds.begin(), kinds.end(),
                                        [&picked](const auto& k) { return k != picked.label; });
    const int k = static_cast<int>(at - kinds.begin());
    const int height = picked.at.Height();
    const int top = picked.at.top - k * kLineRowPitch;
    const int heading = top - kLineRowPitch;
    if (heading < button.bottom + kPanelMargin || picked.at.left - 16 < button.left) {
        return std::nullopt;
    }
    const int left = button.left + 2 * kPanelMargin;
    // (Each name whole after its mark; the red box round the one picked stays the question's.)
    const auto name_right = [&picked](const std::string& kind) {
        return std::max(picked.at.right, picked.mark.right + 4 + EntryWidth(kind));
    };
    int right = button.right - 2 * kPanelMargin;
    for (const std::string& kind : kinds) {
        right = std::max(right, name_right(kind));
    }
    DropPanel panel;
    panel.controls.push_back(
        {ControlLook::Label, {left, heading, right, heading + height}, label + ":"});
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        const int down = top + i * kLineRowPitch - picked.at.top;
        DialogControl sample{
            ControlLook::Label,
            {left, picked.at.top + down, picked.at.left - 8, picked.at.bottom + down}};
        sample.owner = kLineSample;
        sample.value = kinds[i];
        panel.controls.push_back(std::move(sample));
        DialogControl option{
            ControlLook::Option,
            {picked.at.left, picked.at.top + down, i == k ? picked.at.right : name_right(kinds[i]),
             picked.at.bottom + down},
            kinds[i]};
        option.mark = {picked.mark.left, picked.mark.top + down, picked.mark.right,
                       picked.mark.bottom + down};
        option.checked = opened_on != kinds.end() && kinds[i] == *opened_on;
        if (i == k) {
            option.marked = true;
            option.words = picked.words;
        }
        panel.controls.push_back(std::move(option));
    }
    const int foot = top + static_cast<int>(kinds.size() - 1) * kLineRowPitch + height;
    panel.box = {button.left, button.bottom, right + 2 * kPanelMargin, foot + 2 * kPanelMargin};
    return panel;
}

// The chooser's list of line kinds hanging from the button as a drop-down list does, scrolled
// so that the entry picked keeps its row: as many kinds above it as fit under the button, those
// after it below, down to the list's end (1211's 方点 a row under the button, 实线 above it);
// the kind the line has (`opened_on`) highlighted.
std::optional<DropPanel> ListedKinds(const DialogDesign& chooser, const plat::Rect& button,
                                     const DialogControl& picked, const std::string& opened_on) {
    const auto at = std::find(chooser.items.begin(), chooser.items.end(), picked.label);
    const int pitch = picked.at.Height();
    if (at == chooser.items.end() || pitch <= 0) {
        return std::nullopt;
    }
    const int k = static_cast<int>(at - chooser.items.begin());
    const int count = static_cast<int>(chooser.items.size());
    const int above = std::min(k, (picked.at.top - button.bottom) / pitch);
    if (above < 0) {
        return std::nullopt;
    }
    const int top = picked.at.top - above * pitch;
    DropPanel panel;
    // (Its frame's top on the button's foot where the rows above take all the room.)
    const plat::Rect frame{button.left, std::max(static_cast<int>(button.bottom), top - 1),
                           std::max(button.right, picked.at.right + 3 + kListScrollWidth),
                           top + (count - k + above) * pitch + 1};
    DialogControl list{ControlLook::List, frame, "", false, {}, chooser.list};
    if (above < k) {
        list.entries = count;
        list.first_shown = k - above;
    }
    panel.controls.push_back(std::move(list));
    for (int i = k - above; i < count; ++i) {
        const int y = top + (i - k + above) * pitch;
        DialogControl entry{ControlLook::Item,
                            {picked.at.left, y, picked.at.right, y + pitch},
                            chooser.items[static_cast<std::size_t>(i)]};
        entry.owner = chooser.list;
        // The kind the line has now highlighted, until the learner picks another.
        entry.checked = entry.label == opened_on;
        if (i == k) {
            entry.at = picked.at;
            entry.marked = true;
            entry.mark = picked.mark;
            entry.words = picked.words;
        }
        panel.controls.push_back(std::move(entry));
    }
    panel.box = frame;
    return panel;
}

}  // namespace

std::optional<DropPanel> DropPanelOf(const DialogDesign& chooser, const std::string& button,
                                     const std::vector<DialogControl>& beneath,
                                     const std::vector<DialogControl>& laid) {
    const auto from = std::find_if(beneath.begin(), beneath.end(), [&button](const auto& c) {
        return c.look == ControlLook::Button && c.label == button;
    });
    if (from == beneath.end()) {
        return std::nullopt;
    }
    if (const DialogControl* option = Marked(laid, ControlLook::Option)) {
        return LineKinds(chooser, from->at, *option);
    }
    if (const DialogControl* entry = Marked(laid, ControlLook::Item)) {
        return PaletteColour(entry->label) ? Palette(chooser, from->at, *entry)
                                           : ListedKinds(chooser, from->at, *entry, "实线");
    }
    return std::nullopt;
}

std::optional<plat::Color> PaletteColour(const std::string& name) {
    // (红色 as the page draws a line chosen so.)
    static const std::pair<const char*, plat::Color> colours[] = {
        {"自动", plat::RGB(0, 0, 0)},       {"黑色", plat::RGB(0, 0, 0)},
        {"深红", plat::RGB(128, 0, 0)},     {"红色", plat::RGB(220, 20, 20)},
        {"橙色", plat::RGB(240, 130, 20)},  {"黄色", plat::RGB(230, 200, 0)},
        {"浅绿", plat::RGB(150, 220, 120)}, {"绿色", plat::RGB(20, 150, 40)},
        {"浅蓝", plat::RGB(150, 190, 240)}, {"蓝色", plat::RGB(20, 60, 220)},
        {"紫色", plat::RGB(130, 40, 170)},  {"灰色-50%", plat::RGB(128, 128, 128)}};
    for (const auto& [n, colour] : colours) {
        if (name == n) {
            return colour;
        }
    }
    return std::nullopt;
}

bool BrokenLine(const std::string& kind) {
    return kind != "实线" && kind != "双线" && kind != "三线" && kind != "粗细线" &&
           kind != "细粗线";
}

void TakeOutListOfPanel(const DialogDesign& chooser, std::vector<DialogControl>& controls) {
    // The setting it picks: the group of its options (虚实), else what its list lists (颜色).
    std::vector<std::string> kinds;
    for (const auto& [label, members] : chooser.groups) {
        kinds.push_back(label);
    }
    if (kinds.empty()) {
        kinds.push_back(chooser.list);
    }
    for (std::size_t i = 0; i < controls.size();) {
        const std::string label = BoxLabel(controls, i);
        if (controls[i].look != ControlLook::Combo || controls[i].marked ||
            std::find(kinds.begin(), kinds.end(), label) == kinds.end()) {
            ++i;
            continue;
        }
        // (Its label stands just before or after it.)
        const auto labels = [&](std::size_t j) {
            return j < controls.size() && controls[j].look == ControlLook::Label &&
                   controls[j].label == label + ":";
        };
        const std::size_t first = i > 0 && labels(i - 1) ? i - 1 : i;
        const std::size_t last = first == i && labels(i + 1) ? i + 1 : i;
        controls.erase(controls.begin() + static_cast<std::ptrdiff_t>(first),
                       controls.begin() + static_cast<std::ptrdiff_t>(last + 1));
        i = first;
    }
}

}  // namespace content
