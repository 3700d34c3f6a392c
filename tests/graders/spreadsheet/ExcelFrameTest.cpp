// The spreadsheet frame on the in-memory office: folder and answer-file tests, the error path,
// the office missing, and what a grader leaves behind.

#include "platform/office/testing/FakeOffice.h"
#include "tests/graders/GradingFixture.h"

namespace fs = std::filesystem;
namespace ss = plat::office::Spreadsheet;
using plat::office::Error;
using plat::office::ErrorKind;
using plat::office::Variant;

class ExcelFrameTest : public GradingFixture {
protected:
    void SetUp() override {
        GradingFixture::SetUp();
        Globals::s_pOfficeDocuments = &office;
    }
    void TearDown() override {
        Globals::s_pOfficeDocuments = nullptr;
        GradingFixture::TearDown();
    }
    // The answer file on disk (the frame looks for it) and the workbook the office gives for it.
    fs::path Answer(const std::string& rel, const ss::Workbook& book,
                    const std::string& bytes = "xls") {
        File(root, rel, bytes);
        office.Put(root / rel, book);
        return root / rel;
    }
    std::vector<std::tuple<int, int, std::string>> Results() const {
        std::vector<std::tuple<int, int, std::string>> r;
        for (const auto& item : Globals::s_arrCheckPoint) {
            r.emplace_back(item->m_nId, item->m_bPassed, item->m_strMessage);
        }
        return r;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : desk.message_boxes()) {
            texts.push_back(box.request.text);
        }
        return texts;
    }
    using R = std::vector<std::tuple<int, int, std::string>>;

    plat::office::testing::FakeOffice office;
};

TEST_F(ExcelFrameTest, AMissingFolderGradesNothingAndAMissingWorkbookOneItem) {
    EXPECT_EQ(Grade(4001), 0);
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());

    Dir(root, "Excel2003_01");  // found in any letter case
    EXPECT_EQ(Grade(4002), 0);
    EXPECT_EQ(Results(), (R{{400201, 0, "未检测到答案文件，本小节不得分"}}));
    EXPECT_EQ(Item(0).m_nPoints, 3);
    EXPECT_TRUE(office.opened().empty());
    EXPECT_TRUE(Boxes().empty());
}

// A workbook that is a link leading out of its task folder (a system file, a device) is refused
// with its item's message and never opened; a link inside the folder is graded as the file.
TEST_F(ExcelFrameTest, AWorkbookLinkedOutOfItsFolderIsRefusedAndNeverOpened) {
    ss::Workbook book;
    book.Worksheets.Add("Sheet1");
    for (const fs::path target : {fs::path("/etc/passwd"), fs::path("/dev/zero"), root}) {
        Globals::s_arrCheckPoint.clear();
        fs::remove_all(root / "excel2003_01");
        Dir(root, "excel2003_01");
        fs::create_symlink(target, root / "excel2003_01" / "考试.xls");
        office.Put(root / "excel2003_01" / "考试.xls", book);
        Grade(4001);
        EXPECT_EQ(Results(), (R{{400101, 0, "答案文件“考试.xls”经链接通向题目文件夹以外"}}))
            << target;
        EXPECT_TRUE(office.opened().empty()) << target;
    }
    EXPECT_TRUE(Boxes().empty());
    // A link to a file beside it stays inside the folder: opened as any workbook.
    Globals::s_arrCheckPoint.clear();
    fs::remove(root / "excel2003_01" / "考试.xls");
    File(root, "excel2003_01/saved.xls", "xls");
    fs::create_symlink("saved.xls", root / "excel2003_01" / "考试.xls");
    Grade(4001);
    EXPECT_EQ(office.opened().size(), 1u);
}

TEST_F(ExcelFrameTest, AMissingSheetShowsTheOfficesTextAndLeavesTheFirstItemEmpty) {
    ss::Workbook book;
    book.Worksheets.Add("Sheet2");
    book.Worksheets.Add("sheet3");
    Answer("excel2003_01/考试.xls", book);
    Grade(4001);
    EXPECT_EQ(Results(), (R{{400101, 0, ""}}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"找不到名为“Sheet1”的工作表"}));

    // Sheet names are found regardless of ASCII case: "sheet3" is 4003's Sheet3.
    Globals::s_arrCheckPoint.clear();
    Grade(4003);
    EXPECT_EQ(Results(), (R{{400301, 0, "未按要求进行自动筛选"}}));
}

TEST_F(ExcelFrameTest, AReadFailingMidwayKeepsTheItemsBeforeIt) {
    ss::Workbook book;
    ss::Worksheet& sheet = book.Worksheets.Add("Sheet1");
    sheet.data->columnWidths[1] = 14.25;
    sheet.data->failingRanges[{"C11", "C14"}] = "远程过程调用失败。";
    Answer("excel2003_04/Exam3.xls", book);
    Grade(4014);
    EXPECT_EQ(Results(), (R{{401401, 1, "按要求将第一列的列宽设置为1.75"},
                            {401402, 0, "未按要求合并及居中B2:J2，B3:J3单元格"},
                            {401403, 0, ""}}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"远程过程调用失败。"}));

    // An error without a text gets the system's stand-in.
    sheet.data->failingRanges[{"C11", "C14"}] = "";
    Globals::s_arrCheckPoint.clear();
    Grade(4014);
    EXPECT_EQ(Boxes().back(), "无法获取错误信息。");
    EXPECT_EQ(Globals::s_arrCheckPoint.size(), 3u);
}

