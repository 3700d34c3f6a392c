#pragma once
// Telling the learner where the display is: the program prints the address it can be opened at
// and, unless started with --no-browser, opens it in the desktop's browser.

#include <string>

namespace plat::web {

// False when the arguments hold --no-browser.
bool WantsDesktopBrowser(int argc, const char* const* argv);

// Opens `url` with the desktop's handler for web addresses (xdg-open), without a shell and
// without waiting. False when the handler cannot be started.
bool OpenInDesktopBrowser(const std::string& url);

// Prints "<program>: display at <url>" on standard output (flushed), then opens the browser when
// the arguments ask for it.
void AnnounceDisplay(const std::string& program, const std::string& url, int argc,
                     const char* const* argv);

}  // namespace plat::web
