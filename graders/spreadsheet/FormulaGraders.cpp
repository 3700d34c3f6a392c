// The formula and fill graders: 4001, 4005, 4010, 4015, 4018. Formulas are judged by their R1C1
// text, filled values by their type and value.

#include <cmath>

#include "graders/spreadsheet/ExcelGraders.h"
#include "graders/spreadsheet/ExcelRules.h"

namespace graders::spreadsheet {

namespace {

// Only the calendar day counts, so a time of day in the cell does no harm. The type and finiteness
// tests must come before ToCalendar.
bool DateIs(const Variant& v, int year, int month, int day) {
    if (v.type != VariantType::DATE || !std::isfinite(v.number)) {
        return false;
    }
    auto t = plat::office::ToCalendar(v.number);
    return t.year == year && t.month == month && t.day == day;
}

// A number entered as text: its GBK length and its atoi.
bool TextNumberIs(const Variant& v, std::size_t length, int number) {
    // The length catches what the value cannot show. With length 4 and number 301, “0301” passes,
    // while “301” has the right value but only three characters. A cell that holds a real number
    // fails on its type.
    return v.type == VariantType::BSTR && GbkLength(v.text) == length && Atoi(v.text) == number;
}

}  // namespace

void Items4001(ExcelGrading& g) {
    CCheckPoint& formulas = g.Next();
    bool ok = true;
    for (int row = 2; row <= 11 && ok; ++row) {
        // Column D must be B times C, and column F must be B times E, with the factors in either
        // order. The loop condition includes `ok`, so the first wrong row ends the reading.
        ok = OneOf(g.Cell(row, 4).FormulaR1C1(), {"=RC[-2]*RC[-1]", "=RC[-1]*RC[-2]"}) &&
             OneOf(g.Cell(row, 6).FormulaR1C1(), {"=RC[-4]*RC[-1]", "=RC[-1]*RC[-4]"});
    }
    SetResult(formulas, ok, "按要求进行公式计算", "未按要求进行公式计算");

    CCheckPoint& fill = g.Next();
    ok = true;
    for (int row = 2; row <= 11 && ok; ++row) {
        // The year grows by one per row: row 2 expects 1991-01-01 and row 11 expects 2000-01-01.
        ok = DateIs(g.Cell(row, 7).Value(), row + 1989, 1, 1);
    }
    SetResult(fill, ok, "按要求进行数据填充", "未按要求进行数据填充");
}

void Items4005(ExcelGrading& g) {
    CCheckPoint& total = g.Next();
    bool ok = true;
    for (int row = 2; row <= 13 && ok; ++row) {
        // Column F is built from C, D and E. Each weighted term must appear as written, reference
        // first and then weight, but the terms may stand in any order.
        ok = ContainsAll(g.Cell(row, 6).FormulaR1C1(), {"RC[-3]*0.6", "RC[-2]*0.7", "RC[-1]*0.8"});
    }
    SetResult(total, ok, "按要求进行公式计算“总分”列", "未按要求进行公式计算");

    CCheckPoint& average = g.Next();
    // Seen from D14, the relative range is D2:D13.
    SetResult(average, g.Cell(14, 4).FormulaR1C1() == "=AVERAGE(R[-12]C:R[-1]C)",
              "按要求计算“数学”的平均值", "未按要求计算“数学”的平均值");

    CCheckPoint& fill = g.Next();
    ok = true;
    for (int row = 2; row <= 13 && ok; ++row) {
        // A geometric series with factor 3: row 2 expects 18, row 3 expects 54 and row 13 expects
        // 18 × 177147 = 3188646. The largest power still fits a float exactly.
        ok = NumberIs(g.Cell(row, 7).Value(), 18.0 * double(std::pow(3.0f, float(row - 2))));
    }
    SetResult(fill, ok, "按要求进行数据填充", "未按要求进行数据填充");
}

void Items4010(ExcelGrading& g) {
    CCheckPoint& totals = g.Next();
    bool ok = true;
    for (int row = 2; row <= 13 && ok; ++row) {
        const std::string f = g.Cell(row, 7).FormulaR1C1();
        // The SUM form needs its own alternative, because a range from RC[-3] to RC[-1] never
        // spells out RC[-2].
        ok = ContainsAll(f, {"RC[-3]", "RC[-2]", "RC[-1]"}) || f == "=SUM(RC[-3]:RC[-1])";
    }
    SetResult(totals, ok, "按要求计算“成绩总评”列", "未按要求计算“成绩总评”列");

    CCheckPoint& sums = g.Next();
    const std::string d = g.Cell(14, 4).FormulaR1C1(), e = g.Cell(14, 5).FormulaR1C1(),
                      f = g.Cell(14, 6).FormulaR1C1();
    constexpr std::string_view kSum = "=SUM(R[-12]C:R[-1]C)";
    // The columns are tested from D to F and the first wrong one gives the message, so a learner
    // with several wrong sums is told of the leftmost.
    if (d != kSum) {
        SetResult(sums, false, "", "未按要求计算“平时成绩”的总和");
    } else if (e != kSum) {
        SetResult(sums, false, "", "未按要求计算“期中成绩”的总和");
    } else if (f != kSum) {
        SetResult(sums, false, "", "未按要求计算“期末成绩”的总和");
    } else {
        SetResult(sums, true, "按要求计算“平时成绩”、“期中成绩”、“期末成绩”三列的合计", "");
    }
}

void Items4015(ExcelGrading& g) {
    CCheckPoint& numbers = g.Next();
    bool ok = true;
    for (int row = 2; row <= 25 && ok; ++row) {
        const auto cell = g.Cell(row, 1);
        // Row 2 expects the text “0109011” and row 25 “0109034”: six digits of value and a leading
        // zero to make up length 7. The cell must also carry the text format “@”.
        ok = TextNumberIs(cell.Value(), 7, row + 109009) && FormatIs(cell.NumberFormatLocal(), "@");
    }
    SetResult(numbers, ok, "按要求进行学号列文本型数据填充", "未按要求进行学号列文本型数据填充");

    CCheckPoint& averages = g.Next();
    ok = true;
    for (int row = 2; row <= 25 && ok; ++row) {
        const auto cell = g.Cell(row, 6);
        // The blank at the end of the format belongs to it: in Excel's format codes an underscore
        // followed by a blank leaves the width of one blank. Do not trim the literal.
        ok = cell.FormulaR1C1() == "=AVERAGE(RC[-3]:RC[-1])" &&
             FormatIs(cell.NumberFormatLocal(), "0.00_ ");
    }
    SetResult(averages, ok, "按要求计算平均分", "未按要求计算平均分");
}

void Items4018(ExcelGrading& g) {
    CCheckPoint& numbers = g.Next();
    bool ok = true;
    for (int row = 2; row <= 21 && ok; ++row) {
        // Row 2 expects “0301” and row 21 “0320”. Unlike task 4015, the cell's number format is
        // not looked at.
        ok = TextNumberIs(g.Cell(row, 1).Value(), 4, row + 299);
    }
    SetResult(numbers, ok, "按要求进行数据填充", "未按要求进行数据填充");

    // One pass over H2:H11 for the formula and the format, every row read.
    CCheckPoint& formulas = g.Next();
    // Two flags, because one pass serves two items: a wrong format must not spoil the formula
    // verdict, nor the other way round.
    bool formula_ok = true, format_ok = true;
    for (int row = 2; row <= 11; ++row) {
        const auto cell = g.Cell(row, 8);
        formula_ok = ContainsAll(cell.FormulaR1C1(), {"RC[-3]", "RC[-2]", "RC[-1]"}) && formula_ok;
        format_ok = FormatIs(cell.NumberFormatLocal(), "￥#,##0.00;￥-#,##0.00") && format_ok;
    }
    SetResult(formulas, formula_ok, "按要求进行公式计算", "未按要求进行公式计算");
    constexpr std::string_view kFormat =
        "按要求设置“应发工资”列的格式为货币样式，保留两位小数，货币符号为“￥”，负数格式为第四种";
    // The format item is taken only now, after the loop. If a read in the loop raises, only the
    // formula item has been taken.
    SetResult(g.Next(), format_ok, kFormat, std::string("未") + std::string(kFormat));
}

}  // namespace graders::spreadsheet
