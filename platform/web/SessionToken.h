#pragma once
// Secrets of one run of the display server.

#include <string>
#include <string_view>

namespace plat::web {

// 128 random bits from the system's cryptographic generator, as 32 lower-case hex digits.
// Throws std::runtime_error when the generator fails (never falls back to a weak source).
std::string NewSessionToken();

// Compares two secrets in time that does not depend on where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace plat::web
