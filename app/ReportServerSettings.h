#pragma once
// Where the report server is and how this installation names itself to it, read from cfg.ini
// [Server]:
//
//   ReportHost      host of the usage report (empty: no report is sent)
//   ProgressHost    host of the progress download (empty: no download)
//   ReportAddress   IPv4 address used when a host name has no address
//   ReportPort      TCP port, 25 unless set
//   ConnectTimeout  milliseconds for resolving and for connecting, 5000 unless set
//   ReceiveTimeout  milliseconds for the whole reply of the download, 10000 unless set
//   Serial, Xxm, Disk  the installation's opaque identifiers, passed on as they are
//
// The identifiers travel inside the tagged report line, so the characters that would end or
// start a tag or the line ('<', '>', CR, LF, NUL) are dropped from them.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/net/TcpClient.h"

struct ReportServerSettings {
    std::string report_host;
    std::string progress_host;
    std::string fallback_address;
    std::uint16_t port = 25;
    plat::net::TcpTimeouts timeouts;
    std::string serial;
    std::string xxm;
    std::string disk;

    static ReportServerSettings Read(const std::filesystem::path& cfg_ini);
};

// `value` without the characters that would break the tagged line.
std::string CleanReportField(std::string_view value);
