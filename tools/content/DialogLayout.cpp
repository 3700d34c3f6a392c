#include "tools/content/DialogLayout.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "tools/content/LearnerSteps.h"
#include "tools/content/LearnerWords.h"

namespace content {

namespace {

using plat::Rect;
using DesignGroups = std::vector<std::pair<std::string, std::vector<std::string>>>;

constexpr int kTitle = 22;
// The least room between an option's label and the next control of its row.
constexpr int kLabelGap = 6;

std::string Quoted(const std::string& text) {
    return "“" + text + "”";
}

int TextWidth(const std::string& text) {
    plat::gfx::Font font;
    font.size = 12;
    return plat::gfx::Canvas::MeasureText(font, text).cx;
}

}  // namespace

std::string PreviewValue(const PreviewShown& shown) {
    return (shown.washed ? std::string(kWashout) : std::string()) +
           (shown.chosen > 1 ? std::to_string(shown.chosen) : std::string()) +
           (shown.scale != 100 ? "@" + std::to_string(shown.scale) : std::string());
}

std::string PictureFileOf(const PreviewShown& shown) {
    return shown.chosen > 1 ? "晚霞.jpg" : "风景.jpg";
}

PreviewShown PreviewShownOf(const std::string& value) {
    PreviewShown shown;
    std::string_view rest = value;
    shown.washed = rest.starts_with(kWashout);
    rest.remove_prefix(shown.washed ? kWashout.size() : 0);
    const std::size_t at = rest.find('@');
    const std::string chosen(rest.substr(0, at));
    shown.chosen = chosen.empty() ? 1 : std::atoi(chosen.c_str());
    if (at != std::string_view::npos) {
        shown.scale = std::atoi(std::string(rest.substr(at + 1)).c_str());
    }
    return shown;
}

int EntryWidth(const std::string& entry) {
    return TextWidth(entry) + 8;
}

int ArrowWidth(const DialogControl& control) {
    return control.at.Width() < 60 ? 13 : 17;
}

int ValueRoom(const DialogControl& control) {
    return control.at.Width() - (control.look == ControlLook::Combo ? ArrowWidth(control) + 4 : 5);
}

int OptionLabelFontSize(const DialogControl& control, int room) {
    int size = 12;
    plat::gfx::Font font;
    for (; size > kLeastValueFontSize; --size) {
        font.size = size;
        if (plat::gfx::Canvas::MeasureText(font, control.label).cx <= room) {
            break;
        }
    }
    return size;
}

int LabelFontSize(const DialogControl& control) {
    return TextWidth(control.label) <= control.at.Width()
               ? 12
               : OptionLabelFontSize(control, control.at.Width());
}

int ValueFontSize(const DialogControl& control) {
    int size = 12;
    plat::gfx::Font font;
    for (; size > kLeastValueFontSize; --size) {
        font.size = size;
        if (plat::gfx::Canvas::MeasureText(font, control.value).cx <= ValueRoom(control)) {
            break;
        }
    }
    return size;
}

namespace {

std::string Pick(const std::vector<std::string>& names, std::size_t i,
                 const std::vector<std::string>& fallback) {
    if (!names.empty()) {
        return names[i % names.size()];
    }
    return fallback[i % fallback.size()];
}

// The width of `text` broken into two lines between characters, its first half over its second.
int TwoLineWidth(const std::string& text) {
    std::size_t half = 0;
    std::size_t chars = 0;
    const std::size_t count =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
            return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        }));
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == (count + 1) / 2) {
            half = i;
            break;
        }
    }
    if (half == 0) {
        return TextWidth(text);
    }
    return std::max(TextWidth(text.substr(0, half)), TextWidth(text.substr(half)));
}

std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

// `names`, then the `fallback` names it lacks.
std::vector<std::string> Joined(const std::vector<std::string>& names,
                                const std::vector<std::string>& fallback) {
    std::vector<std::string> all = names;
    for (const std::string& name : fallback) {
        if (std::find(all.begin(), all.end(), name) == all.end()) {
            all.push_back(name);
        }
    }
    return all;
}

bool Overlaps(const Rect& a, const Rect& b) {
    Rect overlap;
    return overlap.IntersectRect(a, b);
}

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The places of one kind, those that overlap taken as one control (the same control marked on
// several frames), top to bottom and then left to right (tabs: left to right).
std::vector<Rect> Merged(const std::vector<DialogPlace>& places, PlaceKind kind) {
    std::vector<Rect> merged;
    for (const DialogPlace& place : places) {
        if (place.kind != kind) {
            continue;
        }
        bool joined = false;
        for (Rect& r : merged) {
            if (Overlaps(r, place.at)) {
                r = Union(r, place.at);
                joined = true;
                break;
            }
        }
        if (!joined) {
            merged.push_back(place.at);
        }
    }
    std::sort(merged.begin(), merged.end(), [kind](const Rect& a, const Rect& b) {
        if (kind == PlaceKind::Tab) {
            return a.left < b.left;
        }
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return merged;
}

// An entry of a font list as the program spells the font: a question's table may misspell it.
std::string FontName(const std::string& entry) {
    return entry == "Time New Roman" ? std::string("Times New Roman") : entry;
}

// Names for option buttons past the design's own.
const std::vector<std::string> kMoreOptions = {"自动",   "手动", "全部", "其他", "无",   "默认",
                                               "自定义", "靠上", "靠下", "靠左", "靠右", "居中"};

// The names a control of `kind` can take in the design, its own first.
std::vector<std::string> SetupLabels(const DialogDesign& design, questions::ControlKind kind) {
    switch (kind) {
        case questions::ControlKind::Edit:
            return Joined(design.edits, {"数值", "名称", "宽度", "高度", "说明", "备注"});
        case questions::ControlKind::Check:
            return Joined(Joined(design.checks, design.options),
                          {"自动更新", "全部应用", "显示", "隐藏", "锁定", "打印", "预览", "提示"});
        case questions::ControlKind::Radio:
            return Joined(Joined(design.radios, design.options), kMoreOptions);
        case questions::ControlKind::Combo:
            return Joined(design.combos, {"样式", "字号", "效果", "颜色", "类型"});
        case questions::ControlKind::Button:
            break;
    }
    return {};
}

// What the frames of a dialog ask of it: how many boxes, lists, check boxes and option buttons
// they make, and how many options, list entries and buttons they mark.
struct Wanted {
    int edits = 0;
    int combos = 0;
    int checks = 0;
    int radios = 0;
    int options = 0;
    int lists = 0;
    int buttons = 0;
    // The lists the frames make that tell by their entries what they list (32开: 纸张大小).
    std::vector<std::string> listed;

    // How much of it a design holds; a list named by its entries counts on its own page.
    int Fit(const DialogDesign& d) const {
        int named = 0;
        for (const std::string& label : listed) {
            named += d.list == label ||
                     std::find(d.combos.begin(), d.combos.end(), label) != d.combos.end();
        }
        const auto part = [](int want, std::size_t have) {
            return std::min(want, static_cast<int>(have));
        };
        const std::size_t checks = d.checks.size() + (d.options_check ? d.options.size() : 0);
        const std::size_t radios = d.radios.size() + (d.options_check ? 0 : d.options.size());
        return part(edits, d.edits.size()) + part(combos, d.combos.size()) +
               part(this->checks, checks) + part(this->radios, radios) +
               part(options, d.options.empty() ? (d.options_check ? d.checks : d.radios).size()
                                               : d.options.size()) +
               part(lists, d.list.empty() ? 0 : 1) + part(buttons, d.buttons.size()) + named;
    }
};

// The option buttons or check boxes (`look`) of one group of `controls` (their squares in a
// row or a column, near each other), each group by the indexes of its controls, of at least two.
// With the design's groups (`design`), options the design puts in different groups never join
// (1181's 无网格 under 横向 is the grid's, not the orientation's), and one parted so from its
// neighbours is a group of its own.
std::vector<std::vector<std::size_t>> OptionGroups(const std::vector<DialogControl>& controls,
                                                   ControlLook look,
                                                   const DesignGroups* design = nullptr) {
    const auto group_of = [design](const std::string& label) -> const std::string* {
        if (design != nullptr) {
            for (const auto& [name, members] : *design) {
                if (std::find(members.begin(), members.end(), label) != members.end()) {
                    return &name;
                }
            }
        }
        return nullptr;
    };
    const auto apart = [&](const DialogControl& a, const DialogControl& b) {
        const std::string* x = group_of(a.label);
        const std::string* y = group_of(b.label);
        return x != nullptr && y != nullptr && *x != *y;
    };
    std::vector<bool> parted(controls.size(), false);
    const auto square = [](const DialogControl& c) { return c.mark.IsRectEmpty() ? c.at : c.mark; };
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == look) {
            members.push_back(i);
        }
    }
    std::vector<int> group(members.size(), -1);
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t a = 0; a < members.size(); ++a) {
        if (group[a] >= 0) {
            continue;
        }
        group[a] = static_cast<int>(groups.size());
        groups.push_back({members[a]});
        for (std::size_t k = 0; k < groups.back().size(); ++k) {
            const Rect x = square(controls[groups.back()[k]]);
            for (std::size_t b = 0; b < members.size(); ++b) {
                const Rect y = square(controls[members[b]]);
                const bool row = std::abs(x.top - y.top) <= 4 && std::abs(x.left - y.left) < 220;
                const bool column = std::abs(x.left - y.left) <= 4 && std::abs(x.top - y.top) < 60;
                if ((row || column) && apart(controls[groups.back()[k]], controls[members[b]])) {
                    parted[members[b]] = true;
                    parted[groups.back()[k]] = true;
                } else if (group[b] < 0 && (row || column)) {
                    group[b] = group[a];
                    groups.back().push_back(members[b]);
                }
            }
        }
    }
    std::erase_if(groups, [&](const auto& g) { return g.size() < 2 && !parted[g.front()]; });
    return groups;
}

// Whether control `i` is one of `groups`.
bool InAnyGroup(const std::vector<std::vector<std::size_t>>& groups, std::size_t i) {
    return std::any_of(groups.begin(), groups.end(), [i](const std::vector<std::size_t>& g) {
        return std::find(g.begin(), g.end(), i) != g.end();
    });
}

// Whether a label (not a box's) stands over the group `g` of `controls` or before its first;
// `head`, an option of the group standing alone higher in its column, is its first.
bool GroupLabelled(const std::vector<DialogControl>& controls, const std::vector<std::size_t>& g,
                   std::optional<std::size_t> head = std::nullopt) {
    Rect all = controls[g.front()].at;
    for (std::size_t i : g) {
        all = Union(all, controls[i].at);
    }
    if (head) {
        all = Union(all, controls[*head].at);
    }
    const Rect& first = controls[head.value_or(g.front())].at;
    return std::any_of(controls.begin(), controls.end(), [&](const DialogControl& l) {
        const bool box_label = std::any_of(controls.begin(), controls.end(), [&l](auto& box) {
            return (box.look == ControlLook::Edit || box.look == ControlLook::Combo) &&
                   box.label + ":" == l.label;
        });
        if (l.look != ControlLook::Label || !l.label.ends_with(":") || box_label) {
            return false;
        }
        const bool above = l.at.bottom <= all.top + 2 && l.at.bottom >= all.top - 12 &&
                           l.at.left < all.right && all.left < l.at.right;
        const bool before = l.at.right <= all.left + 2 && l.at.right >= all.left - 12 &&
                            l.at.top < first.bottom && first.top < l.at.bottom;
        return above || before;
    });
}

class Layout {
public:
    Layout(const DialogDesign& design, const Rect& box)
        : full_(design), design_(design), box_(box), top_(box.top + kTitle + 4) {}

    std::vector<DialogControl> controls;

    // Whether `r` lies inside the dialog, below its title bar, clear of every control so far
    // (`margin` pixels in from its left edge or its page's).
    bool Free(const Rect& r, int margin = 4) const {
        // Inside the window too, where the dialog reaches past its edge.
        if (r.left < std::max({box_.left, 0, panel_.left}) + margin ||
            r.right > std::min(box_.right, 800) - 4 || r.top < top_ || r.bottom > box_.bottom - 4) {
            return false;
        }
        Rect wide = r;
        wide.InflateRect(2, 2);
        for (const DialogControl& c : controls) {
            if (c.look != ControlLook::Panel && Overlaps(wide, c.at)) {
                return false;
            }
        }
        return std::none_of(reserved_.begin(), reserved_.end(),
                            [&wide](const Rect& at) { return Overlaps(wide, at); });
    }

    // The closing buttons' row at the dialog's foot, from its top: the controls drawn to fill
    // the dialog stay above it.
    void KeepFoot(int top) { foot_ = top; }

    // Whether a control drawn to fill the dialog may stand at `r`: free, and above the foot.
    bool FreeToFill(const Rect& r) const {
        return Free(r) && r.bottom <= foot_ - 8 && !Overlaps(r, column_) &&
               std::none_of(made_.begin(), made_.end(),
                            [&r](const Rect& at) { return Overlaps(r, at); });
    }

    // The column of buttons below a closing button at the dialog's right: the controls drawn to
    // fill the dialog stay out of it.
    void KeepColumn(const Rect& closer) {
        column_ = {closer.left - 8, closer.top, box_.right, box_.bottom};
    }

    // Keeps `at` clear of the labels and fillers to come: a place the question marks.
    void Reserve(const Rect& at) { reserved_.push_back(at); }

    // Keeps `at` clear of the options drawn beside the question's own: an entry it marks.
    void KeepOptionsOff(const Rect& at) { no_options_.push_back(at); }

    // Whether an option drawn beside the question's own may stand at `r`.
    bool FreeForOption(const Rect& r) const {
        return FreeToFill(r) && std::none_of(no_options_.begin(), no_options_.end(),
                                             [&r](const Rect& at) { return Overlaps(r, at); });
    }

    void Add(ControlLook look, const Rect& at, const std::string& label) {
        controls.push_back({look, at, label});
    }

    void AddMarked(ControlLook look, const Rect& at, const Rect& mark, const std::string& label,
                   const std::string& words, const std::string& owner = {}) {
        controls.push_back({look, at, label, true, mark, owner, words});
    }

    // Whether another place the frames make starts at the left of `at`, above or below it: a
    // column of boxes.
    bool InAColumn(const Rect& at) const {
        return std::any_of(reserved_.begin(), reserved_.end(), [&at](const Rect& r) {
            return std::abs(r.left - at.left) <= 2 && (r.bottom <= at.top || r.top >= at.bottom);
        });
    }

