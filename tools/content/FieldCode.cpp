#include "tools/content/FieldCode.h"

#include <algorithm>
#include <utility>

#include "tools/content/DialogChoices.h"

namespace content {

std::string CapitaliseWords(std::string words) {
    bool start = true;
    for (char& c : words) {
        if (start && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        start = c == ' ';
    }
    return words;
}

std::string PropertyFieldResult(bool capitalised) {
    return capitalised ? CapitaliseWords(kDocumentCompany) : std::string(kDocumentCompany);
}

void ShowFieldCode(std::vector<DialogControl>& controls) {
    static const std::pair<const char*, std::string> kCodes[] = {
        {"日期", "DATE"}, {"时间", "TIME"},
        {"页码", "PAGE"}, {"文档属性", std::string("DOCPROPERTY ") + kFieldProperty},
        {"目录", "TOC"},  {"公式", "="},
        {"书签", "REF"},  {"交叉引用", "REF"}};
    std::string code;
    for (const DialogControl& c : controls) {
        for (const auto& [entry, field] : kCodes) {
            if (c.look == ControlLook::Item && c.checked && c.label == entry) {
                code = field;
            }
        }
    }
    const bool caps = std::any_of(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Option && c.checked && c.label == "首字母大写";
    });
    if (!code.empty() && caps) {
        code += " \\* Caps";
    }
    // The property a 文档属性 field shows (the company, as the field's code names it), greyed
    // until that field is chosen.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look == ControlLook::Combo && BoxLabel(controls, i) == "属性") {
            controls[i].value = kFieldProperty;
            controls[i].greyed = !code.starts_with("DOCPROPERTY");
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].look != ControlLook::Edit || BoxLabel(controls, i) != "域代码") {
            continue;
        }
        DialogControl& box = controls[i];
        box.value = code.empty() ? box.value : code;
        // As wide as the controls above it reach, where nothing stands in the way.
        int right = box.at.right;
        for (const DialogControl& c : controls) {
            if (c.at.bottom <= box.at.top && c.look != ControlLook::Label &&
                c.look != ControlLook::Panel && c.look != ControlLook::Button) {
                right = std::max(right, static_cast<int>(c.at.right));
            }
        }
        plat::Rect wide = box.at;
        wide.right = right;
        const bool free = std::none_of(controls.begin(), controls.end(), [&](const auto& c) {
            return &c != &box && c.look != ControlLook::Panel && c.at.left < wide.right &&
                   box.at.right <= c.at.left && c.at.top < wide.bottom && wide.top < c.at.bottom;
        });
        if (free) {
            box.at = wide;
        }
    }
}

}  // namespace content
