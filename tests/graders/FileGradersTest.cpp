/*
 * Builds the folders of file tasks 1001 to 1007 on disk, grades them and compares each item's flag
 * and message. The table behind FileItems drives both the finished task that Done makes and the
 * pass texts expected of it, while failure texts are written out in the tests. Grade appends to
 * the global item list, so a test empties that list before a further run whose items it reads by
 * index. The shortcut item is tried with written .lnk files and with symbolic links, and
 * CheckShortcut is then called directly.
 */
#include <numeric>

#include "graders/files/FileTable.h"
#include "tests/graders/GradingFixture.h"
#include "tools/content/ShellLinkWriter.h"

namespace fs = std::filesystem;
using graders::files::FileItem;
using graders::files::FileTest;

namespace {

// Turns a table path with backslashes into a path below `folder`: "\WinA\x.lnk" gives
// folder/WinA/x.lnk. A forward slash is not split here and stays within its part.
fs::path Under(const fs::path& folder, std::string_view rel) {
    fs::path p = folder;
    std::string part;
    for (char c : rel) {
        if (c == '\\') {
            // A leading backslash yields an empty part; appending it would only put a separator at
            // the end of the path.
            if (!part.empty())
                p /= part;
            part.clear();
        } else {
            part += c;
        }
    }
    // The last name has no backslash after it to flush it, so it is added here.
    return part.empty() ? p : p / part;
}

}  // namespace

class FileGradersTest : public GradingFixture {
protected:
    fs::path Task(int n) { return root / ("xp_" + std::to_string(n)); }
    // A name with an extension is made a file, any other a folder.
    void Make(const fs::path& folder, std::string_view rel) {
        fs::path p = Under(folder, rel);
        if (p.filename().string().find('.') != std::string::npos) {
            File(p.parent_path(), p.filename().string());
        } else {
            fs::create_directories(p);
        }
    }
    // The target need not exist, but the link must not: create_symlink throws if the name is
    // taken.
    void Symlink(const fs::path& folder, std::string_view link, std::string_view target) {
        fs::path l = Under(folder, link);
        fs::create_directories(l.parent_path());
        fs::create_symlink(Under(folder, target), l);
    }
    // The task done: everything the table wants there is there.
    void Done(int code) {
        fs::path folder = Task(code - 1000);
        fs::create_directories(folder);
        for (const FileItem& item : graders::files::FileItems(code)) {
            for (const FileTest& t : item.tests) {
                // Gone tests need no step, since a newly made folder already lacks what they want
                // removed.
                if (t.kind == FileTest::Kind::Has) {
                    Make(folder, t.path);
                } else if (t.kind == FileTest::Kind::Link) {
                    // The suffix is the target's path within the task folder. The target is made
                    // as well as the link, because a dangling link does not pass.
                    Make(folder, t.suffix);
                    Symlink(folder, t.path, t.suffix);
                }
            }
        }
    }
    // `i` counts from 0, so item 2 of a task is index 1. The ASSERT leaves this helper but not the
    // calling test, which goes on after a missing item.
    void ExpectItem(std::size_t i, bool passed, const std::string& message) {
        ASSERT_LT(i, Globals::s_arrCheckPoint.size());
        EXPECT_EQ(Item(i).m_bPassed, passed ? 1 : 0) << Item(i).m_nId;
        EXPECT_EQ(Item(i).m_strMessage, message) << Item(i).m_nId;
    }
};

TEST_F(FileGradersTest, EveryTaskDoneEarnsItsFifteenPointsAndEmptyFailsTheMadeItems) {
    for (int code = 1001; code <= 1007; ++code) {
        SCOPED_TRACE(code);
        Globals::s_arrCheckPoint.clear();
        Done(code);
        EXPECT_EQ(Grade(code), 0);
        const auto& items = graders::files::FileItems(code);
        ASSERT_EQ(Globals::s_arrCheckPoint.size(), items.size());
        int sum = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Ids are the code times 100 plus the item's place from 1, so the first item of 1001
            // is 100101.
            EXPECT_EQ(Item(i).m_nId, code * 100 + static_cast<int>(i) + 1);
            EXPECT_TRUE(Item(i).m_bPassed) << Item(i).m_nId;
            EXPECT_EQ(Item(i).m_strMessage, items[i].pass);
            sum += Item(i).m_nPoints;
        }
        EXPECT_EQ(sum, 15);
        EXPECT_EQ(graders::RegisteredItemPoints(code), 15);

        // An empty task folder: every item that asks for something made fails with a text.
        fs::remove_all(Task(code - 1000));
        // The folder must be there again: without it nothing is appended and the Item(i) calls
        // below would have no items to read.
        fs::create_directories(Task(code - 1000));
        Globals::s_arrCheckPoint.clear();
        Grade(code);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // An item passes in an empty folder when it asks solely for absence; a single test of
            // another kind is enough to fail it.
            bool only_gone =
                std::all_of(items[i].tests.begin(), items[i].tests.end(),
                            [](const FileTest& t) { return t.kind == FileTest::Kind::Gone; });
            EXPECT_EQ(Item(i).m_bPassed, only_gone ? 1 : 0) << Item(i).m_nId;
            EXPECT_FALSE(Item(i).m_strMessage.empty()) << Item(i).m_nId;
        }
    }
}

