/*
 * Holds one handler per method name, so adding a name again replaces the earlier handler.
 */
#include "platform/html/ExternalTable.h"

namespace plat::html {

ExternalTable& ExternalTable::Add(std::string name, Handler h) {
    methods_[std::move(name)] = std::move(h);
    return *this;
}

ExternalTable& ExternalTable::AddVoid(std::string name, std::function<void(const Args&)> h) {
    return Add(std::move(name), [h = std::move(h)](const Args& a) {
        h(a);
        return std::string();
    });
}

std::optional<std::string> ExternalTable::Invoke(const std::string& name, const Args& args) const {
    auto it = methods_.find(name);
    // A name stored with an empty handler also gives nullopt, although Has reports it as present.
    if (it == methods_.end() || !it->second) {
        return std::nullopt;
    }
    return it->second(args);
}

}  // namespace plat::html
