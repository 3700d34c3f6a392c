// The database-table graders on small tables, indexes and query files from the content builder.

#include "graders/database/FoxproGraders.h"

#include "platform/base/Text.h"
#include "tests/graders/GradingFixture.h"
#include "tools/content/CdxWriter.h"
#include "tools/content/DbfWriter.h"
#include "tools/content/FoxproTaskFiles.h"

namespace fs = std::filesystem;
using content::DbfCell;
using content::DbfField;
using content::DbfWriter;
using Rows = std::vector<std::vector<DbfCell>>;

namespace {

// Builds a table's bytes in memory. `deleted` is matched to the rows by index and may be shorter
// than them: {false, true} marks only the second record, and the rows past its end stay undeleted.
std::string TableOf(std::vector<DbfField> fields, const Rows& rows,
                    const std::vector<bool>& deleted = {}) {
    DbfWriter w(std::move(fields));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        w.Record(rows[i], i < deleted.size() && deleted[i]);
    }
    return w.Build();
}

// CopyB.DBF of 6001 with the records of these numbers, in this order.
std::string CopyB(const std::vector<std::string>& numbers, char key_type = 'C') {
    // The numbers go in as text whatever `key_type` is, so a table with an 'N' key differs from
    // the right one in the field's type alone.
    Rows rows;
    for (const auto& n : numbers) {
        rows.push_back({n, "企业" + n, "10", "20"});
    }
    return TableOf({{"企业编号", key_type, 6},
                    {"企业名称", 'C', 20},
                    {"男性职工", 'N', 4},
                    {"女性职工", 'N', 4}},
                   rows);
}

// The record under test comes second, after one that does not match, so a grader that looked at
// the first record only would fail it. The price field is nullable so that std::nullopt can be
// stored in it.
std::string WriteB(const std::vector<DbfCell>& record) {
    return TableOf({{"产品大类", 'C', 10},
                    {"产品编号", 'C', 10},
                    {"产品名称", 'C', 20},
                    {"零售价", 'N', 10, 2, true}},
                   {{"电脑类", "PC0001", "笔记本", "5000.00"}, record});
}

}  // namespace

class FoxproGradersTest : public GradingFixture {
protected:
    // Creates the folder as well as naming it, so calling this alone sets up a task without answer
    // files. 6005 gives vfor_05/KSTK under root.
    fs::path Task(int code) {
        fs::path dir = root / ("vfor_0" + std::to_string(code - 6000)) / "KSTK";
        fs::create_directories(dir);
        return dir;
    }
    void Put(int code, const std::string& name, const std::string& bytes) {
        File(Task(code), name, bytes);
    }
    // Grades `code` afresh and answers item `number` (from 1).
    const CCheckPoint& GradeItem(int code, int number) {
        // The reference returned below points to an item of this list, so use it before the next
        // GradeItem call, which clears the list again.
        Globals::s_arrCheckPoint.clear();
        // The return value says only that the task was graded: it is -1 with right and with wrong
        // answers, and 0 when the task's folder is missing. Passing is read from the items.
        EXPECT_EQ(Grade(code), -1);
        return Item(number - 1);
    }
    // Boxes add up over the whole test and are not reset by GradeItem, so expected counts are
    // running totals.
    std::size_t Boxes() const { return desk.message_boxes().size(); }
    // Needs at least one box shown, since back() on an empty list is undefined; check Boxes()
    // first.
    std::string LastBox() const { return desk.message_boxes().back().request.text; }
};

