// The values LibreOffice does not keep the way the object model reports them, each with the
// reader's fallback, on small files built here; and the spreadsheet's text conversions.

#include <gtest/gtest.h>

#include "platform/office/FormulaR1C1.h"
#include "platform/office/NumberFormat.h"
#include "platform/office/OoxmlReaders.h"
#include "platform/office/Presentation.h"
#include "platform/office/Spreadsheet.h"
#include "platform/office/Word.h"
#include "platform/office/testing/FakeOffice.h"
#include "tests/platform/office/WordDocx.h"
#include "tests/platform/office/ZipBuilder.h"

using namespace plat::office;
using office_test::ReadDocx;
using office_test::ZipBuilder;

// Feeds hand-written XML to the office readers and checks what the object model reports where the
// stored value is absent or has another form. Word text goes through ReadDocx; presentations and
// workbooks are zipped part by part, opened with OoxmlPackage::FromBytes and passed to their
// reader, so the parts must be added before the bytes are taken. Number formats, R1C1 formulas and
// palette colours are tested by direct calls on strings and numbers. Two tests skip the files and
// fill the model by hand, one of them handing it out through FakeOffice. Collections count from 1
// throughout.
TEST(ReaderFallback, CharacterAndLineUnitsComeFromPointsAndTheFontSize) {
    // Stored spacing and indents are twentieths of a point and w:sz is half points: before="156"
    // is 7.8 pt, firstLine="420" is 21 pt, and sz 21 is a 10.5 pt font. With lineRule="auto" the
    // line value is 240ths of a line, so 360 is 1.5 lines. The second paragraph stores hundredths
    // of a line or character instead: beforeLines="25" is 0.25 line.
    auto doc = ReadDocx(
        R"(<w:p><w:pPr><w:spacing w:before="156" w:after="240" w:line="360" w:lineRule="auto"/><w:ind w:firstLine="420"/></w:pPr><w:r><w:rPr><w:sz w:val="21"/></w:rPr><w:t>正文</w:t></w:r></w:p>)"
        R"(<w:p><w:pPr><w:spacing w:beforeLines="25"/><w:ind w:hangingChars="200" w:hanging="480"/></w:pPr><w:r><w:rPr><w:sz w:val="24"/></w:rPr><w:t>按字符</w:t></w:r></w:p>)");
    Word::ParagraphFormat one = doc->Paragraphs().Item(1).Range().ParagraphFormat();
    EXPECT_FLOAT_EQ(one.CharacterUnitFirstLineIndent, 2.0f);  // 21 pt / 10.5 pt
    EXPECT_FLOAT_EQ(one.LineUnitBefore, 0.65f);               // 7.8 pt / 12, to 0.01
    EXPECT_FLOAT_EQ(one.LineUnitAfter, 1.0f);
    EXPECT_FLOAT_EQ(one.LineSpacing, 18.0f);  // 1.5 lines read as 18 points
    Word::ParagraphFormat two = doc->Paragraphs().Item(2).Range().ParagraphFormat();
    // A hanging indent is reported as a negative first-line indent, so hangingChars="200" gives
    // minus two characters.
    EXPECT_FLOAT_EQ(two.CharacterUnitFirstLineIndent, -2.0f);  // stored character units win
    EXPECT_FLOAT_EQ(two.LineUnitBefore, 0.25f);
}

TEST(ReaderFallback, PageNumbersAreThePageFieldsWithTheirParagraphsAlignment) {
    // The second argument is the footer; no header is passed, so the section has no stored header
    // part.
    auto doc = ReadDocx(
        "<w:p/>",
        R"(<w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>)");
    // The footer is held by reference into the document, so doc has to outlive it.
    const Word::HeaderFooter& footer = doc->Sections.Item(1).Footers.Item(1);
    // An ASSERT, because the next line reads item 1 and has nothing to read if the field was not
    // found.
    ASSERT_EQ(footer.PageNumbers.Count(), 1);
    EXPECT_EQ(footer.PageNumbers.Item(1).Alignment, Word::wdAlignPageNumberRight);
    // A section without a stored header still hands out Headers.Item(1); it just has no page
    // numbers.
    EXPECT_EQ(doc->Sections.Item(1).Headers.Item(1).PageNumbers.Count(), 0);
}