    // A box's label before it, as the learner reads: left of `at` where there is room, else
    // above it (from its left edge, else ending over its right edge, else in the narrower line a
    // row of boxes just above leaves); only where none of those is free right of it or below it
    // (a box at the dialog's edge with boxes of the table's right above it); nothing where none
    // is. A box over the list it names an entry of (书签名 over the bookmarks) has its label
    // above it where that is free (`above`): the label of the box and the list under it.
    void LabelBeside(const Rect& at, const std::string& text, bool above = false) {
        const int w = TextWidth(text) + 4;
        const int mid = (at.top + at.bottom) / 2;
        if (design_.choices_in_column &&
            Free(Rect{at.right + 4, mid - 7, at.right + 4 + w, mid + 7})) {
            Add(ControlLook::Label, {at.right + 4, mid - 7, at.right + 4 + w, mid + 7}, text);
            return;
        }
        if (above && Free(Rect{at.left, at.top - 20, at.left + w, at.top - 3})) {
            Add(ControlLook::Label, {at.left, at.top - 20, at.left + w, at.top - 3}, text);
            return;
        }
        for (const Rect& r : {Rect{at.left - w - 4, mid - 7, at.left - 4, mid + 7},
                              Rect{at.left - w - 4, at.top + 1, at.left - 4, at.top + 15},
                              Rect{at.left, at.top - 20, at.left + w, at.top - 3},
                              Rect{at.right - w, at.top - 20, at.right, at.top - 3},
                              Rect{at.left, at.top - 17, at.left + w, at.top - 3},
                              Rect{at.right - w, at.top - 17, at.right, at.top - 3},
                              Rect{at.right + 4, mid - 7, at.right + 4 + w, mid + 7},
                              Rect{at.left, at.bottom + 3, at.left + w, at.bottom + 20}}) {
            // Where no line above is free either, the label before the box in smaller type
            // rather than after it (1268's 阴影距离 under 阴影位置's list): the painter sizes
            // a label's type to its place (`LabelFontSize`).
            if (r.left == at.right + 4) {
                plat::gfx::Font font;
                for (font.size = 11; font.size >= kLeastValueFontSize; --font.size) {
                    const int small = plat::gfx::Canvas::MeasureText(font, text).cx + 2;
                    const Rect before{at.left - small - 4, mid - 7, at.left - 4, mid + 7};
                    if (Free(before)) {
                        Add(ControlLook::Label, before, text);
                        return;
                    }
                }
            }
            if (Free(r)) {
                Add(ControlLook::Label, r, text);
                return;
            }
            // A box near the page's left edge keeps its label before it, close to the box and
            // the edge, as the boxes of its column do (1156's 指定宽度 over 左缩进). A box
            // alone at its left has its label above it instead, clear of the page's border
            // (1149's 列号 beside 单元格边距, both labelled above their boxes).
            const Rect close{at.left - w - 3, mid - 7, at.left - 3, mid + 7};
            if (r.top == at.top + 1 && Free(close, 1) && InAColumn(at)) {
                Add(ControlLook::Label, close, text);
                return;
            }
        }
    }

    // An option button or check box at `square` with its label after it, as the program draws
    // one: to the right on its line where that is free, a gap short of the next control of its
    // row (a label that runs up to the next square reads as that square's), else to the right
    // in two lines (where the next control of its row stands close), else on its line in
    // smaller type (`OptionLabelFontSize` draws it so), else above the square, else below it,
    // else before it on its line, else in two lines below it where one would reach under the
    // next square of its row (the control, and the red box round it, holds its own square
    // alone: 1215's 锁定纵横比); to the right where nothing is free.
    // Whether `text`, a label of the option at `square`, reaches over or under another square
    // the frames make on its row.
    bool PastNextSquare(const Rect& square, const Rect& text) const {
        return std::any_of(reserved_.begin(), reserved_.end(), [&](const Rect& r) {
            return !Overlaps(r, square) && r.top < square.bottom && square.top < r.bottom &&
                   r.left < text.right && text.left < r.right;
        });
    }

    // An option's label right of its square on its line, a gap short of the next option's or
    // check box's square (a box after it may qualify it: 自动保存时间间隔 [10]): in the dialog's
    // type, else in smaller type down to `least`; none where it does not fit.
    std::optional<Rect> LabelOnLine(const Rect& square, const std::string& label, int least) const {
        const auto square_in = [this](const Rect& gap) {
            const auto small = [](const Rect& r) { return r.Width() <= 26 && r.Height() <= 26; };
            return std::any_of(
                       controls.begin(), controls.end(),
                       [&](const DialogControl& c) {
                           return (c.look == ControlLook::Option || c.look == ControlLook::Check) &&
                                  (Overlaps(gap, c.mark) || Overlaps(gap, c.at));
                       }) ||
                   std::any_of(reserved_.begin(), reserved_.end(),
                               [&](const Rect& r) { return small(r) && Overlaps(gap, r); });
        };
        plat::gfx::Font font;
        for (font.size = 12; font.size >= least; --font.size) {
            const int right = square.right + 4 + plat::gfx::Canvas::MeasureText(font, label).cx;
            const Rect text{square.right + 4, square.top, right, square.bottom};
            if (Free(text) && !PastNextSquare(square, text) &&
                !square_in({right, square.top, right + kLabelGap, square.bottom})) {
                return text;
            }
        }
        return std::nullopt;
    }

    Rect OptionRect(const Rect& square, const std::string& label) const {
        const int w = TextWidth(label) + 6;
        const int mid = (square.top + square.bottom) / 2;
        const int two = TwoLineWidth(label) + 6;
        if (const auto line = LabelOnLine(square, label, 12)) {
            return Union(square, *line);
        }
        const Rect two_lines{square.right + 4, mid - 15, square.right + two - 2, mid + 15};
        if (Free(two_lines) && !PastNextSquare(square, two_lines)) {
            return Union(square, two_lines);
        }
        if (const auto line = LabelOnLine(square, label, kLeastValueFontSize)) {
            return Union(square, *line);
        }
        for (const Rect& text :
             {Rect{square.left, square.top - 18, square.left + w, square.top - 2},
              Rect{square.left, square.bottom + 2, square.left + w, square.bottom + 18}}) {
            if (Free(text) && !PastNextSquare(square, text)) {
                return Union(square, text);
            }
        }
        // The next square of its row too close for the label after it, above or below it: the
        // label before the square on its line in the dialog's type, else, for a square the
        // frames make with another of theirs in the way after it, below the square, ending under it
        // (or as near as the dialog's edge lets it), else before it in smaller type (1215's
        // 锁定纵横比 under its square at the dialog's edge, 相对原始图片大小 after its own).
        const auto before = [&](int size) -> std::optional<Rect> {
            plat::gfx::Font font;
            font.size = size;
            const int width = plat::gfx::Canvas::MeasureText(font, label).cx;
            const Rect text{square.left - 4 - width, square.top, square.left - 4, square.bottom};
            return Free(text, 1) ? std::optional<Rect>(text) : std::nullopt;
        };
        if (const auto text = before(12)) {
            return Union(square, *text);
        }
        const int least = std::max({box_.left, 0, panel_.left}) + 4;
        const int under_left = std::max(square.right - w, least);
        const Rect under{under_left, square.bottom + 2, under_left + w, square.bottom + 18};
        const Rect after{square.right + 4, square.top, square.right + 4 + w, square.bottom};
        const bool made = std::find(reserved_.begin(), reserved_.end(), square) != reserved_.end();
        if (made && PastNextSquare(square, after) && Free(under) &&
            !PastNextSquare(square, under)) {
            return Union(square, under);
        }
        for (int size = 11; size >= kLeastValueFontSize; --size) {
            if (const auto text = before(size)) {
                return Union(square, *text);
            }
        }
        const Rect two_below{square.left, square.bottom + 2, square.left + two - 6,
                             square.bottom + 32};
        if (Free(two_below) && !PastNextSquare(square, two_below)) {
            return Union(square, two_below);
        }
        return {square.left, square.top, square.right + 4 + w, square.bottom};
    }

    // Of `tabs`, the one whose page holds more of what the frames ask for than `floor`, the
    // first among equals; -1 when none does.
    int BestTab(const std::vector<std::string>& tabs, const Wanted& wanted, int floor) const {
        int best = -1;
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            const int fit = wanted.Fit(OnTab(full_, tabs[i]));
            if (fit > floor) {
                floor = fit;
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    // The tabs; `front` (where given), else the marked one (or, unmarked, the first) is the tab
    // shown, and its page gives the controls their names. A single marked tab is the tab whose
    // page best holds what the frames ask for (`wanted`), the tab at its place among equals.
    void Tabs(const std::vector<Rect>& marked, const Wanted& wanted, const std::string& front) {
        std::vector<std::string> tabs = full_.tabs;
        if (tabs.empty() && marked.empty()) {
            return;
        }
        // Unmarked, the dialog opens on the tab whose page best holds what the frames ask for
        // (the program keeps the tab last used), at its place on the strip: a dialog keeps one
        // order of tabs in every question; the first tab among equals.
        std::size_t opened = 0;
        if (marked.empty() && !full_.pages.empty()) {
            opened = static_cast<std::size_t>(std::max(BestTab(tabs, wanted, -1), 0));
            // Among equals, the tab the program opens it on.
            const auto own = std::find(tabs.begin(), tabs.end(), full_.opens_on);
            if (own != tabs.end() &&
                wanted.Fit(OnTab(full_, *own)) >= wanted.Fit(OnTab(full_, tabs[opened]))) {
                opened = static_cast<std::size_t>(own - tabs.begin());
            }
        }
        // Unmarked, the strip stands at the top of the room, clear of the places below it.
        const int top = marked.empty() ? top_ : marked.front().top;
        const int bottom = marked.empty() ? top + 18 : marked.front().bottom;
        std::vector<int> width;
        const std::size_t count = std::max(tabs.size(), marked.size());
        // Each tab its own name: the design's, then more where the question marks more.
        const std::vector<std::string> names =
            Joined(tabs, {"常规", "其他", "高级", "更多", "选项"});
        const auto name = [&names](std::size_t i) -> const std::string& {
            return names[i % names.size()];
        };
        for (std::size_t i = 0; i < count; ++i) {
            width.push_back(TextWidth(name(i)) + 18);
        }
        // Each marked tab takes the tab whose natural place holds its centre.
        std::vector<int> index;
        for (const Rect& r : marked) {
            int x = box_.left + 8;
            int at = static_cast<int>(count) - 1;
            for (std::size_t i = 0; i < count; ++i) {
                if ((r.left + r.right) / 2 < x + width[i]) {
                    at = static_cast<int>(i);
                    break;
                }
                x += width[i] + 2;
            }
            if (!index.empty()) {
                at = std::max(at, index.back() + 1);
            }
            index.push_back(std::min(at, static_cast<int>(count) - 1));
        }
        if (marked.size() == 1 && !full_.pages.empty()) {
            const int best = BestTab(tabs, wanted, wanted.Fit(OnTab(full_, name(index.front()))));
            if (best >= 0) {
                index.front() = best;
            }
        }
        // The tab whose page the dialog shows is the one in front.
        const std::string shown =
            !front.empty() ? front : (marked.empty() ? tabs[opened] : name(index.back()));
        if (!full_.pages.empty() && !tabs.empty()) {
            design_ = OnTab(full_, shown);
        }
        std::vector<bool> placed(count, false);
        for (std::size_t m = 0; m < marked.size(); ++m) {
            const std::string& label = name(index[m]);
            AddMarked(ControlLook::Tab, marked[m], marked[m], label, Quoted(label) + "选项卡");
            placed[index[m]] = true;
        }
        // The other tabs beside them: before the first marked one to its left, the rest on.
        const auto place = [&](std::size_t i, int left) {
            const Rect r{left, top, left + width[i], bottom};
            if (!placed[i] && r.left >= box_.left + 4 && r.right <= box_.right - 4) {
                Add(ControlLook::Tab, r, name(i));
                placed[i] = true;
            }
        };
        int x = marked.empty() ? box_.left + 8 : marked.front().left;
        // The strip begins at the dialog's left: where the tabs before the first marked one leave
        // room there (it stands well right of its natural place), they take it, each a share.
        if (!marked.empty() && index.front() > 0) {
            const auto before = static_cast<std::size_t>(index.front());
            int natural = 0;
            for (std::size_t i = 0; i < before; ++i) {
                natural += width[i] + 2;
            }
            const int spare = x - (box_.left + 8) - natural;
            if (spare > 24) {
                for (std::size_t i = 0; i < before; ++i) {
                    width[i] += spare / static_cast<int>(before);
                }
            }
        }
        for (int i = marked.empty() ? -1 : index.front() - 1; i >= 0; --i) {
            x -= width[i] + 2;
            place(i, x);
        }
        x = marked.empty() ? box_.left + 8 : marked.front().right + 2;
        std::size_t next_marked = 1;
        for (std::size_t i = marked.empty() ? 0 : index.front() + 1; i < count; ++i) {
            if (placed[i]) {
                for (; next_marked < marked.size(); ++next_marked) {
                    if (index[next_marked] == static_cast<int>(i)) {
                        x = marked[next_marked].right + 2;
                        break;
                    }
                }
                continue;
            }
            place(i, x);
            x += width[i] + 2;
        }
        // The tabs that found no room before the first marked one (it stands near the window's
        // edge) follow the others: the strip keeps every tab it has room for.
        for (int i = 0; !marked.empty() && i < index.front(); ++i) {
            if (!placed[i]) {
                place(i, x);
                x += width[i] + 2;
            }
        }
        for (DialogControl& c : controls) {
            c.checked = c.label == shown;  // only tabs so far
        }
        const Rect panel{box_.left + 6, bottom, box_.right - 6, box_.bottom - 6};
        controls.insert(controls.begin(), {ControlLook::Panel, panel, ""});
        panel_ = panel;
        // The dialog's room is the tabs' panel: nothing more stands in the tab strip.
        top_ = std::max(top_, bottom + 2);
    }

    // The tabs' page ends above the closing buttons where one stands across its edge (a
    // question's 确定 at the dialog's very left): they stand below the page, as the program
    // draws them, never over its border.
    void PageAboveClosers() {
        if (panel_.IsRectEmpty()) {
            return;
        }
        int top = panel_.bottom;
        bool across = false;
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Button &&
                (c.label == design_.closer || c.label == "确定" || c.label == "取消")) {
                across = across || c.at.left < panel_.left + 2 || c.at.right > panel_.right - 2;
                top = std::min(top, static_cast<int>(c.at.top) - 4);
            }
        }
        if (!across || top <= panel_.top + 40) {
            return;
        }
        panel_.bottom = top;
        for (DialogControl& c : controls) {
            if (c.look == ControlLook::Panel) {
                c.at.bottom = top;
            }
        }
    }

