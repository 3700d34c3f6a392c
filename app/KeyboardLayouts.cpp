/*
 * Lists the layouts from in-memory tables, offers them in a popup menu and records the one
 * activated. ChooseFromMenu takes its entries from List, then passes the chosen identifier through
 * Load and Activate.
 */
#include "app/KeyboardLayouts.h"

#include "platform/ui/Api.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Styles.h"

namespace ui = plat::ui;

KeyboardLayouts KeyboardLayouts::Installed() {
    KeyboardLayouts layouts;
    layouts.preload[1] = "00000804";
    layouts.layout_text["00000804"] = "中文(简体) - 美式键盘";
    return layouts;
}

std::vector<KeyboardLayouts::Entry> KeyboardLayouts::List() const {
    std::vector<Entry> out;
    // Counting from 1 keeps command 0 free, which TrackPopupMenu returns for a cancelled menu.
    // With values 1, 2 and 4, where 2 has no name, only 1 is listed: 2 is skipped and the gap at 3
    // ends the loop.
    for (int n = 1;; ++n) {
        auto value = preload.find(n);
        if (value == preload.end()) {
            break;
        }
        auto name = layout_text.find(value->second);
        if (name != layout_text.end()) {
            out.push_back(Entry{value->second, name->second, n});
        }
    }
    return out;
}

bool KeyboardLayouts::Load(const std::string& id) const {
    return layout_text.count(id) != 0;
}

bool KeyboardLayouts::Activate(const std::string& id) {
    // A refusal leaves the previously active layout in place.
    if (refuses_activation.count(id) != 0) {
        return false;
    }
    active = id;
    return true;
}

void KeyboardLayouts::ChooseFromMenu(ui::Hwnd owner) {
    const std::vector<Entry> list = List();
    ui::Menu menu;
    for (const auto& entry : list) {
        menu.AppendMenu(ui::MF_STRING, static_cast<ui::UINT>(entry.command), entry.name);
    }
    plat::Point pt;
    ui::GetCursorPos(&pt);
    const int chosen = ui::TrackPopupMenu(
        menu, ui::TPM_LEFTALIGN | ui::TPM_RETURNCMD | ui::TPM_NONOTIFY | ui::TPM_RIGHTBUTTON, pt.x,
        pt.y + 1, owner);
    for (const auto& entry : list) {
        if (entry.command == chosen) {
            // List offers only layouts with a name and Load tests that same table, so the message
            // is tied to a refused activation.
            if (Load(entry.id) && !Activate(entry.id)) {
                ui::MessageBox(owner, "输入法切换失败!", "", ui::MB_OK);
            }
            return;
        }
    }
}
