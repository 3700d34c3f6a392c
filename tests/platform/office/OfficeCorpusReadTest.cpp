// The case table: the content builder's office corpus, stored by the build as .doc, .xls and
// .ppt through LibreOffice, converted back by the backend and read by our reader.

#include <gtest/gtest.h>

#include "platform/office/DocumentSource.h"
#include "platform/office/OfficeConverter.h"
#include "tests/platform/office/OfficeTestSupport.h"

using namespace plat::office;
using office_test::Stored;

namespace {

// Three tests each open one stored document through an OfficeDocumentSource built on an
// OfficeConverter, then compare the resulting object model with the values the case document was
// made with. Collections are asked by one-based Item calls, and a test ends by asking for an item
// that does not exist and expecting an Error. Counts that later lookups depend on use ASSERT, so a
// short collection ends the test before it is indexed. The helper strips trailing paragraph and
// cell marks from a cell's text, which leaves the bare field result to compare.
std::string Utf8Cut(const std::string& text) {
    std::string s = text;
    while (!s.empty() && (s.back() == '\r' || s.back() == '\a')) {
        s.pop_back();
    }
    return s;
}

}  // namespace

TEST(OfficeCorpusRead, WordDocumentReportsTheCaseValues) {
    // Declared before the source that is built on it, so it is destroyed after the source.
    OfficeConverter converter;
    OfficeDocumentSource source(converter);
    auto doc = source.OpenDocument(Stored("office-cases.doc"));

    const Word::PageSetup& page = doc->Sections.Item(1).PageSetup;
    EXPECT_EQ(page.PaperSize, Word::wdPaperB5);  // B5 (JIS) is paper size 11
    // 1.2 / 2.54 * 72 is about 34.016, and EXPECT_FLOAT_EQ allows only a few units in the last
    // place, so the reader must report the rounded 34.0 and not the raw quotient.
    EXPECT_FLOAT_EQ(page.LeftMargin, 34.0f);     // 1.2 cm reads 34.0 pt
    EXPECT_FLOAT_EQ(page.RightMargin, 34.0f);

    auto title = doc->Paragraphs().Item(1).Range();
    EXPECT_EQ(title.Text(), "大海里的核燃料\r");
    EXPECT_EQ(title.Font().Name, "黑体");     // the East Asian font of CJK text
    // Colours hold red in the low byte, then green, then blue: 255 * 65536 = 16711680.
    EXPECT_EQ(title.Font().Color, 16711680);  // blue
    EXPECT_NE(title.Font().Italic, 0);
    // Compares in tenths of a point with the rest cut off: 16.0 gives 160, while 15.9 would give
    // 159 and fail.
    EXPECT_EQ(int(title.Font().Size * 10), 160);
    EXPECT_EQ(title.ParagraphFormat().Alignment, Word::wdAlignParagraphCenter);

    auto body2 = doc->Paragraphs().Item(2).Range().ParagraphFormat();
    EXPECT_EQ(body2.Alignment, Word::wdAlignParagraphJustify);
    EXPECT_FLOAT_EQ(body2.LineSpacing, 15.0f);
    // A negative value is a hanging indent, here two characters wide. It is relative to the font
    // size, so at 12 pt it would stand for -24 pt.
    EXPECT_FLOAT_EQ(body2.CharacterUnitFirstLineIndent, -2.0f);  // indent / font size
    // 6 pt of spacing gives 6 / 12 = 0.5 lines.
    EXPECT_FLOAT_EQ(body2.LineUnitBefore, 0.5f);                 // points / 12
    EXPECT_FLOAT_EQ(body2.LineUnitAfter, 0.5f);

    auto third = doc->Paragraphs().Item(3).Range().Font();
    EXPECT_EQ(third.Name, "楷体");
    EXPECT_FLOAT_EQ(third.Size, 12.0f);

    // The body range holds paragraphs of several sizes: mixed.
    auto body = doc->Paragraphs().Item(2).Range();
    // Stretches the range from the start of paragraph 2 to the end of the last paragraph. The
    // title stays outside, so the mixed answers below come from the body paragraphs alone.
    body.SetEnd(doc->Paragraphs().Item(doc->Paragraphs().Count()).Range().End());
    EXPECT_FLOAT_EQ(body.Font().Size, float(Word::wdUndefined));
    EXPECT_EQ(body.ParagraphFormat().Alignment, Word::wdUndefined);

    // Two columns for the paragraph of the two-column section only.
    bool twoColumns = false;
    // The flag starts false and changes only at a paragraph holding the searched text, so the
    // check also fails if that paragraph is missing from the document.
    for (int i = 1; i <= doc->Paragraphs().Count(); ++i) {
        auto r = doc->Paragraphs().Item(i).Range();
        if (r.Text().find("分栏的第四段") != std::string::npos) {
            twoColumns = r.PageSetup().TextColumns.Count == 2;
        }
    }
    EXPECT_TRUE(twoColumns);

    // Header text and the footer's page number with its paragraph's alignment.
    const Word::HeaderFooter& header = doc->Sections.Item(1).Headers.Item(1);
    EXPECT_EQ(header.Range().Text(), "考试通知\r");
    EXPECT_EQ(header.Range().ParagraphFormat().Alignment, Word::wdAlignParagraphCenter);
    const Word::HeaderFooter& footer = doc->Sections.Item(1).Footers.Item(1);
    ASSERT_EQ(footer.PageNumbers.Count(), 1);
    EXPECT_EQ(footer.PageNumbers.Item(1).Alignment, Word::wdAlignPageNumberCenter);

    // The 6 x 6 table with B6:F6 merged.
    ASSERT_EQ(doc->Tables().Count(), 1);
    Word::Table table = doc->Tables().Item(1);
    EXPECT_EQ(table.Rows().Count(), 6);
    EXPECT_EQ(table.Columns().Count(), 6);
    EXPECT_EQ(table.Rows().Alignment(), Word::wdAlignRowCenter);
    // 6 * 6 = 36 cells; merging the five cells B6:F6 into one removes four, which leaves 32, and
    // row 6 keeps two.
    EXPECT_EQ(table.Range().Cells().Count(), 32);
    EXPECT_EQ(table.Rows().Item(6).Cells().Count(), 2);
    Word::Cell first = table.Range().Cells().Item(1);
    // A cell's text ends with the paragraph mark and the cell mark, so both belong to the expected
    // string.
    EXPECT_EQ(first.Range().Text(), "姓名\r\a");
    EXPECT_EQ(first.Range().Paragraphs().Alignment(), Word::wdAlignParagraphCenter);
    EXPECT_EQ(first.Range().Cells().VerticalAlignment(), Word::wdCellAlignVerticalCenter);
    // The casts drop the fraction: 0.6 cm is about 17.01 pt and gives 17, 2 cm is about 56.69 pt
    // and gives 56.
    EXPECT_EQ(int(first.Height()), 17);  // 0.6 cm
    EXPECT_EQ(int(first.Width()), 56);   // 2 cm
    // Cells count row by row, so number 32 is the last one, the merged B6:F6. Its colour is 128 *
    // 256 = 32768, a half-strength green.
    EXPECT_EQ(table.Range().Cells().Item(32).Range().Cells().Shading().BackgroundPatternColor,
              32768);  // green
    EXPECT_EQ(table.Borders().Item(Word::wdBorderTop).LineStyle, Word::wdLineStyleDouble);
    EXPECT_EQ(table.Borders().Item(Word::wdBorderTop).Color, 255);

    // "sum <E2:E4>" in E5 reads as the word processor's sum of the cells above.
    Word::Cell sum = table.Range().Cells().Item(29);
    ASSERT_EQ(sum.Range().Fields().Count(), 1);
    EXPECT_EQ(sum.Range().Fields().Item(1).Code.Text, " =SUM(ABOVE) ");
    EXPECT_EQ(Utf8Cut(sum.Range().Text()), "18");

    // The floating text box.
    ASSERT_EQ(doc->Shapes.Count(), 1);
    const Word::Shape& box = doc->Shapes.Item(1);
    EXPECT_EQ(box.WrapFormat.Type, Word::wdWrapSquare);
    EXPECT_EQ(box.WrapFormat.Side, Word::wdWrapLeft);
    EXPECT_EQ(box.Fill.ForeColor.RGB, 65535);  // yellow
    EXPECT_EQ(box.TextFrame.TextRange().Text(), "现代科学\r");
    EXPECT_EQ(box.TextFrame.TextRange().ParagraphFormat().Alignment, Word::wdAlignParagraphCenter);
    EXPECT_EQ(box.RelativeHorizontalPosition, Word::wdRelativeHorizontalPositionMargin);
    // Truncated again: 4 cm is about 113.39 pt and 5 cm about 141.73 pt.
    EXPECT_EQ(int(box.Left), 113);  // 4 cm
    EXPECT_EQ(int(box.Top), 141);   // 5 cm
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the name open.
    EXPECT_EQ(box.Name.rfind("Text Box ", 0), 0u);

    EXPECT_THROW(doc->Paragraphs().Item(doc->Paragraphs().Count() + 1), Error);
}