    // The closing buttons: the design's, then "关闭" where the dialog has a button of that
    // caption already (an image button a frame makes, a closing button marked before).
    void Closers(const std::vector<Rect>& marked, std::vector<std::string> taken) {
        for (const Rect& r : marked) {
            std::string label = design_.closer;
            for (const char* other : {"关闭", "完成"}) {
                if (std::find(taken.begin(), taken.end(), label) == taken.end()) {
                    break;
                }
                label = other;
            }
            taken.push_back(label);
            AddMarked(ControlLook::Button, r, r, label, Quoted(label));
        }
    }

    void Buttons(const std::vector<Rect>& marked) {
        for (std::size_t i = 0; i < marked.size(); ++i) {
            const std::string label =
                Fresh(Pick(design_.buttons, i, {"应用", "默认", "高级"}),
                      Joined(design_.buttons, {"应用", "默认", "高级", "选项", "帮助", "重置"}));
            AddMarked(ControlLook::Button, marked[i], marked[i], label, Quoted(label) + "按钮");
        }
    }

    void Options(const std::vector<Rect>& marked) {
        const ControlLook look = design_.options_check ? ControlLook::Check : ControlLook::Option;
        // An option the design names among its check boxes is one (书签's 隐藏书签 beside the
        // option buttons of its order).
        const auto look_of = [&](const std::string& label) {
            return std::find(design_.checks.begin(), design_.checks.end(), label) !=
                           design_.checks.end()
                       ? ControlLook::Check
                       : look;
        };
        const auto kind_of = [&](const std::string& label) {
            return look_of(label) == ControlLook::Check ? "复选框" : "单选按钮";
        };
        // A tab without options of its own offers its option buttons (or check boxes).
        const std::vector<std::string>& options =
            design_.options.empty() ? (design_.options_check ? design_.checks : design_.radios)
                                    : design_.options;
        std::size_t used = 0;
        for (const Rect& r : marked) {
            // An option where the program shows one of its own is that one.
            const PlacedControl* placed = PlacedAt(design_, r.left, r.top);
            const std::string label = placed != nullptr
                                          ? placed->label
                                          : Fresh(Pick(options, used++, {"自动", "手动", "全部"}),
                                                  Joined(options, kMoreOptions));
            // A place wider than a square is the option's label pressed: its circle at the left.
            const Rect at =
                r.Width() > 26
                    ? Rect{r.left, r.top, std::max(r.right, r.left + 19 + TextWidth(label) + 6),
                           r.bottom}
                    : OptionRect(r, label);
            AddMarked(look_of(label), at, r, label, Quoted(label) + kind_of(label));
        }
        // One or two more of the design's options below the last, where there is room; three
        // in a free corner when the question marks none. An option the dialog shows already (a
        // control a frame makes) is not drawn again.
        std::vector<std::string> more;
        for (std::size_t i = used; i < design_.options.size(); ++i) {
            if (!Shows(design_.options[i]) && !ChoiceButton(design_.options[i])) {
                more.push_back(design_.options[i]);
            }
        }
        std::size_t next = 0;
        // The last square of the question's options (marked, else made by the frames) whose
        // group the others continue down its column, in its size.
        std::optional<Rect> last;
        // The question's own squares, whose size the dialog's others take (a program draws its
        // option buttons alike); the usual 13 pixels where it has none.
        std::vector<Rect> squares;
        if (!marked.empty()) {
            if (marked.back().Width() <= 26) {
                last = marked.back();
            }
        } else {
            std::string group;
            for (const DialogControl& c : controls) {
                const bool own = std::find(design_.options.begin(), design_.options.end(),
                                           c.label) != design_.options.end();
                if (c.look != look || c.mark.IsRectEmpty() || c.mark.Width() > 26) {
                    continue;
                }
                squares.push_back(c.mark);
                if (own && (!last || c.mark.top > last->top)) {
                    last = c.mark;
                    group = GroupOf(c.label);
                }
            }
            // Only the options of its group continue its column; the others stand apart.
            std::vector<std::string> same;
            for (const std::string& m : more) {
                if (!group.empty() && GroupOf(m) == group) {
                    same.push_back(m);
                }
            }
            if (same.empty()) {
                last.reset();
            } else {
                more = same;
            }
        }
        if (marked.empty() && !more.empty() && !last) {
            // (The options of one group: another group's stand under their own label.)
            std::size_t same = 1;
            while (same < std::min<std::size_t>(3, more.size()) &&
                   (GroupOf(more[same]).empty() || GroupOf(more[0]).empty() ||
                    GroupOf(more[same]) == GroupOf(more[0]))) {
                ++same;
            }
            const int rows = static_cast<int>(same);
            // The first free place from the top with room above it for their group's label, else
            // the first free place; none whose last row stands below the closing button (the
            // dialog's foot).
            const auto above_foot = [&](int y) {
                return std::none_of(controls.begin(), controls.end(), [&](const auto& c) {
                    return c.look == ControlLook::Button &&
                           (c.label == design_.closer || c.label == "确定") &&
                           y + (rows - 1) * 22 + 3 >= c.at.bottom;
                });
            };
            const auto find = [&](int room) -> std::optional<plat::Point> {
                for (int y = top_ + 30; y + rows * 22 < box_.bottom - 40; y += 8) {
                    for (int x = box_.left + 16; x + 150 < box_.right - 10; x += 24) {
                        if (FreeForOption({x, y - room, x + 150, y + rows * 22}) &&
                            (room == 0 || above_foot(y))) {
                            return plat::Point{x, y};
                        }
                    }
                }
                return std::nullopt;
            };
            std::optional<plat::Point> at = find(20);
            if (!at) {
                at = find(0);
            }
            if (at) {
                // Option buttons of their own: one of them is always on.
                const bool one_on =
                    look == ControlLook::Option &&
                    std::none_of(controls.begin(), controls.end(), [](const auto& c) {
                        return c.look == ControlLook::Option && c.checked;
                    });
                // Of the question's own squares, the nearest's size.
                Rect size{0, 0, 13, 13};
                int nearest = 1 << 20;
                for (const Rect& q : squares) {
                    const int d = std::abs(q.left - at->x) + std::abs(q.top - at->y);
                    if (d < nearest) {
                        nearest = d;
                        size = Rect{0, 0, q.Width(), q.Height()};
                    }
                }
                // A check box after the option buttons of a group stands a little apart.
                int gap = 0;
                for (; next < static_cast<std::size_t>(rows); ++next) {
                    if (next > 0 && look_of(more[next]) != look_of(more[next - 1])) {
                        gap += 8;
                    }
                    const int y = at->y + static_cast<int>(next) * 22 + gap;
                    const Rect square{at->x, y + 3, at->x + size.Width(),
                                      y + 3 + std::min(size.Height(), 16)};
                    const Rect drawn = OptionRect(square, more[next]);
                    if (gap > 0 && !FreeForOption(drawn)) {
                        break;
                    }
                    controls.push_back({look_of(more[next]), drawn, more[next], false, square});
                    controls.back().checked =
                        one_on && next == 0 && look_of(more[next]) == ControlLook::Option;
                }
            }
        }
        // Above an option pressed on its label, one more of its group (below it the dialog's
        // room is left to the lists).
        if (!marked.empty() && marked.front().Width() > 26 && next < more.size()) {
            const Rect& r = marked.front();
            const Rect square{r.left, r.top - 8 - r.Height(), r.left + 15, r.top - 8};
            const Rect at{r.left, square.top, r.left + 19 + TextWidth(more[next]) + 6,
                          square.bottom};
            if (FreeForOption(at)) {
                controls.push_back({look_of(more[next]), at, more[next], false, square});
                ++next;
            }
        }
        if (last) {
            const std::size_t first_below = next;
            Rect square = *last;
            // The column goes on at the step of the question's squares above (1126's 上标 under
            // 删除线): its rows stand evenly, none squeezed between the others.
            int step = square.Height() + 9;
            for (const DialogControl& c : controls) {
                const Rect& q = c.mark;
                const int d = last->top - q.top;
                if ((c.look == ControlLook::Option || c.look == ControlLook::Check) &&
                    std::abs(q.left - last->left) <= 2 && d > last->Height() && d < step) {
                    step = d;
                }
            }
            for (int n = 0; n < (marked.empty() ? 3 : 2) && next < more.size(); ++n) {
                square = {square.left, square.top + step, square.right,
                          square.top + step + square.Height()};
                const std::string& label = more[next];
                const Rect at = OptionRect(square, label);
                if (!FreeForOption(at)) {
                    break;
                }
                controls.push_back({look_of(label), at, label, false, square});
                ++next;
            }
            // Where its column is taken below it, the option's partner of its group stands
            // beside it on its row (新建's 文档 and 模板 above the templates' list).
            if (next == first_below && next < more.size() && !GroupOf(more[next]).empty()) {
                const auto own = std::find_if(controls.begin(), controls.end(),
                                              [&](const auto& c) { return c.mark == *last; });
                if (own != controls.end() && GroupOf(own->label) == GroupOf(more[next])) {
                    const int left = own->at.right + 16;
                    const Rect beside{left, last->top, left + last->Width(), last->bottom};
                    const Rect at{beside.left, beside.top,
                                  beside.right + 4 + TextWidth(more[next]) + 4, beside.bottom};
                    if (FreeForOption(at)) {
                        controls.push_back({look_of(more[next]), at, more[next], false, beside});
                        ++next;
                    }
                }
            }
        }
    }

    // Whether the dialog's choice of `name` is a picture button pressed (the style of a drop
    // cap, of a table's slashed head) rather than an option button: its design names it both
    // ways, and the question presses it as a button.
    bool ChoiceButton(const std::string& name) const {
        const auto in = [&name](const std::vector<std::string>& names) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        const auto pressed = [this](const DialogControl& c) {
            return c.marked && c.look == ControlLook::Button &&
                   std::find(design_.options.begin(), design_.options.end(), c.label) !=
                       design_.options.end();
        };
        return in(design_.options) && in(design_.buttons) &&
               std::any_of(controls.begin(), controls.end(), pressed);
    }

