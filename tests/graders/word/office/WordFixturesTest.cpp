// The word-processor graders over the documents LibreOffice made (tests/fixtures/office/word/):
// every correct answer passes, every wrong answer fails where its mistake is. One test per task
// group, so each test process starts one office.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "graders/CCheckPoint.h"
#include "graders/word/WordFrame.h"
#include "platform/office/DocumentSource.h"
#include "platform/office/OfficeConverter.h"
#include "tests/graders/GradingFixture.h"

namespace {

// The build must define this macro; the fixtures lie below it by task group, then by right, wrong
// and so on.
const std::filesystem::path kFixtures = VESTRO_OFFICE_FIXTURES_DIR;

// An empty text is a real expectation, not a wildcard: it is what an item holds when an error
// ended the grading before its message was set.
struct Expected {
    std::string message;  // the failure's text; "*" for any
};

// The tables below fill this by position, so the order of the fields matters. In {2004,
// "wrong2/word1_D.doc", {{200404, {""}}}, 4, 1} the 4 is the number of items and the 1 the number
// of boxes.
struct Case {
    int code;
    std::string answer;  // right/..., wrong/..., wrong2/...
    // Items expected to fail (by id) with their text; every other item passes.
    std::map<int, Expected> failing;
    // How many items the grading appends (0: the grader's full table).
    std::size_t items = 0;
    // Boxes that this one grading adds, not the total on the desk.
    int boxes = 0;
};

// Items of the correct answers that LibreOffice 7.4 cannot produce in a .doc, with what it lacks.
const std::map<int, std::string> kOfficeCannot = {
    {201302,
     "rows 2 to 11 at least 0.3 cm: LibreOffice 7.4 stores no height for a row whose "
     "height is a minimum (the rows read 0 pt)"},
    {201801,
     "top margin 2.3 cm under a header: LibreOffice 7.4 stores the top margin plus the header's "
     "height and spacing (79.35 pt for 65.2 pt)"},
};

// Binary mode keeps the bytes as they are, which the comparison before and after grading relies
// on. A file that cannot be opened reads as an empty string.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Grades real files through the real converter, so the graders meet the values an office stores
// and not those a test wrote by hand.
class WordFixturesTest : public GradingFixture {
protected:
    // Text for failed expectations. The items are those of the current case, but the boxes are
    // those of all cases run so far in the test.
    std::string Listing() const {
        std::string out;
        for (const auto& item : Globals::s_arrCheckPoint) {
            out += std::to_string(item->m_nId) + (item->m_bPassed ? " passed " : " failed ") +
                   item->m_strMessage + "\n";
        }
        for (const auto& box : desk.message_boxes()) {
            out += "box: " + box.request.text + "\n";
        }
        return out;
    }

    // Grades each case in a fresh folder and compares the number, order, ids, points, results and
    // messages of the items, then checks that the answer file was left alone.
    void Run(const std::string& group, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.code) + " " + c.answer);
            // Dereferenced without a test, so a case may only name a code that the dispatch table
            // holds.
            const graders::word::WordTask& task = *graders::word::FindWordTask(c.code);
            std::filesystem::path folder = root / task.folder;
            // Without this, a second document from an earlier case would stay behind, and the
            // wrong answer of 2007, which must lack one, would pass.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            std::filesystem::path file = folder / task.answer;
            // The copy takes the task's own answer name, since that is the path the grader looks
            // for.
            std::filesystem::copy_file(kFixtures / group / c.answer, file);
            // Some tasks save a second document. It is taken from the same folder as the answer,
            // so "wrong/word2_C.doc" looks for "wrong/xin.doc"; when there is none, nothing is
            // copied and the grader has to notice.
            for (const char* other : {"xin.doc", "new2.doc"}) {
                auto beside =
                    kFixtures / group / std::filesystem::path(c.answer).parent_path() / other;
                if (std::filesystem::exists(beside)) {
                    std::filesystem::copy_file(beside, folder / other);
                }
            }
            // Bytes and time are taken after the copy and before the grading, so a difference
            // later can only come from the grading.
            std::string before = Slurp(file);
            auto stamp = std::filesystem::last_write_time(file);
            Globals::s_arrCheckPoint.clear();
            // The desk keeps the boxes of earlier cases, so only the increase counts for this one.
            std::size_t boxes = desk.message_boxes().size();

            EXPECT_EQ(graders::word::RunWordTask(root.string(), c.code, source), 0);

