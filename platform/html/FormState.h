#pragma once
// The state of a page's form controls as the browser last reported it. It comes with every
// click and every window.external call, so the mirror is current before any handler reads it.

#include <string>
#include <vector>

namespace plat::html {

struct FormControl {
    std::string id;
    std::string name;
    std::string type;  // "text", "radio", "checkbox", ... ("textarea", "select" for those)
    std::string value;
    bool checked = false;
    int group_index = -1;  // radios: place within the group of that name, in document order
};

using FormState = std::vector<FormControl>;

}  // namespace plat::html
