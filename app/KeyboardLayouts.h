#pragma once
// The keyboard layouts of the user as the registry lists them: the preload list
// ("Keyboard Layout\Preload": values "1", "2", ... each a layout identifier such as 00000804) and
// the display name of each layout ("Layout text" under "Keyboard Layouts\<identifier>"). Loading
// and activating a layout stand in for the system calls; the layout activated last is kept.
// The menu of the layouts is the same for every window that offers one (the exam popup's and the
// dialog road's exam panel's 输入法).

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Hwnd.h"

class KeyboardLayouts {
public:
    struct Entry {
        std::string id;    // the layout identifier
        std::string name;  // its display name
        int command = 0;   // the number n of the preload value named n
    };

    // What this installation offers: one Chinese layout.
    static KeyboardLayouts Installed();

    // The preload list in order, from value 1 up to the first value that is missing; a layout
    // whose name cannot be read is left out and its number is not used.
    std::vector<Entry> List() const;
    // LoadKeyboardLayout with KLF_ACTIVATE: false when the layout is not installed.
    bool Load(const std::string& id) const;
    // ActivateKeyboardLayout with KLF_SETFORPROCESS: false when the layout refuses.
    bool Activate(const std::string& id);

    // The layouts' menu at the cursor (one pixel below it), owned by `owner`: the chosen layout
    // is loaded and activated; a failed activation says "输入法切换失败!", a failed load and a
    // cancelled menu change nothing. Read afresh at every call.
    void ChooseFromMenu(plat::ui::Hwnd owner);

    std::map<int, std::string> preload;              // value number -> identifier
    std::map<std::string, std::string> layout_text;  // identifier -> display name
    std::set<std::string> refuses_activation;
    std::string active;
};
