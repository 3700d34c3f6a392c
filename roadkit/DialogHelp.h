#pragma once
// The help pages of the dialog road's list pages, shown in a modal popup.

#include <string>

namespace plat::ui {
class Window;
}

namespace roadkit {

// Writes the help popup's page .helppopup.htm: the text of <program folder>/<resource
// folder>/<file> above a bar with its 关闭 (btnHelpClose). Its path, or empty when the help page
// cannot be read or the popup's page cannot be written.
std::string WriteHelpPopupPage(const std::string& file);

// Shows the help page `file` modally over `owner`, in a popup of its own size (600 x 400,
// centred on the screen) that its 关闭 or Esc closes.
void ShowDialogHelp(plat::ui::Window* owner, const std::string& file);

}  // namespace roadkit
