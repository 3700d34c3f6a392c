#include "platform/web/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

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

bool OpenInDesktopBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::vector<char*> args{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, args.data(), environ) != 0) {
        return false;
    }
    // The opener ends quickly; reap it so that it does not linger.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

void AnnounceDisplay(const std::string& program, const std::string& url, int argc,
                     const char* const* argv) {
    std::printf("%s: display at %s\n", program.c_str(), url.c_str());
    std::fflush(stdout);
    if (WantsDesktopBrowser(argc, argv) && !OpenInDesktopBrowser(url)) {
        std::fprintf(stderr, "%s: could not open a browser; open the address above yourself\n",
                     program.c_str());
    }
}

}  // namespace plat::web
