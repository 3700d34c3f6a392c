#pragma once
// The help pages of the practice list pages, shown in a modal popup.

#include <string>

namespace plat::ui {
class Window;
}

namespace practice {

// Shows <program folder>/<resource folder>/<file> modally over `owner`.
void ShowDialogHelp(plat::ui::Window* owner, const std::string& file);

}  // namespace practice
