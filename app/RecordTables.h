#pragma once
// The table branch of the learner's record loaders and savers: the tables of data.mdb on the
// open connection Globals::s_pConnection. The Globals functions choose between these and the
// record files.

#include <cstdint>
#include <vector>

struct HintLineFlags;

namespace records::tables {

void LoadTMStatus();
void SaveTMStatus();
void LoadTestStatus();
void LoadVideoStatus();
void SaveVideoStatus();
void LoadTMMethod(std::int32_t tmid, const std::vector<std::vector<HintLineFlags>>& lines);
void SaveTMMethod(std::int32_t tmid, const std::vector<std::vector<HintLineFlags>>& lines);

}  // namespace records::tables