    // The option buttons and check boxes of one group (one kind, their squares in a row or a
    // column) with their labels on one side of their squares: the first side, of right, above
    // and below, where every label of the group is free (never left: a square stands before its
    // label).
    void AlignOptionGroups() {
        std::vector<std::size_t> squares;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& c = controls[i];
            if ((c.look == ControlLook::Option || c.look == ControlLook::Check) &&
                !c.mark.IsRectEmpty() && c.mark.Width() <= 26 && c.at != c.mark) {
                squares.push_back(i);
            }
        }
        std::vector<int> group(squares.size(), -1);
        int groups = 0;
        for (std::size_t a = 0; a < squares.size(); ++a) {
            if (group[a] >= 0) {
                continue;
            }
            group[a] = groups;
            for (bool grown = true; grown;) {
                grown = false;
                for (std::size_t b = 0; b < squares.size(); ++b) {
                    for (std::size_t m = 0; m < squares.size() && group[b] < 0; ++m) {
                        const DialogControl& x = controls[squares[b]];
                        const DialogControl& y = controls[squares[m]];
                        if (group[m] == groups && x.look == y.look &&
                            (std::abs(x.mark.top - y.mark.top) <= 4 ||
                             std::abs(x.mark.left - y.mark.left) <= 4)) {
                            group[b] = groups;
                            grown = true;
                        }
                    }
                }
            }
            ++groups;
        }
        for (int g = 0; g < groups; ++g) {
            std::vector<std::size_t> members;
            for (std::size_t k = 0; k < squares.size(); ++k) {
                if (group[k] == g) {
                    members.push_back(squares[k]);
                }
            }
            if (members.size() < 2) {
                continue;
            }
            std::vector<Rect> was;
            for (std::size_t i : members) {
                was.push_back(controls[i].at);
                controls[i].at = controls[i].mark;
            }
            bool aligned = false;
            // Right of the squares, else above or below them: never before a square.
            for (int side = 0; side < 4 && !aligned; side += side == 0 ? 2 : 1) {
                std::vector<Rect> texts;
                bool fits = true;
                for (std::size_t i : members) {
                    const Rect& q = controls[i].mark;
                    const int w = TextWidth(controls[i].label) + 6;
                    // Right of its square the label reaches as far as its text, a gap short of
                    // the next square of a row (in smaller type where that takes it).
                    const auto line = side == 0
                                          ? LabelOnLine(q, controls[i].label, kLeastValueFontSize)
                                          : std::nullopt;
                    fits = fits && (side != 0 || line);
                    texts.push_back(side == 0   ? line.value_or(q)
                                    : side == 1 ? Rect{q.left - 4 - w, q.top, q.left - 4, q.bottom}
                                    : side == 2
                                        ? Rect{q.left, q.top - 18, q.left + w, q.top - 2}
                                        : Rect{q.left, q.bottom + 2, q.left + w, q.bottom + 18});
                }
                aligned = fits && std::all_of(texts.begin(), texts.end(), [&](const Rect& t) {
                              return Free(t) &&
                                     std::none_of(texts.begin(), texts.end(), [&](const Rect& u) {
                                         return &u != &t && Overlaps(t, u);
                                     });
                          });
                if (aligned) {
                    for (std::size_t k = 0; k < members.size(); ++k) {
                        controls[members[k]].at = Union(controls[members[k]].mark, texts[k]);
                    }
                }
            }
            if (!aligned) {
                for (std::size_t k = 0; k < members.size(); ++k) {
                    controls[members[k]].at = was[k];
                }
            }
        }
    }

    // The label of the group the design puts `label` in; empty where it names none.
    std::string GroupOf(const std::string& label) const {
        for (const auto& [name, members] : full_.groups) {
            if (std::find(members.begin(), members.end(), label) != members.end()) {
                return name;
            }
        }
        return {};
    }

    // Each group of option buttons (and of check boxes the design groups) under its label: above
    // the group from its left, else left of a row's first; option buttons the design groups
    // under no label are the dialog's "选项".
    void GroupLabels() {
        for (const ControlLook look : {ControlLook::Option, ControlLook::Check}) {
            const std::vector<std::vector<std::size_t>> groups =
                OptionGroups(controls, look, &full_.groups);
            for (const std::vector<std::size_t>& g : groups) {
                std::string name;
                Rect all = controls[g.front()].at;
                for (std::size_t i : g) {
                    all = Union(all, controls[i].at);
                    if (name.empty()) {
                        name = GroupOf(controls[i].label);
                    }
                }
                // An option of the design's group standing alone higher in the group's column,
                // too far above it to join (1086's 本文档中的位置 over 原有文件或网页), heads the
                // group: the label stands over it or before it.
                std::optional<std::size_t> head;
                for (std::size_t i = 0; i < controls.size() && !name.empty(); ++i) {
                    const DialogControl& c = controls[i];
                    if (c.look == look && c.at.top < all.top &&
                        std::abs(c.at.left - all.left) <= 4 && GroupOf(c.label) == name &&
                        !InAnyGroup(groups, i) && (!head || c.at.top < controls[*head].at.top)) {
                        head = i;
                    }
                }
                if (head) {
                    all = Union(all, controls[*head].at);
                }
                if (GroupLabelled(controls, g, head) ||
                    (name.empty() && look != ControlLook::Option) ||
                    (g.size() == 1 && Shows(name + ":"))) {
                    continue;
                }
                // A group the design names under no label, or whose label another group of its
                // options shows already: the dialog's other options.
                for (const char* other : {"选项", "其他选项", "更多选项"}) {
                    if (!name.empty() && !Shows(name + ":")) {
                        break;
                    }
                    name = other;
                }
                const std::string text = name + ":";
                const int w = TextWidth(text) + 4;
                const Rect& first = controls[head.value_or(g.front())].at;
                const int mid = (first.top + first.bottom) / 2;
                for (const Rect& r : {Rect{all.left, all.top - 20, all.left + w, all.top - 3},
                                      Rect{all.left, all.top - 17, all.left + w, all.top - 3},
                                      Rect{all.right - w, all.top - 17, all.right, all.top - 3},
                                      Rect{all.left - w - 6, mid - 8, all.left - 6, mid + 8},
                                      Rect{all.left - w - 3, mid - 8, all.left - 3, mid + 8}}) {
                    if (Free(r)) {
                        Add(ControlLook::Label, r, text);
                        break;
                    }
                }
            }
        }
    }

    // A list the program shows at a place of its own (`p`), its label above it and as many of
    // its entries as it holds, where the room is free.
    void PlacedList(const PlacedControl& p) {
        const std::vector<std::string>* entries =
            p.label == design_.list ? &design_.items : nullptr;
        for (const auto& [label, more] : design_.more_lists) {
            entries = label == p.label ? &more : entries;
        }
        const Rect frame{p.left, p.top, p.right, p.bottom};
        const std::string text = p.label + ":";
        const Rect caption{p.left, p.top - 19, p.left + TextWidth(text) + 6, p.top - 2};
        if (entries == nullptr || !FreeToFill(frame) || !Free(caption)) {
            return;
        }
        constexpr int kPitch = 20;  // as the lists a question marks stand
        controls.push_back({ControlLook::List, frame, "", false, {}, p.label});
        for (std::size_t k = 0; k < entries->size(); ++k) {
            const int y = frame.top + 3 + static_cast<int>(k) * kPitch;
            if (y + kPitch > frame.bottom) {
                break;
            }
            Add(ControlLook::Item, {frame.left + 3, y, frame.right - 3, y + kPitch - 2},
                (*entries)[k]);
            controls.back().owner = p.label;
        }
        Add(ControlLook::Label, caption, text);
    }

    // A group of options or push buttons the program shows at places of their own stands under
    // its label (the print dialog's 页面范围 over 全部 and 当前页, 录制新宏's 将宏指定到 over
    // 工具栏 and 键盘) before the other fields take the room above it.
    void PlacedGroupLabels() {
        for (const auto& [name, members] : full_.groups) {
            std::optional<Rect> all;
            std::optional<Rect> with_marked;  // ... and those at the question's places
            for (const DialogControl& c : controls) {
                // (A push button of a group, 录制新宏's 工具栏, stands at its own place.)
                const bool button = c.look == ControlLook::Button;
                const Rect& at = button ? c.at : c.mark;
                const bool of_group =
                    (c.look == ControlLook::Option || c.look == ControlLook::Check || button) &&
                    std::find(members.begin(), members.end(), c.label) != members.end();
                if (of_group && PlacedAt(design_, at.left, at.top) != nullptr) {
                    all = all ? Union(*all, c.at) : c.at;
                }
                if (of_group && (c.marked || PlacedAt(design_, at.left, at.top) != nullptr)) {
                    with_marked = with_marked ? Union(*with_marked, c.at) : c.at;
                }
            }
            const std::string text = name + ":";
            if (!all || Shows(text)) {
                continue;
            }
            const Rect above{all->left, all->top - 19, all->left + TextWidth(text) + 4,
                             all->top - 2};
            // Else before its first row, where the row above is taken (1270's 单线 under the
            // line styles' list).
            const Rect before{with_marked->left - TextWidth(text) - 10, with_marked->top,
                              with_marked->left - 6, with_marked->top + 19};
            if (Free(above)) {
                Add(ControlLook::Label, above, text);
            } else if (before.left >= box_.left + 4 && Free(before)) {
                Add(ControlLook::Label, before, text);
            }
        }
    }

    // The option buttons of one of the design's groups the frames make in a column (1214's
    // 无阴影 above 有阴影) keep their column to themselves, under the group's label: the controls
    // drawn to fill the dialog stand beside it, not between them.
    void KeepGroupColumns() {
        for (std::size_t a = 0; a < controls.size(); ++a) {
            const DialogControl& first = controls[a];
            const std::string group = GroupOf(first.label);
            if (first.look != ControlLook::Option || group.empty() || first.mark.IsRectEmpty()) {
                continue;
            }
            // The next of its group below it in its column, where a row or more stands free
            // between them (a column of options at even steps leaves none).
            const DialogControl* next = nullptr;
            for (std::size_t b = 0; b < controls.size(); ++b) {
                const DialogControl& other = controls[b];
                if (b != a && other.look == ControlLook::Option && !other.mark.IsRectEmpty() &&
                    GroupOf(other.label) == group &&
                    std::abs(other.mark.left - first.mark.left) <= 4 &&
                    other.mark.top > first.mark.bottom &&
                    (next == nullptr || other.mark.top < next->mark.top)) {
                    next = &other;
                }
            }
            // A pair of options (有阴影 or not): a longer group fills its column itself.
            const auto pair = std::find_if(full_.groups.begin(), full_.groups.end(),
                                           [&group](const auto& g) { return g.first == group; });
            if (next != nullptr && next->mark.top - first.mark.bottom > 40 &&
                pair != full_.groups.end() && pair->second.size() == 2) {
                const Rect column = Union(first.at, next->at);
                Reserve(column);
                // The column under its group's label, where there is room above it.
                const std::string text = group + ":";
                const Rect above{first.at.left, first.at.top - 19,
                                 first.at.left + TextWidth(text) + 4, first.at.top - 2};
                if (!Shows(text) && Free(above)) {
                    Add(ControlLook::Label, above, text);
                }
                GroupFrame(Union(column, above), group);
            }
        }
    }

    // The frame round a pair of options kept apart in their column (`held`, their label over
    // them), so that they read as one group: across the page to the first control beside
    // them, the room inside it kept clear of the controls drawn to fill the dialog. A check
    // box beside the pair and wholly between its top and bottom is a setting of the group
    // (缩放's 锁定纵横比 beside 绝对值 and 相对值): the frame holds it.
    void GroupFrame(const Rect& held, const std::string& group) {
        if (panel_.IsRectEmpty()) {
            return;
        }
        // (Its foot a few pixels below the last option's label, so that the option stands
        // inside the frame, not on its line.)
        Rect frame{std::max(held.left - 6, panel_.left + 2), held.top - 4, panel_.right - 6,
                   held.bottom + 6};
        const auto setting = [&frame](const DialogControl& c) {
            return c.look == ControlLook::Check && c.at.top > frame.top &&
                   c.at.bottom < frame.bottom;
        };
        for (const DialogControl& c : controls) {
            if (c.look != ControlLook::Panel && c.look != ControlLook::Tab && !setting(c) &&
                c.at.left >= held.right && Overlaps(c.at, frame)) {
                frame.right = std::min(frame.right, static_cast<int>(c.at.left) - 6);
            }
        }
        Reserve(frame);
        controls.push_back({ControlLook::Panel, frame, group});
    }

    // What a message box says, on the first free line from the top of its room.
    void Message() {
        if (design_.message.empty()) {
            return;
        }
        const int w = TextWidth(design_.message) + 8;
        for (int y = top_ + 16; y + 20 < box_.bottom - 8; y += 4) {
            for (int x = std::max(box_.left + 20, (box_.left + box_.right - w) / 2);
                 x + w < box_.right - 10; x += 10) {
                const Rect r{x, y, x + w, y + 20};
                if (Free(r)) {
                    Add(ControlLook::Label, r, design_.message);
                    return;
                }
            }
        }
    }

    // The other choices of a group the question presses as picture buttons, as buttons of the
    // same size beside the one pressed: right of it, else below, else left.
    void ChoiceButtons() {
        std::optional<Rect> pressed;
        std::string pressed_name;
        for (const DialogControl& c : controls) {
            if (c.marked && c.look == ControlLook::Button && ChoiceButton(c.label)) {
                pressed = c.at;
                pressed_name = c.label;
            }
        }
        if (!pressed) {
            return;
        }
        // Those the design names before the one pressed stand left of it, in their order (the
        // drop cap's 无 before the 下沉 pressed), where there is room.
        // (Above it, where the design stands them in a column.)
        const bool column = design_.choices_in_column;
        const auto at = std::find(design_.options.begin(), design_.options.end(), pressed_name);
        Rect first = *pressed;
        for (auto it = std::make_reverse_iterator(at); it != design_.options.rend(); ++it) {
            const Rect r = column ? Rect{first.left, first.top - 8 - first.Height(), first.right,
                                         first.top - 8}
                                  : Rect{first.left - 10 - first.Width(), first.top,
                                         first.left - 10, first.bottom};
            if (ChoiceButton(*it) && !Shows(*it) && Free(r)) {
                Add(ControlLook::Button, r, *it);
                first = r;
            }
        }
        Rect last = *pressed;
        for (const std::string& name : design_.options) {
            if (!ChoiceButton(name) || Shows(name)) {
                continue;
            }
            const int w = last.Width();
            const int h = last.Height();
            const Rect right{last.right + 10, last.top, last.right + 10 + w, last.bottom};
            for (const Rect& r :
                 {column ? Rect{} : right,
                  Rect{last.left, last.bottom + 8, last.right, last.bottom + 8 + h},
                  Rect{last.left - 10 - w, last.top, last.left - 10, last.bottom}}) {
                if (!r.IsRectEmpty() && Free(r)) {
                    Add(ControlLook::Button, r, name);
                    last = r;
                    break;
                }
            }
        }
    }

    // `wanted` where the dialog shows no control of that label yet, else the first of `more`
    // it does not show.
    std::string Fresh(const std::string& wanted, const std::vector<std::string>& more) const {
        if (!Shows(wanted)) {
            return wanted;
        }
        for (const std::string& name : more) {
            if (!Shows(name)) {
                return name;
            }
        }
        return wanted;
    }

    // Whether the dialog shows a control of that label already.
    bool Shows(const std::string& label) const {
        return std::any_of(controls.begin(), controls.end(), [&label](const DialogControl& c) {
            return c.label == label || c.label == label + ":";
        });
    }

    // The entries, in columns: each column one list with its label above it (or left of it
    // where the room above is taken), wide enough for its entries. A control of another kind
    // between two entries of a column (a button the frames press there) parts the column into
    // two lists.
    void Items(const std::vector<Rect>& marked) {
        std::vector<std::vector<Rect>> lists;
        for (const Rect& r : marked) {
            bool joined = false;
            for (auto& list : lists) {
                if (r.left < list.front().right && list.front().left < r.right) {
                    list.push_back(r);
                    joined = true;
                    break;
                }
            }
            if (!joined) {
                lists.push_back({r});
            }
        }
        std::vector<std::vector<Rect>> parted;
        for (std::vector<Rect>& list : lists) {
            std::sort(list.begin(), list.end(),
                      [](const Rect& a, const Rect& b) { return a.top < b.top; });
            parted.push_back({list.front()});
            for (std::size_t i = 1; i < list.size(); ++i) {
                const Rect between{list[i].left, list[i - 1].bottom, list[i].right, list[i].top};
                if (Between(between)) {
                    parted.push_back({});
                }
                parted.back().push_back(list[i]);
            }
        }
        std::sort(parted.begin(), parted.end(), [](const auto& a, const auto& b) {
            return a.front().left != b.front().left ? a.front().left < b.front().left
                                                    : a.front().top < b.front().top;
        });
        entries_ = marked;
        const std::vector<std::string> fallback = {"整篇文档", "插入点之后", "本节", "所选文字"};
        for (std::size_t l = 0; l < parted.size(); ++l) {
            // A list the design names beside its first takes its own label and entries.
            const auto* beside =
                l > 0 && l <= design_.more_lists.size() ? &design_.more_lists[l - 1] : nullptr;
            const std::vector<std::string>& names = beside != nullptr       ? beside->second
                                                    : design_.items.empty() ? fallback
                                                                            : design_.items;
            List(parted[l],
                 beside != nullptr ? beside->first
                 : l == 0 && !design_.list.empty()
                     ? design_.list
                     : Pick(design_.combos, l, {"列表", "选项", "范围"}),
                 names, beside != nullptr ? 0 : static_cast<int>(l * 3));
        }
    }

    // Whether a control other than a list's or a label stands in `r`: a button between two
    // entries of a column.
    bool Between(const Rect& r) const {
        if (r.Height() <= 0) {
            return false;
        }
        return std::any_of(controls.begin(), controls.end(),
                           [&r](const DialogControl& c) {
                               return c.look != ControlLook::Panel &&
                                      c.look != ControlLook::Label && c.look != ControlLook::List &&
                                      c.look != ControlLook::Item && Overlaps(r, c.at);
                           }) ||
               std::any_of(reserved_.begin(), reserved_.end(),
                           [&r](const Rect& at) { return Overlaps(r, at); });
    }

    // One list: the entries `list` marks, `owner` its label, `names` its entries from `offset`.
    void List(const std::vector<Rect>& list, const std::string& owner,
              const std::vector<std::string>& names, int offset) {
        int pitch = std::max(16, list.front().Height() + 2);
        for (std::size_t i = 1; i < list.size(); ++i) {
            const int gap = list[i].top - list[i - 1].top;
            if (gap >= 14 && gap < pitch) {
                pitch = gap;
            }
        }
        int left = list.front().left;
        int right = list.front().right;
        for (const Rect& r : list) {
            left = std::min(left, r.left);
            right = std::max(right, r.right);
        }
        // Entries above the first marked one while they fit (at most three), as many as leave
        // room for the list's label above them; else the label stands left of the list.
        int above = 0;
        while (above < 3) {
            const Rect row{left, list.front().top - (above + 1) * pitch, right,
                           list.front().top - above * pitch};
            if (!Free(row)) {
                break;
            }
            ++above;
        }
        const std::string caption_text = owner + ":";
        const int caption_width = TextWidth(caption_text) + 6;
        const int most_above = above;
        // The rows kept down to the entry the list opens on where it stands above the first
        // marked one (1112's 宋体 over 黑体): the label goes beside them before they scroll out.
        int least = 0;
        for (const auto& [label, entry] : design_.shown) {
            for (int row = 0; label == owner && row < most_above; ++row) {
                if (names[(static_cast<std::size_t>(offset) + static_cast<std::size_t>(row)) %
                          names.size()] == entry) {
                    least = most_above - row;
                }
            }
        }
        std::optional<Rect> caption;
        int caption_side = 0;  // above the list, left of it (-1) or right of it (1)
        const auto caption_above = [&](int from, int to) {
            for (int a = from; a >= to && !caption; --a) {
                const int top = list.front().top - a * pitch - 3;
                const Rect r{left - 3, top - 19, left - 3 + caption_width, top - 1};
                if (Free(r)) {
                    caption = r;
                    above = a;
                }
                // A list that shows its first entries keeps them in view, its label beside its top
                // row, where the label has no room above it (1098's 正文 over 标题 1).
                for (const Rect& side :
                     {Rect{left - 8 - caption_width, top + 4, left - 8, top + 22},
                      Rect{right + 8, top + 4, right + 8 + caption_width, top + 22}}) {
                    if (!caption && design_.list_from_top && owner == design_.list &&
                        a == most_above && a > 0 && Free(side)) {
                        caption = side;
                        caption_side = side.left < left ? -1 : 1;
                    }
                }
            }
        };
        // (Before the list, closer to it where the dialog's edge leaves no more room, as a box
        // near the edge keeps its label: 1270's 线型; after it only where neither fits.)
        const auto caption_beside = [&] {
            const int top = list.front().top - above * pitch;
            for (const Rect& r : {Rect{left - 8 - caption_width, top + 1, left - 8, top + 19},
                                  Rect{left - 4 - caption_width, top + 1, left - 4, top + 19},
                                  Rect{right + 8, top + 1, right + 8 + caption_width, top + 19}}) {
                if (!caption && Free(r)) {
                    caption = r;
                    caption_side = r.left < left ? -1 : 1;
                }
            }
        };
        caption_above(above, least);
        if (!caption && least > 0) {
            above = least;
            caption_beside();
            if (!caption) {
                above = most_above;
                caption_above(least - 1, 0);
            }
        }
        if (!caption) {
            caption_beside();
        }
        // Rows left out above for the label: the list scrolled, its entries keep their names.
        offset += most_above - above;
        const int first_top = list.front().top - above * pitch;
        const std::size_t first_control = controls.size();
        std::vector<bool> used(names.size(), false);
        int last_bottom = list.front().bottom;
        for (const Rect& r : list) {
            const int row = above + (r.top - list.front().top + pitch / 2) / pitch;
            const std::string& label = names[(offset + row) % names.size()];
            used[(offset + row) % names.size()] = true;
            AddMarked(ControlLook::Item, r, r, label, Quoted(owner) + "列表中的" + Quoted(label),
                      owner);
            last_bottom = std::max(last_bottom, r.bottom);
        }
        for (int row = 0; row < above; ++row) {
            const std::size_t n = (offset + row) % names.size();
            if (!used[n]) {
                Add(ControlLook::Item,
                    {left, first_top + row * pitch, right, first_top + (row + 1) * pitch - 2},
                    names[n]);
                controls.back().owner = owner;
                used[n] = true;
            }
        }
        // Entries below the last while they fit, to at most six rows in all.
        int rows = above + (last_bottom - list.front().top + pitch - 1) / pitch;
        int y = last_bottom + 2;
        while (rows < 6) {
            const Rect r{left, y, right, y + pitch - 2};
            const std::size_t n = (offset + rows) % names.size();
            if (!FreeToFill(r) || used[n]) {
                break;
            }
            Add(ControlLook::Item, r, names[n]);
            controls.back().owner = owner;
            used[n] = true;
            ++rows;
            y += pitch;
        }
        const int bottom = std::max(y, last_bottom) + 2;
        // Wide enough for its entries: the list reaches right, else left (its label with it),
        // where the room is free and the words of the entries the question marks stay in their
        // places (the learner reads them in the red box); an entry of its own filling that still
        // does not fit takes another of the list's names that does, else is left out.
        int need = 0;
        for (std::size_t i = first_control; i < controls.size(); ++i) {
            need = std::max(need, EntryWidth(controls[i].label));
        }
        if (right - left < need) {
            const int more = need - (right - left);
            const int reach = caption_width + 8;
            if (FreeOf({right, first_top - 3, right + more + 3 + (caption_side > 0 ? reach : 0),
                        bottom},
                       first_control, list)) {
                right += more;
                if (caption && caption_side > 0) {
                    caption->OffsetRect(more, 0);
                }
            } else {
                // The words stand 3 pixels in from the list's edge, at most 2 before a place.
                int most_left = left - more;
                for (const Rect& r : list) {
                    most_left = std::max(most_left, static_cast<int>(r.left) - 5);
                }
                const int grow = std::clamp(left - most_left, 0, more);
                if (grow > 0 && FreeOf({left - grow - 3 - (caption_side < 0 ? reach : 0),
                                        first_top - 3, left, bottom},
                                       first_control, list)) {
                    left -= grow;
                    if (caption && caption_side <= 0) {
                        caption->OffsetRect(caption_side < 0 ? -grow : left - 3 - caption->left, 0);
                    }
                }
            }
            for (std::size_t i = first_control; i < controls.size(); ++i) {
                controls[i].at.left = std::min(controls[i].at.left, left);
                controls[i].at.right = std::max(controls[i].at.right, right);
            }
            // The rows of the entries of its own filling, which those left in keep from the top.
            std::vector<Rect> rows_free;
            for (std::size_t i = first_control; i < controls.size(); ++i) {
                if (!controls[i].marked) {
                    rows_free.push_back(controls[i].at);
                }
            }
            for (std::size_t i = controls.size(); i-- > first_control;) {
                DialogControl& c = controls[i];
                if (c.marked || EntryWidth(c.label) <= right - left) {
                    continue;
                }
                const auto other = std::find_if(names.begin(), names.end(), [&](auto& name) {
                    return !used[static_cast<std::size_t>(&name - names.data())] &&
                           EntryWidth(name) <= right - left;
                });
                if (other == names.end()) {
                    controls.erase(controls.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                used[static_cast<std::size_t>(other - names.begin())] = true;
                c.label = *other;
            }
            std::sort(rows_free.begin(), rows_free.end(),
                      [](const Rect& a, const Rect& b) { return a.top < b.top; });
            std::vector<std::size_t> left_in;
            for (std::size_t i = first_control; i < controls.size(); ++i) {
                if (!controls[i].marked) {
                    left_in.push_back(i);
                }
            }
            std::sort(left_in.begin(), left_in.end(), [this](std::size_t a, std::size_t b) {
                return controls[a].at.top < controls[b].at.top;
            });
            for (std::size_t k = 0; k < left_in.size(); ++k) {
                controls[left_in[k]].at = rows_free[k];
            }
        }
        const Rect frame{left - 3, first_top - 3, right + 3, bottom};
        // A list holding more entries than it shows has a scroll bar (ListScrollRoom).
        const auto shown = static_cast<int>(controls.size() - first_control);
        const bool scrolls = shown < static_cast<int>(names.size());
        controls.insert(controls.begin(), {ControlLook::List, frame, "", false, {}, owner});
        if (scrolls) {
            controls.front().entries = static_cast<int>(names.size());
            controls.front().first_shown = offset % static_cast<int>(names.size());
        }
        if (caption) {
            Add(ControlLook::Label, *caption, caption_text);
            // A label over its list keeps its row: a box filled in beside it would read as the
            // box it names.
            if (caption->bottom <= frame.top + 3) {
                made_.push_back({caption->right, caption->top, box_.right, caption->bottom});
            }
        }
    }

    // The scroll bars of the lists that hold more entries than they show stand right of their
    // entries where the dialog has room beside them when all else stands, else over their ends:
    // nothing laid out moves for them.
    void ListScrollRoom() {
        for (DialogControl& list : controls) {
            if (list.look != ControlLook::List || list.entries <= 0) {
                continue;
            }
            Rect strip{list.at.right, list.at.top, list.at.right + kListScrollWidth,
                       list.at.bottom};
            const bool inside =
                strip.right <= std::min(box_.right, 800) - 4 && strip.bottom <= box_.bottom - 4;
            strip.InflateRect(2, 2);
            const bool free =
                inside &&
                std::none_of(
                    controls.begin(), controls.end(),
                    [&](const DialogControl& c) {
                        const bool own = (c.look == ControlLook::Item && c.owner == list.owner) ||
                                         DropsOver(c, list) || &c == &list;
                        return !own && c.look != ControlLook::Panel && Overlaps(strip, c.at);
                    }) &&
                std::none_of(reserved_.begin(), reserved_.end(),
                             [&strip](const Rect& at) { return Overlaps(strip, at); });
            if (!free) {
                continue;
            }
            for (DialogControl& c : controls) {
                if (DropsOver(c, list)) {
                    c.at.right += kListScrollWidth;
                }
            }
            list.at.right += kListScrollWidth;
        }
    }

    // Whether `c` is the field `list` drops from, as wide as the list on its top edge.
    static bool DropsOver(const DialogControl& c, const DialogControl& list) {
        return c.look == ControlLook::Combo && c.label == list.owner && c.at.left == list.at.left &&
               c.at.right == list.at.right && c.at.bottom <= list.at.top &&
               c.at.bottom >= list.at.top - 4;
    }

    // The field of the drop-down list whose entries drop below `field`, marked: it shows an
    // entry the question does not pick, and the list's label stands beside it.
    // The design's list drops from a field the frames do not press (the list is open where the
    // learner picks in it): the field stands on the list's top edge, its label beside it.
    void FieldOverList() {
        const auto list = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
            return c.look == ControlLook::List && c.owner == design_.list;
        });
        if (list == controls.end()) {
            return;
        }
        const Rect field{list->at.left, list->at.top - 21, list->at.right, list->at.top - 1};
        std::erase_if(controls, [&](const DialogControl& c) {
            return c.look == ControlLook::Label && c.label == design_.list + ":";
        });
        Add(ControlLook::Combo, field, design_.list);
        controls.back().value = ShownEntry(design_, design_.list);
        LabelBeside(field, design_.list + ":");
    }

    void DropDownField(const Rect& field) {
        const auto list = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
            return c.look == ControlLook::List && c.at.left <= field.left + 4 &&
                   c.at.right >= field.right - 4 && std::abs(c.at.top - field.bottom) <= 8;
        });
        if (list == controls.end()) {
            return;
        }
        const std::string owner = list->owner;
        std::string first;
        int top = 1 << 20;
        // The entry it shows before the learner picks: the highest the question does not pick.
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Item && c.owner == owner && !c.marked && c.at.top < top) {
                top = c.at.top;
                first = c.label;
            }
        }
        reserved_.erase(std::remove(reserved_.begin(), reserved_.end(), field), reserved_.end());
        const auto caption = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
            return c.look == ControlLook::Label && c.label == owner + ":";
        });
        std::optional<DialogControl> was;
        if (caption != controls.end()) {
            was = *caption;
            controls.erase(caption);
        }
        AddMarked(ControlLook::Combo, field, field, owner, Quoted(owner) + "下拉列表");
        controls.back().value = first;
        const std::size_t count = controls.size();
        LabelBeside(field, owner + ":");
        // Where the field has no room for it, the label stays beside the list.
        if (controls.size() == count && was) {
            controls.push_back(*was);
        }
    }

    // Whether `band` is clear of everything but the controls from `from` on (a list's own
    // entries, and of the entries the question marks in other lists, inside the dialog.
    bool FreeOf(const Rect& band, std::size_t from, const std::vector<Rect>& own) const {
        Layout other = *this;
        other.controls.resize(from);
        return other.Free(band) &&
               std::none_of(entries_.begin(), entries_.end(), [&](const Rect& e) {
                   return Overlaps(band, e) && std::find(own.begin(), own.end(), e) == own.end();
               });
    }

    void Setups(const std::vector<questions::ControlSetup>& setups) {
        // Where the frames make their controls is theirs: no label of another reaches over it.
        for (const questions::ControlSetup& c : setups) {
            if (c.control.kind == questions::ControlKind::Edit ||
                c.control.kind == questions::ControlKind::Combo) {
                rows_.push_back({c.rect.left - 1, c.rect.top - 1, c.rect.right + 1,
                                 std::min(c.rect.bottom, c.rect.top + 20) + 1});
            }
            // A check box or option button the frames make holds a row of a box's height about
            // its square: what stands beside it stands on that row, not half a row off it.
            if ((c.control.kind == questions::ControlKind::Check ||
                 c.control.kind == questions::ControlKind::Radio) &&
                c.rect.bottom - c.rect.top <= 20) {
                const int mid = (c.rect.top + c.rect.bottom) / 2;
                rows_.push_back({c.rect.left - 1, mid - 10, c.rect.right + 1, mid + 11});
            }
            if (c.control.kind != questions::ControlKind::Button) {
                reserved_.push_back({c.rect.left, c.rect.top, c.rect.right,
                                     std::min(c.rect.bottom, c.rect.top + 20)});
                // The red box round it reaches a few pixels past it: what fills the dialog
                // keeps clear of that too.
                made_.push_back({c.rect.left - 8, c.rect.top - 4, c.rect.right + 8,
                                 std::min(c.rect.bottom, c.rect.top + 20) + 4});
            }
        }
        for (const questions::ControlSetup& c : setups) {
            const Rect r{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom};
            // A control where the program shows one of its own is that one.
            const PlacedControl* placed = PlacedAt(design_, r.left, r.top);
            const std::string label = placed != nullptr
                                          ? placed->label
                                          : Fresh(SetupLabel(design_, c.control, c.items),
                                                  SetupLabels(design_, c.control.kind));
            switch (c.control.kind) {
                case questions::ControlKind::Edit: {
                    // A box lower than a line of the dialog's type (1258's 第一个方程, 9 pixels
                    // over the box of the next equation) is as high as the sample's other boxes,
                    // grown up from its place, its label beside the whole box.
                    Rect field{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
                    field.top = std::min(field.top, field.bottom - kLeastBoxHeight);
                    // A box just under another of its column, a few pixels narrower (1258's
                    // 第二个方程), is drawn as wide as that one: the boxes of a column end
                    // alike, the typing staying where the frames make it.
                    for (const questions::ControlSetup& above : setups) {
                        const int wider = above.rect.right - c.rect.right;
                        if (above.control.kind == questions::ControlKind::Edit &&
                            std::abs(above.rect.left - c.rect.left) <= 2 && wider > 0 &&
                            wider <= 12 && above.rect.bottom <= c.rect.top &&
                            c.rect.top - above.rect.bottom <= 12) {
                            field.right = above.rect.right + 1;
                        }
                    }
                    // A box the program shows as a drop-down list's field (1117's 字号) has the
                    // list's arrow after it.
                    const bool drops = placed != nullptr && placed->drop_down;
                    Add(drops ? ControlLook::Combo : ControlLook::Edit,
                        drops ? Rect{field.left, field.top, field.right + 16, field.bottom} : field,
                        label);
                    const std::string text = c.text.value_or("");
                    // A password box (ES_PASSWORD) shows a star for each character.
                    controls.back().value =
                        (c.style & 0x20) != 0 ? std::string(CharacterCount(text), '*') : text;
                    if (!Qualifies(r, label)) {
                        LabelBeside({r.left, field.top + 1, r.right, r.bottom}, label + ":",
                                    design_.list_shown && label == design_.list);
                    }
                    break;
                }
                case questions::ControlKind::Combo: {
                    const Rect field{r.left, r.top, r.right, r.top + 20};
                    Add(ControlLook::Combo, field, label);
                    controls.back().value =
                        c.selection >= 0 && c.selection < static_cast<int>(c.items.size())
                            ? FontName(c.items[static_cast<std::size_t>(c.selection)])
                            : ShownEntry(design_, label);
                    LabelBeside(field, label + ":");
                    break;
                }
                case questions::ControlKind::Check:
                case questions::ControlKind::Radio: {
                    // The control's own place where it is a square's size, else its square at
                    // the left of the place.
                    const Rect square =
                        r.Width() <= 26
                            ? r
                            : Rect{r.left, r.top, r.left + std::min(r.Width(), 14), r.bottom};
                    const ControlLook look = c.control.kind == questions::ControlKind::Check
                                                 ? ControlLook::Check
                                                 : ControlLook::Option;
                    controls.push_back(
                        {look, Union(r, OptionRect(square, label)), label, false, square});
                    controls.back().checked = c.checked;
                    break;
                }
                case questions::ControlKind::Button:
                    // With its picture's caption: the frames before and after the one that makes
                    // it show it too.
                    Add(ControlLook::Button,
                        {c.at.x, c.at.y, c.at.x + kImageButtonWidth, c.at.y + kImageButtonHeight},
                        ButtonCaption(c.picture_stem));
                    break;
            }
        }
        LabelsOnOneSide();
    }

    // The boxes of one column read alike: where a box's label found room only after it (1261's
    // 列标题, a button before it), the labels before the other boxes of its column stand after
    // theirs too, where that is free.
    void LabelsOnOneSide() {
        const auto label_of = [this](const DialogControl& box, bool after) {
            return std::find_if(controls.begin(), controls.end(), [&](const DialogControl& l) {
                return l.look == ControlLook::Label && l.label == box.label + ":" &&
                       l.at.top < box.at.bottom && box.at.top < l.at.bottom &&
                       std::abs(after ? l.at.left - box.at.right : box.at.left - l.at.right) <= 4;
            });
        };
        const auto in_column = [](const DialogControl& a, const DialogControl& b) {
            return a.look == ControlLook::Edit && b.look == ControlLook::Edit &&
                   std::abs(a.at.left - b.at.left) <= 2 && std::abs(a.at.right - b.at.right) <= 2;
        };
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].look != ControlLook::Edit ||
                label_of(controls[i], true) == controls.end()) {
                continue;
            }
            for (std::size_t k = 0; k < controls.size(); ++k) {
                if (k == i || !in_column(controls[i], controls[k])) {
                    continue;
                }
                const auto before = label_of(controls[k], false);
                if (before == controls.end()) {
                    continue;
                }
                const Rect at{controls[k].at.right + 3, before->at.top,
                              controls[k].at.right + 3 + before->at.Width(), before->at.bottom};
                const Rect was = before->at;
                before->at = {};  // (not in the way of its own new place)
                before->at = Free(at) ? at : was;
            }
        }
    }

    // A box that qualifies a check box: the check box (on) before it, its label after it as its
    // unit. False where the design says of no such box or there is no room.
    bool Qualifies(const Rect& box, const std::string& label) {
        const auto unit = std::find_if(design_.units.begin(), design_.units.end(),
                                       [&label](const auto& u) { return u.first == label; });
        if (unit == design_.units.end()) {
            return false;
        }
        const int mid = (box.top + box.bottom) / 2;
        const Rect after{box.right + 4, mid - 8, box.right + 8 + TextWidth(label), mid + 8};
        const int w = TextWidth(unit->second) + 6;
        const Rect square{box.left - 8 - w - 4 - 13, mid - 6, box.left - 8 - w - 4, mid + 7};
        const Rect text{square.right + 4, mid - 8, square.right + 4 + w, mid + 8};
        if (!Free(after) || !Free(square) || !Free(text)) {
            return false;
        }
        Add(ControlLook::Label, after, label);
        controls.push_back({ControlLook::Check, Union(square, text), unit->second, false, square});
        controls.back().checked = true;
        return true;
    }

    // "取消" beside the dialog's closing button, or under it.
    void Cancel() {
        // The design's own closing button first, else 关闭 or 完成.
        std::optional<Rect> closer;
        std::string closes;  // its caption
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Button &&
                (c.label == "关闭" || c.label == "完成" || c.label == "确定")) {
                closer = c.at;
                closes = c.label;
            }
        }
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Button && c.label == design_.closer) {
                closer = c.at;
                closes = c.label;
            }
        }
        // Where the question presses neither, the closing button stands at the dialog's foot,
        // at its right, or at its top right where the program sets it there (取消 below it).
        if (!closer && design_.message.empty() && design_.closes_at_top) {
            const int left = box_.right - 16 - kImageButtonWidth;
            const Rect r{left, top_ + 8, left + kImageButtonWidth, top_ + 8 + kImageButtonHeight};
            if (Free(r) && Free(Rect{r.left, r.bottom + 6, r.right, r.bottom + 6 + r.Height()})) {
                Add(ControlLook::Button, r, design_.closer);
                closer = r;
                closes = design_.closer;
                KeepColumn(r);
            }
        }
        if (!closer && design_.message.empty()) {
            const int bottom = box_.bottom - 12;
            for (int x = box_.right - 16 - 2 * kImageButtonWidth - 8; x > box_.left && !closer;
                 x -= 10) {
                const Rect r{x, bottom - kImageButtonHeight, x + kImageButtonWidth, bottom};
                if (Free(r) && Free(Rect{r.right + 8, r.top, r.right + 8 + r.Width(), r.bottom})) {
                    Add(ControlLook::Button, r, design_.closer);
                    closer = r;
                    closes = design_.closer;
                }
            }
        }
        // A message that reports has its 确定 alone, and a dialog closed by 关闭 (查找和替换)
        // has nothing to cancel.
        if (!closer || (!design_.message.empty() && design_.buttons.empty()) ||
            (closes == "关闭" && design_.closer == "关闭")) {
            return;
        }
        // A dialog whose own button does its work and leaves it open (the formula editor's 插入)
        // is left by its 关闭: no 取消 beside either.
        const bool leaves_by_close =
            design_.closer != "关闭" && design_.closer != "确定" &&
            std::any_of(controls.begin(), controls.end(), [](const DialogControl& c) {
                return c.look == ControlLook::Button && c.label == "关闭";
            });
        if (leaves_by_close) {
            return;
        }
        const int w = closer->Width();
        const int h = closer->Height();
        // After it: right of it on its row, else below it in a column of buttons.
        for (const Rect& r :
             {Rect{closer->right + 8, closer->top, closer->right + 8 + w, closer->bottom},
              Rect{closer->left, closer->bottom + 6, closer->right, closer->bottom + 6 + h}}) {
            if (Free(r)) {
                // A question asked for 是 has 否 beside it.
                Add(ControlLook::Button, r, design_.closer == "是" ? "否" : "取消");
                return;
            }
        }
    }

    // The dialog's buttons in the order the program sets them: a question's design that names
    // the button its frames press first (1060's 编号) keeps the dialog's own order for them.
    std::vector<std::string> ProgramOrder() const {
        const DialogDesign& own = DialogDesignOf(design_.title);
        if (own.title == design_.title && own.buttons.size() == design_.buttons.size() &&
            std::is_permutation(own.buttons.begin(), own.buttons.end(), design_.buttons.begin())) {
            return own.buttons;
        }
        return design_.buttons;
    }

    // A button the frames press alone on its row has the design's other buttons beside it, as
    // the program sets them in a row (题注's 编号 beside 新建标签 and 自动插入题注): right of
    // it where there is room, else left of it; a button alone in the room reads as belonging to
    // nothing.
    void ButtonPartners() {
        const std::size_t made = controls.size();
        for (std::size_t i = 0; i < made; ++i) {
            const DialogControl b = controls[i];
            // (A tile taller than a row, 样式管理's 新建, has room of its own beside it.)
            if (b.look != ControlLook::Button || !b.marked || b.at.Height() > 32 ||
                b.label == design_.closer || b.label == "确定" || b.label == "取消") {
                continue;
            }
            const bool partnered =
                std::any_of(controls.begin(), controls.end(), [&b](const DialogControl& c) {
                    return c.look == ControlLook::Button && c.at != b.at &&
                           c.at.top < b.at.bottom && b.at.top < c.at.bottom;
                });
            if (partnered) {
                continue;
            }
            // The row in the program's order: the buttons before the one pressed left of it,
            // the nearest first, those after it right of it (each on the other side where its
            // own has no room).
            const std::vector<std::string> order = ProgramOrder();
            const auto at = std::find(order.begin(), order.end(), b.label);
            const std::size_t pressed =
                at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
            std::vector<std::pair<std::string, bool>> partners;  // each label, and left of it
            for (std::size_t k = pressed; k-- > 0;) {
                partners.emplace_back(order[k], true);
            }
            for (std::size_t k = pressed + 1; k < order.size(); ++k) {
                partners.emplace_back(order[k], false);
            }
            Rect right_end = b.at;
            Rect left_end = b.at;
            Rect below_end = b.at;
            for (const auto& [label, before] : partners) {
                if (Shows(label)) {
                    continue;
                }
                const int w = std::max(TextWidth(label) + 16, b.at.Width());
                const Rect right{right_end.right + 6, b.at.top, right_end.right + 6 + w,
                                 b.at.bottom};
                const Rect left{left_end.left - 6 - w, b.at.top, left_end.left - 6, b.at.bottom};
                bool added = false;
                for (const bool go_left : {before, !before}) {
                    if (!added && FreeToFill(go_left ? left : right)) {
                        Add(ControlLook::Button, go_left ? left : right, label);
                        (go_left ? left_end : right_end) = go_left ? left : right;
                        added = true;
                    }
                }
                // (One the row has no room for starts a row below it, under its first button:
                // 题注's 自动插入题注 beside its closing buttons' column.)
                const Rect under{left_end.left, below_end.bottom + 6, left_end.left + w,
                                 below_end.bottom + 6 + b.at.Height()};
                if (!added && FreeToFill(under)) {
                    Add(ControlLook::Button, under, label);
                    below_end = under;
                }
            }
        }
    }

    // A dialog the task only opens (its frames mark nothing in it) shows the buttons the learner
    // meets there, in a column at its right from its top, its closing button at the column's
    // foot a row below them; the controls drawn to fill it stay left of the column.
    void ButtonColumn() {
        if (design_.buttons.empty()) {
            return;
        }
        const int left = box_.right - 16 - kImageButtonWidth;
        const auto at = [left](int y) {
            return Rect{left, y, left + kImageButtonWidth, y + kImageButtonHeight};
        };
        const int first = top_ + 12;
        const int count = static_cast<int>(design_.buttons.size());
        const Rect closer = at(first + count * (kImageButtonHeight + 6) + 10);
        if (closer.bottom > box_.bottom - 12 || !Free(Union(at(first), closer))) {
            return;
        }
        for (int k = 0; k < count; ++k) {
            Add(ControlLook::Button, at(first + k * (kImageButtonHeight + 6)),
                design_.buttons[static_cast<std::size_t>(k)]);
        }
        Add(ControlLook::Button, closer, design_.closer);
        KeepColumn(at(first));
    }

    // ... and its list with its entries, the first chosen: right under the box of the list's
    // label where the dialog shows one (宏名's box above the macros), as wide as the room left of
    // the buttons, else under its own label at the first free place from the top. A list the
    // design shows in every question (`list_shown`) stands under its box only.
    void OpenedList(bool only_opened) {
        const bool shown = std::any_of(controls.begin(), controls.end(), [](const auto& c) {
            return c.look == ControlLook::List || c.look == ControlLook::Item;
        });
        if (design_.list.empty() || design_.items.empty() || shown) {
            return;
        }
        const int right = (column_.IsRectEmpty() ? box_.right - 8 : column_.left) - 10;
        std::optional<std::size_t> box;  // the box of the list's label
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& c = controls[i];
            if (c.look != ControlLook::Edit && c.look != ControlLook::Combo) {
                continue;
            }
            const bool labelled =
                std::any_of(controls.begin(), controls.end(), [&](const DialogControl& l) {
                    const bool before = l.at.right <= c.at.left + 2 && l.at.top < c.at.bottom &&
                                        c.at.top < l.at.bottom;
                    const bool over = std::abs(l.at.left - c.at.left) <= 2 &&
                                      l.at.bottom <= c.at.top + 2 && l.at.bottom >= c.at.top - 6;
                    return l.look == ControlLook::Label && l.label == design_.list + ":" &&
                           (before || over);
                });
            box = labelled && c.look == ControlLook::Edit ? std::optional(i) : box;
        }
        constexpr int kPitch = 16;
        const int rows = static_cast<int>(std::min<std::size_t>(6, design_.items.size()));
        std::optional<Rect> list;  // the list's frame
        std::optional<Rect> caption;
        const auto fits = [&](const Rect& frame) {
            return frame.right - frame.left >= 80 && FreeToFill(frame);
        };
        if (box) {
            const Rect& field = controls[*box].at;
            // Under a box the question makes, as wide as that box, clear of its red box.
            const int top = field.bottom + (only_opened ? 2 : 6);
            const Rect frame{field.left, top,
                             only_opened ? std::max<int>(field.right, right) : field.right,
                             top + 3 * kPitch + 6};
            if (fits(frame)) {
                list = frame;
                controls[*box].at.right = frame.right;
            }
        }
        for (int y = top_ + 8; !list && y + 24 + 3 * kPitch < foot_; y += 6) {
            const int x = box_.left + 14;
            const Rect frame{x, y + 21, right, y + 21 + 3 * kPitch + 6};
            const Rect label{x, y, x + TextWidth(design_.list + ":") + 6, y + 19};
            if (fits(frame) && FreeToFill(label)) {
                list = frame;
                caption = label;
            }
        }
        if (!list || (!only_opened && caption)) {
            return;
        }
        // As many rows as the room holds, three at least (where the list has as many).
        int shown_rows = std::min(3, rows);
        while (shown_rows < rows &&
               FreeToFill({list->left, list->bottom, list->right, list->bottom + kPitch})) {
            list->bottom += kPitch;
            ++shown_rows;
        }
        controls.insert(controls.begin(), {ControlLook::List, *list, "", false, {}, design_.list});
        for (int k = 0; k < shown_rows; ++k) {
            const int y = list->top + 3 + k * kPitch;
            Add(ControlLook::Item, {list->left + 3, y, list->right - 3, y + kPitch - 2},
                design_.items[static_cast<std::size_t>(k)]);
            controls.back().owner = design_.list;
            // A list the design shows in every question stands under the box that names its
            // entry: nothing is chosen there while the box names none.
            controls.back().checked = k == 0 && !design_.list_shown;
        }
        if (caption) {
            Add(ControlLook::Label, *caption, design_.list + ":");
        }
    }

    // The design's other boxes and drop-down lists, labelled, where there is room (at most
    // five): a dialog shows more than the controls a question asks for.
    void Fields(const std::vector<questions::ControlSetup>& setups) {
        std::vector<std::pair<std::string, bool>> fields;  // label, drop-down
        const auto taken = [&setups](questions::ControlKind kind, std::size_t i) {
            return std::any_of(setups.begin(), setups.end(), [&](const auto& c) {
                return c.control.kind == kind &&
                       static_cast<std::size_t>(c.control.number) == i + 1;
            });
        };
        for (std::size_t i = 0; i < design_.combos.size(); ++i) {
            if (!taken(questions::ControlKind::Combo, i)) {
                fields.push_back({design_.combos[i], true});
            }
        }
        for (std::size_t i = 0; i < design_.edits.size(); ++i) {
            if (!taken(questions::ControlKind::Edit, i)) {
                fields.push_back({design_.edits[i], false});
            }
        }
        // The controls the program shows at places of their own, at those places.
        for (const PlacedControl& p : design_.placed) {
            const Rect at{p.left - 1, p.top - 1, p.right + 1, p.bottom + 1};
            if (Shows(p.label)) {
                continue;
            }
            if (p.list) {
                PlacedList(p);
                continue;
            }
            if (p.words) {
                if (FreeToFill(at)) {
                    Add(ControlLook::Label, at, p.label);
                }
                continue;
            }
            if (p.option) {
                const Rect square{p.left, p.top, p.right, p.bottom};
                const Rect drawn = OptionRect(square, p.label);
                if (FreeToFill(drawn)) {
                    const bool check = design_.options_check ||
                                       std::find(design_.checks.begin(), design_.checks.end(),
                                                 p.label) != design_.checks.end();
                    controls.push_back({check ? ControlLook::Check : ControlLook::Option, drawn,
                                        p.label, false, square});
                }
                continue;
            }
            if (!FreeToFill(at)) {
                continue;
            }
            if (p.button) {
                Add(ControlLook::Button, {p.left, p.top, p.right, p.bottom}, p.label);
                continue;
            }
            // A box that qualifies a check box has its label after it as its unit.
            const bool unit = std::any_of(design_.units.begin(), design_.units.end(),
                                          [&p](const auto& u) { return u.first == p.label; });
            Add(p.drop_down ? ControlLook::Combo : ControlLook::Edit, at, unit ? p.label : "");
            // What the program's box holds on opening (a box for text, a formula, opens empty).
            controls.back().value =
                p.drop_down ? ShownEntry(design_, p.label) : ShownValue(design_.title, p.label);
            const int mid = (p.top + p.bottom) / 2;
            const Rect after{at.right + 4, mid - 8, at.right + 8 + TextWidth(p.label), mid + 8};
            if (!unit) {
                LabelBeside({p.left, p.top, p.right, p.bottom}, p.label + ":");
            } else if (Free(after)) {
                Add(ControlLook::Label, after, p.label);
            }
        }
        PlacedGroupLabels();
        // (The buttons of a column at the dialog's right leave the room left of it to the
        // fields, their closing button too.)
        const auto in_column = [this](const DialogControl& c) {
            return c.look == ControlLook::Button && !column_.IsRectEmpty() &&
                   Overlaps(c.at, column_);
        };
        // (Closing buttons at the dialog's top right leave the fields the room below them.)
        int closing = box_.bottom;
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Button && (c.label == design_.closer || c.label == "确定") &&
                !in_column(c) && !design_.closes_at_top) {
                closing = std::min(closing, static_cast<int>(c.at.top));
            }
        }
        int shown = 0;
        for (const auto& [label, drop_down] : fields) {
            // Five: a page's four margins with the box beside them.
            if (shown == 5) {
                break;
            }
            // A label a list carries is that list's, never a box's beside it.
            const bool listed =
                std::any_of(controls.begin(), controls.end(),
                            [&label](const DialogControl& c) { return c.owner == label; });
            // A box that asks for a password again is the learner's only where the frames make
            // it (the program asks in a dialog of its own once the first is confirmed): drawn
            // empty beside the one typed, it reads as left out.
            const bool again = label.starts_with("再次键入") || label.starts_with("确认");
            const bool has =
                std::any_of(controls.begin(), controls.end(), [&](const DialogControl& c) {
                    return (c.label == label || c.label == label + ":") && !in_column(c);
                });
            if (has || listed || again) {
                continue;
            }
            if (AfterItsCheck(label)) {
                ++shown;
                continue;
            }
            // The drop-down lists' labels take one column, as wide as the widest: the lists
            // under each other begin at one x. A box's label is as wide as that of the box that
            // names the list's entry, the list under it: the boxes begin at one x (自动更正's
            // 替换 over 替换为).
            int w = TextWidth(label + ":") + 6;
            for (const auto& [other, other_drops] : fields) {
                const bool lined = drop_down ? other_drops : !other_drops && other == design_.list;
                w = lined ? std::max(w, TextWidth(other + ":") + 6) : w;
            }
            const int field = drop_down ? 150 : 110;
            // A drop-down list at the first free place from the top; a box down the first column
            // with room, then the next: the boxes of a kind (a page's four margins) read top to
            // bottom under each other. All above the closing button.
            bool placed = false;
            const int least_x = box_.left + 14;
            const int least_y = top_ + 26;
            const int most_x = box_.right - 11 - w - field;
            const int most_y = std::min(box_.bottom, closing) - 8 - 23;
            const int xs = (std::max(most_x - least_x, -1) + 20) / 20;
            const int ys = (std::max(most_y - least_y, -1) + 6) / 6;
            for (int k = 0; k < xs * ys && !placed; ++k) {
                const int x = least_x + 20 * (drop_down ? k % xs : k / ys);
                const std::optional<int> y =
                    OnRowBeside({x, least_y + 6 * (drop_down ? k / xs : k % ys), x + w + field,
                                 least_y + 6 * (drop_down ? k / xs : k % ys) + 21});
                if (y && FreeToFill({x, *y, x + w + field, *y + 21})) {
                    const Rect at =
                        drop_down
                            ? Rect{ColumnOf({x + w, *y, x + w + field, *y + 21}, w), *y, 0, *y + 21}
                            : BoxColumnOf({x + w, *y, x + w + field, *y + 21}, w);
                    const int left = at.left;
                    // (A box lined up narrower keeps the rest of its row's room for the unit
                    // written after it.)
                    if (!drop_down && at.right < x + w + field) {
                        made_.push_back(
                            {at.right, *y, std::max(x + w + field, at.right + 40), *y + 21});
                    }
                    Add(ControlLook::Label, {left - w, *y, left, *y + 21}, label + ":");
                    Add(drop_down ? ControlLook::Combo : ControlLook::Edit,
                        {left, *y, drop_down ? left + field : at.right, *y + 21}, "");
                    // A drop-down list shows an entry that fits its label.
                    if (drop_down) {
                        controls.back().value = ShownEntry(design_, label);
                    }
                    placed = true;
                    ++shown;
                }
            }
        }
    }