TEST_F(FoxproGradersTest, AMissingTaskFolderGradesNothingAnd6006HasNoItems) {
    // Neither task has a folder here. 6001 then returns 0, while 6006 returns -1 all the same, and
    // neither adds an item.
    EXPECT_EQ(Grade(6001), 0);
    EXPECT_EQ(Grade(6006), -1);
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(FoxproGradersTest, EveryAnswerFileMissingFailsEachItemWithItsOwnText) {
    // Called only to create the empty folder; without it Grade would return 0 and add no items to
    // check.
    Task(6005);
    EXPECT_EQ(Grade(6005), -1);
    ASSERT_EQ(Ids(), (std::vector<int>{600501, 600502, 600503}));
    EXPECT_EQ(Item(0).m_strMessage, "未检测到答案文件，本小节不得分");
    EXPECT_EQ(Item(1).m_strMessage, "未检测到答案文件");
    EXPECT_EQ(Item(1).m_nPoints, 2);
    EXPECT_FALSE(Item(2).m_bPassed);
}

TEST_F(FoxproGradersTest, Task6001PassesOnTheLearnersFiles) {
    Put(6001, "WriteB.DBF", WriteB({"家电类", "LQ1600", "超薄彩电", "3580.50"}));
    Put(6001, "copyb.dbf", CopyB({"9", "1", "5", "2", "8", "6"}));  // any letter case, any order
    Put(6001, "IndexB.CDX", content::BuildCompoundIndex({{"NUMBER", "男性职工", ""}}));
    EXPECT_EQ(Grade(6001), -1);
    ASSERT_EQ(Ids(), (std::vector<int>{600101, 600102, 600103}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Item(i).m_bPassed) << i << Item(i).m_strMessage;
        EXPECT_EQ(Item(i).m_nPoints, 2);
    }
    EXPECT_EQ(Item(0).m_strMessage, "按要求追加记录");
    EXPECT_EQ(Item(1).m_strMessage, "按要求复制记录");
    EXPECT_EQ(Item(2).m_strMessage, "按要求创建索引");
}

TEST_F(FoxproGradersTest, AppendItemsNeedOneWholeMatchingRecord) {
    struct Case {
        const char* what;
        std::string table;
        bool passed;
    };
    // The price is compared by value, so 3580.5 equals 3580.50 and 3580.49 fails. The product
    // number may go on after LQ1600. The last table holds the right record, but only as a deleted
    // one, which does not count.
    const Case cases[] = {
        {"3580.50", WriteB({"家电类", "LQ1600", "超薄彩电", "3580.50"}), true},
        {"3580.49", WriteB({"家电类", "LQ1600", "超薄彩电", "3580.49"}), false},
        {"longer number", WriteB({"家电类", "LQ1600A", "超薄彩电", "3580.5"}), true},
        {"NULL price", WriteB({"家电类", "LQ1600", "超薄彩电", std::nullopt}), false},
        {"deleted",
         TableOf({{"产品大类", 'C', 10},
                  {"产品编号", 'C', 10},
                  {"产品名称", 'C', 20},
                  {"零售价", 'N', 10, 2}},
                 {{"家电类", "LQ1600", "超薄彩电", "3580.50"}}, {true}),
         false},
    };
    for (const Case& c : cases) {
        Put(6001, "WriteB.DBF", c.table);
        const CCheckPoint& item = GradeItem(6001, 1);
        EXPECT_EQ(item.m_bPassed, c.passed) << c.what;
        EXPECT_EQ(item.m_strMessage, c.passed ? "按要求追加记录" : "未按要求追加记录") << c.what;
    }
    // A table that can be read but holds no matching record is simply a wrong answer, NULL price
    // included, and opens no box.
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(FoxproGradersTest, AScanThatCannotBeDoneFailsItsItemAndSaysWhy) {
    // A table without 零售价: the box names the file and the field.
    Put(6001, "WriteB.DBF",
        TableOf({{"产品大类", 'C', 10}, {"产品编号", 'C', 10}, {"产品名称", 'C', 20}},
                {{"家电类", "LQ1600", "超薄彩电"}}));
    EXPECT_FALSE(GradeItem(6001, 1).m_bPassed);
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_NE(LastBox().find("WriteB.DBF"), std::string::npos);
    EXPECT_NE(LastBox().find("零售价"), std::string::npos);

    // A cut copy: its records that are there were right, yet the item fails.
    Put(6001, "WriteB.DBF", WriteB({"家电类", "LQ1600", "超薄彩电", "3580.50"}));
    std::string copy = CopyB({"1", "2", "5", "6", "8", "9"});
    // A record takes 35 bytes: the deletion mark plus 6 + 20 + 4 + 4. Cutting 40 bytes therefore
    // removes the last record and part of the one before, while the header still counts six.
    Put(6001, "CopyB.DBF", copy.substr(0, copy.size() - 40));
    const CCheckPoint& cut = GradeItem(6001, 2);
    EXPECT_FALSE(cut.m_bPassed);
    EXPECT_EQ(cut.m_strMessage, "未按要求复制记录");
    ASSERT_EQ(Boxes(), 2u);
    EXPECT_NE(LastBox().find("CopyB.DBF"), std::string::npos);

    // A file that is no table at all: no connection, no box.
    Put(6003, "RECB.DBF", "班级号,班级名称\n");
    const CCheckPoint& text = GradeItem(6003, 2);
    EXPECT_FALSE(text.m_bPassed);
    // A file that is there but cannot be opened as a table has its own text, apart from 未检测到答案文件
    // for a missing one.
    EXPECT_EQ(text.m_strMessage, "未打开答案文件，本小节不得分");
    EXPECT_EQ(Boxes(), 2u);
}

TEST_F(FoxproGradersTest, CopyItemsNeedExactlyTheListInOrder) {
    struct Case {
        const char* what;
        std::string table;
        bool passed;
    };
    // Record 3 is marked as deleted, which leaves exactly the six wanted numbers. The rows fill
    // only the number column and the item still passes, so the other columns do not decide it.
    std::string with_deleted = TableOf(
        {{"企业编号", 'C', 6}, {"企业名称", 'C', 20}, {"男性职工", 'N', 4}, {"女性职工", 'N', 4}},
        {{"1"}, {"3"}, {"2"}, {"5"}, {"6"}, {"8"}, {"9"}}, {false, true});
    // The live records must be these six numbers, with none missing and none extra, under a
    // character key. Their order is free: Task6001PassesOnTheLearnersFiles passes with 9, 1, 5, 2,
    // 8, 6.
    const Case cases[] = {
        {"the six", CopyB({"1", "2", "5", "6", "8", "9"}), true},
        {"without 5", CopyB({"1", "2", "6", "8", "9"}), false},
        {"only 1, 2, 5", CopyB({"1", "2", "5"}), false},
        {"one more", CopyB({"1", "2", "5", "6", "8", "9", "10"}), false},
        {"numeric key", CopyB({"1", "2", "5", "6", "8", "9"}, 'N'), false},
        {"a deleted extra", with_deleted, true},
        {"empty", CopyB({}), false},
    };
    for (const Case& c : cases) {
        Put(6001, "CopyB.DBF", c.table);
        EXPECT_EQ(GradeItem(6001, 2).m_bPassed, c.passed) << c.what;
    }
}

TEST_F(FoxproGradersTest, TheIndexTagIsFoundByItsExactNameAndWholeKey) {
    struct Case {
        const char* what;
        std::vector<content::CdxTag> tags;
        bool passed;
    };
    // The tag's place in the index does not matter, but its name and key must match in full.
    // XNUMBER only ends with the right name and 男性职工+企业名称 only begins with the right key, so both
    // fail.
    const Case cases[] = {
        {"the tag", {{"NUMBER", "男性职工", ""}}, true},
        {"the tag second", {{"AAA", "企业名称", ""}, {"NUMBER", "男性职工", ""}}, true},
        {"XNUMBER", {{"XNUMBER", "男性职工", ""}}, false},
        {"longer key", {{"NUMBER", "男性职工+企业名称", ""}}, false},
        {"other key", {{"NUMBER", "女性职工", ""}}, false},
    };
    for (const Case& c : cases) {
        Put(6001, "IndexB.CDX", content::BuildCompoundIndex(c.tags));
        EXPECT_EQ(GradeItem(6001, 3).m_bPassed, c.passed) << c.what;
    }
    // An unreadable index gets the same text as a wrong tag, with no separate message for the
    // damage.
    Put(6001, "IndexB.CDX", "not an index");
    EXPECT_EQ(GradeItem(6001, 3).m_strMessage, "未按要求创建索引");
}

TEST_F(FoxproGradersTest, StructureItemsCompareTheFirstFourFields) {
    using F = std::vector<DbfField>;
    const DbfField name{"姓名", 'C', 10}, day = DbfWriter::Date("工作日期"),
                                          member = DbfWriter::Logical("是否党员"),
                                          pay{"基本工资", 'N', 8, 2};
    struct Case {
        const char* what;
        F fields;
        bool dbase3;
        bool passed;
    };
    // Name, type, width, decimals and position of the first four fields decide. A fifth field is
    // ignored, while a missing fourth, one decimal instead of two, or type F instead of N fails.
    // The dBase III form of the file is accepted as well.
    const Case cases[] = {
        {"Visual FoxPro", {name, day, member, pay}, false, true},
        {"dBase III", {name, day, member, pay}, true, true},
        {"five fields", {name, day, member, pay, {"备注", 'C', 5}}, false, true},
        {"three fields", {name, day, member}, false, false},
        {"N(8,1)", {name, day, member, {"基本工资", 'N', 8, 1}}, false, false},
        {"float", {name, day, member, {"基本工资", 'F', 8, 2}}, false, false},
        {"another order", {day, name, member, pay}, false, false},
    };
    for (const Case& c : cases) {
        DbfWriter w(c.fields);
        if (c.dbase3) {
            // The format has to be chosen before Build, which produces the bytes.
            w.DBase3();
        }
        Put(6003, "STRUB.DBF", w.Build());
        const CCheckPoint& item = GradeItem(6003, 1);
        EXPECT_EQ(item.m_bPassed, c.passed) << c.what;
        EXPECT_EQ(item.m_strMessage, c.passed ? "按要求创建数据表" : "未按要求创建数据表");
    }
}

TEST_F(FoxproGradersTest, ComputedColumnsNeedEveryRecordRight) {
    // The ten expected totals in record order. Each is checked against its own record, so swapping
    // 93 and 45.5 fails although the set of values is unchanged.
    const std::vector<std::string> totals = {"93",  "45.5", "47", "175.9", "124",
                                             "160", "22",   "82", "69",    "63"};
    // Makes a one-column table. Type 'C' stores the same digits as text, which must fail, and the
    // column is nullable so that one total can be NULL.
    auto table = [](std::vector<DbfCell> values, char type = 'N') {
        Rows rows;
        for (auto& v : values) {
            rows.push_back({v});
        }
        return TableOf({{"总人数", type, 6, 1, true}}, rows);
    };
    std::vector<DbfCell> right(totals.begin(), totals.end());
    std::vector<DbfCell> swapped = right;
    std::swap(swapped[0], swapped[1]);
    std::vector<DbfCell> null_total = right;
    null_total[3] = std::nullopt;
    // The number of records must be exactly ten: dropping the last total or adding an eleventh
    // record fails even though the other values are right.
    std::vector<DbfCell> nine(right.begin(), right.end() - 1);
    std::vector<DbfCell> eleven = right;
    eleven.push_back("1");
    struct Case {
        const char* what;
        std::string table;
        bool passed;
    };
    const Case cases[] = {
        {"right", table(right), true},
        {"another order", table(swapped), false},
        {"a NULL total", table(null_total), false},
        {"texts", table(right, 'C'), false},
        {"nine", table(nine), false},
        {"eleven", table(eleven), false},
    };
    for (const Case& c : cases) {
        Put(6002, "FoxB.DBF", c.table);
        const CCheckPoint& item = GradeItem(6002, 2);
        EXPECT_EQ(item.m_bPassed, c.passed) << c.what;
        EXPECT_EQ(item.m_strMessage, c.passed ? "按要求计算列" : "未按要求计算列") << c.what;
    }
}

TEST_F(FoxproGradersTest, OwedFeesAreComparedAsExactDecimals) {
    auto fees = [](const Rows& rows) {
        return TableOf(
            {{"应交学费", 'N', 8, 2}, {"已交学费", 'N', 8, 2}, {"未交学费", 'N', 8, 2, true}},
            rows);
    };
    struct Case {
        const char* what;
        std::string table;
        bool passed;
    };
    // The third column must equal the first minus the second on every record: 1500.10 - 1000.05 =
    // 500.05. Binary floating point cannot hold these amounts exactly, so a comparison of doubles
    // could reject a right answer. A table without records fails too.
    const Case cases[] = {
        {"1500.10 - 1000.05", fees({{"1500.10", "1000.05", "500.05"}, {"1500", "1000", "500"}}),
         true},
        {"left at 0", fees({{"1500", "1000", "0"}}), false},
        {"NULL", fees({{"1500", "1000", std::nullopt}}), false},
        {"empty", fees({}), false},
    };
    for (const Case& c : cases) {
        Put(6004, "CMDC.DBF", c.table);
        EXPECT_EQ(GradeItem(6004, 3).m_bPassed, c.passed) << c.what;
    }
}

TEST_F(FoxproGradersTest, DatesAreTakenFromTheirValue) {
    // The first record carries another date and clerk, so the item has to find the second one,
    // whose date varies by case. The clerk's name is the grader's own constant, which keeps the
    // two in step.
    auto recc = [](DbfField date, DbfCell value) {
        return TableOf({{"流水号", 'C', 6}, date, {"项目代号", 'C', 6}, {"经办人", 'C', 8}},
                       {{"000010", "20070101", "1000", "某人"},
                        {"000011", value, "3175", std::string(graders::database::kClerk6004)}});
    };
    struct Case {
        const char* what;
        std::string table;
        bool passed;
    };
    // A date-time field passes on its day alone, the time 09:30:00 being ignored. An empty date
    // and a NULL date both fail, and the field is made nullable only for the NULL case.
    const Case cases[] = {
        {"date", recc(DbfWriter::Date("处理日期"), "20070518"), true},
        {"date-time", recc(DbfWriter::DateTime("处理日期"), "20070518 09:30:00"), true},
        {"empty date", recc(DbfWriter::Date("处理日期"), ""), false},
        {"NULL date", recc(DbfWriter::Date("处理日期", true), std::nullopt), false},
    };
    for (const Case& c : cases) {
        Put(6004, "RECC.DBF", c.table);
        EXPECT_EQ(GradeItem(6004, 2).m_bPassed, c.passed) << c.what;
    }
}

TEST_F(FoxproGradersTest, Task6005CopyNeedsTheItemCodeOnEveryRecord) {
    // Only the third record's code varies. The numbers 9, 1, 6, 4 are out of order on purpose, as
    // the passing case shows that order does not matter.
    auto genb = [](DbfCell third_code) {
        return TableOf(
            {{"业务号", 'C', 4},
             {"服务日期", 'C', 8},
             {"项目代号", 'C', 6, 0, true},
             {"代理人", 'C', 8}},
            {{"9", "", "4120"}, {"1", "", "4120"}, {"6", "", third_code}, {"4", "", "4120"}});
    };
    Put(6005, "GENB.DBF", genb("4120"));
    EXPECT_TRUE(GradeItem(6005, 3).m_bPassed);
    // One NULL code among four records fails the whole item.
    Put(6005, "GENB.DBF", genb(std::nullopt));
    EXPECT_FALSE(GradeItem(6005, 3).m_bPassed);
}

TEST_F(FoxproGradersTest, OneMissingAnswerFileLeavesTheOthersGraded) {
    Put(6005, "STRUB.DBF",
        DbfWriter({{"姓名", 'C', 12},
                   DbfWriter::Date("工作日期"),
                   DbfWriter::Logical("是否结婚"),
                   {"基本工资", 'N', 8, 2}})
            .Build());
    Put(6005, "GENB.DBF",
        TableOf(
            {{"业务号", 'C', 4}, {"服务日期", 'C', 8}, {"项目代号", 'C', 6}, {"代理人", 'C', 8}},
            {{"1", "", "4120"}, {"4", "", "4120"}, {"6", "", "4120"}, {"9", "", "4120"}}));
    // RECB.DBF has not been written yet, so item 2 reports its missing file while items 1 and 3
    // are still graded on theirs.
    EXPECT_EQ(Grade(6005), -1);
    ASSERT_EQ(Ids(), (std::vector<int>{600501, 600502, 600503}));
    EXPECT_TRUE(Item(0).m_bPassed);
    EXPECT_EQ(Item(1).m_strMessage, "未检测到答案文件");
    EXPECT_TRUE(Item(2).m_bPassed);

    Put(6005, "RECB.DBF",
        TableOf(
            {{"班级号", 'C', 6}, {"班级名称", 'C', 10}, {"班主任", 'C', 8}, {"班级人数", 'N', 3}},
            {{"070105", "五年级三班", std::string(graders::database::kClassTeacher6005), "50"}}));
    // With the file added, the same item passes on a new grading; nothing of the earlier failure
    // is kept.
    EXPECT_TRUE(GradeItem(6005, 2).m_bPassed);
}

TEST_F(FoxproGradersTest, QueryFilesNeedTheFourClausesOnTheirFirstFourLines) {
    // One clause stands on each line. The blanks before FROM and WHERE are there to show that
    // indentation does not matter.
    const std::string four =
        "SELECT Foxb.企业编号, Foxb.企业名称, Foxb.女性职工;\r\n FROM foxb;\r\n"
        "  WHERE Foxb.女性职工 <= 50;\r\n ORDER BY Foxb.女性职工\r\n";
    struct Case {
        const char* what;
        std::string text;
        bool passed;
    };
    // Letter case, encoding and text after a clause, such as desc, are free, but line breaks
    // count. With FROM and foxb on separate lines, ORDER BY slips to the fifth line and is not
    // seen; with three lines it is missing altogether.
    const Case cases[] = {
        {"UTF-8", four, true},
        {"GBK", plat::text::to_gbk(four), true},
        {"lower case and more text",
         "select foxb.企业编号, foxb.企业名称, foxb.女性职工;\nfrom foxb; \nwhere foxb.女性职工 <= "
         "50;\norder by foxb.女性职工 desc",
         true},
        {"five lines",
         "SELECT Foxb.企业编号, Foxb.企业名称, Foxb.女性职工;\nFROM;\nfoxb;\nWHERE Foxb.女性职工 "
         "<= 50;\nORDER BY Foxb.女性职工\n",
         false},
        {"three lines",
         "SELECT Foxb.企业编号, Foxb.企业名称, Foxb.女性职工;\nFROM foxb;\nWHERE Foxb.女性职工 <= "
         "50;\n",
         false},
    };
    for (const Case& c : cases) {
        Put(6002, "tb.qpr", c.text);
        const CCheckPoint& item = GradeItem(6002, 4);
        EXPECT_EQ(item.m_bPassed, c.passed) << c.what;
        EXPECT_EQ(item.m_strMessage, c.passed ? "按要求创建查询" : "未按要求创建查询");
    }
}

TEST_F(FoxproGradersTest, TheTasksAnswersEarnEveryPointAndTheirSourcesNone) {
    for (int code : {6001, 6002}) {
        // The untouched starting files must earn nothing, or a learner would get points without
        // doing any work.
        ASSERT_TRUE(content::WriteFoxproTaskSources(Task(code), code));
        Globals::s_arrCheckPoint.clear();
        EXPECT_EQ(Grade(code), -1);
        for (const auto& item : Globals::s_arrCheckPoint) {
            EXPECT_FALSE(item->m_bPassed) << item->m_nId;
        }
        // The answers go into the same folder as the sources, so the list is cleared and the task
        // graded again. All items must now pass and their points add up to 6.
        ASSERT_TRUE(content::WriteFoxproTaskAnswers(Task(code), code));
        Globals::s_arrCheckPoint.clear();
        EXPECT_EQ(Grade(code), -1);
        int points = 0;
        for (const auto& item : Globals::s_arrCheckPoint) {
            EXPECT_TRUE(item->m_bPassed) << item->m_nId << item->m_strMessage;
            points += item->m_nPoints;
        }
        EXPECT_EQ(points, 6) << code;
    }
    // Covers both stages of both tasks: even the unsolved sources must be graded without opening a
    // box.
    EXPECT_EQ(Boxes(), 0u);
}
