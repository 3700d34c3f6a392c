/*
 * Records a question that is closing as one tb_op_tm insert, in two forms: bound values for the
 * database, and the full statement as text for the trace log. ValuesOf feeds both, so they carry
 * the same values. The question's end time must be set before either is built.
 */
#include "roadkit/VisitRow.h"

#include <cstdio>
#include <vector>

#include "app/CTM.h"
#include "app/CVestroApp.h"
#include "app/Globals.h"
#include "engine/CFrameMgr.h"
#include "platform/base/TimeFormat.h"
#include "platform/db/Variant.h"

namespace roadkit {

namespace {

// The values that vary from row to row; f_jifen has no member because both forms write 1 for it.
// The zeros stand when the question has no record.
struct VisitValues {
    std::string user;
    std::string session;
    std::string op_id;
    int kmid = 0;
    int zjid = 0;
    int zsdid = 0;
    int id = 0;
    std::string start;
    std::string end;
    int result = 0;
};

VisitValues ValuesOf(const CFrameMgr& q, const VisitAs* as) {
    VisitValues v;
    v.user = Globals::s_pApp != nullptr ? Globals::s_pApp->m_strUserId : std::string("default");
    v.session = Globals::s_strSessionId;
    v.start = plat::timefmt::LocalDateTime(q.m_tStart);
    v.end = plat::timefmt::LocalDateTime(q.m_tEnd);
    v.op_id = plat::timefmt::OperationId(q.m_tStart);
    if (const CTM* tm = q.m_pTM) {
        v.kmid = tm->m_nKMID;
        v.zjid = tm->m_nZJID;
        v.zsdid = tm->m_nZSDID;
        v.result = tm->m_nResult;
    }
    v.id = q.m_nID;
    // Comes last so that it replaces both the id made from the start time and the record's result;
    // the other columns remain the question's own.
    if (as != nullptr) {
        v.op_id = as->op_id;
        v.result = as->result;
    }
    return v;
}

// Ends inside the open bracket: each user appends eleven values in this column order and closes
// it.
const char* const kInsert =
    "insert into tb_op_tm (f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_id,f_start,f_end,"
    "f_jifen,f_result) values(";

}  // namespace

std::string VisitRowText(const CFrameMgr& question, const VisitAs* as) {
    const VisitValues v = ValuesOf(question, as);
    // Four 32-bit numbers with their commas take at most 48 characters; the strings, whose length
    // is open, are joined outside the buffer.
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%d,%d,%d,%d,", v.kmid, v.zjid, v.zsdid, v.id);
    char tail[64];
    std::snprintf(tail, sizeof tail, "%d,%d)", 1, v.result);
    return std::string(kInsert) + "'" + v.user + "','" + v.session + "','" + v.op_id + "'," +
           numbers + "'" + v.start + "','" + v.end + "'," + tail;
}

void WriteVisitRow(const CFrameMgr& question, const VisitAs* as) {
    const VisitValues v = ValuesOf(question, as);
    Globals::ExecuteSQL(
        std::string(kInsert) + "?,?,?,?,?,?,?,?,?,?,?)",
        {v.user, v.session, v.op_id, v.kmid, v.zjid, v.zsdid, v.id, v.start, v.end, 1, v.result});
    Globals::WriteLog(VisitRowText(question, as));
}

}  // namespace roadkit