// The reader recognises a sum over the cells above by recomputing it: the field becomes "
// =SUM(ABOVE) " when the cells it covers are those above it and their total equals the value
// shown, and otherwise keeps its stored code. Every row added here changes the totals that the
// rows below depend on.
TEST(ReaderFallback, AFormulaFieldOverTheCellsAboveReadsAsSumAbove) {
    auto cell = [](const std::string& inner) { return "<w:tc><w:p>" + inner + "</w:p></w:tc>"; };
    // A complex field is a sequence of runs: begin, the code, separate, the shown result, end. The
    // code is pasted into the XML as it is, so a caller must write angle brackets as entities.
    auto field = [](const std::string& code, const std::string& shown) {
        return R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText>)" + code +
               R"(</w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>)" +
               shown + R"(</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)";
    };
    auto text = [](const std::string& t) { return "<w:r><w:t>" + t + "</w:t></w:r>"; };
    std::string table = "<w:tbl>";
    // Column 1 adds up to 3 + 4 = 7, column 2 to 2 because the text "x" counts for nothing, and
    // column 3 to 1 + 1 = 2. The third row shows 7, 2 and 5, so its last field is the wrong one.
    table += "<w:tr>" + cell(text("3")) + cell(text("x")) + cell(text("1")) + "</w:tr>";
    table += "<w:tr>" + cell(text("4")) + cell(text("2")) + cell(text("1")) + "</w:tr>";
    // " =" with the sum shown; LibreOffice's own "sum <A1:A2>"; a wrong value; a formula cell
    // that kept only its value.
    table += "<w:tr>" + cell(field(" =", "7")) + cell(field(" sum &lt;B1:B2&gt; ", "2")) +
             cell(field(" =", "5")) + "</w:tr>";
    // As LibreOffice 7.4 stores "sum <C1:C3>" in .doc, right and wrong.
    table +=
        "<w:tr>" + cell(text("1")) + cell(text("1")) + cell(field(" =sum C1:C3", "7")) + "</w:tr>";
    // A5:B5 lies to the left of the field, not above it. Both cells are empty and the shown 0 is
    // their correct sum, so it is the direction alone that keeps this field from becoming
    // SUM(ABOVE).
    table +=
        "<w:tr>" + cell(text("")) + cell(text("")) + cell(field(" =sum A5:B5", "0")) + "</w:tr>";
    // Below a cell that spans the first two columns, the third column's cells are above it.
    table += R"(<w:tr><w:tc><w:tcPr><w:gridSpan w:val="2"/></w:tcPr><w:p/></w:tc>)" +
             cell(field(" =sum C1:C5", "14")) + "</w:tr>";
    // The last field's total takes in the results shown by the fields above it: 1 + 1 + 5 + 7 + 0
    // = 14.
    table += "</w:tbl>";
    auto doc = ReadDocx(table + "<w:p/>");
    Word::Table t = doc->Tables().Item(1);
    // Cells are numbered along the rows, three to a row, so 7 to 9 are the third row, 12 ends the
    // fourth and 15 the fifth. The sixth row has two cells, 16 being the spanning one and 17 the
    // field's.
    EXPECT_EQ(t.Range().Cells().Item(7).Range().Fields().Item(1).Code.Text, " =SUM(ABOVE) ");
    EXPECT_EQ(t.Range().Cells().Item(8).Range().Fields().Item(1).Code.Text, " =SUM(ABOVE) ");
    // The cells above give 2 but 5 is shown, so the code stays the bare " =".
    EXPECT_EQ(t.Range().Cells().Item(9).Range().Fields().Item(1).Code.Text, " =");
    // A plain number counts towards the sums below it without being a field itself.
    EXPECT_EQ(t.Range().Cells().Item(1).Range().Fields().Count(), 0);
    EXPECT_EQ(t.Range().Cells().Item(12).Range().Fields().Item(1).Code.Text, " =SUM(ABOVE) ");
    EXPECT_EQ(t.Range().Cells().Item(15).Range().Fields().Item(1).Code.Text, " =sum A5:B5");
    EXPECT_EQ(t.Range().Cells().Item(17).Range().Fields().Item(1).Code.Text, " =SUM(ABOVE) ");
}

TEST(ReaderFallback, ShapesWithoutNamesAreNamedForTheirKindAndId) {
    // The first drawing is anchored and holds a text box, the second sits inline in the text; both
    // have an empty name. Extents are in EMU, 12700 to the point, so cx="1270000" is 100 pt wide.
    auto doc = ReadDocx(
        R"(<w:p><w:r><w:drawing><wp:anchor distT="0" distB="0"><wp:extent cx="1270000" cy="635000"/><wp:wrapTopAndBottom/><wp:docPr id="5" name=""/><a:graphic><a:graphicData><wps:wsp><wps:spPr/><wps:txbx><w:txbxContent><w:p><w:r><w:t>框</w:t></w:r></w:p></w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>)"
        R"(<w:p><w:r><w:drawing><wp:inline><wp:docPr id="6" name=""/></wp:inline></w:drawing></w:r></w:p>)");
    ASSERT_EQ(doc->Shapes.Count(), 1);  // the inline picture is not a shape
    // The kind comes from the text box content and the number from docPr's id, not from the
    // shape's position in the collection, which is 1.
    EXPECT_EQ(doc->Shapes.Item(1).Name, "Text Box 5");
    EXPECT_FLOAT_EQ(doc->Shapes.Item(1).Width, 100.0f);
    EXPECT_EQ(doc->Shapes.Item(1).WrapFormat.Type, Word::wdWrapTopBottom);
}

