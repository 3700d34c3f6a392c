#include "platform/shell/Shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::shell::SetBackend(recorder);
        plat::shell::SetFailureSink([this](const std::string& t) { failures.push_back(t); });
        dir = fs::temp_directory_path() / ("shell-" + std::to_string(::getpid()));
        fs::create_directories(dir / "a folder");
    }
    void TearDown() override {
        plat::shell::SetBackend(nullptr);
        plat::shell::SetFailureSink(nullptr);
        fs::remove_all(dir);
    }
    std::shared_ptr<plat::shell::RecordingBackend> recorder =
        std::make_shared<plat::shell::RecordingBackend>();
    std::vector<std::string> failures;
    fs::path dir;
};

TEST_F(ShellTest, OpensGoToTheBackendAndFailuresToTheSink) {
    using plat::shell::ShellExecute;
    EXPECT_GT(ShellExecute(0, "open", (dir / "a folder").string()), 32);
    EXPECT_GT(ShellExecute(0, "", "https://example.invalid/x"), 32);
    EXPECT_EQ(ShellExecute(0, "open", (dir / "missing").string()), plat::shell::SE_ERR_FNF);
    EXPECT_EQ(ShellExecute(0, "print", (dir / "a folder").string()), plat::shell::SE_ERR_NOASSOC);
    EXPECT_EQ(ShellExecute(0, "open", (dir / "a folder").string(), "-x"),
              plat::shell::SE_ERR_NOASSOC);
    EXPECT_EQ(recorder->Opens(),
              (std::vector<std::string>{(dir / "a folder").string(), "https://example.invalid/x"}));
    EXPECT_EQ(failures.size(), 3u);
}

TEST_F(ShellTest, ARelativePathGoesOverAbsolute) {
    fs::current_path(dir);
    EXPECT_GT(plat::shell::ShellExecute(0, "open", "a folder"), 32);
    ASSERT_EQ(recorder->Opens().size(), 1u);
    EXPECT_EQ(recorder->Opens()[0], (dir / "a folder").string());
}

TEST_F(ShellTest, ThePrintingBackendPrintsEachOpen) {
    plat::shell::SetBackend(std::make_shared<plat::shell::PrintingBackend>("vestro"));
    ::testing::internal::CaptureStdout();
    EXPECT_GT(plat::shell::ShellExecute(0, "open", (dir / "a folder").string()), 32);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "vestro: open " + (dir / "a folder").string() + "\n");
}
