#pragma once
// A connection to one database file.
//
// Execute runs one statement that returns no rows and reports the outcome; Query opens a
// recordset on a statement that returns rows. Values that did not come from the program itself
// travel as bound parameters ("?" in the text), never inside the SQL text. One connection may be
// used from several threads: every call on it is serialised.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "platform/db/Recordset.h"
#include "platform/db/Result.h"
#include "platform/db/Variant.h"

namespace plat::db {

struct Session;

class Connection {
public:
    enum class Mode {
        ReadWrite,        // the file must exist and be writable
        ReadWriteCreate,  // created (empty) when missing
        ReadOnly,
    };

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file and checks that it is a database that can be read now (and, unless
    // read-only, written). A connection already open is closed first.
    Result Open(const std::filesystem::path& file, Mode mode = Mode::ReadWrite);
    // Closes the connection. Recordsets still open on it fail from then on. Safe to repeat.
    void Close();
    bool IsOpen() const;

    // Runs exactly one statement (a second statement in the text is refused), with `params`
    // bound to its "?" placeholders in order. Rows it may return are stepped over.
    Result Execute(std::string_view sql, std::span<const Variant> params = {});
    Result Execute(std::string_view sql, std::initializer_list<Variant> params) {
        return Execute(sql, std::span<const Variant>(params.begin(), params.size()));
    }

    // Reads the whole file through SQLite's quick check; fails (Failure::Damaged, with what the
    // check found) when any part of it is damaged.
    Result CheckWhole();

    // Runs a script of several statements of the program's own (a schema); no parameters.
    Result ExecuteScript(std::string_view sql);

    // Opens a recordset on one statement that returns rows. Check Recordset::ok().
    Recordset Query(std::string_view sql, std::span<const Variant> params = {});
    Recordset Query(std::string_view sql, std::initializer_list<Variant> params) {
        return Query(sql, std::span<const Variant>(params.begin(), params.size()));
    }

    // Opens every row of a table as a recordset that can also add rows (AddNew, Update). The
    // table name must be a plain identifier.
    Recordset OpenTable(std::string_view table);

    // Row id of the last insert, and rows changed by the last statement, on this connection.
    std::int64_t LastInsertRowId() const;
    int Changes() const;

    // Milliseconds a statement waits for a lock held by another program (default 2000).
    void SetBusyTimeout(int ms);

private:
    std::shared_ptr<Session> session_;
    int busy_timeout_ms_ = 2000;
};

}  // namespace plat::db