private:
    // The left of a drop-down list drawn to fill the dialog at `field`, its label `w` wide before
    // it: where a drop-down list stands just above or below it, across the same columns, the
    // list lines up under it (or over it), if there is room there; else `field`'s own.
    int ColumnOf(const Rect& field, int w) const {
        for (const DialogControl& c : controls) {
            const bool next_row = (field.top - c.at.bottom >= 0 && field.top - c.at.bottom <= 12) ||
                                  (c.at.top - field.bottom >= 0 && c.at.top - field.bottom <= 12);
            if (c.look != ControlLook::Combo || !next_row || c.at.left == field.left ||
                c.at.left >= field.right || field.left >= c.at.right) {
                continue;
            }
            const int left = c.at.left;
            if (FreeToFill({left - w, field.top, left + field.Width(), field.bottom})) {
                return left;
            }
        }
        return field.left;
    }

    // The field of a box drawn to fill the dialog at `field`, its label `w` wide before it:
    // where a box narrower than `field` stands just above or below it, across the same columns,
    // it lines up under (or over) that one, as wide as that one but wide enough for a measure, if
    // there is room there (1206's 宽度 under the 高度 its table makes); else `field`.
    Rect BoxColumnOf(const Rect& field, int w) const {
        for (const DialogControl& c : controls) {
            const bool next_row = (field.top - c.at.bottom >= 0 && field.top - c.at.bottom <= 12) ||
                                  (c.at.top - field.bottom >= 0 && c.at.top - field.bottom <= 12);
            if (c.look != ControlLook::Edit || !next_row || c.at.left == field.left ||
                c.at.left >= field.right || field.left >= c.at.right ||
                c.at.Width() >= field.Width()) {
                continue;
            }
            const Rect lined{c.at.left, field.top,
                             c.at.left + std::max(static_cast<int>(c.at.Width()), 44),
                             field.bottom};
            if (FreeToFill({lined.left - w, lined.top, lined.right, lined.bottom})) {
                return lined;
            }
        }
        return field;
    }

    // The top a box drawn to fill the dialog at `r` takes beside the boxes the frames make: on
    // the row of one it stands next to (a few pixels off it moves onto it, clear of the unit
    // written after that box), none where it would stand half a row off such a row.
    std::optional<int> OnRowBeside(const Rect& r) const {
        int top = r.top;
        for (const Rect& m : rows_) {
            const bool near = r.left < m.right + 160 && r.right > m.left - 160;
            if (!near || r.top >= m.bottom || r.bottom <= m.top || r.top == m.top) {
                continue;
            }
            if (std::abs(r.top - m.top) > 5) {
                return std::nullopt;
            }
            top = m.top;
            if (!Free({r.left - 30, top, r.left, top + 21})) {
                return std::nullopt;
            }
        }
        return top;
    }

    // A box drawn to fill the dialog that qualifies a check box stands after it on its row, its
    // label after it as its unit ("☐ 自动保存时间间隔 [10] 分钟"): beside the check box where
    // there is room, else with the check box (one drawn to fill the dialog) on the first free
    // row. False where the design says of no such box or there is no room.
    bool AfterItsCheck(const std::string& label) {
        const auto unit = std::find_if(design_.units.begin(), design_.units.end(),
                                       [&label](const auto& u) { return u.first == label; });
        if (unit == design_.units.end()) {
            return false;
        }
        const int box_width = 40;
        const int unit_width = TextWidth(label) + 4;
        const auto add = [&](const Rect& square) {
            const Rect at = OptionRect(square, unit->second);
            const int mid = (square.top + square.bottom) / 2;
            const Rect box{at.right + 6, mid - 10, at.right + 6 + box_width, mid + 11};
            const Rect after{box.right + 4, mid - 8, box.right + 4 + unit_width, mid + 8};
            if (!FreeToFill(Union(box, after))) {
                return false;
            }
            Add(ControlLook::Edit, box, label);
            Add(ControlLook::Label, after, label);
            return true;
        };
        const auto check = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
            return c.look == ControlLook::Check && c.label == unit->second;
        });
        if (check != controls.end()) {
            const Rect square = check->mark;
            const bool stays = check->marked || square.Width() > 26 ||
                               std::any_of(reserved_.begin(), reserved_.end(),
                                           [&](const Rect& r) { return Overlaps(r, check->at); });
            if (add(square)) {
                return true;
            }
            if (stays) {
                return false;
            }
        }
        // The check box and its box together on the first free row, down the first column.
        std::optional<DialogControl> moved;
        if (check != controls.end()) {
            moved = *check;
            controls.erase(check);
        }
        const int w = 13 + 4 + TextWidth(unit->second) + 6 + 6 + box_width + 4 + unit_width;
        for (int x = box_.left + 14; x + w < box_.right - 11; x += 20) {
            for (int y = top_ + 26; y + 21 < std::min(box_.bottom, foot_) - 8; y += 6) {
                const Rect square{x, y + 4, x + 13, y + 17};
                if (FreeToFill({x, y, x + w, y + 21}) && add(square)) {
                    controls.push_back({ControlLook::Check, OptionRect(square, unit->second),
                                        unit->second, false, square});
                    controls.back().checked = moved && moved->checked;
                    return true;
                }
            }
        }
        if (moved) {
            controls.push_back(*moved);
        }
        return false;
    }

    const DialogDesign& full_;
    DialogDesign design_;  // the controls of the tab shown (all of them without tabs)
    Rect box_;
    int top_;                       // the top of the dialog's room, below its title bar
    int foot_ = 1 << 20;            // the top of the closing buttons' row at its foot
    Rect column_{};                 // the column of buttons at its right
    Rect panel_{};                  // the tabs' page, where it has tabs
    std::vector<Rect> reserved_;    // the places of the controls the frames make
    std::vector<Rect> made_;        // the same with the margin their red boxes take
    std::vector<Rect> no_options_;  // the entries the question marks
    std::vector<Rect> entries_;     // the same, while the lists are laid out
    std::vector<Rect> rows_;        // the boxes and drop-down lists the frames make
};

}  // namespace