TEST_F(FileGradersTest, AMissingTaskFolderAppendsNothing) {
    EXPECT_EQ(Grade(1003), 0);
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());
}

TEST_F(FileGradersTest, GradingTwiceWithoutEmptyingKeepsBothRuns) {
    Dir(Task(1), "");
    Grade(1001);
    Grade(1001);
    EXPECT_EQ(Ids(), (std::vector<int>{100101, 100102, 100103, 100104, 100105, 100101, 100102,
                                       100103, 100104, 100105}));
}

TEST_F(FileGradersTest, TheLastFailureTextWins) {
    Dir(Task(1), "");
    Grade(1001);
    // Both folders are missing and the text names the camera one, so its test comes after that of
    // 手机. Once it is made, the earlier failure's text shows.
    ExpectItem(0, false, "未按要求建立文件夹“\\数码设备\\摄影摄像\\相机\\数码相机”");
    Globals::s_arrCheckPoint.clear();
    Dir(Task(1), "数码设备/摄影摄像/相机/数码相机");
    Grade(1001);
    ExpectItem(0, false, "未按要求建立文件夹“\\数码设备\\手机”");

    // Item 2: renamed, but the document is missing; then not renamed at all.
    Globals::s_arrCheckPoint.clear();
    Dir(Task(1), "Photo");
    Grade(1001);
    ExpectItem(1, false, "文件“照片记录.doc”未创建！");
    Globals::s_arrCheckPoint.clear();
    // Photo now exists with its document, so the WinC beside it is what supplies the text.
    Dir(Task(1), "WinC");
    File(Task(1), "Photo/照片记录.doc");
    Grade(1001);
    ExpectItem(1, false, "WinC目录未重命名为Photo！");
}

TEST_F(FileGradersTest, FailuresWithoutTextAndTheTextsChosenHere) {
    // 1004 item 2: moved copies with the sources left behind fail without a text.
    for (const char* name : {"CNNTROL.DLL", "DB3TRNV3.ZIP", "Status.AVI", "SUDTEST.AVI"}) {
        File(Task(4), std::string("wind/") + name);
        File(Task(4), std::string("天津/") + name);
    }
    Grade(1004);
    ExpectItem(1, false, "");

    Globals::s_arrCheckPoint.clear();
    File(Task(2), "FolderD/xiaoli.wav");
    Grade(1002);
    ExpectItem(5, false, "未成功剪切文件至\\文件整理\\xiaoli.zip！");
    Globals::s_arrCheckPoint.clear();
    Dir(Task(3), "音乐/古典音乐");
    Grade(1003);
    ExpectItem(0, false, "未按要求建立文件夹“\\音乐\\流行音乐\\国内歌手\\女歌手”");
}

TEST_F(FileGradersTest, NamesAreFoundWhateverTheirLetterCaseAndAFolderPassesForAFile) {
    Dir(Task(7), "folderc/duoduo.TXT");  // a folder where a text file is asked for
    Dir(Task(7), "CHINA");
    Grade(1007);
    // The message is the table's text, with its own spelling, although the folder on disk is
    // CHINA.
    ExpectItem(2, true, "FolderD文件夹重命名为China");
    ExpectItem(5, true, "按要求创建文本文档");
}

