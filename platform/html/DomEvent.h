#pragma once
// A DOM event reported by the browser: which page it happened on (the navigation generation),
// the element and its ancestors (innermost first), and the form state at that moment.

#include <string>
#include <vector>

#include "platform/html/FormState.h"

namespace plat::html {

// The part of an element that events are routed by.
struct ElementRef {
    std::string tag;
    std::string id;
    std::vector<std::string> classes;

    bool HasClass(const std::string& cls) const {
        for (const auto& c : classes) {
            if (c == cls) {
                return true;
            }
        }
        return false;
    }
};

struct DomEvent {
    long generation = 0;
    // "click"; "navigate" when a link of the page was followed; "form" when a control's value
    // changed (the form state only)
    std::string type = "click";
    std::vector<ElementRef> path;  // the target first, then its ancestors up to the root
    FormState form;
    std::string href;  // navigate: the link as written in the page
};

}  // namespace plat::html
