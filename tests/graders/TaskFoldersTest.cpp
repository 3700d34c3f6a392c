/*
 * Checks how exam folders are filled from the program folder and how answer and help files are
 * found. A question's folder is replaced from db/<number>/SRC at each opening, while a task's
 * folder is copied from db/SRC only when it is not there yet, so that work in it survives. Both
 * folders live in the fixture's private temporary home.
 */
#include "graders/TaskFolders.h"
#include "tests/graders/GradingFixture.h"

namespace fs = std::filesystem;

using TaskFoldersTest = GradingFixture;

TEST_F(TaskFoldersTest, OpeningAQuestionRenewsOnlyItsOwnFolder) {
    File(home, "db/1201/SRC/a.txt", "source");
    File(root, "1201/a.txt", "changed");
    File(root, "1201/extra.txt");
    File(root, "1305/work.txt", "another question");
    File(root, "xp_1/WinA/mine.txt", "a task's work");
    // The folder is replaced, not copied over: a.txt gets its source text back and extra.txt,
    // which has no source, disappears.
    auto folder = graders::RenewQuestionFolder(root, home, 1201);
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, root / "1201");
    EXPECT_EQ(plat::ReadFile(root / "1201/a.txt"), "source");
    EXPECT_FALSE(fs::exists(root / "1201/extra.txt"));
    EXPECT_TRUE(fs::exists(root / "1305/work.txt"));
    EXPECT_TRUE(fs::exists(root / "xp_1/WinA/mine.txt"));

    // No sources: an empty folder, and nothing else touched.
    fs::remove_all(root);
    // The exam root itself was just deleted, so the call has to make it again along with the
    // question's folder.
    folder = graders::RenewQuestionFolder(root, home, 77);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(fs::is_empty(*folder));
}

TEST_F(TaskFoldersTest, ATaskFolderIsMadeOnceAndKeepsTheLearnersWork) {
    File(home, "db/SRC/xp_1/WinC/a.txt", "source");
    File(home, "db/SRC/Internet_03/index.htm", "<html>");
    auto opens = graders::PrepareTaskFolder(root, home, "xp_1");
    ASSERT_EQ(opens, std::vector<fs::path>{root / "xp_1"});
    EXPECT_EQ(plat::ReadFile(root / "xp_1/WinC/a.txt"), "source");
    // The rename stands for the learner's work. A second copy from the sources would bring WinC
    // back beside Photo.
    fs::rename(root / "xp_1/WinC", root / "xp_1/Photo");
    opens = graders::PrepareTaskFolder(root, home, "xp_1");
    EXPECT_TRUE(fs::exists(root / "xp_1/Photo/a.txt"));
    EXPECT_FALSE(fs::exists(root / "xp_1/WinC"));

    // internet_03 opens its page too, and reuses a folder named Internet_03.
    opens = graders::PrepareTaskFolder(root, home, "internet_03");
    // The first path is the folder, the second the page inside it.
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(plat::ReadFile(opens[1]), "<html>");
    fs::path made = opens[0];
    opens = graders::PrepareTaskFolder(root, home, "Internet_03");
    EXPECT_EQ(opens, std::vector<fs::path>{made});  // the page only for the lower-case ids
}

TEST_F(TaskFoldersTest, IdsThatAreNoPlainNameDoNothing) {
    File(home, "db/KEY/a.doc");
    File(home, "db/CZTS/xp_1.htm");
    File(home, "db/CZTS/xp_2.htm");
    File(home, "db/CZTS/xp_2.wmv");
    // These ids would climb out of the base folder, reach below it or name the base itself, so
    // each call must return nothing.
    for (const char* id : {"..", "a/b", "a\\b", "", "."}) {
        EXPECT_TRUE(graders::PrepareTaskFolder(root, home, id).empty()) << id;
        EXPECT_FALSE(graders::StandardAnswer(home, id)) << id;
        EXPECT_FALSE(graders::OperationSteps(home, id)) << id;
    }
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(root), {}).size(), 0u);
    // The lookup ignores letter case and returns the name as it is on disk.
    EXPECT_EQ(graders::StandardAnswer(home, "A.DOC"), home / "db/KEY/a.doc");
    EXPECT_FALSE(graders::StandardAnswer(home, "b.doc"));
    EXPECT_EQ(graders::OperationSteps(home, "xp_1"), home / "db/CZTS/xp_1.htm");
    // With both an .htm and a .wmv present, the .wmv is chosen.
    EXPECT_EQ(graders::OperationSteps(home, "xp_2"), home / "db/CZTS/xp_2.wmv");
    EXPECT_FALSE(graders::OperationSteps(home, "xp_3"));
}
