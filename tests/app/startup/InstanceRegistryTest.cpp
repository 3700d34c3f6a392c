// The per-user list of running instances: who may read it, and which entries count.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/InstanceRegistry.h"

namespace fs = std::filesystem;

namespace {

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        base = fs::temp_directory_path() /
               ("registry-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        fs::create_directories(base);
    }
    void TearDown() override { fs::remove_all(base); }

    static unsigned Mode(const fs::path& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st.st_mode & 0777;
    }

    fs::path base;
    const fs::path program = "/opt/trainer";
    // A process that runs and is not this one.
    const InstanceEntry other{static_cast<long>(::getppid()), "Lomarin"};
};

TEST_F(Registry, KeepsEntriesPrivateToTheUser) {
    InstanceRegistry reg(base / "vestro");
    ASSERT_TRUE(reg.Register(program, 5, other));
    EXPECT_EQ(0700u, Mode(base / "vestro"));
    ASSERT_EQ(1, std::distance(fs::directory_iterator(base / "vestro"), fs::directory_iterator()));
    EXPECT_EQ(0600u, Mode(fs::directory_iterator(base / "vestro")->path()));

    const auto found = reg.Find(program, 5);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(other.pid, found->pid);
    EXPECT_EQ(other.title, found->title);
    // Another installation's window of the same number is another entry.
    EXPECT_FALSE(reg.Find("/opt/other", 5).has_value());
    EXPECT_FALSE(reg.Find(program, 6).has_value());
}

TEST_F(Registry, CountsOnlyProcessesThatRunAndAreNotThisOne) {
    InstanceRegistry reg(base / "vestro");
    ASSERT_TRUE(reg.Register(program, 1, {static_cast<long>(::getpid()), "Lomarin"}));
    EXPECT_FALSE(reg.Find(program, 1).has_value());  // this process
    ASSERT_TRUE(reg.Register(program, 2, {0, "Lomarin"}));
    EXPECT_FALSE(reg.Find(program, 2).has_value());  // no process

    // Remove takes only this process's own entries.
    ASSERT_TRUE(reg.Register(program, 3, other));
    reg.Remove(program, 3);
    EXPECT_TRUE(reg.Find(program, 3).has_value());
    reg.Remove(program, 1);
    EXPECT_EQ(2, std::distance(fs::directory_iterator(base / "vestro"), fs::directory_iterator()));
}

TEST_F(Registry, TrustsNothingOthersCouldHaveWritten) {
    InstanceRegistry reg(base / "vestro");
    ASSERT_TRUE(reg.Register(program, 5, other));

    // An entry others may write.
    const fs::path entry = fs::directory_iterator(base / "vestro")->path();
    ::chmod(entry.c_str(), 0666);
    EXPECT_FALSE(reg.Find(program, 5).has_value());
    ::chmod(entry.c_str(), 0600);
    ASSERT_TRUE(reg.Find(program, 5).has_value());

    // A folder others may write: nothing is read from it or written to it.
    ::chmod((base / "vestro").c_str(), 0777);
    EXPECT_FALSE(reg.Find(program, 5).has_value());
    EXPECT_FALSE(reg.Register(program, 6, other));
    ::chmod((base / "vestro").c_str(), 0700);

    // A folder that is a link to another place.
    fs::create_directory_symlink(base / "vestro", base / "link");
    InstanceRegistry linked(base / "link");
    EXPECT_FALSE(linked.Find(program, 5).has_value());
    EXPECT_FALSE(linked.Register(program, 7, other));
}

}  // namespace