TEST_F(ExcelFrameTest, NoOfficeOrADamagedFileShowsOneBoxAndEndsTheTask) {
    File(root, "excel2003_03/考试.xls");
    office.FailOpen(root / "excel2003_03/考试.xls",
                    Error(ErrorKind::Unavailable, "无法启动办公软件"));
    EXPECT_EQ(Grade(4012), 0);
    EXPECT_EQ(Results(), (R{{401201, 0, ""}}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"创建失败"}));

    File(root, "excel2003_05/exam1.xls");
    office.FailOpen(root / "excel2003_05/exam1.xls",
                    Error(ErrorKind::BadFile, "文件已损坏，无法打开：exam1.xls"));
    Globals::s_arrCheckPoint.clear();
    Grade(4019);
    EXPECT_EQ(Results(), (R{{401901, 0, ""}}));
    EXPECT_EQ(Boxes().back(), "文件已损坏，无法打开：exam1.xls");
}

TEST_F(ExcelFrameTest, EveryGraderIsRegisteredWithItsTasksPoints) {
    const std::pair<int, int> points[] = {
        {4001, 7}, {4002, 5}, {4003, 3}, {4004, 5}, {4005, 6}, {4006, 5}, {4007, 2},
        {4008, 4}, {4009, 3}, {4010, 7}, {4011, 5}, {4012, 5}, {4013, 3}, {4014, 6},
        {4015, 6}, {4016, 8}, {4017, 6}, {4018, 6}, {4019, 8}, {4028, 8},
    };
    for (auto [code, total] : points) {
        EXPECT_EQ(graders::RegisteredItemPoints(code), total) << code;
    }
}

TEST_F(ExcelFrameTest, ChartAndPivotItemsFollowWhatTheSheetHas) {
    // No chart: one item. No pivot table: one item.
    ss::Workbook book;
    book.Worksheets.Add("Sheet2");
    ss::Worksheet& pivots = book.Worksheets.Add("Sheet4");
    Answer("excel2003_01/考试.xls", book);
    Grade(4002);
    Grade(4004);
    EXPECT_EQ(Results(), (R{{400201, 0, "未按要求创建图表"}, {400401, 0, "未检测到数据透视表"}}));

    // A pivot table LibreOffice names its own way passes by function and source field.
    ss::PivotTable& p = pivots.data->pivots.emplace_back();
    p.tableRange1 = {18, 1, 30, 4};
    p.RowFields.Add({"名称"});
    p.ColumnFields.Add({"种类"});
    p.DataFields.Add({"Sum - 产量（公斤）"});
    Answer("excel2003_01/考试.xls", book);
    Globals::s_arrCheckPoint.clear();
    Grade(4004);
    EXPECT_EQ(Results(),
              (R{{400401, 1, "按要求设置数据透视表"}, {400402, 1, "按要求设置数据透视表"}}));

    // Asked for at A18. Lower places pass only where the rows above the table belong to it: Calc's
    // filter button (its caption, in the office's language) over an empty row, two rows higher;
    // page fields the file records, with an empty row after them; or both. Text of the
    // learner's own in A18 never moves the place.
    struct Case {
        const char* what;
        std::string a18;
        bool a19filled;
        int pageFieldRows;
        int tableRow;
        int passed;
    };
    const Case cases[] = {
        {"at the asked cell", "", false, 0, 18, 1},
        {"under the filter button", "Filter", false, 0, 20, 1},
        {"under the Chinese office's button", "筛选", false, 0, 20, 1},
        {"under the learner's text", "产量统计", false, 0, 20, 0},
        {"under the learner's own word Filter", "filter", false, 0, 20, 0},
        {"two rows lower, nothing above", "", false, 0, 20, 0},
        {"under a button whose next row is filled", "Filter", true, 0, 20, 0},
        {"below one page field", "种类", false, 1, 20, 1},
        {"below the button and a page field", "Filter", false, 1, 22, 1},
        {"below a page field and learner text", "产量统计", false, 1, 22, 0},
        {"page fields, table too high", "种类", false, 2, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pivots.data->cells.clear();
        if (!c.a18.empty()) {
            pivots.data->cells[{18, 1}].value = Variant::Text(c.a18);
        }
        if (c.a19filled) {
            pivots.data->cells[{19, 1}].value = Variant::Number(1);
        }
        p.tableRange1 = {c.tableRow, 1, c.tableRow + 12, 4};
        p.pageFieldRows = c.pageFieldRows;
        Answer("excel2003_01/考试.xls", book);
        Globals::s_arrCheckPoint.clear();
        Grade(4004);
        ASSERT_FALSE(Results().empty());
        EXPECT_EQ(std::get<1>(Results().front()), c.passed);
    }
}

TEST_F(ExcelFrameTest, Task4028GivesNoPointsWithoutLooking) {
    ss::Workbook book;
    book.Worksheets.Add("Sheet1");
    Answer("excel2003_05/exam1.xls", book);
    Grade(4028);
    const std::string text(graders::kMessageOnlyText);
    EXPECT_EQ(Results(), (R{{402801, 0, text}, {402802, 0, text}}));
}
