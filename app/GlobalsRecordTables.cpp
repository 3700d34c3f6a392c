// The table branch of the learner's records: data.mdb on Globals::s_pConnection. Statements
// carry every value as a bound parameter. Rows are read in the order they were inserted where
// the order matters (rowid order, which SQLite keeps as the insertion order).

#include <functional>

#include "app/CKM.h"
#include "app/CTM.h"
#include "app/Globals.h"
#include "app/HintLineFlags.h"
#include "app/RecordLookup.h"
#include "app/RecordTables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

using plat::db::Recordset;
using plat::db::Variant;

// Receives messages meant for the learner; while it is empty they go to the log.
std::function<void(const std::string& text)> Globals::s_pfnRecordMessage;
std::function<void(const std::string& what, bool disk_full)> Globals::s_pfnRecordNotSaved;

void Globals::ShowRecordMessage(const std::string& text) {
    if (s_pfnRecordMessage) {
        s_pfnRecordMessage(text);
    } else {
        WriteLog(text);
    }
}

// With a handler set, the full text goes to the log and the handler gets only what was not saved
// and whether the disk was full. Without one, the full text takes the path of ordinary record
// messages.
void Globals::RecordNotSaved(const std::string& what, bool disk_full, const std::string& text) {
    if (s_pfnRecordNotSaved) {
        WriteLog(text);
        s_pfnRecordNotSaved(what, disk_full);
    } else {
        ShowRecordMessage(text);
    }
}

namespace {

// Bound as f_userid in the inserts and in the question status update. The loaders do not filter on
// it.
const char* const kUserId = "default";

// Runs a query and hands each row to `row`. A database error (the query, a missing column, a
// failed move) is shown to the learner and ends the walk; what was applied before stays.
// Returns false when the query gave no rows or failed.
bool ForEachRow(const std::string& sql, const std::vector<Variant>& params,
                const std::function<void(const Recordset&)>& row) {
    // A reference of its own keeps the connection alive for the whole walk, even if a callback
    // resets s_pConnection.
    std::shared_ptr<plat::db::Connection> db = Globals::s_pConnection;
    if (!db) {
        return false;
    }
    Recordset rs = db->Query(sql, params);
    if (!rs.ok()) {
        Globals::ShowRecordMessage(rs.error());
        return false;
    }
    // At the beginning and the end at once means an empty result.
    if (rs.IsBOF() && rs.IsEOF()) {
        return false;
    }
    try {
        while (!rs.IsEOF()) {
            row(rs);
            plat::db::Result moved = rs.MoveNext();
            if (!moved) {
                Globals::ShowRecordMessage(moved.error());
                break;
            }
        }
    } catch (const plat::db::DbError& e) {
        Globals::ShowRecordMessage(e.what());
    }
    // Also reached after a failed move or a caught error: true says that there were rows, not that
    // each was applied. loadTestHistory relies on this to decide on its second query.
    return true;
}

// A missing column throws DbError, which ForEachRow catches, so call this from within a row
// callback.
std::int32_t Int(const Recordset& rs, const char* field) {
    return rs.Field(field).AsInt32();
}

}  // namespace