            // A case that gives no number expects the full table; one cut short by an error names
            // how many items came before the end.
            std::size_t items = c.items ? c.items : task.items.size();
            EXPECT_EQ(desk.message_boxes().size() - boxes, std::size_t(c.boxes)) << Listing();
            // The loop below indexes the list by this count, so a mismatch must stop here. It
            // leaves Run, and the remaining cases of the group are not graded.
            ASSERT_EQ(Globals::s_arrCheckPoint.size(), items) << Listing();
            for (std::size_t i = 0; i < items; ++i) {
                const CCheckPoint& item = Item(i);
                // Items must come in table order without gaps: index 4 of task 2001 has to be
                // 200105.
                EXPECT_EQ(item.m_nId, c.code * 100 + int(i) + 1);
                EXPECT_EQ(item.m_nPoints, task.items[i].points);
                auto fail = c.failing.find(item.m_nId);
                // These items must fail even in a correct answer. If the converter learns to
                // produce one, this expectation breaks, and the entry should then be removed from
                // the map.
                bool lacking = kOfficeCannot.count(item.m_nId) > 0;
                if (fail != c.failing.end() || lacking) {
                    EXPECT_EQ(item.m_bPassed, 0) << Listing();
                    // An item that fails only because the office lacks something has no text in
                    // the case, so just its failure is checked.
                    if (fail != c.failing.end() && fail->second.message != "*") {
                        EXPECT_EQ(item.m_strMessage, fail->second.message) << Listing();
                    }
                } else {
                    EXPECT_EQ(item.m_bPassed, 1) << Listing();
                    // A passed item carries a message of its own as well.
                    EXPECT_FALSE(item.m_strMessage.empty());
                }
            }
            EXPECT_EQ(Slurp(file), before);
            // The time catches a save that happens to write the same bytes.
            EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
        }
    }

    // Declared before the source, which is built from it: members are constructed in this order
    // and destroyed in reverse. The cases of a test share both.
    plat::office::OfficeConverter converter;
    plat::office::OfficeDocumentSource source{converter};
};

// Task 2004 shows both ways to be wrong: a mistake gives its item a message and grading goes on,
// while an error ends it with an empty message and one box.
TEST_F(WordFixturesTest, Word2003_01) {
    Run("word2003_01", {
                           {2001, "right/word1_A.doc", {}},
                           {2001, "right2/word1_A.doc", {}},
                           {2001, "wrong/word1_A.doc", {{200105, {"左边框未去掉"}}}},
                           {2002, "right/word1_B.doc", {}},
                           {2002, "right2/word1_B.doc", {}},
                           {2002, "wrong/word1_B.doc", {{200203, {"未设置字体为斜体"}}}},
                           {2003, "right/word1_C.doc", {}},
                           {2003, "right2/word1_C.doc", {}},
                           {2003, "wrong/word1_C.doc", {{200301, {"未按要求完成错别字修改"}}}},
                           {2004, "right/word1_D.doc", {}},
                           {2004, "right2/word1_D.doc", {}},
                           {2004, "wrong/word1_D.doc", {{200403, {"第三段内容输入有误"}}}},
                           {2004, "wrong2/word1_D.doc", {{200404, {""}}}, 4, 1},
                           // The untouched task file: empty, so paragraph 2 is missing.
                           {2004,
                            "install/db/SRC/word2003_01/word1_D.doc",
                            {{200401, {"第一段内容输入有误"}}, {200402, {""}}},
                            2,
                            1},
                       });
}

// The wrong answer of 2007 has no second document beside it, so only its fourth item fails.
TEST_F(WordFixturesTest, Word2003_02) {
    Run("word2003_02", {
                           {2005, "right/word2_A.doc", {}},
                           {2005, "right2/word2_A.doc", {}},
                           {2005, "wrong/word2_A.doc", {{200505, {"未按要求完成求和计算"}}}},
                           {2006, "right/word2_B.doc", {}},
                           {2006, "right2/word2_B.doc", {}},
                           {2006, "wrong/word2_B.doc", {{200602, {"未按要求在页脚位置插入页码"}}}},
                           {2007, "right/word2_C.doc", {}},
                           {2007, "right2/word2_C.doc", {}},
                           {2007, "wrong/word2_C.doc", {{200704, {"未检测到答案文件"}}}},
                           {2008, "right/word2_D.doc", {}},
                           {2008, "right2/word2_D.doc", {}},
                           {2008,
                            "wrong/word2_D.doc",
                            {{200801, {"第一段内容输入有误"}},
                             {200802, {"第二段内容输入有误"}},
                             {200803, {"第三段内容输入有误"}},
                             {200804, {"第四段内容输入有误"}},
                             {200805, {"第五段内容输入有误"}}}},
                       });
}

