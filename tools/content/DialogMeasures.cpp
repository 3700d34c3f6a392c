#include "tools/content/DialogMeasures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gfx/Canvas.h"
#include "tools/content/DialogChoices.h"
#include "tools/content/DialogDesigns.h"
#include "tools/content/WindowLayout.h"

namespace content {

namespace {

// Whether `text` is a number alone ("59.90", "2"), no unit after it.
bool BareNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
           std::isdigit(static_cast<unsigned char>(text.front())) != 0;
}

// The unit after the number of `value` ("3.65 厘米": 厘米), empty where it has none.
std::string UnitOf(const std::string& value) {
    const std::size_t space = value.find(' ');
    if (space == std::string::npos || !BareNumber(value.substr(0, space))) {
        return {};
    }
    return value.substr(space + 1);
}

// `number` written as the program writes a measure: no trailing zeros, no point left alone.
std::string Written(double number) {
    std::string text = std::to_string(number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

// Whether a frame makes a control over `c`: the trainer shows that one as the table sets it.
bool MadeByAFrame(const DialogControl& c, const std::vector<questions::ControlSetup>& setups) {
    return std::any_of(setups.begin(), setups.end(), [&c](const questions::ControlSetup& s) {
        const plat::Rect field{s.rect.left, s.rect.top, s.rect.right,
                               std::min(s.rect.bottom, s.rect.top + 20)};
        plat::Rect overlap;
        return s.control.kind != questions::ControlKind::Button &&
               overlap.IntersectRect(field, c.at);
    });
}

// A label naming `unit` right of `box`, where no control of `controls` stands there.
std::optional<DialogControl> UnitBeside(const std::vector<DialogControl>& controls,
                                        const DialogControl& box, const std::string& unit) {
    plat::gfx::Font font;
    font.size = 12;
    const int mid = (box.at.top + box.at.bottom) / 2;
    const plat::Rect beside{box.at.right + 4, mid - 8,
                            box.at.right + 6 + plat::gfx::Canvas::MeasureText(font, unit).cx,
                            mid + 8};
    const bool taken =
        std::any_of(controls.begin(), controls.end(), [&beside](const DialogControl& c) {
            plat::Rect overlap;
            return c.look != ControlLook::Panel && c.look != ControlLook::Tab &&
                   overlap.IntersectRect(c.at, beside);
        });
    return taken ? std::nullopt : std::optional(DialogControl{ControlLook::Label, beside, unit});
}

// Whether the label `unit` stands where `UnitBeside` puts a box's unit.
bool UnitStandsBeside(const std::vector<DialogControl>& controls, const DialogControl& box,
                      const std::string& unit) {
    return std::any_of(controls.begin(), controls.end(), [&box, &unit](const DialogControl& c) {
        return c.look == ControlLook::Label && c.label == unit && c.at.left == box.at.right + 4;
    });
}

}  // namespace

std::optional<std::pair<std::string, std::string>> PaperSize(const std::string& entry) {
    const std::size_t by = entry.find(" x ");
    if (by == std::string::npos) {
        return std::nullopt;
    }
    std::size_t from = by;
    while (from > 0 && (std::isdigit(static_cast<unsigned char>(entry[from - 1])) != 0 ||
                        entry[from - 1] == '.')) {
        --from;
    }
    const std::size_t to = entry.find_first_not_of("0123456789.", by + 3);
    const std::string w = entry.substr(from, by - from);
    const std::string h = entry.substr(by + 3, to == std::string::npos ? to : to - by - 3);
    if (w.empty() || h.empty()) {
        return std::nullopt;
    }
    if (entry.find("毫米") == std::string::npos) {
        return std::pair{w + " 厘米", h + " 厘米"};
    }
    const auto cm = [](const std::string& mm) {
        return Written(std::atof(mm.c_str()) / 10.0) + " 厘米";
    };
    return std::pair{cm(w), cm(h)};
}

std::string MeasureOf(const std::vector<DialogControl>& controls, const std::string& title,
                      const std::vector<BoxFigure>& figures) {
    for (const BoxFigure& figure : figures) {
        if (!BareNumber(figure.text)) {
            continue;
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            plat::Rect overlap;
            if (controls[i].look != ControlLook::Edit ||
                !overlap.IntersectRect(controls[i].at, figure.at)) {
                continue;
            }
            const std::string label = BoxLabel(controls, i);
            if (UnitOf(ShownValue(title, label)) != "厘米") {
                continue;
            }
            // A paper's side reaches 42 centimetres (A3); any other length on the page stays
            // under 10.
            const bool paper = title == "页面设置" && (label == "宽度" || label == "高度");
            if (std::atof(figure.text.c_str()) >= (paper ? 50 : 10)) {
                return "毫米";
            }
        }
    }
    return {};
}

void ShowMeasures(std::vector<DialogControl>& controls, const std::string& title,
                  const std::string& measure, const std::vector<questions::ControlSetup>& setups,
                  const std::vector<BoxFigure>& figures) {
    std::vector<DialogControl> units;  // the units that stand beside their boxes
    // A row dialog whose unit list its design opens on points (1148's row heights) measures its
    // boxes in points.
    std::string measured_in = measure;
    for (std::size_t i = 0; i < controls.size() && title == "行列特征"; ++i) {
        if (controls[i].look == ControlLook::Combo && controls[i].value == "磅" &&
            BoxLabel(controls, i) == "度量单位") {
            measured_in = "磅";
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& box = controls[i];
        // The dialog's own unit list names the question's unit.
        if (box.look == ControlLook::Combo && BoxLabel(controls, i) == "度量单位" &&
            box.value == "厘米" && !measure.empty()) {
            box.value = measure;
        }
        if (box.look != ControlLook::Edit) {
            continue;
        }
        if (!MadeByAFrame(box, setups)) {
            // The program's own value in centimetres, where the question measures in millimetres.
            if (measure == "毫米" && UnitOf(box.value) == "厘米") {
                const double cm = std::atof(box.value.c_str());
                box.value = Written(cm * 10) + " " + measure;
            }
            continue;
        }
        // (An empty box is one the learner types the figure into.)
        if (!BareNumber(box.value) && !box.value.empty()) {
            continue;
        }
        std::string unit = UnitOf(ShownValue(title, BoxLabel(controls, i)));
        if (unit == "厘米" && !measured_in.empty()) {
            unit = measured_in;
        }
        if (unit.empty()) {
            continue;
        }
        // The trainer's own box stands over the box a frame makes and shows the figure alone
        // (nothing, until the learner types it): the unit stands beside the box, where nothing
        // stands there, so that every frame shows it alike.
        if (const std::optional<DialogControl> label = UnitBeside(controls, box, unit)) {
            units.push_back(*label);
            continue;
        }
        // Else, where the box holds the number and its unit at the smallest font a value takes
        // (the place a question makes may be narrow), the unit after the number.
        plat::gfx::Font font;
        font.size = kLeastValueFontSize;
        if (box.value.empty()) {
            continue;
        }
        // (Room for the longest figure the run gives the box: the unit stands alike on every
        // frame.)
        std::string longest = box.value;
        for (const BoxFigure& figure : figures) {
            plat::Rect overlap;
            if (overlap.IntersectRect(figure.at, box.at) && figure.text.size() > longest.size()) {
                longest = figure.text;
            }
        }
        if (plat::gfx::Canvas::MeasureText(font, longest + " " + unit).cx <= ValueRoom(box) ||
            plat::gfx::Canvas::MeasureText(font, box.value + " " + unit).cx <= ValueRoom(box)) {
            box.value += " " + unit;
        }
    }
    // One box's unit beside it, every box's: the figures stand alike in their boxes.
    if (!units.empty()) {
        for (DialogControl& box : controls) {
            const std::string unit = UnitOf(box.value);
            const std::size_t space = box.value.find(' ');
            if (box.look != ControlLook::Edit || unit.empty()) {
                continue;
            }
            if (const std::optional<DialogControl> label = UnitBeside(controls, box, unit)) {
                units.push_back(*label);
                box.value.erase(space);
            }
        }
    }
    controls.insert(controls.end(), units.begin(), units.end());
}

void ShowPaperChosen(std::vector<DialogControl>& controls) {
    const auto chosen = std::find_if(controls.begin(), controls.end(), [](const auto& c) {
        return c.look == ControlLook::Item && c.owner == "纸张大小" && c.checked;
    });
    if (chosen == controls.end()) {
        return;
    }
    const auto size = PaperSize(chosen->label);
    if (!size) {
        return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look != ControlLook::Edit) {
            continue;
        }
        const std::string label = BoxLabel(controls, i);
        if (label != "宽度" && label != "高度") {
            continue;
        }
        DialogControl& box = controls[i];
        box.value = label == "宽度" ? size->first : size->second;
        // (Where the unit stands beside the box, the box shows the figure alone.)
        const std::string unit = UnitOf(box.value);
        if (UnitStandsBeside(controls, box, unit)) {
            box.value.erase(box.value.find(' '));
        }
    }
}

// A 纸张大小 list of entries the learner has chosen none of yet has the paper the 宽度 and 高度
// boxes show highlighted as the one it opens on, 自定义大小 where no entry names that size.
void ShowPaperInList(std::vector<DialogControl>& controls) {
    std::vector<DialogControl*> entries;
    for (DialogControl& c : controls) {
        if (c.look == ControlLook::Item && c.owner == "纸张大小") {
            if (c.checked) {
                return;
            }
            entries.push_back(&c);
        }
    }
    double width = 0;
    double height = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const std::string label =
            controls[i].look == ControlLook::Edit ? BoxLabel(controls, i) : std::string();
        if (label != "宽度" && label != "高度") {
            continue;
        }
        // (A box left empty shows the page setup's own figure, the paper it opens on.)
        const DialogControl& box = controls[i];
        const std::string value = box.value.empty() ? ShownValue("页面设置", label) : box.value;
        const bool mm =
            value.find("毫米") != std::string::npos || UnitStandsBeside(controls, box, "毫米");
        (label == "宽度" ? width : height) = std::atof(value.c_str()) / (mm ? 10.0 : 1.0);
    }
    if (entries.empty() || width <= 0 || height <= 0) {
        return;
    }
    DialogControl* shown = nullptr;
    for (DialogControl* c : entries) {
        const auto size = PaperSize(c->label);
        if (size ? std::abs(std::atof(size->first.c_str()) - width) < 0.05 &&
                       std::abs(std::atof(size->second.c_str()) - height) < 0.05
                 : c->label == "自定义大小" && shown == nullptr) {
            shown = c;
        }
    }
    if (shown != nullptr) {
        shown->checked = true;
        shown->value = kEntryOpenedOn;
    }
}

void ShowPaperCustom(std::vector<DialogControl>& controls) {
    ShowPaperInList(controls);
    auto list = controls.end();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == ControlLook::Combo &&
            (controls[i].label == "纸张大小" || BoxLabel(controls, i) == "纸张大小")) {
            list = controls.begin() + static_cast<std::ptrdiff_t>(i);
        }
    }
    const auto paper = list == controls.end() ? std::nullopt : PaperSize(list->value);
    if (!paper) {
        return;
    }
    // A measure in millimetres: its figure in 厘米 where the value or the label beside it says so.
    const auto millimetres = [&controls](const DialogControl& box, const std::string& value) {
        const bool cm =
            value.find("厘米") != std::string::npos || UnitStandsBeside(controls, box, "厘米");
        return std::atof(value.c_str()) * (cm ? 10.0 : 1.0);
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& box = controls[i];
        const std::string label =
            box.look == ControlLook::Edit ? BoxLabel(controls, i) : std::string();
        if ((label != "宽度" && label != "高度") || box.value.empty() ||
            std::isdigit(static_cast<unsigned char>(box.value.front())) == 0) {
            continue;
        }
        const double size = std::atof((label == "宽度" ? paper->first : paper->second).c_str());
        if (std::abs(millimetres(box, box.value) - size * 10.0) >= 0.5) {
            list->value = "自定义大小";
            return;
        }
    }
}

