#include "tools/content/DialogChoices.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tools/content/DialogDesigns.h"
#include "tools/content/DialogMeasures.h"

namespace content {

namespace {

bool Overlaps(const plat::Rect& a, const plat::Rect& b) {
    plat::Rect overlap;
    return overlap.IntersectRect(a, b);
}

// Two option buttons of one group: in one column or on one row of the dialog (a row's circles
// level, where one's mark is the taller place a press names: 1191's 指定行和字符网格 beside
// 文字对齐字符网格).
bool OneGroup(const DialogControl& a, const DialogControl& b) {
    const auto middle = [](const plat::Rect& r) { return (r.top + r.bottom) / 2; };
    return std::abs(a.mark.left - b.mark.left) <= 4 || std::abs(a.mark.top - b.mark.top) <= 4 ||
           std::abs(middle(a.mark) - middle(b.mark)) <= 4;
}

// Whether a frame makes a control over `c`: the trainer shows that one as the table sets it.
bool MadeByAFrame(const DialogControl& c, const std::vector<questions::ControlSetup>& setups) {
    return std::any_of(setups.begin(), setups.end(), [&c](const questions::ControlSetup& s) {
        const plat::Rect field{s.rect.left, s.rect.top, s.rect.right,
                               std::min(s.rect.bottom, s.rect.top + 20)};
        return s.control.kind != questions::ControlKind::Button && Overlaps(field, c.at);
    });
}

// The setup of the box a frame makes at `c`'s place (an edit or a list; a check box a frame makes
// on another tab at its place, 1182's 使用默认跨度 over the margins' 下, is none), if any.
const questions::ControlSetup* BoxSetupAt(const DialogControl& c,
                                          const std::vector<questions::ControlSetup>& setups) {
    const auto made = std::find_if(setups.begin(), setups.end(), [&c](const auto& s) {
        const plat::Rect field{s.rect.left, s.rect.top, s.rect.right,
                               std::min(s.rect.bottom, s.rect.top + 20)};
        return (s.control.kind == questions::ControlKind::Edit ||
                s.control.kind == questions::ControlKind::Combo) &&
               Overlaps(field, c.at);
    });
    return made == setups.end() ? nullptr : &*made;
}

// The choices a dialog offers as picture buttons: a drop cap's positions (one of them on, the
// document's), a table's single and double slash.
const std::vector<std::string>& PictureChoices(const std::string& title) {
    static const std::vector<std::string> kDropCap{"无", "下沉", "悬挂"};
    static const std::vector<std::string> kSlash{"单斜线", "双斜线"};
    static const std::vector<std::string> kNone;
    return title == "首字下沉" ? kDropCap : title == "建单/双斜线表元" ? kSlash : kNone;
}

bool IsPictureChoice(const DialogControl& c, const std::string& title) {
    const std::vector<std::string>& choices = PictureChoices(title);
    return c.look == ControlLook::Button &&
           std::find(choices.begin(), choices.end(), c.label) != choices.end();
}

// The picture button on as the dialog opens: the document has a drop cap where the question
// takes it away (presses 无) or keeps it dropped in another font (presses 下沉), else none.
void ShowPictureChoiceOpen(std::vector<DialogControl>& controls, const std::string& title) {
    const bool dropped = std::any_of(controls.begin(), controls.end(), [&](const auto& c) {
        return c.marked && IsPictureChoice(c, title) && (c.label == "无" || c.label == "下沉");
    });
    for (DialogControl& c : controls) {
        if (IsPictureChoice(c, title)) {
            c.checked = c.label == (dropped ? "下沉" : "无");
        }
    }
}

}  // namespace

std::string BoxLabel(const std::vector<DialogControl>& controls, std::size_t i) {
    const DialogControl& box = controls[i];
    if (!box.label.empty()) {
        return box.label;
    }
    const auto near = [&box](const DialogControl& c) {
        const int dx = std::max({0, c.at.left - box.at.right, box.at.left - c.at.right});
        const int dy = std::max({0, c.at.top - box.at.bottom, box.at.top - c.at.bottom});
        return c.look == ControlLook::Label && dx <= 8 && dy <= 8 && c.label.ends_with(":");
    };
    for (const std::size_t j : {i - 1, i + 1}) {
        if (j < controls.size() && near(controls[j])) {
            return controls[j].label.substr(0, controls[j].label.size() - 1);
        }
    }
    return {};
}

namespace {

// Whether an option's label is a zoom's percentage ("75%").
bool IsPercentage(const std::string& label) {
    return label.size() > 1 && label.back() == '%' &&
           std::isdigit(static_cast<unsigned char>(label.front())) != 0;
}

// A percentage option the learner's step turns on (a control a frame makes) puts its number in
// the 百分比 box the program fills, as choosing it does.
void ShowZoomChosen(std::vector<DialogControl>& controls,
                    const std::vector<questions::ControlSetup>& setups) {
    const auto chosen = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
        return c.look == ControlLook::Option && c.checked && IsPercentage(c.label) &&
               MadeByAFrame(c, setups);
    });
    if (chosen == controls.end()) {
        return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& box = controls[i];
        if (box.look == ControlLook::Edit && !MadeByAFrame(box, setups) &&
            BoxLabel(controls, i) == "百分比") {
            box.value = chosen->label.substr(0, chosen->label.size() - 1);
        }
    }
}

}  // namespace