namespace records::tables {

// Leaves m_bNotScored alone; loadTestHistory sets it from a column that only its own query has.
std::unique_ptr<CTestRecord> AttemptFromRow(const Recordset& rs) {
    auto record = std::make_unique<CTestRecord>();
    record->m_nKMID = Int(rs, "f_kmid");
    record->m_nTestID = Int(rs, "f_id");
    record->m_nScore = Int(rs, "f_score");
    record->m_nTimeUsed = Int(rs, "f_timeused");
    record->m_nLastChange = Int(rs, "f_lastchange");
    return record;
}

// m_bStatusStored records that the question has a row, which makes SaveTMStatusOf update instead
// of insert. With several rows for one question the last inserted wins.
void LoadTMStatus() {
    ForEachRow("SELECT * FROM tb_st_tm ORDER BY rowid", {}, [](const Recordset& rs) {
        if (CTM* tm = FindQuestion(Int(rs, "f_kmid"), Int(rs, "f_id"))) {
            tm->m_bMastered = Int(rs, "f_status");
            tm->m_bStatusStored = 1;
        }
    });
}

// Inserts when no row is known, updates when there is one and the result changed, and otherwise
// does nothing. The flags that steer this choice move on only with mark_saved; without it they
// keep their values.
void SaveTMStatusOf(CTM& tm, bool mark_saved) {
    if (!tm.m_bStatusStored) {
        Globals::ExecuteSQL(
            "insert into tb_st_tm(f_userid,f_kmid,f_zjid,f_zsdid,f_id,f_status) "
            "values(?,?,?,?,?,?)",
            {kUserId, tm.m_nKMID, tm.m_nZJID, tm.m_nZSDID, tm.m_nID, tm.m_bMastered});
        tm.m_bStatusStored = mark_saved ? 1 : tm.m_bStatusStored;
    } else if (tm.m_bResultChanged) {
        Globals::ExecuteSQL(
            "update tb_st_tm set f_status = ? where f_kmid = ? and f_id = ? and f_userid = ?",
            {tm.m_bMastered, tm.m_nKMID, tm.m_nID, kUserId});
        tm.m_bResultChanged = mark_saved ? 0 : tm.m_bResultChanged;
    }
}

void SaveTMStatus() {
    // The first save of a new database inserts a row for every question; the next start's
    // loader marks them stored.
    for (const auto& tm : Globals::s_arrTM) {
        SaveTMStatusOf(*tm, false);
    }
}

void LoadTestStatus() {
    // Every row overwrites its paper's values: the row inserted last wins.
    ForEachRow("SELECT * FROM tb_st_test ORDER BY rowid", {}, [](const Recordset& rs) {
        if (CTest* test = FindPaper(Int(rs, "f_kmid"), Int(rs, "f_id"))) {
            test->m_bResultLoaded = 1;
            test->m_nTimeUsed = Int(rs, "f_timeused");
            test->m_tLastChange = Int(rs, "f_lastchange");
            test->m_nScore = Int(rs, "f_score");
        }
    });
}

// Rows that name no video of the catalogue are skipped. m_bChanged is not touched, so loading
// alone does not make SaveVideoStatus write a video again.
void LoadVideoStatus() {
    ForEachRow("SELECT * FROM tb_st_video ORDER BY rowid", {}, [](const Recordset& rs) {
        CVideo* video = FindVideo(Int(rs, "f_kmid"), rs.Field("f_filename").AsText());
        if (!video) {
            return;
        }
        video->m_bStatusStored = 1;
        video->m_tLastChange = Int(rs, "f_lastchange");
        video->m_nTimeUsed = Int(rs, "f_timeused");
        video->m_nStartPos = Int(rs, "f_startpos");
        video->m_nEndPos = Int(rs, "f_endpos");
        video->m_nStatus = Int(rs, "f_status");
    });
}

// Writes only videos whose m_bChanged is set. The delete has to come before the insert, since it
// goes by file name alone and would take the new row too.
void SaveVideoStatus() {
    for (const auto& km : Globals::s_arrKM) {
        for (const auto& video : km->m_arrVideo) {
            if (!video->m_bChanged) {
                continue;
            }
            // One row per video file: the rows of that name go, whoever wrote them.
            Globals::ExecuteSQL("delete from tb_st_video where f_filename = ?",
                                {video->m_strFileName});
            // The time is cut to its low 32 bits: values up to 2147483647 stay as they are, while
            // 2147483648 is stored as -2147483648.
            Globals::ExecuteSQL(
                "insert into tb_st_video(f_userid,f_kmid,f_zjid,f_zsdid,f_filename,f_lastchange,"
                "f_timeused,f_startpos,f_endpos,f_status) values (?,?,?,?,?,?,?,?,?,?)",
                {kUserId, video->m_nKMID, video->m_nZJID, video->m_nZSDID, video->m_strFileName,
                 static_cast<std::int32_t>(static_cast<std::uint32_t>(video->m_tLastChange)),
                 video->m_nTimeUsed, video->m_nStartPos, video->m_nEndPos, video->m_nStatus});
            // Cleared so that the next save skips this video until it changes again.
            video->m_bChanged = 0;
        }
    }
}

// f_fmindex and f_method count from 1: a row with 2 and 3 marks lines[1][2]. Rows that point
// outside the given lines are passed over, as the hints may have fewer lines than when the row was
// written.
void LoadTMMethod(std::int32_t tmid, const std::vector<std::vector<HintLineFlags>>& lines) {
    ForEachRow("SELECT f_fmindex,f_method FROM tb_st_tmmethod where f_id = ? ORDER BY rowid",
               {tmid}, [&lines](const Recordset& rs) {
                   std::int32_t frame = Int(rs, "f_fmindex");
                   std::int32_t method = Int(rs, "f_method");
                   // The test for less than 1 catches 0, which would pass the size comparison and
                   // then index at -1.
                   if (frame < 1 || static_cast<std::size_t>(frame) > lines.size()) {
                       return;
                   }
                   const auto& frame_lines = lines[static_cast<std::size_t>(frame - 1)];
                   if (method < 1 || static_cast<std::size_t>(method) > frame_lines.size()) {
                       return;
                   }
                   // The flags are pointers, so writing through this const reference changes the
                   // caller's values. Setting stored along with done keeps SaveTMMethod from
                   // inserting the same row again.
                   const HintLineFlags& line = frame_lines[static_cast<std::size_t>(method - 1)];
                   *line.done = 1;
                   *line.stored = 1;
               });
}

// Only lines that are done and not yet stored get a row, so repeated calls add just what is new
// since the last one.
void SaveTMMethod(std::int32_t tmid, const std::vector<std::vector<HintLineFlags>>& lines) {
    for (std::size_t f = 0; f < lines.size(); ++f) {
        for (std::size_t k = 0; k < lines[f].size(); ++k) {
            const HintLineFlags& line = lines[f][k];
            if (*line.done && !*line.stored) {
                // Positions are written counting from 1, as LoadTMMethod expects, and f_kmid is
                // the question id divided by 1000 without remainder. For tmid 12034, lines[0][2]
                // gives f_kmid 12, f_fmindex 1 and f_method 3.
                Globals::ExecuteSQL(
                    "insert into tb_st_tmmethod(f_userid,f_kmid,f_id,f_fmindex,f_method) "
                    "values (?,?,?,?,?)",
                    {kUserId, tmid / 1000, tmid, static_cast<std::int32_t>(f + 1),
                     static_cast<std::int32_t>(k + 1)});
                *line.stored = 1;
            }
        }
    }
}

}  // namespace records::tables

