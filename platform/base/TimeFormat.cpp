/*
 * Turns a time_t into fixed-width local-time texts and reads the date-time form back. All the
 * writers go through one formatter and differ in their pattern or prefix.
 */
#include "platform/base/TimeFormat.h"

#include <cstdio>

namespace plat::timefmt {
namespace {

std::tm Local(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string Format(const char* fmt, std::time_t t) {
    std::tm tm = Local(t);
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min, tm.tm_sec);
    return buf;
}

}  // namespace

std::string LocalDateTime(std::time_t t) {
    return Format("%04d-%02d-%02d %02d:%02d:%02d", t);
}

std::string RunId(std::time_t t) {
    return Format("vq%04d%02d%02d-%02d%02d%02d", t);
}

std::string OperationId(std::time_t t) {
    return "op" + LocalDateTime(t);
}

std::time_t ParseLocalDateTime(const std::string& text) {
    std::tm tm{};
    int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                        &tm.tm_hour, &tm.tm_min, &tm.tm_sec);
    if (n != 6) {
        return -1;
    }
    // std::tm counts years from 1900 and months from 0, so 2024-03-05 becomes 124, 2, 5.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // Lets mktime work out whether daylight saving applied; 0 would move summer times by an hour.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace plat::timefmt
