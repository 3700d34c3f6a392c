#pragma once
// Telling the learner where the display is: the program prints the address it can be opened at
// and, unless started with --no-browser, opens it in the desktop's browser. The browser is given
// a page in the user's private folder that leads on to the address, never the address itself:
// a command line is there for every user of the machine to read.

#include <filesystem>
#include <optional>
#include <string>

namespace plat::web {

// False when the arguments hold --no-browser.
bool WantsDesktopBrowser(int argc, const char* const* argv);

// Opens `target` (an address or a file) with the desktop's opener (xdg-open), without a shell
// and without waiting. False when the opener cannot be started.
bool OpenInDesktopBrowser(const std::string& target);

// A page that takes the browser on to `url` at once (an address of the display's own, put in
// as it stands), sending no referrer.
std::string LeadOnPage(const std::string& url);

// The page that leads the browser on to the display at `port`, in `folder`.
std::filesystem::path LaunchPagePath(const std::filesystem::path& folder, int port);

// Writes the page that leads on to `url` (a display's launch address) into `folder`, which is
// made (0700) when missing and must belong to the user alone; the page is 0600. Its path, or
// nothing when it could not be written there.
std::optional<std::filesystem::path> WriteLaunchPage(const std::filesystem::path& folder,
                                                     const std::string& url);

// Prints "<program>: display at <url>" on standard output (flushed), then, when the arguments
// ask for it, writes the launch page into `folder` and opens it in the browser.
void AnnounceDisplay(const std::string& program, const std::string& url,
                     const std::filesystem::path& folder, int argc, const char* const* argv);

}  // namespace plat::web
