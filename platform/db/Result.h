#pragma once
// The outcome of a database operation: success, or failure with the database's error text.

#include <string>
#include <utility>

namespace plat::db {

class [[nodiscard]] Result {
public:
    static Result Ok() { return Result(); }
    static Result Fail(std::string error) {
        Result r;
        r.ok_ = false;
        r.error_ = error.empty() ? std::string("database error") : std::move(error);
        return r;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    Result() = default;
    bool ok_ = true;
    std::string error_;
};

}  // namespace plat::db
