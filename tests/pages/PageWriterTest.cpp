// A generated page that cannot be written whole (a full disk) is not left in part: the file goes,
// so nothing shows it, and the learner is told which page it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "pages/PageWriter.h"
#include "platform/base/AtomicFile.h"

namespace fs = std::filesystem;

TEST(PageWriter, APageThatCannotBeWrittenWholeIsRemovedAndSaid) {
    const fs::path home = fs::temp_directory_path() / ("pagewriter-" + std::to_string(::getpid()));
    fs::create_directories(home / "resource");
    Globals::s_strExePath = home.string();
    std::vector<std::string> messages;
    Globals::s_pfnRecordMessage = [&messages](const std::string& text) {
        messages.push_back(text);
    };
    auto write = [](const char* name) {
        PageWriter page(name);
        EXPECT_TRUE(page.Open());
        for (int i = 0; i < 100; ++i) {
            page.Line("<div>开始练习 返回</div>\r\n");
        }
        return page.Close();
    };
    EXPECT_TRUE(write(".whole.htm"));
    plat::SetWriteFailureProbe([](const fs::path& file) {
        return file.filename() == ".dyxx.htm" ? std::make_error_code(std::errc::no_space_on_device)
                                              : std::error_code();
    });
    EXPECT_FALSE(write(".dyxx.htm"));
    EXPECT_TRUE(write(".other.htm"));
    plat::SetWriteFailureProbe(nullptr);
    EXPECT_FALSE(fs::exists(home / "resource" / ".dyxx.htm"));
    EXPECT_TRUE(fs::exists(home / "resource" / ".other.htm"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "磁盘空间不足，页面 resource\\.dyxx.htm 未能写全，没有显示。");
    Globals::s_pfnRecordMessage = nullptr;
    Globals::s_strExePath.clear();
    fs::remove_all(home);
}
