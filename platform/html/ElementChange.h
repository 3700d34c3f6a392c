#pragma once
// A change the program made to an element of the page it shows (data exchange towards the page).
// The display forwards it to the browser so that the learner sees it.

#include <string>

namespace plat::html {

struct ElementChange {
    long generation = 0;
    std::string id;           // the element, by id; empty for a radio found by name
    std::string name;         // radios: the group
    int group_index = -1;     // radios: place in the group
    bool is_checked = false;  // true: `checked` changed; false: `value` changed
    std::string value;
    bool checked = false;
    // Counts the program's writes into its dialog's pages: the display applies a change to a page
    // it shows once, not at every redraw, so it never puts back what the learner changed since.
    long serial = 0;
};

}  // namespace plat::html
