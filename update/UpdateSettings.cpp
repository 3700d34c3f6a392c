/*
 * Loads the server section of the ini file into one plain value object and turns its time-out into
 * the limits of an HTTP transfer. Host names that fail validation become empty, and numbers that
 * are missing, zero or negative fall back to the defaults.
 */
#include "update/UpdateSettings.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/IniFile.h"
#include "platform/base/Text.h"

namespace {

constexpr const char* kSection = "Server";

std::string Host(const plat::IniFile& ini, const char* key) {
    std::string host = plat::text::trim(ini.GetString(kSection, key));
    return plat::net::HttpClient::IsValidHost(host) ? host : std::string();
}

}  // namespace

UpdateSettings UpdateSettings::Read(const std::filesystem::path& cfg_ini) {
    plat::IniFile ini;
    ini.Load(cfg_ini);
    UpdateSettings s;
    s.update_host = Host(ini, "UpdateHost");
    s.notice_host = Host(ini, "NoticeHost");
    s.ad_host = Host(ini, "AdHost");
    s.key = plat::crypto::ParseEd25519Key(ini.GetString(kSection, "UpdateKey"));
    // Zero or less gives the default, and 7200 is cut to 3600; the cap also keeps the product with
    // 1000 in Limits well inside an int.
    const int timeout = ini.GetInt(kSection, "UpdateTimeout", kDefaultTimeoutSeconds);
    s.timeout_s = timeout > 0 ? std::min(timeout, 3600) : kDefaultTimeoutSeconds;
    // atoll yields 0 for an empty or non-numeric text, which then selects the default size.
    const long long max_bytes = std::atoll(ini.GetString(kSection, "UpdateMaxBytes").c_str());
    s.max_bytes = max_bytes > 0 ? static_cast<std::uint64_t>(max_bytes) : kDefaultMaxBytes;
    s.disk = ini.GetString(kSection, "Disk");
    s.xxm = ini.GetString(kSection, "Xxm");
    s.serial = ini.GetString(kSection, "Serial");
    s.serial_tail = ini.GetString(kSection, "SerialTail");
    return s;
}

plat::net::HttpLimits UpdateSettings::Limits(std::uint64_t cap) const {
    plat::net::HttpLimits limits;
    limits.total_ms = timeout_s * 1000;
    // No single phase may outlast the whole: with a 5 s time-out, connecting and reading get at
    // most 5000 ms each.
    limits.connect_ms = std::min(limits.connect_ms, limits.total_ms);
    limits.read_ms = std::min(limits.read_ms, limits.total_ms);
    limits.max_bytes = cap;
    return limits;
}
