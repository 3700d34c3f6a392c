#pragma once
// The outcome of a database operation: success, or failure with the database's error text.

#include <string>
#include <utility>

namespace plat::db {

// What kind of failure it was, where the caller acts on it.
enum class Failure {
    None,
    Other,       // syntax, constraint, missing table, closed connection, ...
    DiskFull,    // the disk (or the file's size limit) has no room for the write
    WriteError,  // the device failed a read or write
    Damaged,     // the file is not a database, or its content is damaged
};

class [[nodiscard]] Result {
public:
    static Result Ok() { return Result(); }
    static Result Fail(std::string error, Failure kind = Failure::Other) {
        Result r;
        r.ok_ = false;
        r.kind_ = kind == Failure::None ? Failure::Other : kind;
        r.error_ = error.empty() ? std::string("database error") : std::move(error);
        return r;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }
    Failure kind() const { return kind_; }

private:
    Result() = default;
    bool ok_ = true;
    Failure kind_ = Failure::None;
    std::string error_;
};

}  // namespace plat::db