TEST(ReaderFallback, NumberFormatsReadInTheUsersLanguage) {
    struct Case {
        const char* stored;
        const char* local;
        bool date, currency;
    };
    // A bracketed locale tag is dropped, leaving its currency sign if it has one, and both stored
    // forms of that sign read as the same one. A backslash before a hyphen goes away, while an
    // escaped space turns into "_ ", the form that the next case already has. In the last case the
    // m is quoted text, so the format is no date.
    const Case cases[] = {
        {"[$-804]@", "@", false, false},
        {"[$\xEF\xBF\xA5-804]#,##0.00", "\xEF\xBF\xA5#,##0.00", false, true},
        {"[$\xC2\xA5-804]#,##0.00;[$\xC2\xA5-804]\\-#,##0.00",
         "\xEF\xBF\xA5#,##0.00;\xEF\xBF\xA5-#,##0.00", false, true},
        {"0.00\\ ", "0.00_ ", false, false},
        {"0.00_ ", "0.00_ ", false, false},
        {"yyyy\\-m\\-d", "yyyy-m-d", true, false},
        {"General", "G/通用格式", false, false},
        {"\"m\"0", "\"m\"0", false, false},
    };
    // The stored format is appended to each check, since a failure in a loop would not show which
    // case it came from.
    for (const Case& c : cases) {
        EXPECT_EQ(numfmt::Local(c.stored), c.local) << c.stored;
        EXPECT_EQ(numfmt::IsDate(c.stored), c.date) << c.stored;
        EXPECT_EQ(numfmt::IsCurrency(c.stored), c.currency) << c.stored;
    }
}