void ShowUnitListChoice(std::vector<DialogControl>& controls) {
    const std::string kUnits = "单位";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look != ControlLook::Edit) {
            continue;
        }
        const std::string owner = BoxLabel(controls, i) + kUnits;
        std::vector<DialogControl*> entries;
        for (DialogControl& c : controls) {
            if (c.look == ControlLook::Item && c.owner == owner) {
                entries.push_back(&c);
            }
        }
        if (entries.empty()) {
            continue;
        }
        // The box's unit: the label beside it, else the unit after its figure.
        const DialogControl& box = controls[i];
        const auto beside = std::find_if(controls.begin(), controls.end(), [&box](const auto& c) {
            return c.look == ControlLook::Label && c.at.left == box.at.right + 4 &&
                   c.at.top < box.at.bottom && c.at.bottom > box.at.top;
        });
        const std::string unit = beside != controls.end() ? beside->label : UnitOf(box.value);
        const auto chosen = std::find_if(entries.begin(), entries.end(),
                                         [](const DialogControl* c) { return c->checked; });
        if (chosen == entries.end()) {
            for (DialogControl* c : entries) {
                c->checked = c->label == unit;
            }
            continue;
        }
        const std::string now = (*chosen)->label == "百分比" ? "%" : (*chosen)->label;
        if (unit.empty() || unit == now) {
            continue;
        }
        if (beside != controls.end()) {
            beside->label = now;
        } else {
            DialogControl& figure = controls[i];
            figure.value = figure.value.substr(0, figure.value.find(' ')) + " " + now;
        }
    }
}

