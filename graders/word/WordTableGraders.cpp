// The table tasks 2001, 2005, 2009, 2013 and 2017: the first table of the answer, read cell by
// cell in the order of the table's range.
#include <initializer_list>
#include <string>
#include <vector>

#include "graders/CCheckPoint.h"
#include "graders/word/WordFrame.h"
#include "graders/word/WordRules.h"
#include "graders/word/WordTaskData.h"

namespace graders::word {

namespace {

using namespace Word;

// Colours hold red in the lowest byte and blue in the highest, so pure blue is 255 * 65536 =
// 16711680 and yellow, red plus green, is 255 + 255 * 256 = 65535. kGreen is the half-bright
// green, 128 * 256 = 32768.
constexpr int kRed = 255, kGreen = 32768, kBlue = 16711680, kYellow = 65535;
constexpr std::string_view kSum = "=SUM(ABOVE)";

// Read over all the paragraphs of the cell at once, not just its first one.
int HAlign(const Cell& c) {
    return c.Range().Paragraphs().Alignment();
}
int VAlign(const Cell& c) {
    return c.Range().Cells().VerticalAlignment();
}
// Widths are in eighths of a point, as Word's line width constants are: 4 is 0.5 pt, 6 is 0.75 pt,
// 8 is 1 pt, 18 is 2.25 pt and 24 is 3 pt. The match is exact, so a thicker line fails as a
// thinner one does.
bool Line(const Border& b, int style, int width) {
    return b.LineStyle == style && b.LineWidth == width;
}
bool Line(const Border& b, int style, int width, int colour) {
    return Line(b, style, width) && Colour(b.Color, colour);
}
// The `side` border of every cell of `cells` (numbered as WordContext::C numbers them) is a
// line of `style` and `width`.
bool CellsLined(WordContext& ctx, std::initializer_list<int> cells, int side, int style,
                int width) {
    // Stops at the first cell that misses, so the caller learns that some cell is wrong but not
    // which one.
    for (int k : cells) {
        if (!Line(ctx.C(k).Borders().Item(side), style, width)) {
            return false;
        }
    }
    return true;
}

// A failing check writes its message; the last one written stays (the item's "last written").
struct Sweep {
    CCheckPoint& item;
    // Once set it stays set for the whole sweep; Finish relies on it to leave a failure in place.
    bool failed = false;
    // Marks the item failed at once and overwrites any earlier message, so the order of the checks
    // decides what the learner reads.
    void Fail(std::string_view message) {
        failed = true;
        item.m_bPassed = 0;
        item.m_strMessage = std::string(message);
    }
    // Call it after the last check: it writes the passing verdict only when no Fail came before,
    // and otherwise leaves the last failure message as it is.
    void Finish(std::string_view pass) {
        if (!failed) {
            Verdict(item, true, pass, "");
        }
    }
};

// A cell's text centred across and down; each miss writes its message.
void CheckCentred(Sweep& s, const Cell& c) {
    if (HAlign(c) != wdAlignParagraphCenter) {
        s.Fail("未按要求将单元格内容设置为水平居中");
    }
    // Tested even when the horizontal check failed, so a cell that misses both ends up with the
    // vertical message.
    if (VAlign(c) != wdCellAlignVerticalCenter) {
        s.Fail("未按要求将单元格内容设置为垂直居中");
    }
}

// The first failing condition gives the message.
void InOrder(CCheckPoint& item, std::string_view pass,
             std::initializer_list<std::pair<bool, std::string_view>> failures) {
    // The conditions were all worked out when the caller built the list, so an earlier failure
    // does not keep a later expression from being evaluated. The order only chooses the message,
    // and the pass text is used when no entry is true.
    for (auto [failing, message] : failures) {
        if (failing) {
            Verdict(item, false, "", message);
            return;
        }
    }
    Verdict(item, true, pass, "");
}

// A cell's contents without the end-of-cell mark are digits only (or nothing).
bool NumberCell(const std::string& text) {
    std::string_view contents = text;
    // Word ends a cell's text with a carriage return and a bell character, which would fail the
    // digit test. "85\r\a" becomes "85" and counts as a number; a lone "\r\a" becomes empty and
    // counts as one too.
    if (contents.size() >= 2 && contents.substr(contents.size() - 2) == "\r\a") {
        contents.remove_suffix(2);
    }
    for (char c : contents) {
        // Signs, decimal points and spaces are not digits, so "3.5" or "-4" is treated as text.
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// True when the cell's first field is the SUM(ABOVE) formula and the cell's text shows `total`.
// Both are needed: a typed total has no field, and a formula over wrong figures shows another
// result. `atStart` asks for the total at the very beginning of the text instead of anywhere in
// it.
bool SumField(const Cell& cell, std::string_view total, bool atStart) {
    plat::office::Collection<Field> fields = cell.Range().Fields();
    // Item(1) below needs a field to exist; collections here count from 1.
    if (fields.Count() < 1) {
        return false;
    }
    std::string text = cell.Range().Text();
    return TrimmedEquals(fields.Item(1).Code.Text, kSum) &&
           (atStart ? BeginsWith(text, total) : Contains(text, total));
}

// A three-point item for the row count, the column count, which is six for both callers, and the
// centring of the table on the page. The first of these that is wrong gives the message.
WordItem TableShape(int rows, std::string_view pass, std::string_view rowsWrong,
                    std::string_view columnsWrong, std::string_view notCentred) {
    // The lambda copies the string views, not their characters, and runs after this function has
    // returned. The messages passed in must therefore outlive the item, as string literals do.
    return {3, [=](WordContext& ctx, CCheckPoint& item) {
                int r = ctx.table->Rows().Count();
                int c = ctx.table->Columns().Count();
                int align = ctx.table->Rows().Alignment();
                InOrder(item, pass,
                        {{r != rows, rowsWrong},
                         {c != 6, columnsWrong},
                         {align != wdAlignRowCenter, notCentred}});
            }};
}

// One point: column `column` of the table holds `cells` cells (a merge of its rows left that many).
WordItem MergedColumn(int column, int cells, std::string_view pass, std::string_view fail) {
    // Counts the cells left in the column. If rows 2 to 7 of a seven-row column become one cell,
    // that cell and the one in row 1 make two.
    return {1, [=](WordContext& ctx, CCheckPoint& item) {
                Verdict(item, ctx.table->Columns().Item(column).Cells().Count() == cells, pass,
                        fail);
            }};
}

WordTask Task2001() {
    WordTask t{2001, "word2003_01", "word1_A.doc", TableTest::BeforeItems, {}};
    // Eight rows are expected although the task asks for seven: splitting the last cell of the
    // first row in two adds a row to the table's grid.
    t.items.push_back(TableShape(8, "按要求插入一个7行6列的表格，并将表格整体居中", "表格行数错误",
                                 "表格列数错误", "表格未设置整体居中对齐"));
    t.items.push_back({1, [](WordContext& ctx, CCheckPoint& item) {
                           const Table& t = *ctx.table;
                           // After the split, cells 1 to 6 lie in grid row 1, and the lower half
                           // of the split cell is alone in row 2 as cell 7, still in column 6.
                           // Column 6 then has 8 cells while its neighbour, column 5, keeps 7,
                           // which shows that only the last column was split.
                           Cell c6 = ctx.C(6), c7 = ctx.C(7);
                           bool ok = t.Columns().Item(6).Cells().Count() == 8 &&
                                     t.Columns().Item(5).Cells().Count() == 7 &&
                                     c6.RowIndex() == 1 && c6.ColumnIndex() == 6 &&
                                     c7.RowIndex() == 2 && c7.ColumnIndex() == 6;
                           Verdict(item, ok, "按要求将第一行第六列的单元格拆分成2个单元格",
                                   "未按要求将第一行第六列的单元格拆分成2个单元格");
                       }});
    t.items.push_back(MergedColumn(1, 2, "按要求将第一列的二至七行合并成1个单元格",
                                   "未按要求将第一列的二至七行合并成1个单元格"));
    t.items.push_back({4, [](WordContext& ctx, CCheckPoint& item) {
                           std::string t1 = ctx.C(1).Range().Text();
                           std::string t2 = ctx.C(2).Range().Text();
                           Sweep s{item};
                           // Only the first two cells are examined, as these are the ones whose
                           // text the item asks for.
                           for (int k : {1, 2}) {
                               CheckCentred(s, ctx.C(k));
                           }
                           // Checked after the alignment, so a wrong text replaces any alignment
                           // message.
                           if (!Contains(t1, data::k2001Corner) ||
                               !Contains(t2, data::k2001Subject)) {
                               s.Fail("未按要求在指定单元格输入正确内容");
                           }
                           s.Finish("按要求输入文字，设置所有单元格文字的格式为水平居中且垂直居中");
                       }});
    t.items.push_back(
        {6, [](WordContext& ctx, CCheckPoint& item) {
             const Borders& b = ctx.table->Borders();
             const Border &bottom = b.Item(wdBorderBottom), &top = b.Item(wdBorderTop);
             const Border &left = b.Item(wdBorderLeft), &inner = b.Item(wdBorderVertical);
             // The line under the first row is read from the bottoms of cells 1 to 5 and of cell
             // 7. Cell 6 is left out because its bottom edge is the split inside the first row,
             // not the line between the two rows.
             const bool cellsOk =
                 CellsLined(ctx, {1, 2, 3, 4, 5, 7}, wdBorderBottom, wdLineStyleSingle, 18);
             // The outer edges come first, then the inner lines, then the heavy line under the
             // first row. The vertical inner border stands for the inner lines in both directions.
             InOrder(
                 item,
                 "按要求设置表格外边框线上下为2.25磅粗线，左边无边框线；将第一行和第二行之间的横"
                 "线设置为2.25磅粗线；内部横竖线为0.75磅细线",
                 {{bottom.LineStyle != wdLineStyleSingle, "下边框线型错误"},
                  {bottom.LineWidth != 18, "下边框线宽错误"},
                  {top.LineStyle != wdLineStyleSingle, "上边框线型错误"},
                  {top.LineWidth != 18, "上边框线宽错误"},
                  {left.LineStyle != wdLineStyleNone, "左边框未去掉"},
                  {inner.LineStyle != wdLineStyleSingle, "内部横竖线线型错误"},
                  {inner.LineWidth != 6, "内部横竖线宽错误"},
                  {!cellsOk, "第一行和第二行间框线格式错误"}});
         }});
    return t;
}

// The four outer borders agree on style, width and colour; the message names the first part
// that does not.
std::string_view OuterBorders(const Borders& b, int style, int width, int colour) {
    const int sides[] = {wdBorderBottom, wdBorderTop, wdBorderLeft, wdBorderRight};
    // Style is compared on all four sides before any width, and width before any colour. With a
    // wrong width at the bottom and a wrong style on the right, the style message is the one
    // returned.
    for (int s : sides) {
        if (b.Item(s).LineStyle != style) {
            return "外边框线型错误";
        }
    }
    for (int s : sides) {
        if (b.Item(s).LineWidth != width) {
            return "外边框线宽错误";
        }
    }
    for (int s : sides) {
        if (!Colour(b.Item(s).Color, colour)) {
            return "外边框线颜色错误";
        }
    }
    // An empty view means that all the sides agree; callers test it with empty() and otherwise
    // show it as the failure message.
    return {};
}

WordTask Task2005() {
    WordTask t{2005, "word2003_02", "word2_A.doc", TableTest::BeforeItems, {}};
    t.items.push_back(TableShape(6, "按要求插入一个6行6列的表格，并将表格整体居中", "表格行数不对",
                                 "表格列数不对", "表格未设置整体居中对齐"));
    t.items.push_back(
        {2, [](WordContext& ctx, CCheckPoint& item) {
             bool ok = true;
             int n = ctx.CellCount();
             for (int k = 1; k <= n; ++k) {
                 Cell c = ctx.C(k);
                 // Sizes are compared in whole points: 0.6 cm is 17.0 pt, hence 17, and 2 cm is
                 // 56.7 pt, hence 56. Cell 6 is the merged cell covering rows 1 to 5 of the last
                 // column, so it is excused from the row height but not from the column width.
                 if ((k != 6 && !WholePoints(c.Height(), 17)) || !WholePoints(c.Width(), 56)) {
                     ok = false;
                 }
             }
             Verdict(item, ok, "按要求将将1至6行的行高设为0.6厘米，1至6列的列宽设为2厘米",
                     "未按要求将将1至6行的行高设为0.6厘米，1至6列的列宽设为2厘米");
         }});
    // Rows 1 to 5 joined leave one cell, and row 6 adds the second.
    t.items.push_back(MergedColumn(6, 2, "按要求将第六列的一至五行合并成1个单元格",
                                   "未按要求将第六列的一至五行合并成1个单元格"));
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           // The merge gives row 1 the cells 1 to 6, rows 2 to 5 five cells each
                           // (7 to 11, 12 to 16, 17 to 21, 22 to 26) and row 6 the cells 27 to 32.
                           // So 3, 9, 14, 19 and 24 are the third column of rows 1 to 5, and 27
                           // opens the last row.
                           const std::pair<int, std::string_view> texts[] = {
                               {3, "3235"},  {9, "4523"},  {14, "1367"},
                               {19, "2478"}, {24, "1879"}, {27, "总计"}};
                           std::vector<std::string> read;
                           for (auto [k, _] : texts) {
                               read.push_back(ctx.C(k).Range().Text());
                           }
                           Sweep s{item};
                           int n = ctx.CellCount();
                           for (int k = 1; k <= n; ++k) {
                               Cell c = ctx.C(k);
                               // This test runs for every cell even after a failure, so a later
                               // horizontal miss replaces an earlier vertical message.
                               if (HAlign(c) != wdAlignParagraphCenter) {
                                   s.Fail("未按要求将单元格内容设置为水平居中");
                               }
                               // Skipped once anything has failed, so a vertical miss never
                               // replaces another message.
                               if (!s.failed && VAlign(c) != wdCellAlignVerticalCenter) {
                                   s.Fail("未按要求将单元格内容设置为垂直居中");
                               }
                           }
                           // The texts count only when the whole layout is right; the first wrong
                           // one ends the search, as all of them share one message.
                           if (!s.failed) {
                               for (std::size_t i = 0; i < read.size(); ++i) {
                                   if (!Contains(read[i], texts[i].second)) {
                                       s.Fail("未按要求在指定单元格输入正确内容");
                                       break;
                                   }
                               }
                           }
                           s.Finish("按要求输入文字，设置所有单元格文字的格式为水平居中且垂直居中");
                       }});
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           // Cell 29 is the third cell of the last row, which starts at 27, and so
                           // lies under the five figures typed in the third column.
                           Cell c = ctx.C(29);
                           // SumField would fail such a cell as well; the separate test is there
                           // to give a message of its own when the cell holds no field.
                           if (c.Range().Fields().Count() == 0) {
                               Verdict(item, false, "", "未检测到域");
                               return;
                           }
                           // 3235 + 4523 + 1367 + 2478 + 1879 = 13482, the sum of the figures
                           // checked in the item before.
                           Verdict(item, SumField(c, "13482", true), "按要求进行求和计算",
                                   "未按要求完成求和计算");
                       }});
    t.items.push_back(
        {5, [](WordContext& ctx, CCheckPoint& item) {
             const Borders& b = ctx.table->Borders();
             std::string_view outer = OuterBorders(b, wdLineStyleDouble, 4, kRed);
             const Border& inner = b.Item(wdBorderHorizontal);
             // Cells 1, 7, 12, 17 and 22 open rows 1 to 5, so their right edges form the line
             // between the first and second columns there.
             const bool cellsOk =
                 CellsLined(ctx, {1, 7, 12, 17, 22}, wdBorderRight, wdLineStyleDouble, 4);
             // The outer message is passed on as it stands, so it already says whether style,
             // width or colour was wrong.
             InOrder(
                 item,
                 "按要求设置设置表格外边框线为红色双线；将第一列和第二列之间的竖线设置为红色双线；"
                 "内部横竖线为0.5磅单细线",
                 {{!outer.empty(), outer},
                  {!Line(inner, wdLineStyleSingle, 4), "内部横竖线线型错误"},
                  {!cellsOk, "第一列和第二列间框线格式错误"}});
         }});
    return t;
}

