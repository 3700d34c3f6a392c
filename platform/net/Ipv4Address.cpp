/*
 * Converts IPv4 addresses between dotted text and the 32-bit network-order value through inet_pton
 * and inet_ntop, with no byte swapping on either path.
 */
#include "platform/net/Ipv4Address.h"

#include <arpa/inet.h>

namespace plat::net {

std::optional<Ipv4Address> Ipv4Address::Parse(std::string_view text) {
    if (text.empty() || text.size() > INET_ADDRSTRLEN) {
        return std::nullopt;
    }
    // inet_pton needs a terminated string, which a string_view does not promise.
    const std::string z(text);
    in_addr a{};
    if (::inet_pton(AF_INET, z.c_str(), &a) != 1) {
        return std::nullopt;
    }
    return Ipv4Address{a.s_addr};
}

std::string Ipv4Address::ToString() const {
    in_addr a{};
    a.s_addr = network_order;
    char buf[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a, buf, sizeof buf);
    return buf;
}

}  // namespace plat::net