namespace {

// A button whose place reaches down onto a list under it (1270's 边框和底纹 over its 线型 list)
// is drawn short of the list's top by a gap, so the two read as two controls; the place pressed
// stays the question's.
void StandButtonsClearOfLists(std::vector<DialogControl>& controls) {
    constexpr int kGap = 3;
    for (DialogControl& b : controls) {
        if (b.look != ControlLook::Button) {
            continue;
        }
        for (const DialogControl& l : controls) {
            const bool under = l.look == ControlLook::List && l.at.left < b.at.right &&
                               b.at.left < l.at.right && l.at.top > (b.at.top + b.at.bottom) / 2 &&
                               l.at.top < b.at.bottom + kGap;
            if (under && l.at.top - kGap - b.at.top >= 16) {
                b.at.bottom = l.at.top - kGap;
            }
        }
    }
}

}  // namespace

std::vector<DialogControl> LayOutDialog(const DialogDesign& design, const plat::Rect& box,
                                        const std::vector<DialogPlace>& places,
                                        const std::vector<questions::ControlSetup>& setups,
                                        const std::string& front) {
    // A place that overlaps one of a stronger kind is that control marked again (a dialog's
    // closing button pressed twice, a tab pressed where a button stood before).
    std::vector<DialogPlace> sorted = places;
    for (DialogPlace& place : sorted) {
        for (const PlaceKind stronger :
             {PlaceKind::Closer, PlaceKind::Tab, PlaceKind::Button, PlaceKind::Option}) {
            if (place.kind == stronger) {
                break;
            }
            const bool overlaps = std::any_of(places.begin(), places.end(), [&](const auto& p) {
                return p.kind == stronger && Overlaps(p.at, place.at);
            });
            if (overlaps) {
                place.kind = stronger;
                break;
            }
        }
    }
    // Where the design's list drops from a field, the highest place of a column of entries with
    // an entry just below it, as wide, is that field: the learner opens the list there.
    std::optional<Rect> field;
    if (design.list_drops) {
        const std::vector<Rect> entries = Merged(sorted, PlaceKind::Item);
        for (auto p = sorted.begin(); p != sorted.end() && !field; ++p) {
            const bool below = std::any_of(entries.begin(), entries.end(), [&p](const Rect& e) {
                return std::abs(e.left - p->at.left) <= 4 && std::abs(e.right - p->at.right) <= 4 &&
                       e.top - p->at.bottom >= -2 && e.top - p->at.bottom <= 4;
            });
            const bool highest = std::none_of(entries.begin(), entries.end(), [&p](const Rect& e) {
                return e.top < p->at.top && std::abs(e.left - p->at.left) <= 4;
            });
            if (below && highest && p->kind != PlaceKind::Closer) {
                field = p->at;
                sorted.erase(p);
            }
        }
    }
    Wanted wanted;
    for (const questions::ControlSetup& c : setups) {
        switch (c.control.kind) {
            case questions::ControlKind::Edit:
                ++wanted.edits;
                break;
            case questions::ControlKind::Combo:
                ++wanted.combos;
                if (const std::string label = SetupLabel(design, c.control, c.items);
                    label != SetupLabel(design, c.control, {})) {
                    wanted.listed.push_back(label);
                }
                break;
            case questions::ControlKind::Check:
                ++wanted.checks;
                break;
            case questions::ControlKind::Radio:
                ++wanted.radios;
                break;
            case questions::ControlKind::Button:
                break;
        }
    }
    wanted.options = static_cast<int>(Merged(sorted, PlaceKind::Option).size());
    wanted.lists = Merged(sorted, PlaceKind::Item).empty() ? 0 : 1;
    wanted.buttons = static_cast<int>(Merged(sorted, PlaceKind::Button).size());
    Layout layout(design, box);
    // A closing button with controls the frames make or mark right of it stands in a row at the
    // dialog's foot (else in a column of buttons at its right).
    std::vector<Rect> closers = Merged(sorted, PlaceKind::Closer);
    for (const questions::ControlSetup& c : setups) {
        if (c.control.kind == questions::ControlKind::Button &&
            (ButtonCaption(c.picture_stem) == design.closer ||
             ButtonCaption(c.picture_stem) == "确定")) {
            closers.push_back(
                {c.at.x, c.at.y, c.at.x + kImageButtonWidth, c.at.y + kImageButtonHeight});
        }
    }
    // No closing button pressed: the foot row its own closing button takes.
    if (closers.empty() && design.message.empty() && !design.closes_at_top) {
        layout.KeepFoot(box.bottom - 12 - kImageButtonHeight);
    }
    for (const Rect& closer : closers) {
        const bool row =
            std::any_of(sorted.begin(), sorted.end(),
                        [&](const DialogPlace& p) {
                            return p.kind != PlaceKind::Closer && p.kind != PlaceKind::Button &&
                                   p.at.right > closer.left;
                        }) ||
            std::any_of(setups.begin(), setups.end(), [&](const questions::ControlSetup& c) {
                return c.control.kind != questions::ControlKind::Button &&
                       c.rect.right > closer.left;
            });
        if (row) {
            layout.KeepFoot(closer.top);
        } else {
            layout.KeepColumn(closer);
        }
    }
    for (const PlaceKind kind : {PlaceKind::Option, PlaceKind::Button, PlaceKind::Closer}) {
        for (const Rect& r : Merged(sorted, kind)) {
            layout.Reserve(r);
        }
    }
    layout.Tabs(Merged(sorted, PlaceKind::Tab), wanted, front);
    std::vector<std::string> captions;  // of the image buttons the frames make
    for (const questions::ControlSetup& c : setups) {
        if (c.control.kind == questions::ControlKind::Button) {
            captions.push_back(ButtonCaption(c.picture_stem));
        }
    }
    layout.Closers(Merged(sorted, PlaceKind::Closer), captions);
    layout.Buttons(Merged(sorted, PlaceKind::Button));
    layout.Setups(setups);
    layout.PageAboveClosers();
    // The options drawn beside the question's own stay clear of the list's entries it marks.
    for (const Rect& r : Merged(sorted, PlaceKind::Item)) {
        layout.KeepOptionsOff(r);
    }
    const std::vector<Rect> options = Merged(sorted, PlaceKind::Option);
    if (!options.empty()) {
        layout.Options(options);
    }
    if (field) {
        layout.Reserve(*field);
    }
    layout.Items(Merged(sorted, PlaceKind::Item));
    if (field) {
        layout.DropDownField(*field);
    } else if (design.list_drops) {
        layout.FieldOverList();
    }
    layout.ChoiceButtons();
    const bool only_opened = places.empty() && setups.empty();
    if (only_opened) {
        layout.ButtonColumn();
    }
    layout.Cancel();
    layout.ButtonPartners();
    layout.Message();
    layout.AlignOptionGroups();
    layout.GroupLabels();
    layout.KeepGroupColumns();
    layout.Fields(setups);
    if (only_opened || design.list_shown) {
        layout.OpenedList(only_opened);
    }
    if (options.empty()) {
        layout.Options({});
        layout.GroupLabels();
    }
    layout.ListScrollRoom();
    StandButtonsClearOfLists(layout.controls);
    if (design.list_ticks) {
        for (DialogControl& c : layout.controls) {
            c.ticks = c.look == ControlLook::Item && c.owner == design.list;
        }
    }
    return std::move(layout.controls);
}

