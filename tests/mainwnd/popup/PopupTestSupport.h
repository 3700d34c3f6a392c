#pragma once
// Driving popups as the display would: clicks on page elements, window.external calls, and the
// popups on screen.

#include <string>
#include <vector>

#include "mainwnd/CHtmlPopupDlg.h"
#include "platform/html/DomEvent.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Window.h"

namespace popup_test {

// The visible popups, bottom to top.
inline std::vector<CHtmlPopupDlg*> VisiblePopups() {
    std::vector<CHtmlPopupDlg*> out;
    for (plat::ui::Window* w : plat::ui::Desktop::Get().VisibleTopLevels()) {
        if (auto* p = dynamic_cast<CHtmlPopupDlg*>(w)) {
            out.push_back(p);
        }
    }
    return out;
}

// A click on the element with this id (and classes) of the popup's current page.
inline bool Click(CHtmlPopupDlg& popup, const std::string& id,
                  std::vector<std::string> classes = {}) {
    plat::html::DomEvent e;
    e.generation = popup.browser().generation();
    e.path = {plat::html::ElementRef{"div", id, std::move(classes)}};
    return popup.OnPageEvent(e);
}

inline void Call(CHtmlPopupDlg& popup, const std::string& method,
                 const std::vector<std::string>& args = {}) {
    popup.OnExternalCall(popup.browser().generation(), method, args, {});
}

inline std::string PageFile(const CHtmlPopupDlg& popup) {
    const std::string& url = popup.GetCurrentUrl();
    auto slash = url.find_last_of("/\\");
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace popup_test
