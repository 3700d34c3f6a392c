/*
 * Turns a Skeleton into the opening markup of a page, from the document type to the body tag. Its
 * texts are inserted without escaping, so callers pass values already fit for their place.
 */
#include "pages/PageSkeleton.h"

#include <string>
#include <utility>

#include "pages/PageScripts.h"

namespace pages {

Skeleton JsStyleSkeleton(std::string title) {
    Skeleton skeleton;
    skeleton.charset = "GBK";
    skeleton.title = std::move(title);
    skeleton.styles = {"js_style.css"};
    skeleton.guards = false;
    return skeleton;
}

std::string Open(const Skeleton& skeleton) {
    std::string out = scripts::kDocType;
    out += "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n";
    // Lands between the html and head tags, so a script here runs before those in the head.
    out += skeleton.before_head;
    out += "<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" +
           skeleton.charset + "\" />\r\n";
    out += "<title>" + skeleton.title + "</title>\r\n";
    for (const std::string& sheet : skeleton.styles) {
        out += "<link href=\"" + sheet + "\" rel=\"stylesheet\" type=\"text/css\" />\r\n";
    }
    for (const std::string& script : skeleton.scripts) {
        out += script;
    }
    out += "</head>\r\n";
    out += "<body";
    if (skeleton.guards) {
        out += std::string(" oncontextmenu=\"return false\" ondragstart=\"return false\" ") +
               scripts::kSelectionGuard + " onselect=\"document.selection.empty()\"";
    }
    // Pictures a.png and b.png give onload="MM_preloadImages('a.png','b.png')". That function
    // comes from scripts::kRollover, so a page with a preload list must include it too.
    if (!skeleton.preload.empty()) {
        out += " onload=\"MM_preloadImages(";
        for (std::size_t i = 0; i < skeleton.preload.size(); ++i) {
            out += (i == 0 ? "'" : ",'") + skeleton.preload[i] + "'";
        }
        out += ")\"";
    }
    if (!skeleton.body_attributes.empty()) {
        out += " " + skeleton.body_attributes;
    }
    out += ">\r\n";
    return out;
}

}  // namespace pages
