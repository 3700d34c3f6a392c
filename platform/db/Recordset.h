#pragma once
// The rows of one query, walked forward from the first.
//
// Right after opening, a recordset with rows stands on its first row; an empty one is at its
// beginning and its end at once (IsBOF and IsEOF both true). Fields are found by column name,
// without regard to ASCII case. A recordset made by Connection::OpenTable can also add rows:
// AddNew, SetField for each column to fill, Update.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Result.h"
#include "platform/db/Variant.h"

struct sqlite3_stmt;

namespace plat::db {

struct Session;

class Recordset {
public:
    Recordset();  // a closed recordset
    ~Recordset();
    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // False when opening failed; error() then says why.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool IsOpen() const { return stmt_ != nullptr; }

    bool IsBOF() const { return bof_; }
    bool IsEOF() const { return eof_; }
    // Moves to the next row; at the last row it moves to the end (IsEOF).
    Result MoveNext();

    // The column names of the rows, in order.
    const std::vector<std::string>& Columns() const { return columns_; }
    bool HasField(std::string_view name) const;
    // The value of a field of the current row. Throws DbError when there is no such column or
    // no current row.
    const Variant& Field(std::string_view name) const;

    // Adding a row to the table this recordset was opened on.
    Result AddNew();
    Result SetField(std::string_view name, Variant value);
    Result Update();

    void Close();

private:
    friend class Connection;
    Result Step();
    int ColumnIndex(std::string_view name) const;

    std::shared_ptr<Session> session_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string error_;
    std::vector<std::string> columns_;
    std::vector<Variant> row_;
    bool bof_ = true;
    bool eof_ = true;
    std::string table_;  // set when the rows can be added to
    bool adding_ = false;
    std::map<int, Variant> pending_;  // column index -> value of the row being added
};

}  // namespace plat::db
