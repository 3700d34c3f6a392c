// The formatting graders: 4009, 4011, 4014, 4017. Formats are the properties the object model
// reports for a whole range.

#include <cmath>
#include <cstdio>

#include "graders/spreadsheet/ExcelGraders.h"
#include "graders/spreadsheet/ExcelRules.h"
#include "graders/spreadsheet/TaskData.h"

namespace graders::spreadsheet {

namespace {

// Excel reports a property of a range as Null when its cells differ, so what a mixed range yields
// here rests on how IntOf reads such a variant.
bool Is(const Variant& v, int expected) {
    return IntOf(v) == expected;
}

// The variant must hold a double before its number is read. Rows of differing heights, which Excel
// reports as Null, fail on the type.
bool RowHeightIs(const ss::CellRange& cell, int points) {
    const Variant h = cell.RowHeight();
    return h.type == VariantType::R8 && WholeNumber(h.number) == points;
}

// The name only has to occur somewhere in the font's name, so “仿宋” also accepts “仿宋_GB2312”. A
// font name that yields no text fails.
bool FontNameHas(const ss::Font& font, std::string_view name) {
    auto text = StringOf(font.Name);
    return text && Contains(*text, name);
}

// Exact counterpart of FontNameHas: the whole name must agree. An empty optional equals no string,
// so an unreadable name fails without a separate test.
bool FontNameIs(const ss::Font& font, std::string_view name) {
    return StringOf(font.Name) == name;
}

bool FontSizeIs(const ss::Font& font, int size) {
    return WholeNumber(font.Size) == size;
}

// `color` is a palette index, not an RGB value. The colour alone is not enough: the pattern must
// be solid too. Both properties are read whatever the first comparison gives.
bool FilledWith(const ss::CellRange& range, int color) {
    const ss::Interior in = range.Interior();
    const bool color_ok = Is(in.ColorIndex, color);
    return Is(in.Pattern, ss::xlSolid) && color_ok;
}

// Six edges, each a thin continuous line (of palette colour `color` when given); the last
// failing edge's text stays.
void JudgeBorders(CCheckPoint& item, const ss::CellRange& range, std::optional<int> color,
                  std::string_view pass) {
    // The order of this table decides which message the learner sees, because a later failure
    // overwrites an earlier one. If the bottom and the left edge both fail, the text for the left
    // edge is shown.
    static constexpr std::pair<int, std::string_view> kEdges[] = {
        {ss::xlEdgeBottom, "未按要求设置下边框为单线"},
        {ss::xlEdgeTop, "未按要求设置上边框为单线"},
        {ss::xlEdgeLeft, "未按要求设置左边框为单线"},
        {ss::xlEdgeRight, "未按要求设置右边框为单线"},
        {ss::xlInsideVertical, "未按要求设置内部竖线为单线"},
        {ss::xlInsideHorizontal, "未按要求设置内部横线为单线"},
    };
    const ss::Borders borders = range.Borders();
    bool ok = true;
    std::string_view failure;
    for (auto [edge, text] : kEdges) {
        const ss::Border b = borders.Item(edge);
        bool edge_ok = Is(b.LineStyle, ss::xlContinuous) && Is(b.Weight, ss::xlThin);
        if (color) {
            // The colour comparison stands to the left of `&&`, so the index is read even for an
            // edge that has already failed. Without a colour this step is skipped and every line
            // colour is accepted.
            edge_ok = Is(b.ColorIndex, *color) && edge_ok;
        }
        if (!edge_ok) {
            ok = false;
            failure = text;
        }
    }
    // `ok` and `failure` change together, so a failed item carries the text of an edge and
    // `failure` is empty only on a pass.
    SetResult(item, ok, pass, failure);
}

}  // namespace

void Items4009(ExcelGrading& g) {
    // Centring across a selection is an alignment of its own and merges nothing. A title centred
    // with xlCenter, merged or not, does not match it.
    SetResult(g.Next(), Is(g.Range("A1", "E1").HorizontalAlignment(), ss::xlCenterAcrossSelection),
              "按要求设置标题“2014年奖金发放表”在A-E列水平跨列居中",
              "未按要求设置标题“2014年奖金发放表”在A-E列水平跨列居中");
    // Height belongs to the row as a whole, so A3 alone stands for row 3.
    SetResult(g.Next(), RowHeightIs(g.Cell(3, 1), 23), "按要求设置第三行行高设为23磅",
              "未按要求设置第三行行高设为23磅");
    JudgeBorders(g.Next(), g.Range("A3", "E15"), std::nullopt,
                 "按要求设置第3-15行数据区域的外边框和内部水平、垂直线为单线");
}

void Items4011(ExcelGrading& g) {
    CCheckPoint& title = g.Next();
    const auto a1 = g.Range("A1", "E1");
    const bool centred = Is(a1.HorizontalAlignment(), ss::xlCenterAcrossSelection);
    const ss::Font title_font = a1.Font();
    // All four conditions share one item and one failure text, so the message does not tell which
    // of alignment, font, size or bold was missed.
    const bool title_ok = centred && FontNameHas(title_font, "宋体") &&
                          FontSizeIs(title_font, 14) && TruthOf(title_font.Bold);
    SetResult(title, title_ok,
              "按要求修改标题“银行存款汇总表”的格式为宋体、加粗、14磅，在A-E列水平跨列居中",
              "未按要求修改标题“银行存款汇总表”的格式为宋体、加粗、14磅，在A-E列水平跨列居中");

    CCheckPoint& header = g.Next();
    const ss::Font header_font = g.Range("A3", "E3").Font();
    // The header font is compared by its full name, while the two 宋体 tests of this task accept a
    // longer name that contains it.
    SetResult(header, FontNameIs(header_font, "黑体") && FontSizeIs(header_font, 12),
              "按要求设置第3行表头部分的格式为黑体，12磅",
              "未按要求设置第3行表头部分的格式为黑体，12磅");

    CCheckPoint& data = g.Next();
    const ss::Font data_font = g.Range("A4", "E12").Font();
    SetResult(data, FontNameHas(data_font, "宋体") && FontSizeIs(data_font, 10),
              "按要求设置第4-12行数据区域的格式为宋体、10磅",
              "未按要求设置第4-12行数据区域的格式为宋体、10磅");

    SetResult(g.Next(), RowHeightIs(g.Cell(3, 1), 20), "按要求设置第三行行高设为20磅",
              "未按要求设置第三行行高设为20磅");
}

void Items4014(ExcelGrading& g) {
    // Width is measured in points, while the 1.75 of the message is the column width in characters
    // that Excel's dialog shows. The same column therefore has two different numbers here.
    SetResult(g.Next(), ScaledEqual(g.Range("A1", "A25").Width(), 14.25),
              "按要求将第一列的列宽设置为1.75", "未按要求将第一列的列宽设置为1.75");

    CCheckPoint& titles = g.Next();
    bool ok = true;
    for (auto [from, to] : {std::pair{"B2", "J2"}, std::pair{"B3", "J3"}}) {
        const auto r = g.Range(from, to);
        const bool merged = TruthOf(r.MergeCells());
        // Merging and centring are separate conditions: two areas that are centred but not merged
        // fail. With `ok` last in the chain, B3:J3 is still read after B2:J2 has failed.
        ok = Is(r.HorizontalAlignment(), ss::xlCenter) && merged && ok;
    }
    SetResult(titles, ok, "按要求合并及居中B2:J2，B3:J3单元格",
              "未按要求合并及居中B2:J2，B3:J3单元格");

    CCheckPoint& months = g.Next();
    ok = true;
    for (auto [from, to] :
         {std::pair{"C6", "C10"}, std::pair{"C11", "C14"}, std::pair{"C15", "C18"},
          std::pair{"C19", "C23"}, std::pair{"C24", "C25"}}) {
        const auto r = g.Range(from, to);
        const bool merged = TruthOf(r.MergeCells());
        const bool across = Is(r.HorizontalAlignment(), ss::xlCenter);
        // Each month block needs all three: merged, centred across and centred down. One block
        // that misses any of them fails the whole item, and the remaining blocks are still read.
        ok = Is(r.VerticalAlignment(), ss::xlCenter) && across && merged && ok;
    }
    constexpr std::string_view kMonths =
        "按要求分别合并“月份”列中C6:C10、C11:C14、C15:C18、C19:C23、C24:C25，水平垂直居中";
    // The failure text is the pass text with “未” in front, so a change to kMonths changes both.
    SetResult(months, ok, kMonths, std::string("未") + std::string(kMonths));

    // The colours of this task are palette indexes, named by the messages: 5 for blue, 3 for red
    // and 10 for the green of the borders.
    SetResult(g.Next(), FilledWith(g.Range("B6", "B25"), 5), "按要求为“周”列中B6:B25单元格填充蓝色",
              "未按要求为“周”列中B6:B25单元格填充蓝色");
    SetResult(g.Next(), FilledWith(g.Range("B5", "J5"), 3), "按要求为B5:J5单元格填充红色",
              "未按要求为B5:J5单元格填充红色");
    JudgeBorders(g.Next(), g.Range("B5", "J25"), 10,
                 "按要求设置B5:J25单元格区域的边框和内部水平、垂直线均设为绿色细实线");
}

void Items4017(ExcelGrading& g) {
    CCheckPoint& date = g.Next();
    const auto d2 = g.Cell(2, 4);
    const Variant v = d2.Value();
    bool date_ok = false;
    // Only a cell that holds a real date goes on. The same characters typed as text, or a plain
    // number, leave date_ok false, and a number that is not finite never reaches the conversion.
    if (v.type == VariantType::DATE && std::isfinite(v.number)) {
        auto t = plat::office::ToCalendar(v.number);
        char text[64];
        // Month, day and time are padded to two digits, so 1 March 2014 becomes “2014-03-01
        // 00:00:00”. The time is compared as well: a cell holding noon of that day gives
        // “12:00:00” and fails.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                      t.hour, t.minute, t.second);
        date_ok = std::string_view(text) == "2014-03-01 00:00:00";
    }
    const ss::Font d2_font = d2.Font();
    const bool font_ok = FontNameHas(d2_font, "宋体") && FontSizeIs(d2_font, 14);
    SetResult(date, date_ok && font_ok, "按要求在D2单元格中输入日期“2014-3-1”，并设为宋体，字号14",
              "未按要求在D2单元格中输入日期“2014-3-1”，并设为宋体，字号14");

    CCheckPoint& row = g.Next();
    // The four cells are read before any comparison, so a wrong name in A6 does not cut the reads
    // short.
    const Variant a6 = g.Cell(6, 1).Value(), b6 = g.Cell(6, 2).Value(), c6 = g.Cell(6, 3).Value(),
                  d6 = g.Cell(6, 4).Value();
    const bool row_ok = StringOf(a6) == kAddedRowName4017 && NumberIs(b6, 61) && NumberIs(c6, 76) &&
                        NumberIs(d6, 63);
    // The message takes the name from the constant that A6 is compared with, so text and test stay
    // in step.
    const std::string added = "按要求增加行“" + std::string(kAddedRowName4017) + " 61  76  63”";
    SetResult(row, row_ok, added, "未" + added);

    CCheckPoint& header = g.Next();
    const auto a3 = g.Range("A3", "D3");
    const ss::Font font = a3.Font();
    const bool font3_ok = FontNameHas(font, "仿宋") && FontSizeIs(font, 18) && TruthOf(font.Bold) &&
                          Is(font.ColorIndex, 3);
    // Index 10 is the green background and index 3, tested in font3_ok, the red text. The fill and
    // the font form one item, so either one fails it.
    SetResult(header, FilledWith(a3, 10) && font3_ok,
              "按要求设置A3:D3为仿宋、字号18、加粗，文字为红色，背景为绿色",
              "未按要求设置A3:D3为仿宋、字号18、加粗，文字为红色，背景为绿色");

    JudgeBorders(g.Next(), g.Range("A3", "D12"), 10,
                 "按要求设置A3:D12单元格区域的外边框和内部水平、垂直线均设为绿色细实线");

    CCheckPoint& names = g.Next();
    // The calls themselves are the test and their results are dropped. If either one raises,
    // SetResult is not reached and the item stays as Next gave it. That is why the verdict below
    // is a plain true with an empty failure text.
    g.Sheet("mode1");
    g.Sheet("mode2");  // a name no sheet bears raises the office's error
    SetResult(names, true, "按要求将Sheet2工作表名修改为mode1和将Sheet3工作表名修改为mode2", "");
}

}  // namespace graders::spreadsheet
