#include "platform/web/DesktopBrowser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/base/AtomicFile.h"

namespace plat::web {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The command lines of every process on the machine that this user may read.
std::string AllCommandLines() {
    std::string all;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        all += Slurp(entry.path() / "cmdline") + "\n";
    }
    return all;
}

// The browser is handed a page in the private folder that leads on to the address: the address
// is on no command line, and only its user may read the page.
TEST(DesktopBrowserTest, OpensTheDisplayThroughAPrivatePageNeverByItsAddress) {
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("vestro-open-" + std::to_string(rd()));
    const fs::path bin = root / "bin";
    const fs::path folder = root / "run" / "vestro";
    fs::create_directories(bin);
    // An opener that is still running when the command lines are read, and says what it got.
    plat::ReplaceFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.got\"\nsleep 2\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* old_path = std::getenv("PATH");
    const std::string saved = old_path ? old_path : "";
    ::setenv("PATH", (bin.string() + ":" + saved).c_str(), 1);

    const std::string token = "0123456789abcdef0123456789abcdef";
    const std::string url = "http://127.0.0.1:40123/launch?token=" + token;
    const char* argv[] = {"vestro"};
    testing::internal::CaptureStdout();
    AnnounceDisplay("vestro", url, folder, 1, argv);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find(url), std::string::npos);  // for the learner, on the terminal

    for (int i = 0; i < 100 && !fs::exists(bin / "xdg-open.got"); ++i) {
        std::this_thread::sleep_for(20ms);
    }
    const std::string lines = AllCommandLines();
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(lines.find(token), std::string::npos);
    ASSERT_TRUE(fs::exists(bin / "xdg-open.got"));
    const fs::path page = Slurp(bin / "xdg-open.got");
    EXPECT_EQ(page, LaunchPagePath(folder, 40123));
    struct stat st {};
    ASSERT_EQ(::lstat(page.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_NE(Slurp(page).find("url=" + url + "\""), std::string::npos);

    // --no-browser: printed only.
    const char* quiet[] = {"vestro", "--no-browser"};
    fs::remove(page);
    testing::internal::CaptureStdout();
    AnnounceDisplay("vestro", url, folder, 2, quiet);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(url), std::string::npos);
    EXPECT_FALSE(fs::exists(page));
    // Nothing but a launch address goes into a page.
    EXPECT_FALSE(WriteLaunchPage(folder, "http://127.0.0.1:1/launch?token=x\"><script>"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace plat::web
