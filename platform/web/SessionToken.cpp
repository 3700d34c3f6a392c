/*
 * Draws tokens from OpenSSL's random generator and compares secrets without stopping at the first
 * differing byte.
 */
#include "platform/web/SessionToken.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace plat::web {

std::string NewSessionToken() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        throw std::runtime_error("no random bytes for the display token");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        // High four bits first, so byte 0x3f becomes "3f".
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // Sizes go first because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace plat::web
