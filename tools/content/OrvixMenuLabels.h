#pragma once
// The texts of the simulated suite's main menu: the ten bar titles and, per panel, one label per
// item ("text" or "text\tshortcut"), in item order. Drawn into the menu's pictures.

#include <string>
#include <string_view>
#include <vector>

namespace content {

// Title n (1 .. 10).
const std::string& OrvixMenuTitle(int n);
// The labels of panel `id`; empty for a panel the menu does not have.
const std::vector<std::string>& OrvixMenuLabels(std::string_view id);

}  // namespace content
