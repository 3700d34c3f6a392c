#pragma once
// One element of a page as the program sees it: what the parser found, plus the form state
// (value, checked) that the learner or the program changes afterwards.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Text.h"

namespace plat::html {

struct Element {
    std::string tag;  // lower case ("input", "div")
    std::string id;
    std::string name;
    std::vector<std::string> classes;
    std::vector<std::pair<std::string, std::string>> attributes;  // names lower case, in order
    std::string text;   // the text of the element and its descendants, as written
    std::string value;  // inputs: value attribute, then what was typed; textarea: its text
    bool checked = false;
    int parent = -1;  // index in the document, -1 for the root element

    std::optional<std::string> Attribute(std::string_view attr) const {
        for (const auto& [n, v] : attributes) {
            if (n == attr) {
                return v;
            }
        }
        return std::nullopt;
    }
    bool HasClass(std::string_view cls) const {
        for (const auto& c : classes) {
            if (c == cls) {
                return true;
            }
        }
        return false;
    }
    // Input of type radio or checkbox (type compared without case).
    bool IsRadio() const { return tag == "input" && TypeIs("radio"); }
    bool IsCheckBox() const { return tag == "input" && TypeIs("checkbox"); }

private:
    bool TypeIs(std::string_view want) const {
        auto t = Attribute("type");
        return t && plat::text::iequals(*t, want);
    }
};

}  // namespace plat::html