// The row and column are those of the cell that holds the formula, because R1C1 writes relative
// references as distances from it. The input has no leading equals sign; the result gets one.
TEST(ReaderFallback, A1FormulasReadInR1C1) {
    struct Case {
        const char* a1;
        int row, column;
        const char* r1c1;
    };
    // From row 2, column 4, B2 is in the same row and 2 - 4 = -2 columns away: RC[-2]. A dollar
    // sign makes that part absolute, so B$3 seen from column 3 is R3C[-1]. LOG10 looks like a cell
    // reference but is a function name, and "B2" in quotes is text; both must come through
    // unchanged. A sheet prefix is kept and just the reference after it is converted.
    const Case cases[] = {
        {"B2*C2", 2, 4, "=RC[-2]*RC[-1]"},
        {"AVERAGE(D2:D13)", 14, 4, "=AVERAGE(R[-12]C:R[-1]C)"},
        {"SUM($A$1:B$3)", 5, 3, "=SUM(R1C1:R3C[-1])"},
        {"LOG10(A1)&\"B2\"", 1, 1, "=LOG10(RC)&\"B2\""},
        {"Sheet2!C3+0.6", 3, 3, "=Sheet2!RC+0.6"},
        {"'a b'!A1", 2, 2, "='a b'!R[-1]C[-1]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToR1C1(c.a1, c.row, c.column), c.r1c1) << c.a1;
    }
}

// The colour is given with red in the high byte: FF0000 is index 3, red. Word's border colours run
// the other way, where a stored FF0000 reads as 255. The value 0000FE is one step off pure blue
// and still finds 5, so an exact match is not needed.
TEST(ReaderFallback, ColourIndexIsTheNearestOfTheDefaultPalette) {
    EXPECT_EQ(Spreadsheet::NearestColorIndex(0x008000), 10);
    EXPECT_EQ(Spreadsheet::NearestColorIndex(0xFF0000), 3);
    EXPECT_EQ(Spreadsheet::NearestColorIndex(0x0000FE), 5);
    EXPECT_EQ(Spreadsheet::NearestColorIndex(0x00B050), 50);
}

TEST(ReaderFallback, PresentationLinksBackgroundsAndTheTitleMaster) {
    ZipBuilder zip;
    // The r:id values are resolved through the relationships part added next. The slide ids 256
    // and 257 are separate from them and come back in the link's SubAddress below.
    zip.Add(
        "ppt/presentation.xml",
        R"(<p:presentation xmlns:p="p" xmlns:r="r"><p:sldMasterIdLst><p:sldMasterId r:id="m"/></p:sldMasterIdLst><p:sldIdLst><p:sldId id="256" r:id="s1"/><p:sldId id="257" r:id="s2"/></p:sldIdLst><p:sldSz cx="9144000" cy="6858000"/><p:notesSz cx="6858000" cy="9144000"/></p:presentation>)");
    zip.Add(
        "ppt/_rels/presentation.xml.rels",
        R"(<Relationships><Relationship Id="m" Target="slideMasters/slideMaster1.xml"/><Relationship Id="s1" Target="slides/slide1.xml"/><Relationship Id="s2" Target="slides/slide2.xml"/></Relationships>)");
    // This background goes into both the master and slide 1. The slide therefore stores a copy of
    // its own, and the reader has to compare the two to report that it follows the master.
    const std::string early =
        R"(<p:bg><p:bgPr><a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="000082"/></a:gs><a:gs pos="30000"><a:srgbClr val="66008F"/></a:gs><a:gs pos="64999"><a:srgbClr val="BA0066"/></a:gs><a:gs pos="89999"><a:srgbClr val="FF0000"/></a:gs><a:gs pos="100000"><a:srgbClr val="FF8200"/></a:gs></a:gsLst><a:lin ang="0"/></a:gradFill></p:bgPr></p:bg>)";
    zip.Add(
        "ppt/slideMasters/slideMaster1.xml",
        "<p:sldMaster xmlns:p=\"p\" xmlns:a=\"a\"><p:cSld>" + early + "</p:cSld></p:sldMaster>");
    // The box carries two click actions: one on the shape, a jump to the next slide with an empty
    // r:id, and one on its text, which names a slide through relationship l2. The shape has no
    // name, so it is named from its kind and id.
    zip.Add(
        "ppt/slides/slide1.xml",
        "<p:sld xmlns:p=\"p\" xmlns:a=\"a\" xmlns:r=\"r\"><p:cSld>" + early +
            R"(<p:spTree><p:sp><p:nvSpPr><p:cNvPr id="4" name=""><a:hlinkClick r:id="" action="ppaction://hlinkshowjump?jump=nextslide"/></p:cNvPr><p:cNvSpPr txBox="1"/></p:nvSpPr><p:txBody><a:p><a:r><a:rPr><a:hlinkClick r:id="l2" action="ppaction://hlinksldjump"/></a:rPr><a:t>下一张</a:t></a:r></a:p></p:txBody></p:sp></p:spTree></p:cSld></p:sld>)");
    zip.Add("ppt/slides/_rels/slide1.xml.rels",
            R"(<Relationships><Relationship Id="l2" Target="slide2.xml"/></Relationships>)");
    // Two stops make a two-colour gradient. The fillToRect leaves nothing on the left and top and
    // everything on the right and bottom, which puts the centre in the top left corner, hence the
    // corner style. It differs from the master's background, so this slide does not follow it.
    zip.Add(
        "ppt/slides/slide2.xml",
        R"(<p:sld xmlns:p="p" xmlns:a="a"><p:cSld><p:bg><p:bgPr><a:gradFill><a:gsLst><a:gs pos="0"><a:srgbClr val="FFFFFF"/></a:gs><a:gs pos="100000"><a:srgbClr val="000000"/></a:gs></a:gsLst><a:path path="rect"><a:fillToRect l="0" t="0" r="100000" b="100000"/></a:path></a:gradFill></p:bgPr></p:bg><p:spTree/></p:cSld></p:sld>)");
    // The bytes are taken after the last Add, so that the package holds all parts.
    OoxmlPackage pkg = OoxmlPackage::FromBytes(zip.Bytes());
    auto pres = ReadPresentation(pkg);
    namespace P = Presentation;
    const P::FillFormat& master = pres->TitleMaster.Background.Fill;
    // The file names no preset; the reader finds it from the five stops' colours and positions.
    EXPECT_EQ(master.GradientColorType, P::msoGradientPresetColors);
    EXPECT_EQ(master.PresetGradientType, P::msoGradientEarlySunset);
    // Angle 0 runs the colours from left to right, so the bands stand upright and the style is
    // vertical.
    EXPECT_EQ(master.GradientStyle, P::msoGradientVertical);
    EXPECT_EQ(master.PresetTexture, P::msoPresetTextureMixed);
    EXPECT_EQ(pres->Slides.Item(1).FollowMasterBackground, P::msoTrue);
    const P::FillFormat& own = pres->Slides.Item(2).Background.Fill;
    EXPECT_EQ(pres->Slides.Item(2).FollowMasterBackground, P::msoFalse);
    EXPECT_EQ(own.GradientColorType, P::msoGradientTwoColors);
    EXPECT_EQ(own.GradientStyle, P::msoGradientFromCorner);

    const P::Shape& box = pres->Slides.Item(1).Shapes.Item(1);
    EXPECT_EQ(box.Name, "Text Box 4");
    EXPECT_EQ(box.ActionSettings.Item(P::ppMouseClick).Action, P::ppActionNextSlide);
    // A relative jump has no fixed target, so the slide id and index are both -1 and the third
    // part names the jump.
    EXPECT_EQ(box.ActionSettings.Item(P::ppMouseClick).Hyperlink.SubAddress, "-1,-1,NEXT");
    const P::ActionSetting& jump = box.TextFrame.TextRange.ActionSettings.Item(P::ppMouseClick);
    EXPECT_EQ(jump.Action, P::ppActionHyperlink);
    // The target is inside the presentation, so there is no file address, only a SubAddress.
    EXPECT_EQ(jump.Hyperlink.Address, "");
    // The three parts are the slide's id, its position and its title. Slide 2 has no shapes and so
    // no title, and a name made from its number stands in.
    EXPECT_EQ(jump.Hyperlink.SubAddress, "257,2,幻灯片 2");
    EXPECT_EQ(pres->PageSetup.SlideSize, P::ppSlideSizeOnScreen);
    // The notes page is 6858000 wide and 9144000 high, taller than wide, and so vertical whatever
    // the slides are.
    EXPECT_EQ(pres->PageSetup.NotesOrientation, P::msoOrientationVertical);
}

// Checks the fake that other tests can build on: documents filled through the helpers must read
// back as a reader's would, and failures must come where they were ordered.
TEST(FakeOffice, HandsOutWhatTheTestFilledAndFailsWhereToldTo) {
    using namespace plat::office::testing;
    FakeOffice office;
    Word::Document doc;
    Word::Font hei;
    hei.Name = "黑体";
    hei.Size = 16;
    AddParagraph(doc, "标题", hei);
    AddParagraph(doc, "正文");
    int table = AddTable(doc, 2, 3);
    // The new table's cell already has a paragraph with a run in it, so the text is set on that
    // run instead of adding one.
    CellParagraph(doc, table, 2).runs.front().text = "语文";
    office.Put("/exam/a.doc", doc);
    // A path can be told to fail without any document having been put there.
    office.FailOpen("/exam/b.doc", Error(ErrorKind::Timeout, "文件打开超时"));

    auto opened = office.OpenDocument("/exam/a.doc");
    EXPECT_EQ(opened->Paragraphs().Item(1).Range().Font().Name, "黑体");
    EXPECT_EQ(opened->Tables().Item(1).Range().Cells().Count(), 6);
    // A cell's text ends with a paragraph mark and the cell mark, "\r\a", so comparisons with the
    // bare text would fail.
    EXPECT_EQ(opened->Tables().Item(1).Range().Cells().Item(2).Range().Text(), "语文\r\a");
    EXPECT_THROW(opened->Paragraphs().Item(9), Error);
    // Set after the reads above have succeeded; from here on, reading this document's sections
    // throws.
    opened->Sections.FailReads("读取失败");
    EXPECT_THROW(opened->Sections.Count(), Error);
    // EXPECT_THROW would check the type alone. The try block also reaches the error's kind, and
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        office.OpenDocument("/exam/b.doc");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Timeout);
    }

    Spreadsheet::Workbook book;
    Spreadsheet::Worksheet& sheet = book.Worksheets.Add("Sheet1");
    // The value and the formula are given separately; the fake calculates nothing, and the formula
    // is already in R1C1 form.
    SetCell(sheet, 2, 4, Variant::Number(200), "=RC[-2]*RC[-1]");
    office.Put("/exam/k.xls", book);
    auto wb = office.OpenWorkbook("/exam/k.xls");
    EXPECT_EQ(wb->Worksheets.Item("Sheet1").Cells().Item(2, 4).FormulaR1C1(), "=RC[-2]*RC[-1]");
    EXPECT_THROW(wb->Worksheets.Item("Sheet9"), Error);
    EXPECT_THROW(office.OpenPresentation("/exam/none.ppt"), Error);
    // Failed attempts are recorded too: a.doc, b.doc, k.xls and none.ppt make four.
    EXPECT_EQ(office.opened().size(), 4u);
}