WordTask Task2009() {
    WordTask t{2009, "word2003_03", "word3_A.doc", TableTest::BeforeItems, {}};
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           InOrder(item, "按要求插入一个6行6列的表格",
                                   {{ctx.table->Rows().Count() != 6, "表格行数不对"},
                                    {ctx.table->Columns().Count() != 6, "表格列数不对"}});
                       }});
    t.items.push_back(
        {3, [](WordContext& ctx, CCheckPoint& item) {
             int align = ctx.table->Rows().Alignment();
             bool cellsOk = true;
             int n = ctx.CellCount();
             for (int k = 1; k <= n; ++k) {
                 Cell c = ctx.C(k);
                 // Rows 1 to 5 hold six cells each, so cells 1 to 30 are theirs and the rest
                 // belong to row 6. 0.8 cm is 22.7 pt, hence 22, and 2 cm is 56.7 pt, hence 56.
                 int height = k <= 30 ? 22 : 56;
                 // Cell 31 is the first of row 6 and keeps the single width of 2.2 cm, 62.4 pt.
                 // Cell 32 spans the other five columns: 5 * 62.36 = 311.8 pt, hence 311.
                 int width = k <= 31 ? 62 : 311;
                 if (!WholePoints(c.Height(), height) || !WholePoints(c.Width(), width)) {
                     cellsOk = false;
                 }
             }
             InOrder(item,
                     "按要求将表格整体居中，设置表格1至5行的行高为0.8厘米、第六行行高为"
                     "2厘米，各列的列宽为2.2厘米",
                     {{align != wdAlignRowCenter, "未按要求将表格设置整体居中"},
                      {!cellsOk,
                       "未按要求设置表格1至5行的行高为0.8厘米、第六行行高为2厘米，各列"
                       "的列宽为2.2厘米"}});
         }});
    t.items.push_back({1, [](WordContext& ctx, CCheckPoint& item) {
                           // The first cell and the merged remainder make two; the cell numbers 31
                           // and 32 used by this task's other items depend on this merge.
                           Verdict(item, ctx.table->Rows().Item(6).Cells().Count() == 2,
                                   "将表格的第6行的二至七列合并成1个单元格",
                                   "未按要求将表格的第6行的二至七列合并成1个单元格");
                       }});
    t.items.push_back(
        {1, [](WordContext& ctx, CCheckPoint& item) {
             const std::string_view heads[] = {"姓名", "语文", "数学", "物理", "化学", "英语"};
             bool ok = true;
             for (int k = 1; k <= 6; ++k) {
                 // The comparison stands before `ok`, so each heading is read even after a miss,
                 // and one miss is enough to keep the result false. Cells count from 1 and the
                 // array from 0.
                 ok = Contains(ctx.C(k).Range().Text(), heads[k - 1]) && ok;
             }
             // Cell 31 is the first cell of the sixth row, after five rows of six.
             ok = Contains(ctx.C(31).Range().Text(), "评价") && ok;
             Verdict(item, ok, "按要求在指定单元格输入文字", "未按要求在指定单元格输入正确内容");
         }});
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           Sweep s{item};
                           int n = ctx.CellCount();
                           for (int k = 1; k <= n; ++k) {
                               // The sweep goes on after a miss, so the message comes from the
                               // last cell that is not centred.
                               CheckCentred(s, ctx.C(k));
                           }
                           s.Finish("设置所有单元格文字的格式为水平居中且垂直居中");
                       }});
    t.items.push_back(
        {4, [](WordContext& ctx, CCheckPoint& item) {
             const Borders& b = ctx.table->Borders();
             std::string_view outer = OuterBorders(b, wdLineStyleDouble, 4, kGreen);
             // The horizontal inner border stands for the inner lines in both directions.
             InOrder(
                 item, "按要求设置设置表格的外边框为绿色0.5磅双线，内部横竖线为0.5磅单细线",
                 {{!outer.empty(), outer},
                  {!Line(b.Item(wdBorderHorizontal), wdLineStyleSingle, 4), "内部横竖线线型错误"}});
         }});
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           bool ok = true;
                           int n = ctx.CellCount();
                           // Starts at the first cell of row 6, so only the last row's fill is
                           // examined.
                           for (int k = 31; k <= n; ++k) {
                               int fill = ctx.C(k).Range().Cells().Shading().BackgroundPatternColor;
                               ok = Colour(fill, kGreen) && ok;
                           }
                           Verdict(item, ok, "按要求设置表格单元格颜色",
                                   "未按要求设置表格单元格颜色");
                       }});
    return t;
}

