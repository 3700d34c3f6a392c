/*
 * Builds task folders Internet_01 to Internet_06 under the fixture's root, runs the graders for
 * codes 5001 to 5006 on them, and checks the flag, text and points of the items produced. Grade
 * leaves its items in the shared list Globals::s_arrCheckPoint, which the tests then read by
 * index. That list has to be emptied before a second grading in the same test, or index 0 would
 * still be the first run's item.
 */
#include "graders/internet/InternetTable.h"
#include "platform/base/Text.h"
#include "tests/graders/GradingFixture.h"

namespace fs = std::filesystem;

class InternetGradersTest : public GradingFixture {
protected:
    // Only names the folder and does not create it, so a test can leave a task without one. The
    // fixed 0 in the name fits one-digit numbers.
    fs::path Task(int n) { return root / ("Internet_0" + std::to_string(n)); }
    std::vector<std::pair<int, std::string>> Results() const {
        std::vector<std::pair<int, std::string>> r;
        for (const auto& item : Globals::s_arrCheckPoint) {
            r.emplace_back(item->m_bPassed, item->m_strMessage);
        }
        return r;
    }
    // Grades afresh and returns item `i`, counted from 0. The pair holds its own copy of the text,
    // so it stays usable after the next call clears the list.
    std::pair<int, std::string> GradeItem(int code, std::size_t i) {
        Globals::s_arrCheckPoint.clear();
        Grade(code);
        return {Item(i).m_bPassed, Item(i).m_strMessage};
    }
};

TEST_F(InternetGradersTest, AnEmptyTaskFolderFailsEveryItemWithItsText) {
    // An empty relative path makes the task folder itself, so the grader finds a folder with
    // nothing in it. That gives three failed items, while a missing folder gives none.
    Dir(Task(1), "");
    EXPECT_EQ(Grade(5001), 0);
    EXPECT_EQ(Ids(), (std::vector<int>{500101, 500102, 500103}));
    using R = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(Results(), (R{{0, "未按要求下载文件"},
                            {0, "未检测到考题\\文本.txt,考生未正确保存"},
                            {0, "未正确保存图片"}}));
    EXPECT_EQ(Item(0).m_nPoints + Item(1).m_nPoints + Item(2).m_nPoints, 5);
    Globals::s_arrCheckPoint.clear();
    EXPECT_EQ(Grade(5002), 0);  // no folder
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());
}

TEST_F(InternetGradersTest, EveryTaskDoneEarnsItsFivePoints) {
    const std::pair<int, std::vector<std::string>> done[] = {
        {5001, {"考题/file3.zip", "考题/banner_04.jpg"}},
        {5002, {"考题/file5.zip", "考题/banner_01.jpg"}},
        {5003, {"考题/banner.jpg", "考题/file1.zip", "考题/libai.htm"}},
        {5004, {"考题/file1.zip", "考题/banner_03.jpg"}},
        {5005, {"考题/tevaron.zip", "考题/dufu.html", "考题/简介.jpg"}},
        {5006, {"考题/guanggao.jpg", "考题/FILE1.ZIP", "考题/wusong.htm"}},
    };
    for (const auto& [code, files] : done) {
        SCOPED_TRACE(code);
        for (const std::string& f : files) {
            File(Task(code - 5000), f);
        }
        // The expected sentences come from the graders' own table. A stored path loses its first
        // character and its next backslash becomes a slash, so \考题\文本.txt is written as 考题/文本.txt;
        // a path without that second backslash would make replace throw.
        for (const auto& item : graders::internet::InternetItems(code)) {
            if (item.kind == graders::internet::InternetItem::Kind::Text) {
                std::string rel(item.path.substr(1));
                rel.replace(rel.find('\\'), 1, "/");
                File(Task(code - 5000), rel, plat::text::to_gbk(item.other) + "\r\n");
            }
        }
        Globals::s_arrCheckPoint.clear();
        Grade(code);
        ASSERT_EQ(Globals::s_arrCheckPoint.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(Item(i).m_bPassed) << Item(i).m_nId << " " << Item(i).m_strMessage;
        }
        EXPECT_EQ(graders::RegisteredItemPoints(code), 5);
    }
}

TEST_F(InternetGradersTest, ADownloadBesideTheFolderFailsWithoutAText) {
    // The right file directly in the task folder, not in 考题, fails with an empty text, unlike the
    // missing file's 未按要求下载文件.
    File(Task(1), "file3.zip");
    EXPECT_EQ(GradeItem(5001, 0), std::make_pair(0, std::string()));
    File(Task(1), "考题/file3.zip");
    EXPECT_EQ(GradeItem(5001, 0), std::make_pair(1, std::string("按要求下载文件")));
    File(Task(3), "file1.zip");  // 5003 item 2 names no second path
    EXPECT_EQ(GradeItem(5003, 1), std::make_pair(0, std::string("未按要求未正确保存图片")));
}

TEST_F(InternetGradersTest, PagesSavedAsHtmOrHtml) {
    const std::pair<const char*, int> cases[] = {
        {"考题/libai.html", 1}, {"考题/LiBai.HTM", 1}, {"考题/libai.mht", 0}, {"libai.htm", 0}};
    for (auto [file, passed] : cases) {
        // Clears the page of the case before, which could otherwise pass this one.
        fs::remove_all(Task(3));
        File(Task(3), file);
        EXPECT_EQ(GradeItem(5003, 2).first, passed) << file;
    }
}

TEST_F(InternetGradersTest, TextFilesInEveryEncodingAndOnlyTheirFirstLine) {
    const std::string s = "活字印刷术，是一种古代印刷方法。";
    const std::string pass = "读取并比较考题\\文本.txt,考生正确保存";
    const std::string wrong = "读取并比较考题\\文本.txt,内容不为“活字印刷术，是一种古代印刷方法";
    // Swaps the two bytes of each UTF-16 unit, so 41 00 becomes 00 41.
    auto utf16be = [](const std::string& utf8) {
        std::string le = plat::text::to_utf16le(utf8);
        for (std::size_t i = 0; i + 1 < le.size(); i += 2)
            std::swap(le[i], le[i + 1]);
        return le;
    };
    // The sentence may stand anywhere in the first line, with other text around it, but a match on
    // the second line does not count.
    const std::pair<std::string, std::string> cases[] = {
        {plat::text::to_gbk(s) + "\r\n", pass},
        {plat::text::to_gbk("前文" + s + "后文"), pass},
        {s + "\n", pass},            // UTF-8 without a mark
        {"\xEF\xBB\xBF" + s, pass},  // UTF-8 with a mark
        {"\xFF\xFE" + plat::text::to_utf16le("题：" + s + "\r\n下一行"), pass},
        {"\xFE\xFF" + utf16be(s), pass},
        {std::string(3000, 'a') + s, pass},  // past byte 2046
        {"第一行\n" + s, wrong},             // on the second line
        {"", wrong},
        {plat::text::to_gbk("活字印刷术"), wrong},
    };
    for (const auto& [bytes, message] : cases) {
        File(Task(1), "考题/文本.txt", bytes);
        auto [passed, text] = GradeItem(5001, 1);
        EXPECT_EQ(text, message) << plat::text::from_gbk_lossy(bytes).substr(0, 40);
        EXPECT_EQ(passed, message == pass ? 1 : 0);
    }
    // There, but not a readable file: failed without a text.
    fs::remove(Task(1) / "考题/文本.txt");
    // A folder now takes the name of the text file, which is why the file had to be removed first.
    Dir(Task(1), "考题/文本.txt");
    EXPECT_EQ(GradeItem(5001, 1), std::make_pair(0, std::string()));
}
