#pragma once
// The open SQLite handle that a connection and its recordsets share, and the helpers both use to
// move values in and out of statements. Internal to platform/db.

#include <sqlite3.h>

#include <mutex>
#include <span>
#include <string>

#include "platform/db/Variant.h"

namespace plat::db {

struct Session {
    std::mutex mutex;       // held for every call on `db`
    sqlite3* db = nullptr;  // null once closed
    std::string ErrorText() const { return db ? sqlite3_errmsg(db) : "the connection is closed"; }
};

// Binds values to the statement's parameters 1..n. False (with the reason) when the counts
// differ or a bind fails.
bool BindParams(sqlite3* db, sqlite3_stmt* stmt, std::span<const Variant> params,
                std::string* error);

// The value of column i of the statement's current row.
Variant ReadColumn(sqlite3_stmt* stmt, int i);

}  // namespace plat::db
