#pragma once
// An IPv4 address.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::net {

struct Ipv4Address {
    std::uint32_t network_order = 0;  // as in in_addr::s_addr

    // A dotted literal ("192.0.2.7"); nullopt when the text is not exactly one.
    static std::optional<Ipv4Address> Parse(std::string_view text);
    std::string ToString() const;

    bool operator==(const Ipv4Address&) const = default;
};

}  // namespace plat::net
