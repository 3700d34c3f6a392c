#pragma once
// Ed25519 signatures checked through OpenSSL: a public key of 32 bytes, written as 64 hex
// digits in settings, and a detached signature of 64 bytes over a file's whole contents (what
// `openssl pkeyutl -sign -rawin` writes).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace plat::crypto {

using Ed25519Key = std::array<std::uint8_t, 32>;
inline constexpr std::size_t kEd25519SignatureSize = 64;

// The key from exactly 64 hex digits (either case, blanks around them ignored); nothing when the
// text is anything else.
std::optional<Ed25519Key> ParseEd25519Key(std::string_view hex);

// True only when `signature` is a valid Ed25519 signature of `message` under `key`.
bool VerifyEd25519(const Ed25519Key& key, std::string_view message, std::string_view signature);

// True only when the file `signature_file` holds exactly one valid signature of the whole file
// `file` under `key`. Either file larger than `max_bytes`, missing or unreadable: false.
bool VerifyEd25519File(const Ed25519Key& key, const std::filesystem::path& file,
                       const std::filesystem::path& signature_file, std::uintmax_t max_bytes);

}  // namespace plat::crypto