std::vector<plat::Rect> DrawnParts(const DialogControl& c) {
    const bool square = c.look == ControlLook::Option || c.look == ControlLook::Check;
    if (!square || c.mark.Width() > 26 || c.mark.IsRectEmpty()) {
        return {c.at};
    }
    const Rect& m = c.mark;
    // A label in two lines beside its square.
    if (c.at.top < m.top - 4 && c.at.bottom > m.bottom + 4) {
        return {m, {m.right + 4, c.at.top, c.at.right, c.at.bottom}};
    }
    if (c.at.top < m.top - 4) {
        return {m, {c.at.left, c.at.top, c.at.right, m.top - 2}};
    }
    if (c.at.bottom > m.bottom + 4) {
        return {m, {c.at.left, m.bottom + 2, c.at.right, c.at.bottom}};
    }
    if (c.at.left < m.left) {
        return {m, {c.at.left, c.at.top, m.left - 4, c.at.bottom}};
    }
    return {m, {m.right + 4, c.at.top, c.at.right, c.at.bottom}};
}

namespace {

// Whether control `c` is pressed at one of `places`: on its mark, or, a tab a button brings to
// the front, at the tab's own rectangle.
bool PressedAt(const DialogControl& c, const std::vector<plat::Rect>& places) {
    return std::any_of(places.begin(), places.end(),
                       [&c](const Rect& r) { return c.marked ? Overlaps(c.mark, r) : c.at == r; });
}

// The tab in front by the presses (see ShowTabAt); nullptr where every tab shown is one to press,
// and where the learner presses no tab before or after.
const DialogControl* FrontTab(const std::vector<DialogControl>& controls,
                              const std::vector<plat::Rect>& pressed,
                              const std::vector<plat::Rect>& to_press) {
    const DialogControl* front = nullptr;
    for (const Rect& r : pressed) {
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Tab && PressedAt(c, {r})) {
                front = &c;
            }
        }
    }
    const bool tab_to_press = std::any_of(controls.begin(), controls.end(), [&](const auto& c) {
        return c.look == ControlLook::Tab && PressedAt(c, to_press);
    });
    if (front == nullptr && !to_press.empty() && !tab_to_press) {
        // No tab pressed at all: the tab the dialog opens on, at its place on the strip.
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Tab && c.checked) {
                return &c;
            }
        }
    }
    if (front == nullptr && !to_press.empty()) {
        // Before its press a tab is behind another: the leftmost the learner does not press,
        // the tab the dialog opens on.
        for (const DialogControl& c : controls) {
            if (c.look == ControlLook::Tab && !PressedAt(c, to_press) &&
                (front == nullptr || c.at.left < front->at.left)) {
                front = &c;
            }
        }
    }
    return front;
}

}  // namespace