// One wrong file may break several items: that of 2011 fails items 2, 3 and 5, while the others
// must still pass.
TEST_F(WordFixturesTest, Word2003_03) {
    Run("word2003_03",
        {
            {2009, "right/word3_A.doc", {}},
            {2009, "right2/word3_A.doc", {}},
            {2009,
             "wrong/word3_A.doc",
             {{200902,
               {"未按要求设置表格1至5行的行高为0.8厘米、第六行行高为2厘米，各列的列宽为2.2厘米"}}}},
            {2010, "right/word3_B.doc", {}},
            {2010, "right2/word3_B.doc", {}},
            {2010,
             "wrong/word3_B.doc",
             {{201005, {"未按要求设置相对页边距，水平4厘米，垂直5厘米"}}}},
            {2011, "right/word3_C.doc", {}},
            {2011, "right2/word3_C.doc", {}},
            {2011,
             "wrong/word3_C.doc",
             {{201102, {"未按要求完成修改段落内容"}},
              {201103, {"未按要求完成段落移动"}},
              {201105, {"未按要求完成填写段落序号"}}}},
            {2012, "right/word3_D.doc", {}},
            {2012, "right2/word3_D.doc", {}},
            {2012,
             "wrong/word3_D.doc",
             {{201201, {"第一段内容输入有误"}},
              {201203, {"第三段内容输入有误"}},
              {201204, {"第四段内容输入有误"}}}},
        });
}

// Item 201302 is not listed for 2013, yet it is expected to fail in all three of its cases through
// kOfficeCannot.
TEST_F(WordFixturesTest, Word2003_04) {
    Run("word2003_04",
        {
            {2013, "right/财务指标1.doc", {}},
            {2013, "right2/财务指标1.doc", {}},
            {2013, "wrong/财务指标1.doc", {{201304, {"未按要求将表内数字内容设置为水平居右"}}}},
            {2014, "right/WDPBA08.DOC", {}},
            {2014, "right2/WDPBA08.DOC", {}},
            {2014, "wrong/WDPBA08.DOC", {{201405, {"未按要求设置边框线2.5磅，边框颜色为红色"}}}},
            {2015, "right/WDBJA08.doc", {}},
            {2015, "right2/WDBJA08.doc", {}},
            {2015, "wrong/WDBJA08.doc", {{201504, {"未按要求保存新的文档"}}}},
            {2016, "right/IT.doc", {}},
            {2016, "right2/IT.doc", {}},
            {2016, "wrong/IT.doc", {{201601, {"内容输入有误"}}}},
        });
}

// In the same way 201801 must fail in each case of 2018, so its wrong answer has two failed items,
// of which only 201804 is listed.
TEST_F(WordFixturesTest, Word2003_05) {
    Run("word2003_05",
        {
            {2017, "right/word5_A.doc", {}},
            {2017, "right2/word5_A.doc", {}},
            {2017, "wrong/word5_A.doc", {{201703, {"未按要求以总计数据为关键字排降序"}}}},
            {2018, "right/word5_B.doc", {}},
            {2018, "right2/word5_B.doc", {}},
            {2018, "wrong/word5_B.doc", {{201804, {"页眉设置格式错误"}}}},
            {2019, "right/word5_C.doc", {}},
            {2019, "right2/word5_C.doc", {}},
            {2019, "wrong/word5_C.doc", {{201904, {"未按要求完成填写段落序号"}}}},
            {2020, "right/word5_D.doc", {}},
            {2020, "right2/word5_D.doc", {}},
            {2020, "wrong/word5_D.doc", {}},  // spaces between the words pass
            {2020, "wrong2/word5_D.doc", {{202001, {"第一段内容输入有误"}}}},
        });
}

TEST_F(WordFixturesTest, ATruncatedDocumentShowsTheOfficesTextAndLeavesNothingOpen) {
    std::filesystem::path folder = root / "word2003_01";
    std::filesystem::create_directories(folder);
    std::string bytes = Slurp(kFixtures / "word2003_01/right/word1_D.doc");
    // The temporary stream is closed at the end of this statement, so the shortened file is
    // complete on disk before it is graded.
    std::ofstream(folder / "word1_D.doc", std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    graders::word::RunWordTask(root.string(), 2004, source);
    // The document never opens, so the grading ends at its first item.
    ASSERT_EQ(Globals::s_arrCheckPoint.size(), 1u) << Listing();
    EXPECT_EQ(Item(0).m_bPassed, 0);
    EXPECT_EQ(Item(0).m_strMessage, "");
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    // The wording comes from the converter, so only the file's name is required in it.
    EXPECT_NE(desk.message_boxes()[0].request.text.find("word1_D.doc"), std::string::npos)
        << desk.message_boxes()[0].request.text;
}
