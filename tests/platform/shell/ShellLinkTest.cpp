/*
 * Shortcuts are built in memory from a ShellLinkSpec by WriteShellLink and handed straight to
 * ReadShellLink, so no test here touches the disk. The tests vary one part of the specification at
 * a time and compare what comes back with the text that went in. The damage test starts from one
 * good file's bytes and cuts or overwrites them, and there the refusal matters rather than the
 * content.
 */
#include "platform/shell/ShellLink.h"

#include <gtest/gtest.h>

#include "tools/content/ShellLinkWriter.h"

using content::ShellLinkSpec;
using content::ShellLinkTo;
using content::WriteShellLink;
using plat::shell::ReadShellLink;

namespace {

// The short names are given one for each part below the drive, in path order. They differ from the
// long ones, so a mix-up of the two shows in the results.
ShellLinkSpec Sample() {
    return ShellLinkTo("C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix",
                       {"EXAM", "XP_1", "WINXP", "SHORTC~1.ORV"});
}

}  // namespace

TEST(ShellLinkTest, EveryPartOfTheTargetIsRead) {
    struct Case {
        const char* what;
        ShellLinkSpec spec;
        std::string target, long_target, short_target;
    };
    // Without the Unicode copy, the Chinese target has to be recovered from the GBK bytes, while
    // the short names stay plain ASCII.
    ShellLinkSpec gbk_info = ShellLinkTo("D:\\考试\\美丽的花.orvix", {"9B7E~1", "E28A~1.ORV"});
    gbk_info.unicode_info = false;
    ShellLinkSpec no_info = Sample();
    no_info.link_info = false;
    // Clearing the items takes away the source of both the long and the short target, so both are
    // expected empty.
    ShellLinkSpec no_ids = Sample();
    no_ids.items.clear();
    const Case cases[] = {
        {"Unicode information and both names", Sample(), "C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix",
         "C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix", "C:\\EXAM\\XP_1\\WINXP\\SHORTC~1.ORV"},
        {"GBK information", gbk_info, "D:\\考试\\美丽的花.orvix", "D:\\考试\\美丽的花.orvix",
         "D:\\9B7E~1\\E28A~1.ORV"},
        {"no link information: the ID list's long names", no_info,
         "C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix", "C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix",
         "C:\\EXAM\\XP_1\\WINXP\\SHORTC~1.ORV"},
        {"no ID list", no_ids, "", "", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        // The error text goes into the assertion message, so a refused case tells its reason along
        // with its name.
        auto link = ReadShellLink(WriteShellLink(c.spec), &error);
        ASSERT_TRUE(link) << c.what << ": " << error;
        EXPECT_EQ(link->long_target, c.long_target) << c.what;
        EXPECT_EQ(link->short_target, c.short_target) << c.what;
        // A file with link information but no items is expected to give the bare drive root "C:\",
        // so the empty target in that table row is not compared.
        if (c.spec.link_info) {
            EXPECT_EQ(link->target, c.spec.items.empty() ? "C:\\" : c.target) << c.what;
        } else {
            EXPECT_EQ(link->target, c.target) << c.what;
        }
    }
}

TEST(ShellLinkTest, StringDataAndTheEnvironmentBlock) {
    // The same Chinese text must come back whether the strings are stored as Unicode or in the
    // code page.
    for (bool unicode : {true, false}) {
        ShellLinkSpec spec = Sample();
        spec.unicode_strings = unicode;
        spec.relative_path = "..\\WINXP\\快捷.orvix";
        spec.environment_target = "%USERPROFILE%\\桌面\\a.orvix";
        auto link = ReadShellLink(WriteShellLink(spec));
        ASSERT_TRUE(link) << unicode;
        EXPECT_EQ(link->relative_path, "..\\WINXP\\快捷.orvix");
        EXPECT_EQ(link->environment_target, "%USERPROFILE%\\桌面\\a.orvix");
    }
}

// Every cut and every single damaged size of a good file is refused or read within its bytes
// (the sanitizers watch the reads), never read past.
TEST(ShellLinkTest, DamagedFilesAreRefusedNotReadPast) {
    // The added strings make the file longer, so the cuts and the damaged bytes also fall into the
    // string data and the environment block.
    ShellLinkSpec spec = Sample();
    spec.relative_path = "x";
    spec.environment_target = "%A%\\b";
    const std::string good = WriteShellLink(spec);
    for (std::size_t n = 0; n + 4 < good.size(); ++n) {  // the last 4 bytes end the extra data
        std::string error;
        EXPECT_FALSE(ReadShellLink(good.substr(0, n), &error)) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
    // Each position takes four values in turn, on a fresh copy, so just one byte is damaged at a
    // time. The result is not checked, since some changes still leave a readable file.
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (unsigned char v : {0x00, 0x01, 0x7F, 0xFF}) {
            std::string bad = good;
            bad[i] = static_cast<char>(v);
            (void)ReadShellLink(bad);
        }
    }
    EXPECT_FALSE(ReadShellLink("not a shortcut at all, but long enough to hold a header......"));
    std::string wrong_class = good;
    // The class ID follows the 4-byte header size, so byte 4 is its first byte. Flipping one bit
    // is sure to change it, while the rest of the file stays good.
    wrong_class[4] ^= 1;
    EXPECT_FALSE(ReadShellLink(wrong_class));
}