void ShowBrowseButton(std::vector<DialogControl>& controls) {
    const bool shown = std::any_of(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Button && c.label == "浏览";
    });
    for (std::size_t i = 0; i < controls.size() && !shown; ++i) {
        const DialogControl& box = controls[i];
        if (box.look != ControlLook::Edit || BoxLabel(controls, i) != "保存到") {
            continue;
        }
        const plat::Rect button{box.at.right + 6, box.at.top - 1, box.at.right + 60,
                                box.at.bottom + 1};
        const bool taken =
            std::any_of(controls.begin(), controls.end(), [&button](const DialogControl& c) {
                plat::Rect overlap;
                return c.look != ControlLook::Panel && c.look != ControlLook::Tab &&
                       overlap.IntersectRect(c.at, button);
            });
        if (!taken) {
            controls.push_back({ControlLook::Button, button, "浏览"});
        }
        return;
    }
}

void ShowLineSpacing(std::vector<DialogControl>& controls, const std::string& title) {
    if (title != "段落") {
        return;
    }
    std::string unit;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == ControlLook::Combo && BoxLabel(controls, i) == "度量单位") {
            unit = controls[i].value;
        }
    }
    // A single line of the text's 五号 in each unit the list offers.
    const std::pair<const char*, const char*> single[] = {
        {"毫米", "5.5"}, {"行高(%)", "100"}, {"磅", "15.6"}, {"倍", "1"}};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& box = controls[i];
        if (box.look != ControlLook::Edit || BoxLabel(controls, i) != "行距") {
            continue;
        }
        const bool nought = box.value.empty() || std::atof(box.value.c_str()) == 0.0;
        for (const auto& [name, value] : single) {
            if (nought && unit == name) {
                box.value = value;
            }
        }
    }
}

