/*
 * Turns the [Server] section of cfg.ini into settings with usable numbers and identifiers that fit
 * into a tagged line. Read trims the host names, replaces an out-of-range port, and passes
 * time-outs through TimeoutSetting and identifiers through CleanReportField.
 */
#include "app/ReportServerSettings.h"

#include "platform/base/IniFile.h"
#include "platform/base/Text.h"

namespace {

constexpr const char* kSection = "Server";
constexpr int kMaxTimeoutMs = 120000;

int TimeoutSetting(const plat::IniFile& ini, const char* key, int def) {
    const int ms = ini.GetInt(kSection, key, def);
    // Zero or a negative number selects the default, so a setting cannot switch a time-out off;
    // 300000 is cut to 120000.
    if (ms <= 0) {
        return def;
    }
    return ms > kMaxTimeoutMs ? kMaxTimeoutMs : ms;
}

}  // namespace

std::string CleanReportField(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c != '<' && c != '>' && c != '\r' && c != '\n' && c != '\0') {
            out.push_back(c);
        }
    }
    return out;
}

ReportServerSettings ReportServerSettings::Read(const std::filesystem::path& cfg_ini) {
    plat::IniFile ini;
    ini.Load(cfg_ini);
    ReportServerSettings s;
    s.report_host = plat::text::trim(ini.GetString(kSection, "ReportHost"));
    s.progress_host = plat::text::trim(ini.GetString(kSection, "ProgressHost"));
    s.fallback_address = plat::text::trim(ini.GetString(kSection, "ReportAddress"));
    const int port = ini.GetInt(kSection, "ReportPort", 25);
    // The range is checked before the cast, as 65561 would otherwise wrap to 25 and look like a
    // valid port.
    s.port = port > 0 && port <= 65535 ? static_cast<std::uint16_t>(port) : 25;
    s.timeouts.resolve_ms = TimeoutSetting(ini, "ConnectTimeout", 5000);
    // ConnectTimeout also bounds sending; only receiving has a setting of its own.
    s.timeouts.connect_ms = s.timeouts.resolve_ms;
    s.timeouts.send_ms = s.timeouts.resolve_ms;
    s.timeouts.receive_ms = TimeoutSetting(ini, "ReceiveTimeout", 10000);
    s.serial = CleanReportField(ini.GetString(kSection, "Serial"));
    s.xxm = CleanReportField(ini.GetString(kSection, "Xxm"));
    s.disk = CleanReportField(ini.GetString(kSection, "Disk"));
    return s;
}
