#pragma once
// Writes shortcut (.lnk) files in the Shell Link Binary File Format: an ID list of the target's
// folders and file with their 8.3 and long names, optional link information (local path in GBK
// and in Unicode), string data and an environment-variable block. Used for fixtures and fuzz
// seeds.

#include <string>
#include <utility>
#include <vector>

namespace content {

struct ShellLinkSpec {
    std::string volume = "C:\\";
    // The target's components from the volume down, each {8.3 name, long name}; the last is the
    // file. Empty: no ID list.
    std::vector<std::pair<std::string, std::string>> items;
    bool link_info = true;           // the local path, in GBK
    bool unicode_info = true;        // ... and in Unicode
    std::string relative_path;       // string data, when not empty
    std::string environment_target;  // an environment-variable block, when not empty
    bool unicode_strings = true;
};

// The shortcut's bytes. Texts are UTF-8.
std::string WriteShellLink(const ShellLinkSpec& spec);

// A spec for `long_path` ("C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix") whose components have the
// given 8.3 names (same count; an empty one takes the long name).
ShellLinkSpec ShellLinkTo(const std::string& long_path,
                          const std::vector<std::string>& short_names);

}  // namespace content
