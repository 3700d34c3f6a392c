#pragma once
// The system's local-time texts.

#include <ctime>
#include <string>

namespace plat::timefmt {

// "%04d-%02d-%02d %02d:%02d:%02d" in local time.
std::string LocalDateTime(std::time_t t);

// The run id "vq%04d%02d%02d-%02d%02d%02d" in local time.
std::string RunId(std::time_t t);

// The operation id of a question attempt as the records store it: "op" followed by its start in
// local time "%04d-%02d-%02d %02d:%02d:%02d".
std::string OperationId(std::time_t t);

// Reads "%04d-%02d-%02d %02d:%02d:%02d" back as local time; -1 when the text is not one.
std::time_t ParseLocalDateTime(const std::string& text);

}  // namespace plat::timefmt