// Every result of the shortcut item of 1001 (a long form and an 8.3 form) and of 1002.
TEST_F(FileGradersTest, ShortcutItems) {
    const fs::path t1 = Task(1);
    // Writes the shortcut under the same name each time, so each call replaces the case before it.
    // `shorts` gives the 8.3 names of the path's parts after the drive, in order.
    auto lnk = [&](const std::string& long_path, std::vector<std::string> shorts) {
        File(t1, "WinA/快捷1.lnk",
             content::WriteShellLink(content::ShellLinkTo(long_path, shorts)));
    };
    // Empties the list first, so that index 4 is item 5 of this run and not of an earlier one.
    auto item5 = [&]() {
        Globals::s_arrCheckPoint.clear();
        Grade(1001);
        return std::make_pair(Item(4).m_bPassed, Item(4).m_strMessage);
    };
    using R = std::pair<int, std::string>;
    // A file that cannot be read as a shortcut counts as none made; one that reads well but leads
    // elsewhere, or to nothing, is wrong.
    const R pass{1, "按要求创建快捷方式"}, none{0, "未创建快捷方式"},
        wrong{0, "创建的快捷方式对象不正确"};

    Dir(t1, "WinA");
    EXPECT_EQ(item5(), none);  // missing
    File(t1, "WinA/快捷1.lnk", "not a shortcut");
    EXPECT_EQ(item5(), none);
    File(t1, "WINXP/SHORTCUT1.orvix");
    lnk("C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix", {});
    EXPECT_EQ(item5(), pass);  // the long form
    lnk("C:\\EXAM\\XP_1\\WINXP\\SHORTCUT1.ORVIX", {"EXAM", "XP_1", "WINXP", "SHORTC~1.ORV"});
    EXPECT_EQ(item5(), pass);  // either form, any letter case
    {
        content::ShellLinkSpec only83 = content::ShellLinkTo(
            "C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix", {"", "", "", "SHORTC~1.ORV"});
        // Without the link info and the long last name, the name left to match is SHORTC~1.ORV,
        // which must still count as SHORTCUT1.orvix.
        only83.link_info = false;
        only83.items.back().second = only83.items.back().first;  // no long name kept
        File(t1, "WinA/快捷1.lnk", content::WriteShellLink(only83));
        EXPECT_EQ(item5(), pass);  // the 8.3 form alone
    }
    lnk("C:\\Exam\\xp_1\\WINXP\\SHORTCUT2.orvix", {});
    EXPECT_EQ(item5(), wrong);
    lnk("UT1.orvix", {});
    EXPECT_EQ(item5(), wrong);  // shorter than the suffix

    // A shortcut whose target was deleted is wrong, however right its path.
    lnk("C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix", {});
    fs::remove(t1 / "WINXP/SHORTCUT1.orvix");
    EXPECT_EQ(item5(), wrong);
    // Put back because the symbolic links below pass only while their target exists.
    File(t1, "WINXP/SHORTCUT1.orvix");

    // Symbolic links, with and without ".lnk", absolute or relative.
    fs::remove(t1 / "WinA/快捷1.lnk");
    fs::create_symlink(t1 / "WINXP/SHORTCUT1.orvix", t1 / "WinA/快捷1.lnk");
    EXPECT_EQ(item5(), pass);
    fs::remove(t1 / "WinA/快捷1.lnk");
    // A relative target is resolved from the link's own folder, WinA, hence the "..". With the
    // .lnk gone, the grader has to find the bare name.
    fs::create_symlink("../WINXP/SHORTCUT1.orvix", t1 / "WinA/快捷1");
    EXPECT_EQ(item5(), pass);
    fs::remove(t1 / "WINXP/SHORTCUT1.orvix");
    // The link itself is still there, so the result is a wrong target and not a missing shortcut.
    EXPECT_EQ(item5(), wrong);  // dangling
    File(t1, "WINXP/other.orvix");
    fs::remove(t1 / "WinA/快捷1");
    fs::create_symlink(t1 / "WINXP/other.orvix", t1 / "WinA/快捷1");
    EXPECT_EQ(item5(), wrong);
    fs::remove(t1 / "WinA/快捷1");
    File(t1, "WinA/快捷1");  // a plain file without ".lnk" is no shortcut
    EXPECT_EQ(item5(), none);
}

// The answers are 0 when the target ends in the suffix, -2 when it does not, and -1 when the path
// holds no shortcut. Letter case and the kind of slash do not matter. The test creates no
// flower.orvix, so a match here does not depend on the target existing, unlike the grader's item.
TEST_F(FileGradersTest, CheckShortcutAnswersByItsOwnRules) {
    File(root, "a/t.lnk",
         content::WriteShellLink(content::ShellLinkTo("D:\\x\\Files\\flower.orvix", {})));
    const std::string link = (root / "a/t.lnk").string();
    EXPECT_EQ(Globals::CheckShortcut(link, "\\files\\FLOWER.orvix"), 0);
    EXPECT_EQ(Globals::CheckShortcut(link, "/Files/flower.orvix"), 0);
    EXPECT_EQ(Globals::CheckShortcut(link, "\\Files\\egg.orvix"), -2);
    // The file is a/t.lnk on disk, so the shortcut's own name is matched without regard to case
    // too; the suffix needs no leading backslash.
    EXPECT_EQ(Globals::CheckShortcut((root / "a/T.LNK").string(), "flower.orvix"), 0);
    EXPECT_EQ(Globals::CheckShortcut((root / "a/none.lnk").string(), "flower.orvix"), -1);
    EXPECT_EQ(Globals::CheckShortcut((root / "a").string(), "flower.orvix"), -1);
}
