// The spreadsheet graders on the workbooks LibreOffice wrote (the office fixtures): every task's
// right answer, its wrong answer, and a damaged file, all through one office process.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "graders/Judge.h"
#include "graders/spreadsheet/ExcelFrame.h"
#include "platform/office/DocumentSource.h"
#include "platform/office/OfficeConverter.h"
#include "tests/graders/GradingFixture.h"

#ifndef VESTRO_OFFICE_FIXTURES_DIR
#error "declare the test binary with vestro_test(<target> OFFICE_FIXTURES ...)"
#endif

namespace fs = std::filesystem;

static std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

fs::path Fixture(const std::string& folder, const std::string& variant, const std::string& file) {
    return fs::path(VESTRO_OFFICE_FIXTURES_DIR) / folder / variant / file;
}

// An item as graded; a message "*" in an expectation matches any message.
struct Result {
    int id;
    int passed;
    std::string message;
    bool operator==(const Result& o) const {
        return id == o.id && passed == o.passed &&
               (message == o.message || message == "*" || o.message == "*");
    }
};
std::ostream& operator<<(std::ostream& os, const Result& r) {
    return os << "{" << r.id << ", " << r.passed << ", \"" << r.message << "\"}";
}
using Results = std::vector<Result>;

// What LibreOffice 7.4 cannot make, so a right answer made with it fails these items: centring
// across the selection (4009 and 4011 item 1: HorizontalAlignment 7, xlCenterAcrossSelection)
// and a legend in the upper-right corner (4012 item 4: Legend.Position 2,
// xlLegendPositionCorner).
const std::set<int> kCannotMake = {400901, 401101, 401204};

}  // namespace

// One office for every case of a test process: each test below is its own process under ctest,
// so the cases are grouped into few tests.
class ExcelOfficeGradersTest : public GradingFixture {
protected:
    static void SetUpTestSuite() {
        s_converter = std::make_unique<plat::office::OfficeConverter>();
    }
    static void TearDownTestSuite() {
        s_converter->Shutdown();
        s_converter.reset();
    }
    void SetUp() override {
        GradingFixture::SetUp();
        m_source = std::make_unique<plat::office::OfficeDocumentSource>(*s_converter);
        Globals::s_pOfficeDocuments = m_source.get();
    }
    void TearDown() override {
        Globals::s_pOfficeDocuments = nullptr;
        GradingFixture::TearDown();
    }
    // Where the learner leaves the workbook of `code`.
    fs::path AnswerOf(int code) const {
        const auto* task = graders::spreadsheet::FindExcelTask(code);
        return root / task->folder.substr(1) / task->file.substr(1);
    }
    // Puts the variant's workbook of `code` where the learner leaves it and grades it.
    Results GradeVariant(int code, const std::string& variant) {
        const auto* task = graders::spreadsheet::FindExcelTask(code);
        const fs::path answer = AnswerOf(code);
        fs::create_directories(answer.parent_path());
        fs::copy_file(Fixture(std::string(task->folder.substr(1)), variant,
                              std::string(task->file.substr(1))),
                      answer, fs::copy_options::overwrite_existing);
        return GradeNow(code);
    }
    Results GradeNow(int code) {
        Globals::s_arrCheckPoint.clear();
        Grade(code);
        Results results;
        for (const auto& item : Globals::s_arrCheckPoint) {
            results.push_back({item->m_nId, item->m_bPassed, item->m_strMessage});
        }
        return results;
    }

    static inline std::unique_ptr<plat::office::OfficeConverter> s_converter;
    std::unique_ptr<plat::office::OfficeDocumentSource> m_source;
};