WordTask Task2013() {
    WordTask t{2013, "word2003_04", "财务指标1.doc", TableTest::BeforeItems, {}};
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           bool ok =
                               ctx.table->Rows().Count() == 11 && ctx.table->Columns().Count() == 4;
                           Verdict(item, ok, "将文本转换成一个11行4列的表格", "不正确");
                       }});
    t.items.push_back(
        {5, [](WordContext& ctx, CCheckPoint& item) {
             bool ok = true;
             int rows = ctx.table->Rows().Count();
             for (int r = 1; r <= rows; ++r) {
                 // The first row must be 2 cm high, 56.7 pt, and the others 0.3 cm, 8.5 pt; in
                 // whole points these are 56 and 8.
                 ok = WholePoints(ctx.table->Rows().Item(r).Height(), r == 1 ? 56 : 8) && ok;
             }
             constexpr std::string_view text =
                 "按要求设置第1行行高固定值2厘米，其余各行行高均为最小值0.3厘米，第1列4"
                 "厘米，其余各列宽1.8厘米";
             // The failure message is the passing text with the negation put in front, so a change
             // to the text changes both.
             Verdict(item, ok, text, "未" + std::string(text));
         }});
    t.items.push_back({4, [](WordContext& ctx, CCheckPoint& item) {
                           const Borders& b = ctx.table->Borders();
                           bool ok = Line(b.Item(wdBorderTop), wdLineStyleSingle, 24, kGreen) &&
                                     Line(b.Item(wdBorderBottom), wdLineStyleSingle, 24, kGreen) &&
                                     b.Item(wdBorderLeft).LineStyle == wdLineStyleNone &&
                                     b.Item(wdBorderRight).LineStyle == wdLineStyleNone &&
                                     b.Item(wdBorderVertical).LineWidth == 8 &&
                                     Colour(b.Item(wdBorderVertical).Color, kBlue);
                           // With four cells to a row, 36 cells are rows 1 to 9 of the eleven; the
                           // minimum keeps the loop within a smaller table.
                           int n = std::min(36, ctx.CellCount());
                           for (int k = 1; ok && k <= n; ++k) {
                               const Border& bottom = ctx.C(k).Borders().Item(wdBorderBottom);
                               // Cells 1 to 4 are the heading row, which has the heavy green line
                               // beneath it; the rows after it have thin blue ones.
                               ok = k <= 4 ? Line(bottom, wdLineStyleSingle, 24, kGreen)
                                           : Line(bottom, wdLineStyleSingle, 8, kBlue);
                           }
                           Verdict(item, ok, "按要求设置表格边框和内部线",
                                   "未按要求设置表格边框和内部线");
                       }});
    t.items.push_back(
        {2, [](WordContext& ctx, CCheckPoint& item) {
             Sweep s{item};
             // Shared with the next item, which only reads it. It must be set before the loop,
             // which can only clear it, so this item has to run before that one.
             ctx.numberCellsYellow = true;
             int n = ctx.CellCount();
             for (int k = 1; k <= n; ++k) {
                 Cell c = ctx.C(k);
                 // An empty cell counts as a number here, so it must be aligned right and filled
                 // yellow as well.
                 bool number = NumberCell(c.Range().Text());
                 if (HAlign(c) != (number ? wdAlignParagraphRight : wdAlignParagraphCenter)) {
                     s.Fail(number ? "未按要求将表内数字内容设置为水平居右"
                                   : "未按要求将表内文字内容设置为水平居中");
                 }
                 if (VAlign(c) != wdCellAlignVerticalCenter) {
                     s.Fail(number ? "未按要求将表内数字内容设置为垂直居中"
                                   : "未按要求将表内文字内容设置为垂直居中");
                 }
                 // A missing fill is only noted for the next item and does not fail this one. Text
                 // cells may have any fill.
                 if (number &&
                     !Colour(c.Range().Cells().Shading().BackgroundPatternColor, kYellow)) {
                     ctx.numberCellsYellow = false;
                 }
             }
             // Checked last, so a table that is not centred replaces any message about its cells.
             if (ctx.table->Rows().Alignment() != wdAlignRowCenter) {
                 s.Fail("未按要求设置表格水平居中对齐");
             }
             s.Finish(
                 "按要求设置表格水平居中对齐，表内文字数据中部居中，数字数据中部居右"
                 "对齐");
         }});
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           // The result was gathered by the item before, during its pass over the
                           // cells. It stays true when no number cell lacked the yellow fill.
                           Verdict(item, ctx.numberCellsYellow, "按要求为数字数据区域填充黄色底纹",
                                   "未按要求为数字数据区域填充黄色底纹");
                       }});
    return t;
}

