#include "tools/content/DialogMeasures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/gfx/Canvas.h"
#include "tools/content/DialogChoices.h"
#include "tools/content/DialogDesigns.h"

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
                  const std::string& measure, const std::vector<questions::ControlSetup>& setups) {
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
        if (!BareNumber(box.value)) {
            continue;
        }
        std::string unit = UnitOf(ShownValue(title, BoxLabel(controls, i)));
        if (unit == "厘米" && !measure.empty()) {
            unit = measure;
        }
        // Where the box holds the number and its unit at the smallest font a value takes (the
        // place a question makes may be narrow), the unit after the number.
        plat::gfx::Font font;
        font.size = kLeastValueFontSize;
        const std::string measured = box.value + " " + unit;
        if (!unit.empty() && plat::gfx::Canvas::MeasureText(font, measured).cx <= ValueRoom(box)) {
            box.value = measured;
        }
    }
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
        if (label == "宽度" || label == "高度") {
            controls[i].value = label == "宽度" ? size->first : size->second;
        }
    }
}

}  // namespace content