TEST(OfficeCorpusRead, WorkbookReportsTheCaseValues) {
    using namespace plat::office::Spreadsheet;
    OfficeConverter converter;
    OfficeDocumentSource source(converter);
    auto book = source.OpenWorkbook(Stored("office-cases.xls"));

    const Worksheet& sheet = book->Worksheets.Item("Sheet1");
    CellRange cells = sheet.Cells();
    // Item takes row, then column, so this is D2, and the relative offsets point to B2 and C2. In
    // G2 below, offsets -5 and -3 span B2 to D2.
    EXPECT_EQ(cells.Item(2, 4).FormulaR1C1(), "=RC[-2]*RC[-1]");
    EXPECT_EQ(cells.Item(2, 7).FormulaR1C1(), "=AVERAGE(RC[-5]:RC[-3])");
    // The trailing space is part of the format: the underscore reserves the width of the character
    // after it.
    EXPECT_EQ(cells.Item(2, 7).NumberFormatLocal(), Variant::Text("0.00_ "));
    EXPECT_EQ(cells.Item(2, 2).Value(), Variant::Number(10));

    Variant date = cells.Item(2, 5).Value();
    ASSERT_EQ(date.type, VariantType::DATE);
    // The date variant carries a serial number, so it is turned into calendar fields before
    // comparing.
    CalendarTime t = ToCalendar(date.number);
    EXPECT_EQ(t.year, 1991);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    Variant money = cells.Item(2, 6).Value();
    EXPECT_EQ(money.type, VariantType::CY);
    EXPECT_DOUBLE_EQ(money.number, 1234.5);
    EXPECT_EQ(cells.Item(2, 6).NumberFormatLocal(), Variant::Text("￥#,##0.00"));

    // Stays text, since a number would lose the leading zero and read 301.
    EXPECT_EQ(cells.Item(3, 5).Value(), Variant::Text("0301"));
    EXPECT_EQ(cells.Item(3, 6).Value().type, VariantType::Bool);
    EXPECT_EQ(cells.Item(3, 7).Value().type, VariantType::Error);
    EXPECT_EQ(cells.Item(9, 9).Value().type, VariantType::Empty);

    EXPECT_EQ(cells.Item(2, 1).RowHeight(), Variant::Number(23.25));
    // The range is one column wide, so its 25 rows add nothing to the width.
    EXPECT_DOUBLE_EQ(cells.Range("A1", "A25").Width(), 14.25);

    CellRange head = cells.Item(4, 1);
    // ColorIndex is a position in the workbook's palette, not an RGB value like the colours of the
    // Word test.
    EXPECT_EQ(head.Interior().ColorIndex, Variant::Long(10));  // green
    EXPECT_EQ(head.Interior().Pattern, Variant::Long(xlSolid));
    EXPECT_EQ(head.Font().Name, Variant::Text("仿宋"));   // a Chinese font not installed here
    EXPECT_EQ(head.Font().ColorIndex, Variant::Long(3));  // red
    EXPECT_EQ(head.Font().Bold, Variant::Boolean(true));
    EXPECT_EQ(head.Font().Size, Variant::Number(18));
    // The bottom edge belongs to the range as a whole, so it is the line under row 5, not the one
    // between rows 4 and 5.
    Border bottom = cells.Range("A4", "B5").Borders().Item(xlEdgeBottom);
    EXPECT_EQ(bottom.LineStyle, Variant::Long(xlContinuous));
    EXPECT_EQ(bottom.Weight, Variant::Long(xlThin));
    EXPECT_EQ(bottom.ColorIndex, Variant::Long(10));

    CellRange merged = cells.Range("C4", "D5");
    EXPECT_EQ(merged.MergeCells(), Variant::Boolean(true));
    EXPECT_EQ(merged.HorizontalAlignment(), Variant::Long(xlCenter));
    EXPECT_EQ(merged.VerticalAlignment(), Variant::Long(xlCenter));
    EXPECT_EQ(cells.Range("A1", "G1").MergeCells(), Variant::Boolean(false));

    // The line chart: its series, title and legend.
    const ChartObject* chartObject = sheet.ChartObjects(1);
    // ChartObjects answers a missing index with null instead of throwing, as the call for index 2
    // below shows, so the pointer is checked before use.
    ASSERT_NE(chartObject, nullptr);
    const Chart& chart = chartObject->Chart;
    EXPECT_EQ(chart.ChartType, xlLine);
    EXPECT_EQ(chart.SeriesCollection(1).Name, "单价");
    EXPECT_EQ(chart.SeriesCollection(2).Name, "数量");
    Variant categories = chart.SeriesCollection(1).XValues;
    ASSERT_EQ(categories.type, VariantType::Array);
    ASSERT_EQ(categories.items.size(), 2u);
    EXPECT_EQ(categories.items[0], Variant::Text("CPU"));
    // The items vector counts from zero while SeriesCollection counts from one: this is the second
    // value of the second series.
    EXPECT_EQ(chart.SeriesCollection(2).Values.items[1], Variant::Number(40));
    // The length may run past the end: the title has 7 characters. It must count characters,
    // because the title takes 21 bytes in UTF-8 and a cut at 20 bytes would split the last one.
    EXPECT_EQ(chart.ChartTitle().Characters(1, 20).Text, "电脑硬件状态图");
    EXPECT_TRUE(chart.HasLegend);
    EXPECT_EQ(chart.Legend().Position, xlLegendPositionRight);
    EXPECT_EQ(sheet.ChartObjects(2), nullptr);

    // The automatic filter.
    const AutoFilter* filter = book->Worksheets.Item("Sheet3").AutoFilter();
    ASSERT_NE(filter, nullptr);
    // Counts the columns of the filtered range, including those without a condition; asking such a
    // column for its criteria throws, as column 1 shows below.
    EXPECT_EQ(filter->Filters.Count(), 4);
    EXPECT_EQ(filter->Filters.Item(3).Criteria1(), Variant::Text(">15"));
    EXPECT_EQ(filter->Filters.Item(4).Criteria1(), Variant::Text(">40"));
    EXPECT_THROW(filter->Filters.Item(1).Criteria1(), Error);

    // The pivot table: reported where LibreOffice put it, two rows below the chosen A18.
    const PivotTable* pivot = book->Worksheets.Item("Sheet4").PivotTables(1);
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->TableRange1().Column(), 1);
    EXPECT_EQ(pivot->TableRange1().Row(), 20);
    EXPECT_EQ(pivot->pageFieldRows, 0);  // the filter button is no page field
    EXPECT_EQ(pivot->RowFields.Item(1).Name, "名称");
    EXPECT_EQ(pivot->ColumnFields.Item(1).Name, "种类");
    EXPECT_EQ(pivot->DataFields.Item(1).Name, "求和项:产量");

    EXPECT_THROW(book->Worksheets.Item("mode1"), Error);
}