void ShowFontSize(std::vector<DialogControl>& controls, const std::string& title,
                  const std::string& size) {
    if (title != "字体" || size.empty()) {
        return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& box = controls[i];
        if ((box.look == ControlLook::Edit || box.look == ControlLook::Combo) &&
            BoxLabel(controls, i) == "字号" && (box.value.empty() || box.value == "0")) {
            box.value = size;
        }
    }
}

void ShowLineWeight(std::vector<DialogControl>& controls, const std::string& title, bool outlined) {
    if (title != "对象属性" || !outlined) {
        return;
    }
    const std::string shown = ShownValue(title, "粗细");
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& box = controls[i];
        if (box.look != ControlLook::Edit || BoxLabel(controls, i) != "粗细" ||
            (!box.value.empty() && std::atof(box.value.c_str()) != 0.0)) {
            continue;
        }
        // (With its unit where the box holds one, the figure alone where the unit stands beside.)
        box.value = UnitOf(box.value).empty() ? shown.substr(0, shown.find(' ')) : shown;
    }
}

void ShowLineColour(std::vector<DialogControl>& controls, const std::string& title, bool outlined) {
    if (title != "对象属性" || !outlined) {
        return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& list = controls[i];
        if (list.look == ControlLook::Combo && list.value == "自动" &&
            BoxLabel(controls, i) == "颜色") {
            list.value = "蓝色";
        }
    }
}

