// Edge cases of the chart, filter and sort graders that a right or wrong workbook of the office
// fixtures does not show, on the in-memory office.

#include "platform/office/testing/FakeOffice.h"
#include "tests/graders/GradingFixture.h"

namespace ss = plat::office::Spreadsheet;
using plat::office::Variant;
using plat::office::testing::SetCell;

namespace {

// Builds an array Variant by setting its type tag and items directly; Texts and Numbers use it for
// the categories and values of a chart series.
Variant Array(std::vector<Variant> items) {
    Variant v;
    v.type = plat::office::VariantType::Array;
    v.items = std::move(items);
    return v;
}
Variant Texts(std::initializer_list<const char*> texts) {
    std::vector<Variant> items;
    for (const char* t : texts) {
        items.push_back(Variant::Text(t));
    }
    return Array(items);
}
Variant Numbers(std::initializer_list<double> numbers) {
    std::vector<Variant> items;
    for (double n : numbers) {
        items.push_back(Variant::Number(n));
    }
    return Array(items);
}

}  // namespace

class ExcelEdgeCasesTest : public GradingFixture {
protected:
    void SetUp() override {
        GradingFixture::SetUp();
        // The graders reach the office through this global pointer. It points at a member of the
        // fixture, so TearDown must clear it before the fixture is destroyed.
        Globals::s_pOfficeDocuments = &office;
        // The workbooks come from the in-memory office, but an answer file must also exist on
        // disk, or grading ends before the office is asked.
        File(root, "excel2003_01/考试.xls");
        File(root, "excel2003_02/考试.xls");
    }
    void TearDown() override {
        Globals::s_pOfficeDocuments = nullptr;
        GradingFixture::TearDown();
    }
    // Grades `code` on `book` put in its task folder; answers item 1's result.
    std::pair<int, std::string> First(int code, const ss::Workbook& book) {
        // The code picks the folder: 4002 and 4003 go to excel2003_01, 4007 to excel2003_02. Other
        // folders have no answer file here.
        office.Put(root / (code < 4005 ? "excel2003_01" : "excel2003_02") / "考试.xls", book);
        // Grade appends to this list, so without the clear Item(0) would still be the first result
        // of an earlier call.
        Globals::s_arrCheckPoint.clear();
        Grade(code);
        return {Item(0).m_bPassed, Item(0).m_strMessage};
    }
    using R = std::pair<int, std::string>;
    plat::office::testing::FakeOffice office;
};

TEST_F(ExcelEdgeCasesTest, ChartDataIsTruncatedCountedAndNamedInTheGradersOrder) {
    ss::Workbook book;
    ss::Chart& chart = book.Worksheets.Add("Sheet2").data->charts.emplace_back().Chart;
    chart.ChartType = ss::xlLine;
    chart.title = "电脑硬件状态图";
    chart.series.Add();
    chart.series.Add();
    // References into the book's own chart, so each later change and restore reaches what First
    // grades.
    ss::Series& price = chart.series.Item(1);
    ss::Series& stock = chart.series.Item(2);
    price.XValues = Texts({"CPU", "内存", "鼠标", "硬盘", "光驱", "显示器"});
    // 1050.9 passes because values are cut to whole numbers, giving 1050. The first case below
    // uses 1049.9, which is cut to 1049 and fails, though rounding would have made it 1050.
    price.Values = Numbers({1050.9, 210, 68, 525, 195, 2250});
    price.Name = "单价";
    stock.Values = Numbers({178, 800, 321, 450, 510, 85});
    stock.Name = "库存数";
    EXPECT_EQ(First(4002, book), (R{1, "按要求设定数据源和分类轴"}));

    // Each case breaks one thing: a price, an extra category, letter case, a series name. Swapping
    // the names makes both wrong, yet the message is about “库存数”, which shows that name is tested
    // before “单价”.
    const std::pair<std::function<void()>, R> cases[] = {
        {[&] { price.Values.items[0] = Variant::Number(1049.9); },
         {0, "未按要求设定数据源和分类轴"}},
        {[&] { price.XValues.items.push_back(Variant::Text("音箱")); },
         {0, "未按要求设定数据源和分类轴"}},
        {[&] { price.XValues.items[0] = Variant::Text("cpu"); }, {0, "未按要求设定数据源和分类轴"}},
        {[&] { price.Name = "价格"; }, {0, "未按要求设定“单价”系列名称"}},
        {[&] { std::swap(price.Name, stock.Name); }, {0, "未按要求设定“库存数”系列名称"}},
    };
    for (const auto& [change, expected] : cases) {
        // Copies, not references: they put both series back after the case, so changes never add
        // up and the data is right again for the checks after the loop.
        const ss::Series saved_price = price, saved_stock = stock;
        change();
        EXPECT_EQ(First(4002, book), expected);
        price = saved_price;
        stock = saved_stock;
    }

    // A wrong type fails item 2 alone; a title with a blank added fails item 3.
    chart.ChartType = ss::xlColumnClustered;
    chart.title = "电脑硬件状态图 ";
    First(4002, book);
    EXPECT_EQ(Ids(), (std::vector<int>{400201, 400202, 400203}));
    // The flags are 0 or 1, so the sum counts passes: the restored data gives 1, the wrong type
    // and the wrong title 0 each.
    EXPECT_EQ(Item(0).m_bPassed + Item(1).m_bPassed + Item(2).m_bPassed, 1);
}

