/*
 * Opens an SQLite file, runs statements on it and starts recordsets. The handle lives in a Session
 * shared with the recordsets, and its mutex is held around the SQLite calls made on an open
 * connection. Closing empties the handle inside that Session, which is how a recordset still in
 * use learns that its connection is gone. Open must succeed before anything else works; until then
 * calls return a failure or 0. Single statements are compiled, checked for trailing text, bound
 * and only then stepped, so a refused text has changed nothing.
 */
#include "platform/db/Connection.h"

#include <cctype>
#include <cerrno>

#include "platform/db/Session.h"

namespace plat::db {

namespace {

// Decides whether the text left after the first statement holds another one. Semicolons count as
// blank, and a comment without an end runs to the end of the text. "; -- done" passes, while ";
// DROP" stops at the D and is refused.
bool IsBlankOrComment(std::string_view tail) {
    std::size_t i = 0;
    while (i < tail.size()) {
        // isspace is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        unsigned char c = static_cast<unsigned char>(tail[i]);
        if (std::isspace(c) || c == ';') {
            ++i;
        } else if (tail.substr(i, 2) == "--") {
            std::size_t nl = tail.find('\n', i);
            i = nl == std::string_view::npos ? tail.size() : nl + 1;
        } else if (tail.substr(i, 2) == "/*") {
            std::size_t end = tail.find("*/", i + 2);
            i = end == std::string_view::npos ? tail.size() : end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// A table name cannot be bound as a parameter and has to be pasted into the SQL, so nothing that
// could end the name gets through: "t_1" passes, "1t" and "a b" do not.
bool IsIdentifier(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) {
        return false;
    }
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// The kind of failure of an SQLite result code.
Failure KindOf(int rc) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xFF is 10, SQLITE_IOERR.
    switch (rc & 0xFF) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW:
            return Failure::None;
        case SQLITE_FULL:
            return Failure::DiskFull;
        case SQLITE_IOERR:
            // A full disk can also surface as a failed write or sync, and then errno tells it
            // apart. Other I/O errors, reads included, stay WriteError.
            return (rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_FSYNC) && errno == ENOSPC
                       ? Failure::DiskFull
                       : Failure::WriteError;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return Failure::Damaged;
        default:
            return Failure::Other;
    }
}

}  // namespace

Connection::Connection() = default;

Connection::~Connection() {
    Close();
}

Result Connection::Open(const std::filesystem::path& file, Mode mode) {
    Close();
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
        case Mode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case Mode::ReadWriteCreate:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Mode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it must still be closed;
    // closing null does nothing. The message and code are taken as arguments, so they are copied
    // out before the handle goes.
    auto fail = [&](std::string why, int code = SQLITE_ERROR) {
        sqlite3_close_v2(db);
        return Result::Fail("cannot open " + file.string() + ": " + why, KindOf(code));
    };
    if (rc != SQLITE_OK) {
        return fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
    }
    // Without this, result codes carry only the primary part and KindOf could not recognise a
    // failed write or sync.
    sqlite3_extended_result_codes(db, 1);
    // SQLite opens a file it may not write read-only without saying so; the caller asked to write.
    if (mode != Mode::ReadOnly && sqlite3_db_readonly(db, "main") == 1) {
        return fail("the file is read-only");
    }
    // Touch the file now, so that a damaged file or a lock held by another program shows here
    // rather than at the first statement. Briefly: a lock that lasts is a failure to open.
    sqlite3_busy_timeout(db, 200);
    // BEGIN IMMEDIATE takes the write lock and ROLLBACK gives it back with nothing changed. A
    // read-only connection cannot take that lock, so it reads the schema instead.
    const char* probe = mode == Mode::ReadOnly ? "SELECT count(*) FROM sqlite_master"
                                               : "BEGIN IMMEDIATE; ROLLBACK;";
    char* msg = nullptr;
    rc = sqlite3_exec(db, probe, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        std::string why = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return fail(why, sqlite3_extended_errcode(db));
    }
    if (mode != Mode::ReadOnly) {
        // BEGIN IMMEDIATE does not read the schema: make sure the file is a database.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &msg);
        if (rc != SQLITE_OK) {
            std::string why = msg ? msg : sqlite3_errstr(rc);
            sqlite3_free(msg);
            return fail(why, sqlite3_extended_errcode(db));
        }
    }
    // The short wait was for the probes only; from here statements wait as long as SetBusyTimeout
    // last asked.
    sqlite3_busy_timeout(db, busy_timeout_ms_);
    // Each successful opening gets a Session of its own. Recordsets from an earlier opening keep
    // the old one, whose handle is null, and so fail instead of touching the new file.
    session_ = std::make_shared<Session>();
    session_->db = db;
    return Result::Ok();
}

void Connection::Close() {
    if (!session_) {
        return;
    }
    std::lock_guard lock(session_->mutex);
    if (session_->db) {
        // Statements of recordsets still open keep the handle until they are finalised.
        sqlite3_close_v2(session_->db);
        session_->db = nullptr;
    }
}

bool Connection::IsOpen() const {
    if (!session_) {
        return false;
    }
    std::lock_guard lock(session_->mutex);
    return session_->db != nullptr;
}

Result Connection::Execute(std::string_view sql, std::span<const Variant> params) {
    if (!session_) {
        return Result::Fail("the connection is not open");
    }
    std::lock_guard lock(session_->mutex);
    sqlite3* db = session_->db;
    if (!db) {
        return Result::Fail("the connection is closed");
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    // The length is passed because a string_view need not end in a zero byte.
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
    if (rc != SQLITE_OK) {
        return Result::Fail(sqlite3_errmsg(db), KindOf(sqlite3_extended_errcode(db)));
    }
    // Blank or comment-only text compiles without error but yields no statement.
    if (!stmt) {
        return Result::Fail("no statement in the text");
    }
    std::string error;
    Failure kind = Failure::Other;
    // In "DELETE FROM t; x" the tail starts after the semicolon, at offset 14 of 16, so the rest
    // is " x" and the text is refused.
    std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (!IsBlankOrComment(rest)) {
        error = "only one statement may be executed at a time";
    } else if (BindParams(db, stmt, params, &error)) {
        do {
            rc = sqlite3_step(stmt);
        } while (rc == SQLITE_ROW);
        if (rc != SQLITE_DONE) {
            // The message belongs to the connection and later calls overwrite it, so it is copied
            // before the statement is finalised.
            error = sqlite3_errmsg(db);
            kind = KindOf(sqlite3_extended_errcode(db));
        }
    }
    sqlite3_finalize(stmt);
    return error.empty() ? Result::Ok() : Result::Fail(error, kind);
}

Result Connection::CheckWhole() {
    std::string problem;
    Failure kind = Failure::Damaged;
    {
        Recordset rs = Query("PRAGMA quick_check");
        if (!rs.ok()) {
            return Result::Fail(rs.error(), Failure::Damaged);
        }
        while (!rs.IsEOF()) {
            // The check answers with a single "ok" or with one row per problem. The column is
            // taken by position, so its name does not matter.
            const std::string line = rs.Field(rs.Columns().front()).AsText();
            // Stops collecting once the text reaches 1000 bytes; the last line added may carry it
            // past that.
            if (line != "ok" && problem.size() < 1000) {
                problem += (problem.empty() ? "" : "; ") + line;
            }
            if (Result moved = rs.MoveNext(); !moved) {
                problem += (problem.empty() ? "" : "; ") + moved.error();
                // Step reports failures without a kind, which arrives here as Other; a check that
                // cannot finish counts as damage.
                kind = moved.kind() == Failure::Other ? Failure::Damaged : moved.kind();
                break;
            }
        }
    }
    return problem.empty() ? Result::Ok() : Result::Fail(problem, kind);
}

Result Connection::ExecuteScript(std::string_view sql) {
    if (!session_) {
        return Result::Fail("the connection is not open");
    }
    std::lock_guard lock(session_->mutex);
    if (!session_->db) {
        return Result::Fail("the connection is closed");
    }
    // sqlite3_exec needs a zero-terminated text. It stops at the first failing statement, and the
    // earlier ones stay in effect unless the script opened a transaction itself.
    std::string text(sql);
    char* msg = nullptr;
    int rc = sqlite3_exec(session_->db, text.c_str(), nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        std::string why = msg ? msg : sqlite3_errstr(rc);
        sqlite3_free(msg);
        return Result::Fail(why);
    }
    return Result::Ok();
}

Recordset Connection::Query(std::string_view sql, std::span<const Variant> params) {
    Recordset rs;
    if (!session_) {
        rs.error_ = "the connection is not open";
        return rs;
    }
    {
        std::lock_guard lock(session_->mutex);
        sqlite3* db = session_->db;
        if (!db) {
            rs.error_ = "the connection is closed";
            return rs;
        }
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &rs.stmt_, &tail);
        if (rc != SQLITE_OK || !rs.stmt_) {
            rs.error_ = rc != SQLITE_OK ? sqlite3_errmsg(db) : "no statement in the text";
            // Finalised here, under the lock: the recordset has no session yet, so its own Close
            // would do it without locking.
            sqlite3_finalize(rs.stmt_);
            rs.stmt_ = nullptr;
            return rs;
        }
        std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
        std::string error;
        if (!IsBlankOrComment(rest)) {
            error = "only one statement may be queried at a time";
        } else {
            BindParams(db, rs.stmt_, params, &error);
        }
        if (!error.empty()) {
            sqlite3_finalize(rs.stmt_);
            rs.stmt_ = nullptr;
            rs.error_ = error;
            return rs;
        }
        int n = sqlite3_column_count(rs.stmt_);
        for (int i = 0; i < n; ++i) {
            const char* name = sqlite3_column_name(rs.stmt_, i);
            rs.columns_.emplace_back(name ? name : "");
        }
    }
    // Step refuses to run without a session and takes the lock itself, so it is called after the
    // scope above has released it.
    rs.session_ = session_;
    Result first = rs.Step();
    if (!first) {
        rs.Close();
        rs.error_ = first.error();
        return rs;
    }
    // With no rows both flags are true; standing on a first row, both are false.
    rs.bof_ = rs.eof_;
    return rs;
}

Recordset Connection::OpenTable(std::string_view table) {
    if (!IsIdentifier(table)) {
        Recordset rs;
        rs.error_ = "not a table name: " + std::string(table);
        return rs;
    }
    Recordset rs = Query("SELECT * FROM " + std::string(table));
    if (rs.ok()) {
        // Only this name makes AddNew possible; recordsets from a plain Query leave it empty.
        rs.table_ = std::string(table);
    }
    return rs;
}

std::int64_t Connection::LastInsertRowId() const {
    if (!session_) {
        return 0;
    }
    std::lock_guard lock(session_->mutex);
    return session_->db ? sqlite3_last_insert_rowid(session_->db) : 0;
}

int Connection::Changes() const {
    if (!session_) {
        return 0;
    }
    std::lock_guard lock(session_->mutex);
    return session_->db ? sqlite3_changes(session_->db) : 0;
}

void Connection::SetBusyTimeout(int ms) {
    // Stored even while closed, so that the next Open applies it.
    busy_timeout_ms_ = ms;
    if (session_) {
        std::lock_guard lock(session_->mutex);
        if (session_->db) {
            sqlite3_busy_timeout(session_->db, ms);
        }
    }
}

}  // namespace plat::db