TEST_F(ExcelOfficeGradersTest, EveryTaskOnItsRightAndItsWrongWorkbook) {
    // Right, made through the office's API ("right") and as a learner does through its menus
    // ("right2"): every item passes with its pass text and points, but what the office cannot
    // make.
    for (const auto& entry : graders::TaskTable()) {
        if (entry.family != graders::Family::Spreadsheet || entry.code == 4028) {
            continue;
        }
        for (const std::string variant : {"right", "right2"}) {
            SCOPED_TRACE(std::to_string(entry.code) + " " + variant);
            const auto* task = graders::spreadsheet::FindExcelTask(entry.code);
            const Results results = GradeVariant(entry.code, variant);
            if (int(results.size()) != task->items) {
                ADD_FAILURE() << ::testing::PrintToString(results);
                continue;
            }
            for (int i = 0; i < task->items; ++i) {
                const CCheckPoint& item = Item(i);
                EXPECT_EQ(item.m_nId, entry.code * 100 + i + 1);
                EXPECT_EQ(item.m_nPoints, task->points[i]);
                const bool expected = !kCannotMake.contains(item.m_nId);
                EXPECT_EQ(item.m_bPassed, expected ? 1 : 0) << item.m_strMessage;
                EXPECT_EQ(item.m_strMessage.starts_with("未"), !expected) << item.m_strMessage;
            }
        }
    }
    EXPECT_TRUE(desk.message_boxes().empty());

    // Wrong: one mistake for each task.
    const std::pair<int, Results> wrong[] = {
        {4001, {{400101, 0, "未按要求进行公式计算"}, {400102, 1, "*"}}},
        {4002, {{400201, 0, "未按要求设定“库存数”系列名称"}, {400202, 1, "*"}, {400203, 1, "*"}}},
        {4003, {{400301, 0, "未按要求进行自动筛选"}}},
        {4004, {{400401, 0, "未按要求设置数据透视表位置"}}},
        {4005, {{400501, 0, "未按要求进行公式计算"}, {400502, 1, "*"}, {400503, 1, "*"}}},
        {4006,
         {{400601, 1, "*"},
          {400602, 1, "*"},
          {400603, 1, "*"},
          {400604, 0, "未按要求设置不显示图例"}}},
        {4007, {{400701, 0, "未按要求按“出厂价”和“市场价”进行排序"}}},
        {4008, {{400801, 1, "*"}, {400802, 0, "未按要求设置数据字段为“卖出票数”，或未设置为求和"}}},
        {4009, {{400901, 0, "*"}, {400902, 0, "未按要求设置第三行行高设为23磅"}, {400903, 1, "*"}}},
        {4010, {{401001, 1, "*"}, {401002, 0, "未按要求计算“期中成绩”的总和"}}},
        {4011,
         {{401101, 0, "*"},
          {401102, 0, "未按要求设置第3行表头部分的格式为黑体，12磅"},
          {401103, 1, "*"},
          {401104, 1, "*"}}},
        {4012,
         {{401201, 1, "*"},
          {401202, 1, "*"},
          {401203, 1, "*"},
          {401204, 0, "未按要求设置图例位置为“右上角”"}}},
        {4013, {{401301, 0, "未按要求按“计算机”和“英语”进行排序"}}},
        {4014,
         {{401401, 1, "*"},
          {401402, 1, "*"},
          {401403, 0, "*"},
          {401404, 1, "*"},
          {401405, 1, "*"},
          {401406, 1, "*"}}},
        {4015, {{401501, 0, "未按要求进行学号列文本型数据填充"}, {401502, 1, "*"}}},
        {4016,
         {{401601, 0, "未按要求进行高级筛选"},
          {401602, 0, "未按要求按“平均成绩”和“计算机”进行排序"}}},
        {4018, {{401801, 1, "*"}, {401802, 0, "未按要求进行公式计算"}, {401803, 0, "*"}}},
        {4019,
         {{401901, 0, "未按要求进行高级筛选"}, {401902, 0, "未按要求设置数据透视表列为“部 门”"}}},
    };
    for (const auto& [code, expected] : wrong) {
        SCOPED_TRACE(code);
        EXPECT_EQ(GradeVariant(code, "wrong"), expected);
    }
    EXPECT_TRUE(desk.message_boxes().empty());

    // 4017 with only Sheet2 renamed: the office's text in one box, items 1 to 4 kept.
    EXPECT_EQ(GradeVariant(4017, "wrong"), (Results{{401701, 1, "*"},
                                                    {401702, 1, "*"},
                                                    {401703, 1, "*"},
                                                    {401704, 1, "*"},
                                                    {401705, 0, ""}}));
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    EXPECT_EQ(desk.message_boxes().back().request.text, "找不到名为“mode2”的工作表");

    // 4028 looks at nothing: two failed items with the message-only text, on any workbook.
    const std::string text(graders::kMessageOnlyText);
    for (const char* variant : {"right", "right2"}) {
        EXPECT_EQ(GradeVariant(4028, variant), (Results{{402801, 0, text}, {402802, 0, text}}));
    }
}

TEST_F(ExcelOfficeGradersTest, TheLearnersWorkOnTheTaskWorkbookAndADamagedAnswer) {
    // The workbook as handed out earns nothing.
    GradeVariant(4001, "task");
    EXPECT_EQ(graders::JudgeText(Globals::s_arrCheckPoint),
              "评分项400101:未按要求进行公式计算,操作错误，不得分。\r\n"
              "评分项400102:未按要求进行数据填充,操作错误，不得分。\r\n"
              "总共得分为0分");

    // The learner does 4001 in the office and saves: the D and F formulas, the yearly dates.
    const fs::path answer = AnswerOf(4001);
    const std::string steps = "/usr/bin/python3 '" VESTRO_SOURCE_DIR
                              "/tests/support/calc_steps.py' 4001 '" +
                              answer.string() + "'";
    ASSERT_EQ(std::system(steps.c_str()), 0) << steps;
    GradeNow(4001);
    EXPECT_EQ(graders::JudgeText(Globals::s_arrCheckPoint),
              "评分项400101:按要求进行公式计算,操作正确，得分4分。\r\n"
              "评分项400102:按要求进行数据填充,操作正确，得分3分。\r\n"
              "总共得分为7分");

    // The learner's file is read, never written: bytes and time stay as they were.
    const std::string before = ReadAll(answer);
    const auto time = fs::last_write_time(answer);
    EXPECT_EQ(GradeNow(4001).size(), 2u);
    EXPECT_EQ(ReadAll(answer), before);
    EXPECT_EQ(fs::last_write_time(answer), time);

    // A cut .xls: the office's text in one box, the first item failed and empty.
    std::ofstream(answer, std::ios::binary | std::ios::trunc)
        << before.substr(0, before.size() / 3);
    EXPECT_EQ(GradeNow(4001), (Results{{400101, 0, ""}}));
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    EXPECT_NE(desk.message_boxes().back().request.text.find("考试.xls"), std::string::npos);
}