TEST(OfficeCorpusRead, PresentationReportsTheCaseValues) {
    namespace P = plat::office::Presentation;
    OfficeConverter converter;
    OfficeDocumentSource source(converter);
    auto pres = source.OpenPresentation(Stored("office-cases.ppt"));

    EXPECT_EQ(pres->PageSetup.SlideSize, P::ppSlideSizeLetterPaper);
    EXPECT_EQ(pres->PageSetup.SlideOrientation, P::msoOrientationVertical);
    ASSERT_EQ(pres->Slides.Count(), 3);

    const P::Slide& one = pres->Slides.Item(1);
    const P::Shape& title = one.Shapes.Item(1);
    EXPECT_NE(title.HasTextFrame, 0);
    EXPECT_NE(title.TextFrame.TextRange.Text.find("讲文明"), std::string::npos);
    EXPECT_EQ(title.TextFrame.TextRange.Font.NameFarEast, "楷体");
    EXPECT_EQ(title.TextFrame.TextRange.Font.Bold, P::msoTrue);
    EXPECT_EQ(int(title.TextFrame.TextRange.Font.Size), 48);

    // The link to slide 3: "id,index,幻灯片 n".
    const P::ActionSetting& link =
        one.Shapes.Item(2).TextFrame.TextRange.ActionSettings.Item(P::ppMouseClick);
    EXPECT_EQ(link.Action, P::ppActionHyperlink);
    EXPECT_EQ(link.Hyperlink.Address, "");
    // Pins the slide index and title but not the slide id in front of the first comma.
    EXPECT_NE(link.Hyperlink.SubAddress.find(",3,幻灯片 3"), std::string::npos);

    // The next-slide action of the "下一张" box.
    const P::Shape& next = one.Shapes.Item(3);
    EXPECT_EQ(next.TextFrame.TextRange.Text, "下一张");
    // This action is read from the shape itself, whereas the link above is read from the shape's
    // text range.
    const P::ActionSetting& click = next.ActionSettings.Item(P::ppMouseClick);
    EXPECT_EQ(click.Action, P::ppActionNextSlide);
    EXPECT_EQ(click.Hyperlink.Address, "");
    // Same three-part form as the link, with -1 for id and index because a relative jump names no
    // fixed slide.
    EXPECT_EQ(click.Hyperlink.SubAddress, "-1,-1,NEXT");

    // Transition and effects.
    EXPECT_EQ(one.SlideShowTransition.Speed, P::ppTransitionSpeedSlow);
    EXPECT_NE(one.SlideShowTransition.EntryEffect, P::ppEffectNone);
    ASSERT_EQ(one.TimeLine.MainSequence.Count(), 2);
    const P::Effect& blinds = one.TimeLine.MainSequence.Item(1);
    EXPECT_EQ(blinds.EffectType, P::msoAnimEffectBlinds);
    // LibreOffice's "horizontal" venetian blinds are stored as the vertical blinds (subtype 5,
    // "blinds(vertical)") of the presentation program.
    EXPECT_EQ(blinds.EffectParameters.Direction, P::msoAnimDirectionVertical);
    EXPECT_EQ(blinds.EffectInformation.TextUnitEffect, P::msoAnimTextUnitEffectByParagraph);
    EXPECT_EQ(blinds.Timing.TriggerType, P::msoAnimTriggerOnPageClick);
    // The effect is tied to the shape it animates by name, so both must report the same string.
    EXPECT_EQ(blinds.DisplayName, title.Name);
    const P::Effect& fly = one.TimeLine.MainSequence.Item(2);
    EXPECT_EQ(fly.EffectType, P::msoAnimEffectFly);
    EXPECT_EQ(fly.EffectParameters.Direction, P::msoAnimDirectionLeft);

    // Backgrounds: slide 1 keeps the master's, slide 2 has its own; no own title master.
    EXPECT_EQ(one.FollowMasterBackground, P::msoTrue);
    EXPECT_EQ(one.DisplayMasterShapes, P::msoFalse);
    EXPECT_EQ(pres->Slides.Item(2).FollowMasterBackground, P::msoFalse);
    EXPECT_EQ(pres->TitleMaster.Background.Fill.Type, P::msoFillGradient);
    EXPECT_EQ(pres->TitleMaster.Background.Fill.GradientColorType, P::msoGradientTwoColors);

    // WordArt: no text frame, named for its kind, its text in the text effect.
    const P::Shape& art = pres->Slides.Item(2).Shapes.Item(1);
    EXPECT_EQ(art.HasTextFrame, P::msoFalse);
    EXPECT_EQ(art.Name.rfind("WordArt ", 0), 0u);
    EXPECT_EQ(art.TextEffect.Text, "环保");
    EXPECT_EQ(art.TextEffect.PresetShape, P::msoTextEffectShapePlainText);
    EXPECT_EQ(art.TextEffect.FontName, "宋体");
    EXPECT_EQ(art.TextEffect.FontBold, P::msoFalse);
    EXPECT_EQ(int(art.TextEffect.FontSize), 36);

    // The presentation has three slides, so 4 is the first index past the end.
    EXPECT_THROW(pres->Slides.Item(4), Error);
}