std::string TabInFront(const std::vector<DialogControl>& controls,
                       const std::vector<plat::Rect>& pressed,
                       const std::vector<plat::Rect>& to_press) {
    const DialogControl* front = FrontTab(controls, pressed, to_press);
    if (front == nullptr) {
        return {};
    }
    // Only a tab pressed, or one the learner still leaves for another, decides: else the layout's.
    const bool decided = std::any_of(controls.begin(), controls.end(), [&](const DialogControl& c) {
        return c.look == ControlLook::Tab && (PressedAt(c, pressed) || PressedAt(c, to_press));
    });
    return decided ? front->label : std::string();
}

void ShowTabAt(std::vector<DialogControl>& controls, const std::vector<plat::Rect>& pressed,
               const std::vector<plat::Rect>& to_press) {
    const DialogControl* front = FrontTab(controls, pressed, to_press);
    if (front == nullptr && to_press.empty()) {
        return;
    }
    // None in front where every tab shown is one to press.
    for (DialogControl& c : controls) {
        if (c.look == ControlLook::Tab) {
            c.checked = &c == front;
        }
    }
}

std::string SetupLabel(const DialogDesign& design, const questions::ControlRef& ref,
                       const std::vector<std::string>& items) {
    // A drop-down list is named by what it lists where its entries tell.
    static const std::pair<const char*, const char*> kListed[] = {
        {"宋体", "中文字体"},   {"Roman", "西文字体"}, {"初号", "字号"},   {"32开", "纸张大小"},
        {"毫米", "度量单位"},   {"(*.", "保存类型"},   {"奇数页", "打印"}, {"校对", "校对方式"},
        {"右下方", "阴影位置"}, {"各边", "边框位置"},  {"节标题", "样式"}, {"行列式", "表格样式"},
        {"二,三", "数字格式"}};
    for (const auto& [word, label] : kListed) {
        for (const std::string& item : items) {
            if (item.find(word) != std::string::npos) {
                return label;
            }
        }
    }
    const std::size_t i = ref.number > 0 ? static_cast<std::size_t>(ref.number - 1) : 0;
    switch (ref.kind) {
        case questions::ControlKind::Edit:
            return Pick(design.edits, i, {"数值", "名称", "宽度", "高度"});
        case questions::ControlKind::Check:
            return Pick(design.checks, i,
                        design.options.empty() ? std::vector<std::string>{"自动更新", "全部应用"}
                                               : design.options);
        case questions::ControlKind::Radio:
            return Pick(design.radios, i,
                        design.options.empty() ? std::vector<std::string>{"自动", "手动", "全部"}
                                               : design.options);
        case questions::ControlKind::Combo:
            return Pick(design.combos, i, {"样式", "字号", "效果"});
        case questions::ControlKind::Button:
            return design.closer;
    }
    return {};
}

bool LabelsStandBefore(const std::vector<DialogControl>& controls) {
    const std::vector<std::vector<std::size_t>> groups =
        OptionGroups(controls, ControlLook::Option);
    for (const std::vector<std::size_t>& g : groups) {
        // An option alone higher in the group's column may head it, its label over the group.
        Rect top = controls[g.front()].at;
        for (std::size_t i : g) {
            top = Union(top, controls[i].at);
        }
        std::optional<std::size_t> head;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& c = controls[i];
            if (c.look == ControlLook::Option && c.at.top < top.top &&
                std::abs(c.at.left - top.left) <= 4 && !InAnyGroup(groups, i) &&
                (!head || c.at.top < controls[*head].at.top)) {
                head = i;
            }
        }
        if (!GroupLabelled(controls, g) && !(head && GroupLabelled(controls, g, head))) {
            return false;
        }
    }
    for (const DialogControl& c : controls) {
        if ((c.look != ControlLook::Edit && c.look != ControlLook::Combo) || c.label.empty()) {
            continue;
        }
        for (const DialogControl& l : controls) {
            if (l.look != ControlLook::Label || l.label != c.label + ":") {
                continue;
            }
            const bool row = l.at.top < c.at.bottom && c.at.top < l.at.bottom;
            const bool column = l.at.left < c.at.right && c.at.left < l.at.right;
            if (!(row && l.at.right <= c.at.left + 2) && !(column && l.at.bottom <= c.at.top + 2)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace content