// LibreOffice's paper format Letter is stored as the paper (21.59 x 27.94 cm) without a type;
// the object model reports it as the Letter slide size, in either orientation.
TEST(ReaderFallback, TheOfficesLetterPaperIsTheLetterSlideSizeInEitherOrientation) {
    namespace P = Presentation;
    struct Case {
        const char* size;
        int slideSize;
        int orientation;
    };
    // At 914400 EMU to the inch, 7772400 x 10058400 is 8.5 x 11 inches. The 7.5 x 10 inch size
    // depends on its orientation: upright it is Letter, sideways it is the on-screen size. In the
    // fifth case only the width is Letter's, so the size is custom; both sides have to match.
    const Case cases[] = {
        {R"(cx="7772400" cy="10058400")", P::ppSlideSizeLetterPaper, P::msoOrientationVertical},
        {R"(cx="10058400" cy="7772400")", P::ppSlideSizeLetterPaper, P::msoOrientationHorizontal},
        {R"(cx="6858000" cy="9144000")", P::ppSlideSizeLetterPaper, P::msoOrientationVertical},
        {R"(cx="9144000" cy="6858000")", P::ppSlideSizeOnScreen, P::msoOrientationHorizontal},
        {R"(cx="7772400" cy="9144000")", P::ppSlideSizeCustom, P::msoOrientationVertical},
        {R"(cx="6858000" cy="9906000")", P::ppSlideSizeA4Paper, P::msoOrientationVertical},
    };
    for (const Case& c : cases) {
        // Adds the size to every failure message inside this pass of the loop.
        SCOPED_TRACE(c.size);
        ZipBuilder zip;
        // There is no slide list and no relationships part; the page setup has to be readable from
        // this part alone.
        zip.Add("ppt/presentation.xml",
                std::string(R"(<p:presentation xmlns:p="p"><p:sldSz )") + c.size +
                    R"(/><p:notesSz cx="6858000" cy="9144000"/></p:presentation>)");
        OoxmlPackage pkg = OoxmlPackage::FromBytes(zip.Bytes());
        auto pres = ReadPresentation(pkg);
        EXPECT_EQ(pres->PageSetup.SlideSize, c.slideSize);
        EXPECT_EQ(pres->PageSetup.SlideOrientation, c.orientation);
    }
}

