/*
 * Keeps a table of keyboard layouts in memory, which Installed fills with one layout, List reads
 * in preload order, and Load and Activate consult by id.
 */
#include "mainwnd/KeyboardLayouts.h"

KeyboardLayouts KeyboardLayouts::Installed() {
    KeyboardLayouts layouts;
    layouts.preload[1] = "00000804";
    layouts.layout_text["00000804"] = "中文(简体) - 美式键盘";
    return layouts;
}

std::vector<KeyboardLayouts::Entry> KeyboardLayouts::List() const {
    std::vector<Entry> out;
    // Numbers run from 1 and the first gap ends the list; an id without a text is skipped.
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
    // A refused layout leaves the active one as it was.
    if (refuses_activation.count(id) != 0) {
        return false;
    }
    active = id;
    return true;
}