void ShowSizeOpened(std::vector<DialogControl>& controls, const std::string& title) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& box = controls[i];
        const std::string label = BoxLabel(controls, i);
        const std::string shown = ShownValue(title, label);
        const double cm = std::atof(shown.c_str());
        if (box.look != ControlLook::Edit || (label != "宽度" && label != "高度") ||
            UnitOf(shown) != "厘米" || cm <= 0 ||
            (!box.value.empty() && std::atof(box.value.c_str()) != 0.0)) {
            continue;
        }
        // The figure alone in the unit beside the box, else the figure with its unit.
        std::string unit;
        for (const DialogControl& c : controls) {
            const bool beside = c.look == ControlLook::Label && c.at.left >= box.at.right &&
                                c.at.left - box.at.right <= 8 && c.at.top < box.at.bottom &&
                                c.at.bottom > box.at.top;
            if (beside && (c.label == "毫米" || c.label == "厘米")) {
                unit = c.label;
            }
        }
        box.value = unit == "毫米" ? Written(cm * 10) : unit == "厘米" ? Written(cm) : shown;
    }
}

void ShowGraphicSize(std::vector<DialogControl>& controls, const std::string& title,
                     const plat::Rect& drawn) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& box = controls[i];
        const std::string label = BoxLabel(controls, i);
        const std::string shown = ShownValue(title, label);
        // (The figure alone where its unit stands beside the box.)
        const bool beside = UnitStandsBeside(controls, box, "毫米");
        // (A box a frame makes holding a nought or nothing is the one the program fills.)
        const bool nought = box.value.empty() || std::atof(box.value.c_str()) == 0.0;
        if (box.look != ControlLook::Edit || (label != "宽度" && label != "高度") ||
            UnitOf(shown) != "毫米" ||
            (box.value != shown && !(beside && box.value + " 毫米" == shown) && !nought)) {
            continue;
        }
        const int pixels = label == "宽度" ? drawn.Width() : drawn.Height();
        char figure[32];
        std::snprintf(figure, sizeof figure, beside ? "%.2f" : "%.2f 毫米",
                      MillimetresOnPage(pixels));
        box.value = figure;
    }
}

void ShowColumnWidth(std::vector<DialogControl>& controls, const std::string& title,
                     const std::vector<int>& xs, bool made) {
    if (title != "行列特征" || made || xs.size() < 2) {
        return;
    }
    int column = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == ControlLook::Edit && BoxLabel(controls, i) == "列号") {
            column = std::atoi(controls[i].value.c_str());
        }
    }
    if (column < 1 || static_cast<std::size_t>(column) >= xs.size()) {
        return;
    }
    const int wide =
        xs[static_cast<std::size_t>(column)] - xs[static_cast<std::size_t>(column) - 1];
    for (std::size_t i = 0; i < controls.size(); ++i) {
        DialogControl& box = controls[i];
        if (box.look != ControlLook::Edit || BoxLabel(controls, i) != "列宽") {
            continue;
        }
        // (The 列 tab's units beside the box; a box in 毫米 shows the figure its own frame
        // gives it, which the column is drawn at: 1149's 27.40.)
        const bool percent = UnitStandsBeside(controls, box, "%");
        if (!percent && !UnitStandsBeside(controls, box, "厘米")) {
            continue;
        }
        const double figure = percent ? 100.0 * wide / std::max(1, xs.back() - xs.front())
                                      : MillimetresOnPage(wide) / 10.0;
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", figure);
        box.value = text;
    }
}

void ShowGraphicScale(std::vector<DialogControl>& controls, const std::string& title,
                      const std::vector<BoxFigure>& figures) {
    if (title != "对象属性") {
        return;
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const std::string label = BoxLabel(controls, i);
        if (controls[i].look != ControlLook::Edit || (label != "宽度" && label != "高度")) {
            continue;
        }
        // The figure the box opened with: the first a frame put at its place (not one of a box
        // of another tab the box only overlaps).
        const plat::Rect& at = controls[i].at;
        const auto opening = std::find_if(figures.begin(), figures.end(), [&](const auto& f) {
            return std::abs(f.at.left - 1 - at.left) <= 2 &&
                   std::abs(f.at.bottom + 1 - at.bottom) <= 2;
        });
        const double opened = opening != figures.end() ? std::atof(opening->text.c_str()) : 0.0;
        const double typed = std::atof(controls[i].value.c_str());
        if (opened <= 0.0 || typed <= 0.0) {
            continue;
        }
        const long percent = std::lround(typed / opened * 100.0);
        for (std::size_t k = 0; k < controls.size(); ++k) {
            if (controls[k].look == ControlLook::Edit && BoxLabel(controls, k) == "缩放" + label) {
                controls[k].value = std::to_string(percent) + "%";
            }
        }
    }
}

}  // namespace content