// The parts form a chain of relationships: workbook, sheet, pivot table, pivot cache. The pivot
// table has no field names of its own, so a break at the last link would leave the data fields
// without their source names.
TEST(ReaderFallback, PivotDataFieldsAndColumnWidthsReadAsTheSpreadsheetReportsThem) {
    ZipBuilder zip;
    zip.Add("xl/workbook.xml",
            R"(<workbook xmlns:r="r"><sheets><sheet name="Sheet4" r:id="s"/></sheets></workbook>)");
    zip.Add(
        "xl/_rels/workbook.xml.rels",
        R"(<Relationships><Relationship Id="s" Target="worksheets/sheet1.xml"/></Relationships>)");
    // LibreOffice's standard column is 10.07 characters: 64 points, so 2.24 characters are
    // 14.24 points, drawn as 19 whole pixels, 14.25 points.
    zip.Add(
        "xl/worksheets/sheet1.xml",
        R"(<worksheet><sheetFormatPr defaultColWidth="10.07421875" defaultRowHeight="12.8"/><cols><col min="1" max="1" width="2.24"/></cols><sheetData/></worksheet>)");
    zip.Add(
        "xl/worksheets/_rels/sheet1.xml.rels",
        R"(<Relationships><Relationship Id="p" Target="../pivotTables/pivotTable1.xml"/></Relationships>)");
    // Here fld counts the cache fields from 0, so 2 is the third. The names "Sum - " and "Count -
    // " plus the field are LibreOffice's automatic ones and are replaced by the spreadsheet's own
    // wording; the third name was chosen by a user and is kept.
    zip.Add(
        "xl/pivotTables/pivotTable1.xml",
        R"(<pivotTableDefinition><location ref="A20:D24" rowPageCount="1" colPageCount="1"/><pageFields><pageField fld="1"/></pageFields><rowFields><field x="0"/></rowFields><colFields><field x="1"/></colFields><dataFields><dataField name="Sum - 产量" fld="2" subtotal="sum"/><dataField name="Count - 名称" fld="0" subtotal="count"/><dataField name="合计" fld="2" subtotal="sum"/></dataFields></pivotTableDefinition>)");
    zip.Add(
        "xl/pivotTables/_rels/pivotTable1.xml.rels",
        R"(<Relationships><Relationship Id="c" Target="../pivotCache/pivotCacheDefinition1.xml"/></Relationships>)");
    zip.Add(
        "xl/pivotCache/pivotCacheDefinition1.xml",
        R"(<pivotCacheDefinition><cacheFields><cacheField name="名称"/><cacheField name="种类"/><cacheField name="产量"/></cacheFields></pivotCacheDefinition>)");
    OoxmlPackage pkg = OoxmlPackage::FromBytes(zip.Bytes());
    auto book = ReadWorkbook(pkg);
    const Spreadsheet::Worksheet& sheet = book->Worksheets.Item("Sheet4");
    const Spreadsheet::PivotTable* pivot = sheet.PivotTables(1);
    // A missing pivot table is a null pointer, not an error, so the test must stop here before
    // using it.
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->DataFields.Item(1).Name, "求和项:产量");
    EXPECT_EQ(pivot->DataFields.Item(2).Name, "计数项:名称");
    EXPECT_EQ(pivot->DataFields.Item(3).Name, "合计");
    EXPECT_EQ(pivot->TableRange1().Row(), 20);
    EXPECT_EQ(pivot->pageFieldRows, 1);  // the page field's row is left out of the location
    // Twenty-five rows of one column: the width adds up columns, not cells.
    EXPECT_DOUBLE_EQ(sheet.Cells().Range("A1", "A25").Width(), 14.25);
    EXPECT_DOUBLE_EQ(sheet.Cells().Range("B1", "C1").Width(), 2 * 63.75);  // 85 pixels each
    // No row is stored, so both rows take the default height and agree on one number.
    EXPECT_EQ(sheet.Cells().Range("A1", "B2").RowHeight(), Variant::Number(12.8));
    // Like the pivot table, a chart or filter that is not there reads as null instead of throwing.
    EXPECT_EQ(sheet.ChartObjects(1), nullptr);
    EXPECT_EQ(sheet.AutoFilter(), nullptr);
}