void ShowOpeningState(std::vector<DialogControl>& controls, const std::string& title,
                      const std::vector<questions::ControlSetup>& setups) {
    std::optional<std::pair<std::string, std::string>> paper;
    for (const DialogControl& c : controls) {
        if (c.look == ControlLook::Combo && c.label == "纸张大小") {
            paper = PaperSize(c.value);
        }
    }
    // The check boxes the program opens ticked: the page number shows on the first page too,
    // and the layout wizard numbers the pages it lays out.
    constexpr std::pair<std::string_view, std::string_view> kOpenTicked[] = {
        {"页码", "首页显示页码"}, {"版面向导", "显示页码"}};
    for (DialogControl& c : controls) {
        const bool ticked =
            std::any_of(std::begin(kOpenTicked), std::end(kOpenTicked),
                        [&](const auto& t) { return title == t.first && c.label == t.second; });
        if (c.look == ControlLook::Check && ticked && !MadeByAFrame(c, setups)) {
            c.checked = true;
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& c = controls[i];
        // A box a frame makes keeps the text the table gives it; one it never gives a text (no
        // initial text, not even an empty one) shows the program's value in the picture under
        // the trainer's box, the figure alone, its unit beside as the learner types the figure
        // (1129's 透明度 0 %).
        const questions::ControlSetup* made = BoxSetupAt(c, setups);
        if (c.look != ControlLook::Edit || !c.value.empty() ||
            (made != nullptr &&
             (made->control.kind == questions::ControlKind::Combo || made->text))) {
            continue;
        }
        const std::string label = BoxLabel(controls, i);
        if (paper && title == "页面设置" && (label == "宽度" || label == "高度")) {
            c.value = label == "宽度" ? paper->first : paper->second;
        } else {
            c.value = ShownValue(title, label);
        }
        if (made != nullptr) {
            c.value = c.value.substr(0, c.value.find(' '));
        }
    }
    ShowZoomChosen(controls, setups);
    ShowPictureChoiceOpen(controls, title);
    // An option a box's value names is the one on in its group (the zoom's percentage); a
    // percentage no option names leaves every percentage option off.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& box = controls[i];
        if (box.look != ControlLook::Edit || box.value.empty()) {
            continue;
        }
        const auto named = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
            return c.look == ControlLook::Option && c.label == box.value + "%";
        });
        if (named == controls.end() && BoxLabel(controls, i) == "百分比") {
            for (DialogControl& c : controls) {
                if (c.look == ControlLook::Option && IsPercentage(c.label) &&
                    !MadeByAFrame(c, setups)) {
                    c.checked = false;
                }
            }
        }
        if (named == controls.end() || MadeByAFrame(*named, setups)) {
            continue;
        }
        const DialogControl chosen = *named;
        for (DialogControl& c : controls) {
            if (c.look == ControlLook::Option && OneGroup(c, chosen) && !MadeByAFrame(c, setups)) {
                c.checked = c.label == chosen.label;
            }
        }
    }
}

void ShowEntriesOpenedOn(std::vector<DialogControl>& controls, const DialogDesign& design) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& c = controls[i];
        for (const auto& [label, entry] : design.shown) {
            if (c.look == ControlLook::Item && c.owner == label && c.label == entry) {
                c.checked = true;
                c.value = kEntryOpenedOn;
            }
            // A box showing the program's value for the plain text shows the text's own.
            if (c.look == ControlLook::Edit && c.value == ShownValue(design.title, label) &&
                BoxLabel(controls, i) == label) {
                c.value = entry;
            }
        }
    }
}

