/*
 * Writes a finished attempt first into the paper in memory and then into the database.
 * RecordAttempt comes first, because InsertResultRows reads the end, score and time used that it
 * stores in the paper. InsertWrongRows takes the same end time, so that its rows carry the stamp
 * of the attempt they belong to.
 */
#include "exam/AttemptRecorder.h"

#include <memory>
#include <string>

#include "app/CTest.h"
#include "app/CVestroApp.h"
#include "app/Globals.h"
#include "platform/base/TimeFormat.h"
#include "platform/db/Variant.h"

namespace exam {

namespace {

std::string UserId() {
    return Globals::s_pApp != nullptr ? Globals::s_pApp->m_strUserId : std::string("default");
}

std::string SessionId() {
    return Globals::s_pApp != nullptr ? Globals::s_pApp->m_strSessionId : std::string();
}

}  // namespace

std::int32_t Low32(std::int64_t t) {
    // Going through the unsigned type keeps just the low 32 bits: 4294967297 gives 1, and
    // 2147483648 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(t));
}

CTestRecord& RecordAttempt(CTest& paper, std::int64_t end, int score) {
    paper.m_tEnd = end;
    paper.m_bResultChanged = 1;
    paper.m_nExamScore = score;
    paper.m_nScore = score;
    // m_tStart must still hold this attempt's start: 1000 to 1600 gives 600 seconds.
    paper.m_nTimeUsed = static_cast<std::int32_t>(end - paper.m_tStart);
    paper.m_tLastChange = end;
    auto record = std::make_unique<CTestRecord>();
    record->m_nKMID = paper.m_nKMID;
    record->m_nTestID = paper.m_nTestID;
    record->m_nLastChange = Low32(end);
    record->m_nTimeUsed = paper.m_nTimeUsed;
    record->m_nScore = score;
    paper.m_arrRecord.push_back(std::move(record));
    // The paper owns the record; the reference survives growth of m_arrRecord, as just the
    // pointers move, but not the record's removal.
    return *paper.m_arrRecord.back();
}

void InsertWrongRows(const CTest& paper, const std::vector<int>& wrong, std::int64_t end) {
    // One statement runs per id, so an empty list writes nothing.
    for (int id : wrong) {
        Globals::ExecuteSQL(
            "insert into tb_testerror(f_userid,f_kmid,f_id,f_tmid,f_lastchange) values "
            "(?,?,?,?,?)",
            {UserId(), paper.m_nKMID, paper.m_nTestID, id, Low32(end)});
    }
}

void InsertResultRows(const CTest& paper, bool scored) {
    const std::string start = plat::timefmt::LocalDateTime(paper.m_tStart);
    const std::string end = plat::timefmt::LocalDateTime(paper.m_tEnd);
    if (scored) {
        Globals::ExecuteSQL(
            "insert into tb_op_test (f_sessionid,f_opid,f_kmid,f_userid,f_id,f_start,f_end,"
            "f_score,f_jifen) values(?,?,1000,?,?,?,?,?,1)",
            {SessionId(), "test" + start, UserId(), paper.m_nTestID, start, end,
             paper.m_nExamScore});
    }
    Globals::ExecuteSQL(
        "insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) values "
        "(?,?,?,?,?,?)",
        {UserId(), paper.m_nKMID, paper.m_nTestID, Low32(paper.m_tLastChange), paper.m_nTimeUsed,
         paper.m_nScore});
}

}  // namespace exam
