// The filter, sort and pivot-table graders: 4003, 4004, 4007, 4008, 4013, 4016, 4019, 4028.
// Sorts, pivot tables and advanced filters are tables of reference values run by one function
// per kind.

#include <algorithm>
#include <iterator>
#include <span>

#include "graders/Dispatch.h"
#include "graders/spreadsheet/ExcelGraders.h"
#include "graders/spreadsheet/ExcelRules.h"
#include "graders/spreadsheet/TaskData.h"

namespace graders::spreadsheet {

namespace {

// --- Pivot tables -----------------------------------------------------------------------------

struct PivotTask {
    int row;                     // the table begins in column A of this row
    std::string_view row_field;  // empty: not read
    std::string_view column_field;
    std::string_view data_field;  // "求和项:X", "计数项:X"
    std::string_view pass;
    std::string_view row_failure, column_failure, data_failure;
};

constexpr PivotTask kPivot4004{18,
                               "名称",
                               "种类",
                               "求和项:产量（公斤）",
                               "按要求设置数据透视表",
                               "未按要求设置行字段为“名称”",
                               "未按要求设置列字段为“种类”",
                               "未按要求设置数据字段为“产量（公斤）”，或未设置为求和"};
constexpr PivotTask kPivot4008{14,
                               "",
                               "影院",
                               "求和项:卖出票数",
                               "按要求设置数据透视表列为“影院”，数据为“卖出票数”，汇总方式为“求和”",
                               "",
                               "未按要求设置列字段为“影院”",
                               "未按要求设置数据字段为“卖出票数”，或未设置为求和"};
constexpr PivotTask kPivot4019{28,
                               "",
                               "部 门",
                               "计数项:姓 名",
                               "按要求设置数据透视表列为“部 门”，数据为“姓 名”，汇总方式为“计数”",
                               "",
                               "未按要求设置数据透视表列为“部 门”",
                               "未按要求设置数据字段为“姓 名”，或未设置为计数"};

// A pivot table begins in the cell asked for, or lower where the rows above it belong to the
// table itself, never for text of the learner's own:
// - its page fields, which the file records: they take the asked cell and the rows below it, a
//   row is left empty, and the table the file records begins after it;
// - LibreOffice Calc's filter button (its dialog's Options ▸ Add filter), which the file keeps
//   only as a cell of the office's own caption for it: the button takes the asked cell, a row
//   is left empty, and the table (after its page fields, if any) begins two rows lower. The
//   caption is the office's word for "Filter" in its language (English or Chinese here).
constexpr int kRowsBelowFilterButton = 2;
constexpr std::string_view kFilterButtonCaptions[] = {"Filter", "筛选", "筛选器", "篩選", "篩選器"};

bool IsFilterButton(ExcelGrading& g, int row) {
    const std::optional<std::string> caption = StringOf(g.Cell(row, 1).Value());
    return caption &&
           std::find(std::begin(kFilterButtonCaptions), std::end(kFilterButtonCaptions),
                     *caption) != std::end(kFilterButtonCaptions) &&
           g.Cell(row + 1, 1).Value().type == VariantType::Empty;
}

bool PlacedAt(ExcelGrading& g, const ss::PivotTable& pivot, int row) {
    const ss::PivotTable::Place place = pivot.TableRange1();
    if (place.Column() != 1) {
        return false;
    }
    const int pageArea = pivot.pageFieldRows > 0 ? pivot.pageFieldRows + 1 : 0;
    if (place.Row() == row + pageArea) {
        return true;
    }
    return place.Row() == row + kRowsBelowFilterButton + pageArea && IsFilterButton(g, row);
}

// The place: answers the pivot table when it begins where asked, else fails `item`.
const ss::PivotTable* PivotInPlace(ExcelGrading& g, const PivotTask& t, CCheckPoint& item) {
    const ss::PivotTable* pivot = g.sheet().PivotTables(1);
    if (pivot == nullptr) {
        SetResult(item, false, "", "未检测到数据透视表");
        return nullptr;
    }
    if (!PlacedAt(g, *pivot, t.row)) {
        SetResult(item, false, "", "未按要求设置数据透视表位置");
        return nullptr;
    }
    return pivot;
}

void JudgeFields(const ss::PivotTable& pivot, const PivotTask& t, CCheckPoint& item) {
    if (!t.row_field.empty() && pivot.RowFields.Item(1).Name != t.row_field) {
        SetResult(item, false, "", t.row_failure);
    } else if (pivot.ColumnFields.Item(1).Name != t.column_field) {
        SetResult(item, false, "", t.column_failure);
    } else if (!DataFieldIs(pivot.DataFields.Item(1).Name, t.data_field)) {
        SetResult(item, false, "", t.data_failure);
    } else {
        SetResult(item, true, t.pass, "");
    }
}

// The place as one item and the fields as a second, appended only after the place passed.
void RunPivotInTwoItems(ExcelGrading& g, const PivotTask& t) {
    CCheckPoint& place = g.Next();
    const ss::PivotTable* pivot = PivotInPlace(g, t, place);
    if (pivot == nullptr) {
        return;
    }
    SetResult(place, true, "按要求设置数据透视表", "");
    JudgeFields(*pivot, t, g.Next());
}

// --- Sorts ------------------------------------------------------------------------------------

struct SortColumn {
    int column;
    std::span<const double> values;
    bool whole;  // by the whole-number rule, else as a decimal
};

struct SortTask {
    int first_row;
    int name_column;
    std::span<const std::string_view> names;
    SortColumn first, second;
    std::string_view pass, failure;
};

constexpr std::string_view kNames4007[] = {"电饭锅", "微波炉", "DVD影碟机", "MP3播放器", "洗衣机",
                                           "空调",   "电视",   "电冰箱",    "电脑"};
constexpr double kFactory4007[] = {86, 312, 385, 467, 650, 760, 882, 935, 3585};
constexpr double kMarket4007[] = {153, 461, 590, 766, 836, 945, 1479, 1265, 1548};
constexpr SortTask kSort4007{2,
                             1,
                             kNames4007,
                             {2, kFactory4007, true},
                             {3, kMarket4007, true},
                             "按要求根据“出厂价”和“市场价”进行排序",
                             "未按要求按“出厂价”和“市场价”进行排序"};

constexpr double kComputer4013[] = {55, 58, 75, 77, 77, 78, 78, 82, 90, 91, 95};
constexpr double kEnglish4013[] = {88, 97, 81, 61, 74, 83, 90, 53, 78, 77, 91};
constexpr SortTask kSort4013{2,
                             2,
                             kSortedNames4013,
                             {3, kComputer4013, true},
                             {5, kEnglish4013, true},
                             "按要求根据“计算机”和“英语”进行排序",
                             "未按要求按“计算机”和“英语”进行排序"};

constexpr double kAverage4016[] = {88.0, 84.0, 83.0, 80.0, 80.0, 78.5, 77.0,
                                   77.0, 76.0, 75.5, 73.5, 72.5, 69.5, 65.5};
constexpr double kComputer4016[] = {87, 90, 89, 90, 79, 67, 78, 76, 67, 75, 80, 78, 73, 75};
constexpr SortTask kSort4016{3,
                             2,
                             kSortedNames4016,
                             {6, kAverage4016, false},
                             {5, kComputer4016, true},
                             "按要求根据“平均成绩”和“计算机”进行排序",
                             "未按要求按“平均成绩”和“计算机”进行排序"};

bool SortCellIs(const Variant& v, const SortColumn& c, std::size_t i) {
    if (c.whole) {
        return v.type == VariantType::R8 && WholeNumber(v.number) == int(c.values[i]);
    }
    return NumberIs(v, c.values[i]);
}

void RunSort(ExcelGrading& g, const SortTask& t, CCheckPoint& item) {
    bool ok = true;
    for (std::size_t i = 0; i < t.names.size() && ok; ++i) {
        const int row = t.first_row + int(i);
        const Variant name = g.Cell(row, t.name_column).Value();
        ok = name.type == VariantType::BSTR && Contains(name.text, t.names[i]) &&
             SortCellIs(g.Cell(row, t.first.column).Value(), t.first, i) &&
             SortCellIs(g.Cell(row, t.second.column).Value(), t.second, i);
    }
    SetResult(item, ok, t.pass, t.failure);
}

// --- Advanced filters -------------------------------------------------------------------------

struct FilterCell {
    int row, column;
    bool value;  // the value as text, else the formula text
    std::initializer_list<std::string_view> accepted;
};

void RunAdvancedFilter(ExcelGrading& g, std::initializer_list<FilterCell> cells,
                       CCheckPoint& item) {
    bool ok = true;
    for (const FilterCell& c : cells) {
        const auto cell = g.Cell(c.row, c.column);
        const std::string text = c.value ? TextOf(cell.Value()) : cell.FormulaR1C1();
        ok = OneOf(text, c.accepted) && ok;
    }
    SetResult(item, ok, "按要求进行高级筛选", "未按要求进行高级筛选");
}

}  // namespace

void Items4003(ExcelGrading& g) {
    CCheckPoint& item = g.Next();
    bool ok = false;
    if (const ss::AutoFilter* filter = g.sheet().AutoFilter()) {
        if (filter->Filters.Count() == 4) {
            const std::string third = TextOf(filter->Filters.Item(3).Criteria1());
            const std::string fourth = TextOf(filter->Filters.Item(4).Criteria1());
            ok = OneOf(third, {">15", ">40"}) && OneOf(fourth, {">15", ">40"});
        }
    }
    SetResult(item, ok, "按要求进行自动筛选", "未按要求进行自动筛选");
}

void Items4004(ExcelGrading& g) {
    RunPivotInTwoItems(g, kPivot4004);
}
void Items4008(ExcelGrading& g) {
    RunPivotInTwoItems(g, kPivot4008);
}

void Items4007(ExcelGrading& g) {
    RunSort(g, kSort4007, g.Next());
}
void Items4013(ExcelGrading& g) {
    RunSort(g, kSort4013, g.Next());
}

void Items4016(ExcelGrading& g) {
    RunAdvancedFilter(g,
                      {{6, 8, false, {"计算机"}},
                       {6, 9, false, {"英 语"}},
                       {7, 8, false, {">85", ">=85"}},
                       {8, 9, false, {">85", ">=85"}},
                       {21, 1, true, {"学 号"}}},
                      g.Next());
    CCheckPoint& sort = g.Next();
    g.Use("Sheet2");
    RunSort(g, kSort4016, sort);
}

void Items4019(ExcelGrading& g) {
    RunAdvancedFilter(g,
                      {{10, 11, false, {"基本工资"}},
                       {10, 12, false, {"基本工资"}},
                       {10, 13, false, {"性 别"}},
                       {11, 11, false, {"<=2500", "<2500", ">=2000", ">2000"}},
                       {11, 12, false, {">=2000", ">2000", "<=2500", "<2500"}},
                       {11, 13, false, {"男"}},
                       {25, 1, true, {"姓 名"}}},
                      g.Next());
    CCheckPoint& pivot_item = g.Next();
    g.Use("员工基本情况表");
    if (const ss::PivotTable* pivot = PivotInPlace(g, kPivot4019, pivot_item)) {
        JudgeFields(*pivot, kPivot4019, pivot_item);
    }
}

// No test of the workbook is defined for this task: both items stay failed, with the text the
// tasks without automatic grading show.
void Items4028(ExcelGrading& g) {
    SetResult(g.Next(), false, "", kMessageOnlyText);
    SetResult(g.Next(), false, "", kMessageOnlyText);
}

}  // namespace graders::spreadsheet