TEST_F(ExcelEdgeCasesTest, AutomaticFilterCriteria) {
    ss::Workbook book;
    ss::Worksheet& sheet = book.Worksheets.Add("Sheet3");
    // Filters are numbered from 1 and the criteria sit on columns 3 and 4, so columns must be at
    // least 4. Each call replaces the sheet's whole filter.
    auto filter_with = [&](int columns, const char* third, const char* fourth) {
        ss::AutoFilter f;
        for (int i = 1; i <= columns; ++i) {
            f.Filters.Add();
        }
        f.Filters.Item(3).criterion = Variant::Text(third);
        f.Filters.Item(4).criterion = Variant::Text(fourth);
        sheet.data->autoFilter = f;
        return First(4003, book).first;
    };
    // A criterion may be “>40” or “>15” in column 3, but a blank inside, as in “> 15”, fails, and
    // so does a filter spanning five columns.
    EXPECT_EQ(filter_with(4, ">40", ">15"), 1);
    EXPECT_EQ(filter_with(4, ">15", ">15"), 1);
    EXPECT_EQ(filter_with(4, "> 15", ">40"), 0);
    EXPECT_EQ(filter_with(5, ">15", ">40"), 0);
}

TEST_F(ExcelEdgeCasesTest, SortRowsAreMatchedByContainmentAndTruncation) {
    ss::Workbook book;
    ss::Worksheet& sheet = book.Worksheets.Add("Sheet3");
    const std::tuple<const char*, double, double> rows[] = {
        {"电饭锅", 86, 153},         {"微波炉", 312, 461},  {"DVD影碟机", 385, 590},
        {"MP3播放器", 467, 766},     {"洗衣机", 650, 836},  {"空调", 760, 945},
        {"液晶电视机", 882.7, 1479}, {"电冰箱", 935, 1265}, {"电脑", 3585, 1548},
    };
    // Data starts at row 2, below the heading row. The row number moves on only in the third
    // SetCell, after all three cells of a row are written.
    int row = 2;
    for (auto [name, b, c] : rows) {
        SetCell(sheet, row, 1, Variant::Text(name));
        SetCell(sheet, row, 2, Variant::Number(b));
        SetCell(sheet, row++, 3, Variant::Number(c));
    }
    EXPECT_EQ(First(4007, book), (R{1, "按要求根据“出厂价”和“市场价”进行排序"}));
    // Row 9 holds 电冰箱, whose price was the number 935. The same digits stored as text do not count
    // as a number, so the sort item fails.
    SetCell(sheet, 9, 2, Variant::Text("935"));
    EXPECT_EQ(First(4007, book), (R{0, "未按要求按“出厂价”和“市场价”进行排序"}));
}