void ShowLineKindOpenedOn(std::vector<DialogControl>& controls, const std::string& title,
                          bool outlined) {
    if (title != "对象属性") {
        return;
    }
    std::string kind = outlined ? "实线" : "";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == ControlLook::Combo && BoxLabel(controls, i) == "虚实") {
            kind = controls[i].value;
        }
    }
    const auto in_list = [](const DialogControl& c) {
        return c.look == ControlLook::Item && c.owner == "线型";
    };
    if (kind.empty() || std::any_of(controls.begin(), controls.end(),
                                    [&](const auto& c) { return in_list(c) && c.checked; })) {
        return;
    }
    for (DialogControl& c : controls) {
        if (in_list(c) && c.label == kind) {
            c.checked = true;
            c.value = kEntryOpenedOn;
        }
    }
}

bool SetsPictureSize(const std::vector<DialogControl>& controls) {
    return std::any_of(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Check && c.mark.Width() > 0 && c.label == "相对原始图片大小";
    });
}

void GreyPictureTab(std::vector<DialogControl>& controls, const std::string& title,
                    bool drawn_shape) {
    if (title != "对象属性" || !drawn_shape) {
        return;
    }
    for (DialogControl& c : controls) {
        if (c.look == ControlLook::Tab && c.label == "图片" && !c.checked && !c.marked) {
            c.greyed = true;
        }
    }
}

void ShowLineKindOfBorderOption(std::vector<DialogControl>& controls) {
    const bool doubled = std::any_of(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Option && c.label == "双线" && c.checked;
    });
    if (!doubled) {
        return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& c = controls[i];
        if (c.look == ControlLook::Combo && BoxLabel(controls, i) == "线型" &&
            c.value == "单实线") {
            c.value = "双实线";
        }
    }
}

void ShowGroupsOpenChoice(std::vector<DialogControl>& controls, const DialogDesign& design,
                          const std::vector<questions::ControlSetup>& setups) {
    if (design.options_check) {
        return;
    }
    for (const auto& [name, members] : design.groups) {
        std::vector<DialogControl*> shown;
        for (const std::string& member : members) {
            for (DialogControl& c : controls) {
                if (c.look == ControlLook::Option && c.label == member) {
                    shown.push_back(&c);
                }
            }
        }
        // (The option buttons a frame makes keep the state the trainer gives them: where it
        // gives them all off, one of the others is on, 1181's 无网格 off beside 只指定行网格.)
        const bool open = shown.size() >= 2 &&
                          std::none_of(shown.begin(), shown.end(),
                                       [](const DialogControl* c) { return c->checked; }) &&
                          std::any_of(shown.begin(), shown.end(), [&](const DialogControl* c) {
                              return !MadeByAFrame(*c, setups);
                          });
        // (One the learner presses in the dialog stays off until the press: the press moves
        // the choice to it.)
        // The option the design says the dialog opens on, where it names the group (1160's
        // 设置: 全部, the table's every line), else the first.
        const auto named = std::find_if(design.shown.begin(), design.shown.end(),
                                        [&name](const auto& s) { return s.first == name; });
        const auto first = std::find_if(shown.begin(), shown.end(), [&](const DialogControl* c) {
            return !c->marked && !MadeByAFrame(*c, setups) &&
                   (named == design.shown.end() || c->label == named->second);
        });
        if (open && first != shown.end()) {
            (*first)->checked = true;
        }
    }
}

bool ChoiceOn(const std::vector<DialogControl>& controls, ControlLook look,
              std::string_view label) {
    return std::any_of(controls.begin(), controls.end(), [look, label](const DialogControl& c) {
        return c.look == look && c.label == label && c.checked;
    });
}

namespace {

// A line's kind chosen in the 线型 list (方点, 短划线, ...) is what the 虚实 box beside it then
// reads; with 无线条 the line has no dash to show: the box stands greyed on what it read, its
// label greyed with it (a drop-down never shows empty). The line's 颜色 box above it greys with
// it: there is no line left to colour.
void ShowDashChosen(std::vector<DialogControl>& controls, const DialogControl& chosen) {
    if (chosen.owner != "线型") {
        return;
    }
    const bool none = chosen.label == "无线条";
    const auto of_line = [](const std::string& name) { return name == "虚实" || name == "颜色"; };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& c = controls[i];
        if (c.look == ControlLook::Combo && of_line(BoxLabel(controls, i))) {
            if (BoxLabel(controls, i) == "虚实" && !none) {
                c.value = chosen.label;
            }
            c.greyed = none;
        } else if (c.look == ControlLook::Label &&
                   of_line(c.label.ends_with(":") ? c.label.substr(0, c.label.size() - 1)
                                                  : c.label)) {
            c.greyed = none;
        }
    }
}

