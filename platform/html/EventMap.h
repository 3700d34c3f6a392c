#pragma once
// A page's click table: handlers bound to an element id or an element class.
//
// A click is routed to the first entry, in table order, that matches the clicked element; when
// none matches, its parent is tried, and so on up the tree, as the click bubbles in the browser.
// So a click on a picture inside a bound link reaches the link's handler. A click that matches
// nothing does nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/html/DomEvent.h"

namespace plat::html {

class EventMap {
public:
    // The handler gets the element the entry matched. Its result is the system's (0).
    using Handler = std::function<int(const ElementRef&)>;

    enum class Kind { Id, Class };
    struct Entry {
        Kind kind;
        std::string key;
        Handler handler;
    };

    EventMap() = default;
    EventMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    EventMap& OnId(std::string id, Handler h);
    EventMap& OnClass(std::string cls, Handler h);

    // Routes a click; true when a handler ran.
    bool Dispatch(const std::vector<ElementRef>& path) const;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace plat::html
