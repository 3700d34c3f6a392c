#pragma once
// The skeleton every generated page shares: the document type, the html element, the head with
// its content type, title, style sheets and scripts, and the opening body element, on most pages
// with the guards against context menus, dragging and selection. A page writes its own content
// after it and ends with kClose (or its own footer).

#include <string>
#include <vector>

namespace pages {

struct Skeleton {
    std::string charset = "GB2312";
    std::string title;                 // program text, written as it is
    std::vector<std::string> styles;   // style sheets, in order
    std::vector<std::string> scripts;  // script elements of the head after the style sheets
    std::string before_head;           // written before the head (the real-task page's helpers)
    std::vector<std::string> preload;  // pictures the body loads ahead of their hover
    std::string body_attributes;       // further attributes of the body, if any
    bool guards = true;                // the body's guards (off on the list and exam pages)
};

// The skeleton of a page in js_style.css (the exam's information and objective pages, the
// exercise chooser): GBK, titled `title`, its body without guards.
Skeleton JsStyleSkeleton(std::string title);

// The page from its document type up to and including the opening body tag.
std::string Open(const Skeleton& skeleton);

inline constexpr const char* kClose = "</body>\r\n</html>\r\n";

}  // namespace pages
