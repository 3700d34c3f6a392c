// The shortcuts the content builder writes, read by an independent reader (lnkinfo, package
// liblnk-utils) to the same targets as ours.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/base/AtomicFile.h"
#include "platform/shell/ShellLink.h"
#include "tools/content/ShellLinkWriter.h"

namespace fs = std::filesystem;

namespace {

// lnkinfo's "Key : value" lines, GBK read as code page 936; repeated keys joined by '|'.
std::map<std::string, std::string> Lnkinfo(const fs::path& file) {
    std::map<std::string, std::string> out;
    // The single quotes keep a path with spaces as one shell argument, so the path itself must
    // hold no single quote. Error output is dropped, so only lnkinfo's report is parsed.
    std::string cmd = "lnkinfo -c windows-936 '" + file.string() + "' 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    // No pipe gives an empty map, which the caller reads as empty values for each key.
    if (p == nullptr) {
        return out;
    }
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::string s(line);
        // The first colon with a space after it ends the key. A path such as "C:\Exam" has no
        // space after its colon, so the value stays whole.
        std::size_t colon = s.find(": ");
        if (colon == std::string::npos)
            continue;
        // A text of blanks alone becomes empty: the first erase then takes everything, and in the
        // second npos + 1 wraps to 0.
        auto trim = [](std::string t) {
            t.erase(0, t.find_first_not_of(" \t"));
            t.erase(t.find_last_not_of(" \t\r\n") + 1);
            return t;
        };
        std::string key = trim(s.substr(0, colon)), value = trim(s.substr(colon + 2));
        // The bar goes in only when something was collected before: "a", "", "b" give "a||b",
        // while an empty first value leaves no mark.
        out[key] += (out.count(key) && !out[key].empty() ? "|" : "") + value;
    }
    ::pclose(p);
    return out;
}

}  // namespace

TEST(LnkinfoCrossCheckTest, TheBuildersShortcutsReadAlikeInLnkinfo) {
    if (!fs::exists("/usr/bin/lnkinfo")) {
        GTEST_SKIP() << "lnkinfo (liblnk-utils) is not installed";
    }
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("lnkinfo-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    content::ShellLinkSpec unicode =
        content::ShellLinkTo("C:\\Exam\\xp_3\\wink\\快捷1.bmp", {"EXAM", "XP_3", "", "E5FF~1.BMP"});
    content::ShellLinkSpec gbk =
        content::ShellLinkTo("D:\\考试\\美丽的花.orvix", {"", "9B7E~1.ORV"});
    // With both Unicode flags off, the Chinese paths and strings must come through the code page
    // in both readers.
    gbk.unicode_info = false;
    gbk.unicode_strings = false;
    gbk.relative_path = "..\\考试\\美丽的花.orvix";
    gbk.environment_target = "%HOMEDRIVE%\\考试\\美丽的花.orvix";
    for (const auto& spec : {unicode, gbk}) {
        const fs::path file = dir / "a.lnk";
        ASSERT_TRUE(plat::ReplaceFile(file, content::WriteShellLink(spec)));
        auto ours = plat::shell::ReadShellLinkFile(file);
        ASSERT_TRUE(ours);
        auto theirs = Lnkinfo(file);
        // A key that lnkinfo did not print is created empty by operator[], so it equals a field
        // that our reader left empty.
        EXPECT_EQ(theirs["Local path"], ours->target);
        EXPECT_EQ(theirs["Relative path"], ours->relative_path);
        EXPECT_EQ(theirs["Environment variables location"], ours->environment_target);
        // These lists must be joined by the same rule as in Lnkinfo(), empty names included, or
        // equal items would compare as different.
        std::string names, long_names;
        for (const auto& [short_name, long_name] : spec.items) {
            names += (names.empty() ? "" : "|") + short_name;
            long_names += (long_names.empty() ? "" : "|") + long_name;
        }
        EXPECT_EQ(theirs["Name"], names);
        EXPECT_EQ(theirs["Long name"], long_names);
        EXPECT_EQ(theirs["Volume name"], spec.volume);
    }
    fs::remove_all(dir);
}