TEST(ReaderFallback, TheFontNameOfCjkTextIsItsEastAsianFont) {
    // The first paragraph mixes Latin and CJK text in one run, and the CJK characters decide. The
    // second has the same fonts but Latin text alone, so it reports the ascii font. In the third,
    // two runs name different East Asian fonts.
    auto doc = ReadDocx(
        R"(<w:p><w:r><w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="楷体"/></w:rPr><w:t>Tevaron简介</w:t></w:r></w:p>)"
        R"(<w:p><w:r><w:rPr><w:rFonts w:ascii="Times New Roman" w:eastAsia="楷体"/></w:rPr><w:t>Tevaron</w:t></w:r></w:p>)"
        R"(<w:p><w:r><w:rPr><w:rFonts w:eastAsia="楷体"/></w:rPr><w:t>甲</w:t></w:r><w:r><w:rPr><w:rFonts w:eastAsia="黑体"/></w:rPr><w:t>乙</w:t></w:r></w:p>)");
    EXPECT_EQ(doc->Paragraphs().Item(1).Range().Font().Name, "楷体");
    EXPECT_EQ(doc->Paragraphs().Item(2).Range().Font().Name, "Times New Roman");
    EXPECT_EQ(doc->Paragraphs().Item(3).Range().Font().Name, "");  // mixed fonts
}

TEST(ReaderFallback, ARangeWhoseCellsDisagreeReadsNull) {
    using namespace plat::office::Spreadsheet;
    using plat::office::testing::SetCell;
    Workbook book;
    Worksheet& sheet = book.Worksheets.Add("Sheet1");
    CellFormat boxed;
    boxed.fontName = "黑体";
    // The border is style, weight and colour index, in that order; the 10 is what ColorIndex
    // returns below.
    boxed.top = boxed.bottom = boxed.left = boxed.right = {xlContinuous, xlThin, 10};
    for (int r = 3; r <= 4; ++r) {
        for (int c = 1; c <= 2; ++c) {
            SetCell(sheet, r, c, Variant::Number(r * c), "", &boxed);
        }
    }
    // Differs from the block above in its font name alone, so a mixed result for A3:A5 can come
    // from nothing else.
    CellFormat other = boxed;
    other.fontName = "宋体";
    SetCell(sheet, 5, 1, Variant::Text("x"), "", &other);

    CellRange cells = sheet.Cells();
    EXPECT_EQ(cells.Range("A3", "B4").Font().Name, Variant::Text("黑体"));
    EXPECT_EQ(cells.Range("A3", "A5").Font().Name, Variant::Mixed());
    // A range reaching past the stored cells meets the default format too.
    EXPECT_EQ(cells.Range("A3", "C4").Font().Name, Variant::Mixed());
    // The inside lines are not stored as such; they are read from the sides of the neighbouring
    // cells, all of which are boxed here.
    Borders borders = cells.Range("A3", "B4").Borders();
    for (int edge :
         {xlEdgeTop, xlEdgeBottom, xlEdgeLeft, xlEdgeRight, xlInsideVertical, xlInsideHorizontal}) {
        EXPECT_EQ(borders.Item(edge).LineStyle, Variant::Long(xlContinuous)) << edge;
        EXPECT_EQ(borders.Item(edge).ColorIndex, Variant::Long(10)) << edge;
    }
    // A one-row range has no inside horizontal line; a range without lines reads none.
    EXPECT_EQ(cells.Range("A3", "B3").Borders().Item(xlInsideHorizontal).LineStyle,
              Variant::Long(xlLineStyleNone));
    // None of these cells is stored, and the default format has no lines.
    EXPECT_EQ(cells.Range("D1", "E2").Borders().Item(xlInsideVertical).LineStyle,
              Variant::Long(xlLineStyleNone));
    // The inside horizontal line, 12, is the last border index, so 13 is just past the end and
    // must throw.
    EXPECT_THROW(borders.Item(13), Error);
    EXPECT_EQ(cells.Range("A3", "B3").MergeCells(), Variant::Boolean(false));
    // Rows count from 1, so A0 is not an address.
    EXPECT_THROW(cells.Range("A0", "B3"), Error);
}

