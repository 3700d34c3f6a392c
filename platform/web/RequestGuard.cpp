/*
 * Decides whether a request belongs to this run's display. The constructor makes two separate
 * secrets, one for the address prefix and one for the cookie. WithoutSecret tests and strips the
 * prefix, while Check combines the host, origin and cookie tests. Launch tokens are the only state
 * that changes, and the mutex guards them.
 */
#include "platform/web/RequestGuard.h"

#include "platform/base/Text.h"
#include "platform/web/SessionToken.h"

namespace plat::web {

RequestGuard::RequestGuard(int port)
    : port_(port), secret_(NewSessionToken()), root_("/s/" + NewSessionToken() + "/") {}

std::optional<std::string> RequestGuard::WithoutSecret(std::string_view target) const {
    // The length test comes first, so exactly the prefix is compared. The root includes its final
    // slash, which is why one is put back below; a target equal to the root becomes "/".
    if (target.size() < root_.size() || !SecretsEqual(target.substr(0, root_.size()), root_)) {
        return std::nullopt;
    }
    return "/" + std::string(target.substr(root_.size()));
}

std::string RequestGuard::cookie_name() const {
    return "vestro_" + std::to_string(port_);
}

std::string RequestGuard::SetCookieHeader() const {
    return cookie_name() + "=" + secret_ + "; Path=" + root_ + "; HttpOnly; SameSite=Strict";
}

std::string RequestGuard::NewLaunchToken() {
    std::string t = NewSessionToken();
    std::lock_guard lock(mutex_);
    launch_tokens_.insert(t);
    return t;
}

bool RequestGuard::SpendLaunchToken(std::string_view token) {
    // Held over both the comparison and the erase, so two requests with the same token cannot both
    // succeed.
    std::lock_guard lock(mutex_);
    for (auto it = launch_tokens_.begin(); it != launch_tokens_.end(); ++it) {
        if (SecretsEqual(*it, token)) {
            launch_tokens_.erase(it);
            return true;
        }
    }
    return false;
}

bool RequestGuard::HostAllowed(std::string_view host) const {
    std::string p = ":" + std::to_string(port_);
    std::string h = plat::text::ascii_lower(host);
    // The whole text must match, port included: for port 8080, "LOCALHOST:8080" passes, while
    // "localhost" and "localhost:80801" do not.
    return h == "127.0.0.1" + p || h == "localhost" + p || h == "[::1]" + p;
}

bool RequestGuard::OriginAllowed(std::string_view origin) const {
    std::string_view scheme = "http://";
    // A missing origin, "null" or an https origin fails here.
    if (!origin.starts_with(scheme)) {
        return false;
    }
    return HostAllowed(origin.substr(scheme.size()));
}

bool RequestGuard::CookieValid(std::string_view header) const {
    // "a=1; vestro_8080=abc; b=2"
    std::string name = cookie_name() + "=";
    std::size_t pos = 0;
    while (pos < header.size()) {
        std::size_t end = header.find(';', pos);
        std::string_view part =
            header.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        while (!part.empty() && part.front() == ' ') {
            part.remove_prefix(1);
        }
        // The name ends in "=", so a longer cookie name does not match. A wrong value does not end
        // the search, as a later cookie may have the same name.
        if (part.starts_with(name) && SecretsEqual(part.substr(name.size()), secret_)) {
            return true;
        }
        if (end == std::string_view::npos) {
            break;
        }
        pos = end + 1;
    }
    return false;
}

RequestGuard::Verdict RequestGuard::Check(std::string_view method, std::string_view host,
                                          std::string_view origin, std::string_view cookie_header,
                                          bool is_launch) const {
    if (!HostAllowed(host)) {
        return Verdict::Forbid;
    }
    bool reading = method == "GET" || method == "HEAD";
    // Reads may come without an Origin; a POST without one is refused.
    if (!reading && !OriginAllowed(origin)) {
        return Verdict::Forbid;
    }
    // Comes before the cookie test because a browser opening the display has no cookie yet.
    if (is_launch) {
        return reading ? Verdict::Allow : Verdict::Forbid;  // the token is checked by its handler
    }
    return CookieValid(cookie_header) ? Verdict::Allow : Verdict::Forbid;
}

}  // namespace plat::web
