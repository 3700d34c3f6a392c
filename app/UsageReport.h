#pragma once
// The usage report sent at exit: how long the main window was used and the learner's progress,
// as one tagged line to the report server. No reply is read.
//
//   <code:1><km:KEY><serial:S><xxm:X><disk:D><start:YYYY-MM-DD hh:mm:ss><len:SECONDS><ver:N>
//   <tm><id:code>...</tm>          questions with a result, code = result + 1 (left out if none)
//   <test><id:last:used:score>...</test>   papers with a last change after 1970 (left out if none)
//   <fav>id,id,...</fav>           always
//   LF
//
// Each of these pieces goes out in a send of its own and holds at most kMaxPiece bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ReportServerSettings.h"

class CKM;
class CTM;

struct UsageReportInput {
    std::string subject_key;
    std::int64_t start = 0;  // seconds since 1970
    std::int64_t end = 0;
    std::int32_t data_version = 0;
};

// The pieces of the report, in order, in GBK.
std::vector<std::string> BuildUsageReport(const UsageReportInput& input,
                                          const ReportServerSettings& settings,
                                          const std::vector<std::unique_ptr<CTM>>& questions,
                                          const std::vector<std::unique_ptr<CKM>>& subjects);

// Connects to the report host and sends the pieces. True when the connection was made (whether
// or not every send went through); false with no report host set.
bool SendUsageReport(const ReportServerSettings& settings, const std::vector<std::string>& pieces);

inline constexpr std::size_t kMaxUsageReportPiece = 3076;
