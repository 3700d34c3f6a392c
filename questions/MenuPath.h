#pragma once
// An item of the simulated main menu: "05_15_07#7" is item 7 of the panel reached by bar
// title 5, its item 15 and that panel's item 7.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace questions {

struct MenuPath {
    std::vector<int> panel;  // title number first, then each opener item; never empty
    int item = 0;            // 1-based position in the panel

    // "05_15_07" for the panel above.
    std::string PanelName() const;
    // "05_15_07#7".
    std::string ToString() const;
    // The blink list a hook on this item needs: "title 5", "05#15", "05_15#7", "05_15_07#7".
    std::vector<std::string> BlinkList() const;
    // Every panel on the way to the item, top panel first: "05", "05_15", "05_15_07".
    std::vector<std::string> PanelsOnTheWay() const;

    // Reads "05_15_07#7". Panel numbers are written with two digits, item numbers without
    // leading zeros; anything else is refused.
    static std::optional<MenuPath> Parse(std::string_view text);

    bool operator==(const MenuPath&) const = default;
};

}  // namespace questions
