/*
 * Keeps click handlers in the order they were added and runs at most one per click, so the order
 * of OnId and OnClass calls matters.
 */
#include "platform/html/EventMap.h"

namespace plat::html {

EventMap& EventMap::OnId(std::string id, Handler h) {
    entries_.push_back({Kind::Id, std::move(id), std::move(h)});
    return *this;
}

EventMap& EventMap::OnClass(std::string cls, Handler h) {
    entries_.push_back({Kind::Class, std::move(cls), std::move(h)});
    return *this;
}

bool EventMap::Dispatch(const std::vector<ElementRef>& path) const {
    for (const ElementRef& el : path) {
        for (const Entry& e : entries_) {
            bool match =
                e.kind == Kind::Id ? (!el.id.empty() && el.id == e.key) : el.HasClass(e.key);
            // An entry with an empty handler is passed over, so a later entry or an ancestor can
            // still match.
            if (match && e.handler) {
                e.handler(el);
                return true;
            }
        }
    }
    return false;
}

}  // namespace plat::html
