#pragma once
// The checks every request to the display server passes before any handler sees it.
//
// - Host must name this server: 127.0.0.1:port, localhost:port or [::1]:port. This shuts out
//   pages that reach the port through a name of their own (DNS rebinding).
// - The address must start with this run's secret (/s/SECRET/): other sites' requests, which
//   the browser sends with every cookie of 127.0.0.1, never carry it. The display's pages name
//   their addresses below it; the server takes it off before routing.
// - The session cookie must hold a second secret of the run. Its name carries the port and its
//   path is the secret's, so the browser sends it to no other server on the machine. The cookie
//   and the address are handed out once, by the launch address, which carries a one-time token.
// - A request that changes state (anything but GET and HEAD) must carry an Origin naming this
//   server, so no other site can post to it.

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace plat::web {

class RequestGuard {
public:
    enum class Verdict { Allow, Forbid };

    explicit RequestGuard(int port);

    int port() const { return port_; }
    // The cookie's name (cookies are shared between ports of a host: the name carries the port).
    std::string cookie_name() const;
    // The Set-Cookie value that hands the session cookie to the browser.
    std::string SetCookieHeader() const;
    // Where every address of the display lies: "/s/SECRET/".
    const std::string& root() const { return root_; }
    // `target` without the secret's prefix ("/s/SECRET/page/1" -> "/page/1"), nothing when it
    // does not start with it.
    std::optional<std::string> WithoutSecret(std::string_view target) const;

    // A new one-time launch token (for the address that opens the display).
    std::string NewLaunchToken();
    // True, once, for a token from NewLaunchToken; the token is spent.
    bool SpendLaunchToken(std::string_view token);

    bool HostAllowed(std::string_view host) const;
    bool OriginAllowed(std::string_view origin) const;
    bool CookieValid(std::string_view cookie_header) const;

    // The whole check for a request (launch requests check their token instead of the cookie).
    Verdict Check(std::string_view method, std::string_view host, std::string_view origin,
                  std::string_view cookie_header, bool is_launch) const;

private:
    int port_;
    std::string secret_;  // the cookie's
    std::string root_;    // "/s/" + the address's secret + "/"
    mutable std::mutex mutex_;
    std::set<std::string> launch_tokens_;
};

}  // namespace plat::web
