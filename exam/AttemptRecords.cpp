/*
 * Reads the attempts table into memory and then spreads the rows of the error table over those
 * attempts. EachRow drives both passes: it opens the query, hands the rows to a callback and turns
 * failures into a false result with a message. The attempts must be complete before the second
 * pass, which searches them for the owner of a row.
 */
#include "exam/AttemptRecords.h"

#include "app/CTestRecord.h"
#include "app/Globals.h"
#include "app/RecordTables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

namespace exam {

namespace {

// A NULL column counts as 0.
std::int32_t Int(const plat::db::Recordset& rs, const char* name) {
    const plat::db::Variant& value = rs.Field(name);
    return value.IsNull() ? 0 : value.AsInt32();
}

// Runs `row` on every row of `sql`; false (and `error`) when the rows cannot be read.
template <typename Row>
bool EachRow(const char* sql, std::string& error, Row row) {
    if (!Globals::s_pConnection) {
        error = "数据库未打开";
        return false;
    }
    plat::db::Recordset rs = Globals::s_pConnection->Query(sql);
    if (!rs.ok()) {
        error = rs.error();
        return false;
    }
    // A DbError thrown by the callback or the cursor ends the loop here; rows already handled keep
    // their effect.
    try {
        while (!rs.IsEOF()) {
            row(rs);
            if (plat::db::Result moved = rs.MoveNext(); !moved) {
                error = moved.error();
                return false;
            }
        }
    } catch (const plat::db::DbError& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::unique_ptr<CTestRecord>> LoadAllAttempts(std::string& error) {
    std::vector<std::unique_ptr<CTestRecord>> records;
    const bool read = EachRow("SELECT * FROM tb_st_test", error, [&](const auto& rs) {
        records.push_back(::records::tables::AttemptFromRow(rs));
    });
    if (!read || records.empty()) {
        return records;
    }
    // A failure here still returns the attempts, with the wrong questions added so far, and error
    // tells of it.
    EachRow("SELECT * FROM tb_testerror", error, [&](const auto& rs) {
        const std::int32_t kmid = Int(rs, "f_kmid");
        const std::int32_t id = Int(rs, "f_id");
        const std::int32_t stamp = Int(rs, "f_lastchange");
        for (auto& record : records) {
            if (record->m_nKMID == kmid && record->m_nTestID == id &&
                record->m_nLastChange == stamp) {
                record->AddWrong(Int(rs, "f_tmid"));  // the list grows past 40
                break;
            }
        }
    });
    return records;
}

}  // namespace exam
