/*
 * Reads and writes menu item paths and derives from them the panels and blink steps that lead to
 * the item. PanelName supplies the text for the other methods, which build shorter paths and have
 * them named the same way. Parse accepts only the spelling that ToString produces.
 */
#include "questions/MenuPath.h"

#include <charconv>

namespace questions {

namespace {

std::string TwoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// Reads a number from 1 up in one fixed spelling. With two_digits "07" gives 7 and "7" is refused;
// without it "7" passes and "07" is refused. The limit of three characters rules out overflow.
std::optional<int> Number(std::string_view s, bool two_digits) {
    if (s.empty() || s.size() > 3) {
        return std::nullopt;
    }
    if (two_digits ? s.size() != 2 : (s.size() > 1 && s[0] == '0')) {
        return std::nullopt;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string MenuPath::PanelName() const {
    std::string name;
    for (std::size_t i = 0; i < panel.size(); ++i) {
        if (i > 0) {
            name += '_';
        }
        name += TwoDigits(panel[i]);
    }
    return name;
}

std::string MenuPath::ToString() const {
    return PanelName() + "#" + std::to_string(item);
}

std::vector<std::string> MenuPath::PanelsOnTheWay() const {
    std::vector<std::string> panels;
    MenuPath prefix;
    for (int number : panel) {
        prefix.panel.push_back(number);
        panels.push_back(prefix.PanelName());
    }
    return panels;
}

std::vector<std::string> MenuPath::BlinkList() const {
    std::vector<std::string> list;
    if (panel.empty()) {
        return list;
    }
    list.push_back("title " + std::to_string(panel[0]));
    MenuPath step;
    // Each step names an opener item within the panel before it. For panel {5, 15, 7}, i = 1 gives
    // "05#15" and i = 2 gives "05_15#7"; the target item itself follows after the loop.
    for (std::size_t i = 1; i < panel.size(); ++i) {
        step.panel.assign(panel.begin(), panel.begin() + static_cast<long>(i));
        step.item = panel[i];
        list.push_back(step.ToString());
    }
    list.push_back(ToString());
    return list;
}

std::optional<MenuPath> MenuPath::Parse(std::string_view text) {
    auto hash = text.find('#');
    if (hash == std::string_view::npos) {
        return std::nullopt;
    }
    MenuPath path;
    std::string_view panels = text.substr(0, hash);
    while (true) {
        auto underscore = panels.find('_');
        // In the last part underscore is npos and substr takes all that remains. A trailing or
        // doubled underscore yields an empty part, which Number refuses.
        auto part = Number(panels.substr(0, underscore), true);
        if (!part || *part > 99) {
            return std::nullopt;
        }
        path.panel.push_back(*part);
        if (underscore == std::string_view::npos) {
            break;
        }
        panels.remove_prefix(underscore + 1);
    }
    auto item = Number(text.substr(hash + 1), false);
    // The bar title may be 10 at most, while deeper panel numbers may reach 99. The loop has
    // stored at least one number, so front() is valid.
    if (!item || path.panel.front() > 10) {
        return std::nullopt;
    }
    path.item = *item;
    return path;
}

}  // namespace questions
