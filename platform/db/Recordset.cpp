/*
 * Walks the rows of a prepared statement and can insert new ones into its table. Step is the
 * single place that advances: it copies the whole row out under the session's lock, so fields are
 * then read without touching SQLite. Adding a row is independent of the walk: values gather by
 * column index until Update builds and runs a separate INSERT, and the current row stays as it
 * was.
 */
#include "platform/db/Recordset.h"

#include "platform/base/Text.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"

namespace plat::db {

Recordset::Recordset() = default;

Recordset::~Recordset() {
    Close();
}

Recordset::Recordset(Recordset&& other) noexcept {
    *this = std::move(other);
}

// The statement pointer is exchanged for null because a plain copy would be finalised by both
// objects. The source is left closed and at its end.
Recordset& Recordset::operator=(Recordset&& other) noexcept {
    if (this != &other) {
        Close();
        session_ = std::move(other.session_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        error_ = std::move(other.error_);
        columns_ = std::move(other.columns_);
        row_ = std::move(other.row_);
        bof_ = std::exchange(other.bof_, true);
        eof_ = std::exchange(other.eof_, true);
        table_ = std::move(other.table_);
        adding_ = std::exchange(other.adding_, false);
        pending_ = std::move(other.pending_);
    }
    return *this;
}

// Leaves the error text and the column names in place, so a failed recordset can still say why
// after it is closed.
void Recordset::Close() {
    if (stmt_) {
        if (session_) {
            std::lock_guard lock(session_->mutex);
            sqlite3_finalize(stmt_);
        } else {
            sqlite3_finalize(stmt_);
        }
        stmt_ = nullptr;
    }
    // Comes after the lock's scope has ended: this may be the last owner, and the mutex must not
    // be destroyed while held.
    session_.reset();
    row_.clear();
    bof_ = eof_ = true;
    adding_ = false;
    pending_.clear();
}

Result Recordset::Step() {
    if (!stmt_ || !session_) {
        return Result::Fail("the recordset is closed");
    }
    std::lock_guard lock(session_->mutex);
    // The statement outlives Connection::Close, so the session's handle is what tells that the
    // connection is gone.
    if (!session_->db) {
        return Result::Fail("the connection is closed");
    }
    int rc = sqlite3_step(stmt_);
    // The old values go whatever the outcome, so no stale row can be read at the end or after an
    // error.
    row_.clear();
    if (rc == SQLITE_ROW) {
        int n = sqlite3_column_count(stmt_);
        row_.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            row_.push_back(ReadColumn(stmt_, i));
        }
        eof_ = false;
        return Result::Ok();
    }
    // An error also counts as the end, so a loop on IsEOF stops; only the Result tells a failure
    // from the last row.
    eof_ = true;
    if (rc != SQLITE_DONE) {
        return Result::Fail(sqlite3_errmsg(session_->db));
    }
    return Result::Ok();
}

Result Recordset::MoveNext() {
    // SQLite would start a finished statement again from its first row if it were stepped once
    // more.
    if (eof_) {
        return Result::Fail("the recordset is at its end");
    }
    bof_ = false;
    return Step();
}

// When two columns share a name, as a join can produce, the first one wins.
int Recordset::ColumnIndex(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (text::iequals(columns_[i], name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Recordset::HasField(std::string_view name) const {
    return ColumnIndex(name) >= 0;
}

const Variant& Recordset::Field(std::string_view name) const {
    int i = ColumnIndex(name);
    if (i < 0) {
        throw DbError("no field " + std::string(name) + " in the recordset");
    }
    if (eof_ || static_cast<std::size_t>(i) >= row_.size()) {
        throw DbError("no current row to read " + std::string(name) + " from");
    }
    // The reference points into the current row and is good only until the next MoveNext or Close.
    return row_[static_cast<std::size_t>(i)];
}

Result Recordset::AddNew() {
    if (table_.empty() || !stmt_) {
        return Result::Fail("rows cannot be added through this recordset");
    }
    adding_ = true;
    // Calling AddNew again drops the values set so far and starts over.
    pending_.clear();
    return Result::Ok();
}

Result Recordset::SetField(std::string_view name, Variant value) {
    if (!adding_) {
        return Result::Fail("no new row: call AddNew first");
    }
    int i = ColumnIndex(name);
    if (i < 0) {
        return Result::Fail("no field " + std::string(name) + " in " + table_);
    }
    // Keyed by index, so "Id" and "id" fill the same column and the later value replaces the
    // earlier.
    pending_[i] = std::move(value);
    return Result::Ok();
}

Result Recordset::Update() {
    if (!adding_) {
        return Result::Fail("no new row: call AddNew first");
    }
    // Cleared before anything can fail: after a failed Update the row is gone and must be begun
    // again with AddNew.
    adding_ = false;
    if (!session_) {
        return Result::Fail("the recordset is closed");
    }
    // Column names come from the table itself; the values travel as parameters.
    std::string sql = "INSERT INTO " + table_;
    std::vector<Variant> values;
    if (pending_.empty()) {
        // SQL has no empty column list, so a row with nothing set takes this form.
        sql += " DEFAULT VALUES";
    } else {
        std::string names, marks;
        // Names, marks and values are built in one pass and so stay in step. Columns a and b"c of
        // table t give INSERT INTO t("a","b""c") VALUES(?,?).
        for (auto& [index, value] : pending_) {
            std::string quoted = "\"";
            for (char c : columns_[static_cast<std::size_t>(index)]) {
                quoted += c == '"' ? "\"\"" : std::string(1, c);
            }
            names += (names.empty() ? "" : ",") + quoted + "\"";
            marks += marks.empty() ? "?" : ",?";
            values.push_back(std::move(value));
        }
        sql += "(" + names + ") VALUES(" + marks + ")";
    }
    pending_.clear();

    std::lock_guard lock(session_->mutex);
    sqlite3* db = session_->db;
    if (!db) {
        return Result::Fail("the connection is closed");
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::string why = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        return Result::Fail(why);
    }
    std::string error;
    // When binding fails the insert is not run, and the text left in error is what gets reported.
    if (BindParams(db, stmt, values, &error) && sqlite3_step(stmt) != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    return error.empty() ? Result::Ok() : Result::Fail(error);
}

}  // namespace plat::db
