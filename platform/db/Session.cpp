/*
 * Moves Variant values into a statement's parameters and out of its result columns, choosing the
 * SQLite call by the value's type in each direction. BindParams belongs before the statement is
 * stepped, ReadColumn while a row is current. Neither locks anything, so holding the session's
 * mutex is up to the caller.
 */
#include "platform/db/Session.h"

namespace plat::db {

bool BindParams(sqlite3* db, sqlite3_stmt* stmt, std::span<const Variant> params,
                std::string* error) {
    int expected = sqlite3_bind_parameter_count(stmt);
    // Checked before the first bind, because SQLite would otherwise run the statement with any
    // unbound parameter as NULL.
    if (expected != static_cast<int>(params.size())) {
        *error = "the statement takes " + std::to_string(expected) + " values, " +
                 std::to_string(params.size()) + " given";
        return false;
    }
    for (int i = 0; i < expected; ++i) {
        const Variant& v = params[static_cast<std::size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.type()) {
            case Variant::Type::Null:
                rc = sqlite3_bind_null(stmt, i + 1);
                break;
            case Variant::Type::Integer:
                rc = sqlite3_bind_int64(stmt, i + 1, v.AsInt64());
                break;
            case Variant::Type::Double:
                rc = sqlite3_bind_double(stmt, i + 1, v.AsDouble());
                break;
            case Variant::Type::Text: {
                std::string s = v.AsText();
                // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, which is needed
                // because s dies at the end of this case. An empty string binds as empty text, not
                // as NULL, since data() is not null.
                rc = sqlite3_bind_text64(stmt, i + 1, s.data(), s.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
            case Variant::Type::Blob: {
                std::string s = v.AsBytes();
                rc = sqlite3_bind_blob64(stmt, i + 1, s.data(), s.size(), SQLITE_TRANSIENT);
                break;
            }
        }
        if (rc != SQLITE_OK) {
            *error = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

Variant ReadColumn(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return Variant(static_cast<std::int64_t>(sqlite3_column_int64(stmt, i)));
        case SQLITE_FLOAT:
            return Variant(sqlite3_column_double(stmt, i));
        case SQLITE_TEXT: {
            const unsigned char* p = sqlite3_column_text(stmt, i);
            // Asked after sqlite3_column_text, so that it counts the bytes of the UTF-8 form just
            // returned. The explicit length keeps embedded NULs.
            int n = sqlite3_column_bytes(stmt, i);
            return Variant(std::string(reinterpret_cast<const char*>(p), n));
        }
        case SQLITE_BLOB: {
            const void* p = sqlite3_column_blob(stmt, i);
            int n = sqlite3_column_bytes(stmt, i);
            // SQLite gives a null pointer for a zero-length blob, so p is left alone then; the
            // result is still a blob, not null.
            return Variant::Blob(n > 0 ? std::string(static_cast<const char*>(p), n) : "");
        }
        default:
            return Variant();
    }
}

}  // namespace plat::db
