/*
 * Prints where the display can be reached and, if wanted, has the desktop open it by way of a
 * small page on disk. AnnounceDisplay drives the rest in a fixed order: the printed line, the
 * argument check, the page, the opener. The page must be written before the opener starts, because
 * the opener is handed only its path. A failed step ends in one message on standard error, and the
 * program goes on.
 */
#include "platform/web/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/PrivateFiles.h"

extern char** environ;

namespace plat::web {

bool WantsDesktopBrowser(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--no-browser") {
            return false;
        }
    }
    return true;
}

bool OpenInDesktopBrowser(const std::string& target) {
    std::string program = "xdg-open";
    // posix_spawnp takes a null-terminated array of mutable pointers, hence the cast; both strings
    // outlive the call.
    std::vector<char*> args{program.data(), const_cast<char*>(target.c_str()), nullptr};
    pid_t pid;
    // True means only that the opener was started: its exit status is collected later and dropped.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, args.data(), environ) != 0) {
        return false;
    }
    // The opener ends quickly; reap it so that it does not linger.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

// The url goes in twice without escaping, so it must hold no quotes or markup; WriteLaunchPage's
// pattern sees to that.
std::string LeadOnPage(const std::string& url) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
           "<meta name=\"referrer\" content=\"no-referrer\">"
           // No icon to fetch: the origin's /favicon.ico lies outside the secret prefix.
           "<link rel=\"icon\" href=\"data:,\">"
           "<meta http-equiv=\"refresh\" content=\"0;url=" +
           url + "\"><title>Lomarin</title></head><body><a href=\"" + url +
           "\">打开</a></body></html>\n";
}

std::filesystem::path LaunchPagePath(const std::filesystem::path& folder, int port) {
    return folder / ("display-" + std::to_string(port) + ".html");
}

std::optional<std::filesystem::path> WriteLaunchPage(const std::filesystem::path& folder,
                                                     const std::string& url) {
    // Only a launch address of a display on this machine goes into the page, as it stands.
    static const std::regex form(
        R"(http://127\.0\.0\.1:([1-9][0-9]{0,4})/launch\?token=[0-9a-f]{32})");
    std::smatch m;
    // The address is checked first, so a rejected one creates no folder.
    if (!std::regex_match(url, m, form) || !privatefiles::MakeFolder(folder) ||
        !privatefiles::IsPrivateFolder(folder)) {
        return std::nullopt;
    }
    // Port 8080 gives display-8080.html; five digits at most keep stoi within range.
    const std::filesystem::path page = LaunchPagePath(folder, std::stoi(m[1]));
    if (!privatefiles::Write(page, LeadOnPage(url))) {
        return std::nullopt;
    }
    return page;
}

void AnnounceDisplay(const std::string& program, const std::string& url,
                     const std::filesystem::path& folder, int argc, const char* const* argv) {
    std::printf("%s: display at %s\n", program.c_str(), url.c_str());
    // Standard output is buffered when it goes to a pipe or file, so the line could otherwise wait
    // there.
    std::fflush(stdout);
    if (!WantsDesktopBrowser(argc, argv)) {
        return;
    }
    const auto page = WriteLaunchPage(folder, url);
    if (!page || !OpenInDesktopBrowser(page->string())) {
        std::fprintf(stderr, "%s: could not open a browser; open the address above yourself\n",
                     program.c_str());
    }
}

}  // namespace plat::web