// ---- Loaders that only the database has ----

void Globals::loadRandomTest() {
    // Each row is one question slot of a random paper. Rowid order matters twice: it sets the
    // order of the questions in a paper and the order in which new papers are added.
    ForEachRow("SELECT * FROM tb_randomtest ORDER BY rowid", {}, [](const Recordset& rs) {
        auto slot = std::make_shared<CTestTM>();
        slot->m_nKMID = Int(rs, "f_kmid");
        slot->m_nTestID = Int(rs, "f_testid");
        slot->m_nIndex = Int(rs, "f_tmindex");
        slot->m_nTMID = Int(rs, "f_tmid");
        slot->m_pTM = records::FindLastQuestion(slot->m_nTMID);

        bool joined = false;
        CKM* first_subject = nullptr;
        // The search does not stop at the first match: each paper with this id, in each subject
        // with this id, shares the same slot object. The first such subject is remembered as the
        // home for a paper that does not exist yet.
        for (auto& km : s_arrKM) {
            if (km->m_nID != slot->m_nKMID) {
                continue;
            }
            if (!first_subject) {
                first_subject = km.get();
            }
            for (auto& test : km->m_arrTest) {
                if (test->m_nTestID == slot->m_nTestID) {
                    test->m_arrTestTM.push_back(slot);
                    joined = true;
                }
            }
        }
        // When no subject has the row's id, first_subject stays null and the slot is dropped.
        if (!joined && first_subject) {
            // A random paper of an earlier run: made once, later rows of its id join it.
            auto test = std::make_shared<CTest>();
            test->m_nKind = TESTKIND_RANDOM_STORED;
            test->m_nKMID = slot->m_nKMID;
            test->m_nTestID = slot->m_nTestID;
            test->m_nRandomNumber = first_subject->RandomPaperNumber(slot->m_nTestID);
            test->m_arrTestTM.push_back(slot);
            // Once the paper is in this list, the search above finds it for the next row. Three
            // rows of an unknown paper thus make one paper with three slots.
            first_subject->m_arrTest.push_back(std::move(test));
        }
    });
}