TEST(ReaderFallback, ARunOfSpacesKeepsItsText) {
    // LibreOffice writes the spaces between CJK characters as runs of their own.
    auto doc = ReadDocx(
        R"(<w:p><w:r><w:t>考</w:t></w:r><w:r><w:t xml:space="preserve"> </w:t></w:r><w:r><w:t>试</w:t></w:r></w:p>)");
    // The middle run is whitespace alone and must survive the XML reading; the closing "\r" is the
    // paragraph mark.
    EXPECT_EQ(doc->Paragraphs().Item(1).Range().Text(), "考 试\r");
}

TEST(ReaderFallback, AVerticallyMergedCellIsOneCell) {
    auto cell = [](const std::string& merge, const std::string& text) {
        return "<w:tc><w:tcPr>" + merge + "</w:tcPr><w:p><w:r><w:t>" + text +
               "</w:t></w:r></w:p></w:tc>";
    };
    const std::string single = R"(<w:tcBorders><w:left w:val="single" w:sz="6"/></w:tcBorders>)";
    // In the first column, "restart" begins the merged cell and the bare vMerge in the next row
    // continues it.
    std::string table = "<w:tbl><w:tr>" + cell(R"(<w:vMerge w:val="restart"/>)", "A") +
                        cell(single, "B") + "</w:tr><w:tr>" + cell("<w:vMerge/>", "") +
                        cell(single, "C") + "</w:tr></w:tbl>";
    auto doc = ReadDocx(table + "<w:p/>");
    Word::Table t = doc->Tables().Item(1);
    Word::Cells cells = t.Range().Cells();
    // Two rows of two make four stored cells, but the continuing one is not counted, leaving A, B
    // and C.
    ASSERT_EQ(cells.Count(), 3);
    EXPECT_EQ(cells.Item(1).Range().Text(), "A\r\a");
    // The continuing cell still takes up its place in the grid, so C stays in column 2 although it
    // is the first cell counted in its row.
    EXPECT_EQ(cells.Item(3).RowIndex(), 2);
    EXPECT_EQ(cells.Item(3).ColumnIndex(), 2);
    EXPECT_EQ(cells.Item(3).Range().Text(), "C\r\a");
    EXPECT_EQ(t.Columns().Item(1).Cells().Count(), 1);
    // A, B and C have one paragraph each and the body ends with another. The continuing cell's
    // empty paragraph is left out.
    EXPECT_EQ(doc->Paragraphs().Count(), 4);
    // The table's left edge is the merged cell's alone.
    EXPECT_EQ(t.Borders().Item(Word::wdBorderLeft).LineStyle, Word::wdLineStyleNone);

    // Merged in the last column: the right edge is that cell's, the inner lines the others'.
    const std::string right = R"(<w:tcBorders><w:right w:val="double" w:sz="4"/></w:tcBorders>)";
    table = "<w:tbl><w:tblGrid><w:gridCol w:w=\"900\"/><w:gridCol w:w=\"900\"/></w:tblGrid><w:tr>" +
            cell(single, "A") + cell(R"(<w:vMerge w:val="restart"/>)" + right, "B") +
            "</w:tr><w:tr>" + cell(single, "C") + cell("<w:vMerge/>", "") + "</w:tr></w:tbl>";
    // The first document is released here, so the table has to be fetched again from the new one.
    doc = ReadDocx(table + "<w:p/>");
    t = doc->Tables().Item(1);
    EXPECT_EQ(t.Borders().Item(Word::wdBorderRight).LineStyle, Word::wdLineStyleDouble);
    // The single lines are on the left of A and C, the table's outer edge. Nothing is stated
    // between the columns, so the inner line reads none.
    EXPECT_EQ(t.Borders().Item(Word::wdBorderVertical).LineStyle, Word::wdLineStyleNone);
}
