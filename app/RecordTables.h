#pragma once
// The table branch of the learner's record loaders and savers: the tables of data.mdb on the
// open connection Globals::s_pConnection. The Globals functions choose between these and the
// record files.

#include <cstdint>
#include <memory>
#include <vector>

class CTM;
class CTestRecord;
struct HintLineFlags;

namespace plat::db {
class Recordset;
}

namespace records::tables {

void LoadTMStatus();
// The status row of one question (its mastered flag, as the loader reads it back): inserted
// when it has none yet, updated when its result changed since. With `mark_saved` the question
// is marked stored and unchanged, so that a later save does not write the row twice.
void SaveTMStatusOf(CTM& tm, bool mark_saved);
void SaveTMStatus();
void LoadTestStatus();
// The attempt a tb_st_test row holds (its wrong questions are rows of tb_testerror).
std::unique_ptr<CTestRecord> AttemptFromRow(const plat::db::Recordset& rs);
void LoadVideoStatus();
void SaveVideoStatus();
void LoadTMMethod(std::int32_t tmid, const std::vector<std::vector<HintLineFlags>>& lines);
void SaveTMMethod(std::int32_t tmid, const std::vector<std::vector<HintLineFlags>>& lines);

}  // namespace records::tables
