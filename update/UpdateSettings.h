#pragma once
// Where the update, notice and banner servers are and how this installation names itself to
// them, read from cfg.ini [Server]:
//
//   UpdateHost      host or host:port of the update server (empty: no update, no version check)
//   NoticeHost      host or host:port of the notice query (empty: no notice is asked for)
//   AdHost          host or host:port of the banner pages (empty: banners stay hidden)
//   UpdateKey       the Ed25519 public key, 64 hex digits, that every downloaded updater must be
//                   signed with (missing or malformed: no updater is ever installed or run)
//   UpdateTimeout   seconds for one whole transfer, 300 unless set
//   UpdateMaxBytes  the largest updater accepted, 64 MiB unless set
//   Disk, Xxm, Serial, SerialTail  the installation's opaque identifiers, as they are
//
// A host that is not a plain name or address with an optional port counts as empty.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/crypto/Signature.h"
#include "platform/net/HttpClient.h"

struct UpdateSettings {
    static constexpr int kDefaultTimeoutSeconds = 300;
    static constexpr std::uint64_t kDefaultMaxBytes = std::uint64_t{64} << 20;

    std::string update_host;
    std::string notice_host;
    std::string ad_host;
    std::optional<plat::crypto::Ed25519Key> key;
    int timeout_s = kDefaultTimeoutSeconds;
    std::uint64_t max_bytes = kDefaultMaxBytes;
    std::string disk;
    std::string xxm;
    std::string serial;
    std::string serial_tail;

    static UpdateSettings Read(const std::filesystem::path& cfg_ini);

    // The limits of one transfer: the whole of it within the time-out, at most `cap` bytes.
    plat::net::HttpLimits Limits(std::uint64_t cap) const;
};
