#pragma once
// What the browser shows, as the program describes it: surfaces in z-order (HTML pages in
// frames, window pictures, the fake pointer) and the prompts (message boxes, popup menus) the
// program is waiting on. The server sends it to the client whenever it changes.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/html/ElementChange.h"
#include "platform/html/VideoElement.h"

namespace plat::web {

struct Surface {
    enum class Kind { Html, Picture, Pointer };

    int id = 0;  // the window handle
    Kind kind = Kind::Picture;
    int x = 0, y = 0, width = 0, height = 0;  // screen pixels
    int z = 0;                                // higher is nearer the learner
    long version = 0;  // pictures: changes when the picture changes; pages: the generation
    std::string page;  // pages: file name of the page shown (empty for about:blank)
    // Pages: what the program wrote into the page since it was shown, latest per element.
    std::vector<plat::html::ElementChange> changes;
    // Pages: the page's video element as the program wants it.
    std::optional<plat::html::VideoWanted> video;
    // Pages: a box holds the page's window (its keys go to the box, its clicks to nobody).
    bool held = false;
};

struct PromptItem {
    int id = 0;  // the answer this item gives
    std::string text;
    bool enabled = true;
    bool checked = false;
    bool separator = false;
    std::vector<PromptItem> items;  // sub-menu
};

struct Prompt {
    enum class Kind { MessageBox, Menu };

    int id = 0;
    Kind kind = Kind::MessageBox;
    std::string caption;            // message boxes
    std::string text;               // message boxes
    std::vector<PromptItem> items;  // buttons of a message box, items of a menu
    int x = 0, y = 0;               // menus: screen point
    // Menus: where (x, y) lies on the menu, across (0 left edge, 1 centre, 2 right edge) and
    // down (0 top, 1 middle, 2 bottom), and whether releasing the right button over an item
    // chooses it, as a left click does.
    int align = 0, valign = 0;
    bool right_button = false;
    int cancel = 0;          // the answer when the learner dismisses it (-1: cannot be)
    int default_answer = 0;  // message boxes: the button Enter presses (-1: none)
};

// A minimised window: the display's task bar shows a tab for it, which restores it.
struct TaskTab {
    int id = 0;  // the window handle
    std::string title;
};

struct DisplayList {
    long version = 0;
    int screen_width = 0, screen_height = 0;
    std::vector<Surface> surfaces;   // bottom to top
    std::vector<Prompt> prompts;     // oldest first
    std::vector<TaskTab> minimised;  // oldest first
    // Page windows that are not shown now but live on, newest first (at most kMaxKept): the
    // browser keeps their documents, hidden, for when they show again.
    std::vector<int> kept;
    static constexpr std::size_t kMaxKept = 8;
};

}  // namespace plat::web