WordTask Task2017() {
    // The table test comes after the first item here because that item looks only at the title
    // paragraph and needs no table.
    WordTask t{2017, "word2003_05", "word5_A.doc", TableTest::AfterItem1, {}};
    t.items.push_back({3, [](WordContext& ctx, CCheckPoint& item) {
                           Range title = ctx.P(1);
                           int align = title.ParagraphFormat().Alignment;
                           Font font = title.Font();
                           // The size is compared in tenths of a point: 220 is 22 pt, the Chinese
                           // size 二号.
                           InOrder(item, "按要求将标题设置成蓝色、黑体、二号字，居中",
                                   {{align != wdAlignParagraphCenter, "未设置水平居中"},
                                    {!Tenths(font.Size, 220), "为设置字号为二号字"},
                                    {!Equals(font.Name, "黑体"), "未设置字体为黑体"},
                                    {!Colour(font.Color, kBlue), "未设置字体为蓝色"}});
                       }});
    t.items.push_back({1, [](WordContext& ctx, CCheckPoint& item) {
                           int n = ctx.CellCount();
                           // Cells 1 to 6 form the upper heading row and 7 and 8 the lower one,
                           // under the merged heading in cell 5. The last row has four cells, n -
                           // 3 to n, so its labels are counted from the end, whatever the number
                           // of data rows. Unmerged or wrongly merged cells shift the numbers and
                           // the texts no longer match.
                           const std::pair<int, std::string_view> cells[] = {
                               {4, "考核方式"}, {5, "教学时数分配"}, {6, "总计"},      {7, "教学"},
                               {8, "实验"},     {n - 3, "总学分"},   {n - 1, "总学时"}};
                           bool ok = true;
                           for (auto [k, text] : cells) {
                               ok = Contains(ctx.C(k).Range().Text(), text) && ok;
                           }
                           Verdict(item, ok, "按要求进行单元格合并", "未按要求进行单元格合并");
                       }});
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           int n = ctx.CellCount();
                           // The first value has no predecessor, so it is measured against a start
                           // value of 100000.
                           long long previous = 100000;
                           bool ok = true;
                           // Data rows start at cell 9 and have seven cells, so 15, 22, 29 and so
                           // on are their last cells, the totals. With three data rows n is 8 + 21
                           // + 4 = 33: the loop reads 15, 22 and 29, and 36 lies past the end, so
                           // the summary row is never read.
                           for (int k = 15; k < n; k += 7) {
                               long long value = Atoi(ctx.C(k).Range().Text());
                               // Equal neighbours are in order; only a rise breaks the descending
                               // sort.
                               if (value > previous) {
                                   ok = false;
                                   break;
                               }
                               previous = value;
                           }
                           Verdict(item, ok, "按要求以总计数据为关键字排降序",
                                   "未按要求以总计数据为关键字排降序");
                       }});
    t.items.push_back({3, [](WordContext& ctx, CCheckPoint& item) {
                           int n = ctx.CellCount();
                           // The last row alternates label and sum: n - 2 holds the sum of the
                           // credits and n that of the totals. The figure may stand anywhere in
                           // the cell's text.
                           bool ok = SumField(ctx.C(n), "1741", false);
                           ok = SumField(ctx.C(n - 2), "93", false) && ok;
                           Verdict(item, ok, "按要求计算学分的总和及总计的总和",
                                   "未按要求计算学分的总和及总计的总和");
                       }});
    t.items.push_back(
        {4, [](WordContext& ctx, CCheckPoint& item) {
             const Borders& b = ctx.table->Borders();
             bool ok = true;
             for (int s : {wdBorderBottom, wdBorderTop, wdBorderLeft, wdBorderRight}) {
                 // The outer lines are 24 eighths, 3 pt, and the inner ones below 8 eighths, 1 pt.
                 // Unlike in the tasks before, both inner directions are checked.
                 ok = Line(b.Item(s), wdLineStyleSingle, 24, kRed) && ok;
             }
             for (int s : {wdBorderHorizontal, wdBorderVertical}) {
                 ok = Line(b.Item(s), wdLineStyleSingle, 8, kGreen) && ok;
             }
             Verdict(item, ok, "按要求设置表格线，外边框粗线红色3磅，内部细线绿色1磅",
                     "未按要求设置表格线，外边框粗线红色3磅，内部细线绿色1磅");
         }});
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           bool ok = ctx.table->Rows().Alignment() == wdAlignRowCenter;
                           int n = ctx.CellCount();
                           for (int k = 1; k <= n; ++k) {
                               Cell c = ctx.C(k);
                               // `ok` is part of the condition, so one miss, or a table that is
                               // not centred, keeps the result false to the end.
                               ok = HAlign(c) == wdAlignParagraphCenter &&
                                    VAlign(c) == wdCellAlignVerticalCenter && ok;
                           }
                           Verdict(item, ok, "按要求设置表格水平居中对齐，表内数据中部居中",
                                   "未按要求设置表格水平居中对齐，表内数据中部居中");
                       }});
    return t;
}

}  // namespace

// The points of each task's items add up to 15, for example 3 + 1 + 1 + 4 + 6 in 2001; keep the
// sum when changing an item.
std::vector<WordTask> TableTasks() {
    std::vector<WordTask> tasks;
    tasks.push_back(Task2001());
    tasks.push_back(Task2005());
    tasks.push_back(Task2009());
    tasks.push_back(Task2013());
    tasks.push_back(Task2017());
    return tasks;
}

}  // namespace graders::word
