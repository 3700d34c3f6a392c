/*
 * Checks that names taken from data become real paths without leaving the folder they are looked
 * up in. Each test builds a small tree in the temporary directory and removes it afterwards.
 * Lookups ignore letter case and return the spelling on disk, and relative paths may use
 * backslashes.
 */
#include "platform/base/Paths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace plat::paths;

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("paths-" + std::to_string(::getpid()));
        fs::create_directories(root / "db" / "Share");
        std::ofstream(root / "db" / "Share" / "Menu.DLL") << "x";
        // This file exists, so a refusal to reach it from db cannot be put down to a missing
        // target.
        std::ofstream(root / "secret.txt") << "x";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(PathsTest, ResolvesNamesFromDataCaseInsensitively) {
    auto p = ResolveRelative(root, "DB\\share\\menu.dll");
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, root / "db" / "Share" / "Menu.DLL");
    EXPECT_EQ(Resolve(root / "db", "SHARE"), root / "db" / "Share");
    EXPECT_FALSE(Resolve(root / "db", "missing"));
}

TEST_F(PathsTest, RefusesNamesThatCouldLeaveTheFolder) {
    fs::path db = root / "db";
    // "a/b" is refused too, because these two functions take a single name, not a path.
    for (const char* bad : {"..", ".", "", "../secret.txt", "..\\secret.txt", "/etc/passwd",
                            "C:\\Windows", "a/b"}) {
        EXPECT_FALSE(Resolve(db, bad)) << bad;
        EXPECT_FALSE(PlaceIn(db, bad)) << bad;
    }
    EXPECT_FALSE(ResolveRelative(db, "..\\secret.txt"));
    EXPECT_FALSE(ResolveRelative(db, "share/../../secret.txt"));
    EXPECT_TRUE(IsInside(root, root / "db" / "x"));
    // The path begins with root/db but its ".." leads out again, so comparing beginnings alone
    // would get this wrong.
    EXPECT_FALSE(IsInside(root / "db", root / "db" / ".." / "secret.txt"));
}

TEST_F(PathsTest, JoinsTheSystemsBackslashPaths) {
    EXPECT_EQ(Join(root, "resource\\img\\prepare.bmp"), root / "resource" / "img" / "prepare.bmp");
    const char* argv[] = {"vestro", "--home", root.c_str()};
    EXPECT_EQ(ProgramFolder(3, argv), root);
    const char* none[] = {"vestro"};
    EXPECT_EQ(ProgramFolder(1, none), ExecutableFolder());
}