// A drop cap's font, lines and distance apply to a drop cap only: with 无 on they stand greyed.
void GreyDropCapSettings(std::vector<DialogControl>& controls, const std::string& title) {
    if (title != "首字下沉") {
        return;
    }
    const bool none = std::any_of(controls.begin(), controls.end(), [&](const auto& c) {
        return IsPictureChoice(c, title) && c.checked && c.label == "无";
    });
    static const std::vector<std::string> kSettings{"字体", "下沉行数", "距正文"};
    const auto setting = [](const std::string& label) {
        const std::string name = label.ends_with(":") ? label.substr(0, label.size() - 1) : label;
        return std::find(kSettings.begin(), kSettings.end(), name) != kSettings.end();
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& c = controls[i];
        const bool box = c.look == ControlLook::Edit || c.look == ControlLook::Combo;
        if ((c.look == ControlLook::Label && setting(c.label)) ||
            (box && setting(BoxLabel(controls, i))) ||
            ((c.look == ControlLook::List || c.look == ControlLook::Item) && setting(c.owner))) {
            c.greyed = none;
        }
    }
}

}  // namespace

void GreyEncryptionScope(std::vector<DialogControl>& controls, const std::string& title) {
    if (title != "文件加密") {
        return;
    }
    const bool plain = ChoiceOn(controls, ControlLook::Option, "不加密");
    for (DialogControl& c : controls) {
        if ((c.look == ControlLook::Option &&
             (c.label == "仅对本文档加密" || c.label == "对以后的新文档加密")) ||
            (c.look == ControlLook::Label && c.label == "加密范围:")) {
            c.greyed = plain;
        }
    }
}

void GreyStartNumber(std::vector<DialogControl>& controls, const std::string& title) {
    if (title != "页码") {
        return;
    }
    const bool goes_on = ChoiceOn(controls, ControlLook::Check, "续前节");
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& c = controls[i];
        if ((c.look == ControlLook::Edit && BoxLabel(controls, i) == "起始页码") ||
            (c.look == ControlLook::Label && c.label.starts_with("起始页码"))) {
            c.greyed = goes_on;
        }
    }
}

void GreyGridSpans(std::vector<DialogControl>& controls, const std::string& title) {
    if (title != "页面设置") {
        return;
    }
    const bool none = ChoiceOn(controls, ControlLook::Option, "无网格");
    constexpr std::array<std::string_view, 4> kSpans = {"每行字数", "字符跨度", "每页行数",
                                                        "行跨度"};
    const auto span = [&kSpans](std::string_view label) {
        return std::any_of(kSpans.begin(), kSpans.end(),
                           [label](std::string_view s) { return label.starts_with(s); });
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& c = controls[i];
        if ((c.look == ControlLook::Edit && !c.marked && span(BoxLabel(controls, i))) ||
            (c.look == ControlLook::Label && span(c.label))) {
            c.greyed = none;
        }
    }
}

void ShowChoicesAt(std::vector<DialogControl>& controls, const std::string& title,
                   const std::vector<plat::Rect>& pressed) {
    for (const plat::Rect& r : pressed) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& chosen = controls[i];
            if (!chosen.marked || !Overlaps(chosen.mark, r)) {
                continue;
            }
            switch (chosen.look) {
                case ControlLook::Item:
                    for (DialogControl& c : controls) {
                        if (c.look == ControlLook::Item && c.owner == chosen.owner) {
                            c.checked = &c == &chosen;
                            c.value.clear();
                        }
                    }
                    ShowDashChosen(controls, chosen);
                    break;
                case ControlLook::Option:
                    for (DialogControl& c : controls) {
                        if (c.look == ControlLook::Option && OneGroup(c, chosen)) {
                            c.checked = &c == &chosen;
                        }
                    }
                    break;
                case ControlLook::Check:
                    controls[i].checked = !chosen.checked;
                    break;
                case ControlLook::Button:
                    if (IsPictureChoice(chosen, title)) {
                        for (DialogControl& c : controls) {
                            if (IsPictureChoice(c, title)) {
                                c.checked = &c == &chosen;
                            }
                        }
                        GreyDropCapSettings(controls, title);
                    }
                    break;
                default:
                    break;
            }
        }
    }
}