// Runs in two passes: the first adds an attempt to its paper for each row, the second hangs the
// wrong questions on those attempts, so the order cannot be swapped. Attempts are appended oldest
// first and the lists are not cleared here, so a second call would add them again. The mask in the
// query puts both times into the same unsigned form: a stored -2147483648 compares as 2147483648.
void Globals::loadTestHistory() {
    // An attempt is scored when the exam record of its end stands beside it: one handed in after
    // a look at the answer has none (its end compared as the attempt's low 32 bits).
    bool any = ForEachRow(
        "SELECT s.*, EXISTS (SELECT 1 FROM tb_op_test o WHERE o.f_id = s.f_id AND "
        "(CAST(strftime('%s', o.f_end, 'utc') AS INTEGER) & 4294967295) = "
        "(s.f_lastchange & 4294967295)) AS f_scored "
        "FROM tb_st_test s order by s.f_lastchange asc, s.rowid asc",
        {}, [](const Recordset& rs) {
            CTest* test = records::FindPaper(Int(rs, "f_kmid"), Int(rs, "f_id"));
            if (!test) {
                return;
            }
            test->m_arrRecord.push_back(records::tables::AttemptFromRow(rs));
            // f_scored is 0 or 1 from EXISTS and is turned round here: no matching exam record
            // means not scored.
            test->m_arrRecord.back()->m_bNotScored = Int(rs, "f_scored") == 0 ? 1 : 0;
        });
    // Without attempt rows there is nothing to attach wrong questions to, and the second pass
    // looks only at the papers of the current subject.
    if (!any || !s_pCurKM) {
        return;
    }
    ForEachRow("SELECT * FROM tb_testerror order by f_lastchange asc, rowid asc", {},
               [](const Recordset& rs) {
                   std::int32_t kmid = Int(rs, "f_kmid");
                   std::int32_t id = Int(rs, "f_id");
                   std::int32_t last_change = Int(rs, "f_lastchange");
                   std::int32_t tmid = Int(rs, "f_tmid");
                   for (auto& test : s_pCurKM->m_arrTest) {
                       if (test->m_nKMID != kmid || test->m_nTestID != id) {
                           continue;
                       }
                       for (auto& record : test->m_arrRecord) {
                           // An attempt is recognised by its end time within the paper. If two
                           // share it, the break gives the wrong question to the first one alone.
                           if (record->m_nLastChange == last_change) {
                               record->AddWrong(tmid);
                               break;
                           }
                       }
                   }
               });
}

// Both versions keep their earlier values when the table has no fitting row.
void Globals::loadLocalVersion() {
    ForEachRow("SELECT * FROM tb_localversion where f_filename = 'autoupdate.exe' ORDER BY rowid",
               {}, [done = false](const Recordset& rs) mutable {
                   // Only the first row counts. The flag lives in the lambda, and ForEachRow calls
                   // that one object for each row, so it keeps its value between rows.
                   if (!done) {
                       s_nUpdaterVersion = Int(rs, "f_version");
                       done = true;
                   }
               });
    // The maximum is taken over all files, the updater's row included. It becomes the data version
    // sent with the progress request and the usage report.
    ForEachRow("SELECT max(f_version) as maxver FROM tb_localversion", {}, [](const Recordset& rs) {
        const Variant& max = rs.Field("maxver");
        // max() over an empty table still yields one row, holding NULL, so the callback runs and
        // has to leave s_nDataVersion as it is.
        if (!max.IsNull()) {
            s_nDataVersion = max.AsInt32();
        }
    });
}
