/*
 * Opens and program starts go through a replaceable backend, and these tests swap in one that
 * records, one that prints or the real desktop one to see what each does. The fixture installs the
 * recorder and a failure sink before each test, and a test that needs another backend sets it
 * first. Real programs are small shell scripts written into a temporary folder, which leave a
 * marker file as proof that they ran. Backend, sink, working folder and PATH are shared by the
 * whole process, so these tests cannot run side by side in one process.
 */
#include "platform/shell/Shell.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::shell::SetBackend(recorder);
        // The sink holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture is gone.
        plat::shell::SetFailureSink([this](const std::string& t) { failures.push_back(t); });
        dir = fs::temp_directory_path() / ("shell-" + std::to_string(::getpid()));
        // The space in the folder name shows that paths are passed on whole and not split into
        // words.
        fs::create_directories(dir / "a folder");
    }
    void TearDown() override {
        plat::shell::SetBackend(nullptr);
        plat::shell::SetFailureSink(nullptr);
        fs::remove_all(dir);
    }
    // The test keeps its own share of the recorder, so it can still read the records after handing
    // it to SetBackend.
    std::shared_ptr<plat::shell::RecordingBackend> recorder =
        std::make_shared<plat::shell::RecordingBackend>();
    std::vector<std::string> failures;
    fs::path dir;
};

TEST_F(ShellTest, OpensGoToTheBackendAndFailuresToTheSink) {
    using plat::shell::ShellExecute;
    // As in Windows, an answer above 32 means success, and the values up to 32 are error codes.
    EXPECT_GT(ShellExecute(0, "open", (dir / "a folder").string()), 32);
    EXPECT_GT(ShellExecute(0, "", "https://example.invalid/x"), 32);
    EXPECT_EQ(ShellExecute(0, "open", (dir / "missing").string()), plat::shell::SE_ERR_FNF);
    EXPECT_EQ(ShellExecute(0, "print", (dir / "a folder").string()), plat::shell::SE_ERR_NOASSOC);
    // Arguments are refused for a folder, even though the same folder opens without them.
    EXPECT_EQ(ShellExecute(0, "open", (dir / "a folder").string(), "-x"),
              plat::shell::SE_ERR_NOASSOC);
    EXPECT_EQ(recorder->Opens(),
              (std::vector<std::string>{(dir / "a folder").string(), "https://example.invalid/x"}));
    // Each of the three refused calls reached the sink once, and the two good opens did not.
    EXPECT_EQ(failures.size(), 3u);
}

TEST_F(ShellTest, ARelativePathGoesOverAbsolute) {
    // The relative name is resolved against the process's working folder, so that is moved to the
    // test folder first.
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

namespace {

// A program that writes its working folder and its argument count into "marker" there.
fs::path WriteMarkerProgram(const fs::path& at, fs::perms perms) {
    std::FILE* f = std::fopen(at.c_str(), "w");
    // The script writes under a temporary name and renames it at the end, so a waiting test that
    // sees "marker" finds both lines in it.
    std::fputs("#!/bin/sh\npwd > marker.tmp\necho \"$#\" >> marker.tmp\nmv marker.tmp marker\n", f);
    std::fclose(f);
    // The given permissions replace those of the new file: owner_all makes the script runnable,
    // owner_read alone does not.
    fs::permissions(at, perms);
    return at;
}

std::string WaitForFile(const fs::path& path) {
    // Looks every 10 ms, up to 500 times, so it waits about 5 seconds at most. If the file never
    // comes, the result is an empty string.
    for (int i = 0; i < 500 && !fs::exists(path); ++i) {
        ::usleep(10000);
    }
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[512];
        text.assign(buf, std::fread(buf, 1, sizeof buf, f));
        std::fclose(f);
    }
    return text;
}

}  // namespace

TEST_F(ShellTest, AProgramRunsWithoutArgumentsInItsWorkingFolder) {
    plat::shell::SetBackend(std::make_shared<plat::shell::PrintingBackend>("vestro"));
    const fs::path program = WriteMarkerProgram(dir / "run me.sh", fs::perms::owner_all);
    const fs::path work = dir / "a folder";
    ASSERT_TRUE(plat::shell::RunProgram(program, work));
    // The temporary folder may be reached through a symbolic link, so the expected path is the
    // resolved one. The "0" is the script's argument count.
    EXPECT_EQ(WaitForFile(work / "marker"), fs::canonical(work).string() + "\n0\n");
    EXPECT_TRUE(failures.empty());
}

TEST_F(ShellTest, AProgramThatCannotStartIsToldAndAnswersFalse) {
    plat::shell::SetBackend(std::make_shared<plat::shell::DesktopBackend>());
    // Three kinds of failure follow: a file without the right to execute, a missing file and a
    // folder. Each must answer false and be told once.
    const fs::path plain = WriteMarkerProgram(dir / "plain.sh", fs::perms::owner_read);
    EXPECT_FALSE(plat::shell::RunProgram(plain, dir));
    EXPECT_FALSE(plat::shell::RunProgram(dir / "missing", dir));
    EXPECT_FALSE(plat::shell::RunProgram(dir / "a folder", dir));
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_FALSE(fs::exists(dir / "marker"));
}

TEST_F(ShellTest, TheRecorderKeepsRunsAndStartsNothing) {
    const fs::path program = WriteMarkerProgram(dir / "run.sh", fs::perms::owner_all);
    ASSERT_TRUE(plat::shell::RunProgram(program, dir));
    ASSERT_EQ(recorder->Runs().size(), 1u);
    EXPECT_EQ(recorder->Runs()[0].program, program.string());
    EXPECT_EQ(recorder->Runs()[0].directory, dir.string());
    ::usleep(100000);
    // The program would need a moment to write its marker, so the pause before this check gives a
    // wrongly started one time to show itself.
    EXPECT_FALSE(fs::exists(dir / "marker"));
}

// 打开题目 says what the desktop's opener did: a handler that ends with a failure (no file
// manager) is no open, one that ends well or still runs after the wait is; a missing file is
// never handed on.
TEST_F(ShellTest, AnOpenThatWaitsTellsWhetherTheDesktopOpenedIt) {
    plat::shell::SetBackend(std::make_shared<plat::shell::DesktopBackend>());
    const char* old_path = std::getenv("PATH");
    // The value is copied because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = old_path != nullptr ? old_path : "";
    // This folder goes first in PATH, so the fake xdg-open is found before an installed one. The
    // old PATH stays behind it, so the script can still find sleep.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    ::setenv("PATH", (bin.string() + ":" + saved).c_str(), 1);
    // The scripts stand for a failed handler, a good one and one that is still running: 5 seconds
    // of sleep outlast the wait of 1000 ms.
    for (const auto& [script, opened] :
         {std::pair{"exit 3", false}, std::pair{"exit 0", true}, std::pair{"sleep 5", true}}) {
        std::FILE* f = std::fopen((bin / "xdg-open").c_str(), "w");
        std::fprintf(f, "#!/bin/sh\n%s\n", script);
        std::fclose(f);
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        failures.clear();
        EXPECT_EQ(
            plat::shell::OpenAndWait((dir / "a folder").string(), std::chrono::milliseconds(1000)),
            opened)
            << script;
        // The sink must hear of a failure exactly when the answer is false.
        EXPECT_EQ(failures.empty(), opened) << script;
    }
    EXPECT_FALSE(plat::shell::OpenAndWait((dir / "missing").string(), std::chrono::seconds(1)));
    ::setenv("PATH", saved.c_str(), 1);
}
