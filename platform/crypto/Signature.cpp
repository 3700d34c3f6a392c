/*
 * Checks a detached Ed25519 signature over a file through OpenSSL. The file check reads the
 * signature, then the data, each whole into memory under a size cap, and hands both to the
 * in-memory check. A missing file, a wrong length and an OpenSSL error all end in a plain false,
 * so a caller cannot tell them apart. Keys arrive already parsed: turning hex text into one is a
 * separate step that comes first.
 */
#include "platform/crypto/Signature.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <string>
#include <system_error>

namespace plat::crypto {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string_view TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The whole file, or nothing when it is missing, unreadable or larger than `max_bytes`.
std::optional<std::string> ReadCapped(const std::filesystem::path& path, std::uintmax_t max_bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // The size means nothing when ec is set, so the error is tested before the value is used for
    // the allocation.
    if (ec || size > max_bytes) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string data(static_cast<std::size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(size));
    // A short count means the file shrank, a byte still waiting means it grew. An empty file
    // passes and gives an empty string, which is not the same as nothing.
    if (static_cast<std::uintmax_t>(in.gcount()) != size || in.peek() != EOF) {
        return std::nullopt;  // the file changed while it was read
    }
    return data;
}

}  // namespace

std::optional<Ed25519Key> ParseEd25519Key(std::string_view hex) {
    hex = TrimBlanks(hex);
    Ed25519Key key{};
    // Two digits make one byte, so 32 bytes need 64 digits; this also keeps the indexes below
    // inside the text.
    if (hex.size() != key.size() * 2) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int hi = HexValue(hex[2 * i]);
        const int lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        // The first digit is the high half: "3f" gives 3 * 16 + 15 = 63.
        key[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return key;
}

bool VerifyEd25519(const Ed25519Key& key, std::string_view message, std::string_view signature) {
    if (signature.size() != kEd25519SignatureSize) {
        return false;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()),
        &EVP_PKEY_free);
    if (!pkey) {
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) {
        return false;
    }
    // Ed25519 signs the message itself, in one piece: no digest, no streaming.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

bool VerifyEd25519File(const Ed25519Key& key, const std::filesystem::path& file,
                       const std::filesystem::path& signature_file, std::uintmax_t max_bytes) {
    // The cap here is the fixed signature length, so a longer file is refused before the data is
    // read; a shorter one fails the length test in VerifyEd25519.
    const std::optional<std::string> signature = ReadCapped(signature_file, kEd25519SignatureSize);
    if (!signature) {
        return false;
    }
    const std::optional<std::string> data = ReadCapped(file, max_bytes);
    return data && VerifyEd25519(key, *data, *signature);
}

}  // namespace plat::crypto