void ShowDroppedLists(std::vector<DialogControl>& controls, const std::optional<plat::Rect>& now) {
    std::vector<std::string> closed;
    for (DialogControl& field : controls) {
        const bool drops = field.look == ControlLook::Combo &&
                           std::any_of(controls.begin(), controls.end(), [&field](const auto& c) {
                               return c.look == ControlLook::List && c.owner == field.label;
                           });
        if (!drops) {
            continue;
        }
        const auto entry = [&field](const DialogControl& c) {
            return c.look == ControlLook::Item && c.owner == field.label;
        };
        const bool choosing =
            now && std::any_of(controls.begin(), controls.end(), [&](const DialogControl& c) {
                return entry(c) && c.marked && Overlaps(c.mark, *now);
            });
        if (choosing) {
            continue;
        }
        const auto chosen = std::find_if(controls.begin(), controls.end(),
                                         [&](const auto& c) { return entry(c) && c.checked; });
        if (chosen != controls.end()) {
            field.value = chosen->label;
        }
        closed.push_back(field.label);
    }
    std::erase_if(controls, [&closed](const DialogControl& c) {
        return (c.look == ControlLook::List || c.look == ControlLook::Item) &&
               std::find(closed.begin(), closed.end(), c.owner) != closed.end();
    });
}

void TakeOutChosen(std::vector<DialogControl>& controls, const std::vector<std::string>& items) {
    const auto chosen = std::find_if(controls.begin(), controls.end(), [](const auto& c) {
        return c.look == ControlLook::Item && c.checked;
    });
    if (chosen == controls.end()) {
        return;
    }
    const std::string owner = chosen->owner;
    std::vector<DialogControl*> lines;  // the list's entries, top to bottom
    for (DialogControl& c : controls) {
        if (c.look == ControlLook::Item && c.owner == owner) {
            lines.push_back(&c);
        }
    }
    std::sort(lines.begin(), lines.end(),
              [](const DialogControl* a, const DialogControl* b) { return a->at.top < b->at.top; });
    std::vector<std::string> shown;
    for (const DialogControl* line : lines) {
        if (!line->checked) {
            shown.push_back(line->label);
        }
    }
    // The next entry after the last shown, where the list has one the lines do not show.
    const auto last =
        lines.empty() ? items.end() : std::find(items.begin(), items.end(), lines.back()->label);
    for (auto next = last == items.end() ? items.end() : last + 1; next != items.end(); ++next) {
        if (std::find(shown.begin(), shown.end(), *next) == shown.end()) {
            shown.push_back(*next);
            break;
        }
    }
    const DialogControl* emptied = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->checked = false;
        if (i < shown.size()) {
            lines[i]->label = shown[i];
        } else {
            emptied = lines[i];
        }
    }
    if (emptied != nullptr) {
        std::erase_if(controls, [emptied](const DialogControl& c) { return &c == emptied; });
    }
}

std::string ChosenEntry(const std::vector<DialogControl>& controls) {
    const DialogControl* top = nullptr;
    for (const DialogControl& c : controls) {
        if (c.look != ControlLook::Item) {
            continue;
        }
        if (c.checked) {
            return c.label;
        }
        top = top == nullptr || c.at.top < top->at.top ? &c : top;
    }
    return top == nullptr ? std::string() : top->label;
}

void NameChosenEntry(std::vector<DialogControl>& controls, const std::string& chosen) {
    NameInMessage(controls, kChosenEntry, chosen);
}

bool NameInMessage(std::vector<DialogControl>& controls, std::string_view mark,
                   const std::string& words) {
    bool named = false;
    for (DialogControl& c : controls) {
        const std::size_t at = c.label.find(mark);
        if (c.look != ControlLook::Label || at == std::string::npos) {
            continue;
        }
        c.label.replace(at, mark.size(), words);
        const int middle = (c.at.left + c.at.right) / 2;
        const int w = EntryWidth(c.label);
        c.at.left = middle - w / 2;
        c.at.right = c.at.left + w;
        named = true;
    }
    return named;
}

void NameStyleModified(std::vector<DialogControl>& controls, const std::string& title,
                       const std::string& chosen) {
    if (title != "修改样式" || chosen.empty()) {
        return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == ControlLook::Edit && BoxLabel(controls, i) == "名称") {
            controls[i].value = chosen;
        }
    }
}

}  // namespace content
