#pragma once
// The methods a page's scripts reach as window.external.<name>(...): a table of method name ->
// handler. Arguments arrive as strings; the result goes back to the script as a string (empty for
// methods without a result).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plat::html {

class ExternalTable {
public:
    using Args = std::vector<std::string>;
    using Handler = std::function<std::string(const Args&)>;

    ExternalTable() = default;
    ExternalTable(std::initializer_list<std::pair<const std::string, Handler>> methods)
        : methods_(methods) {}

    ExternalTable& Add(std::string name, Handler h);
    // A method without a result.
    ExternalTable& AddVoid(std::string name, std::function<void(const Args&)> h);

    bool Has(const std::string& name) const { return methods_.count(name) != 0; }

    // Runs the method; nothing when the table has no method of that name.
    std::optional<std::string> Invoke(const std::string& name, const Args& args) const;

private:
    std::map<std::string, Handler> methods_;
};

}  // namespace plat::html
