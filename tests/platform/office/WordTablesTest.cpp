// The word processor's tables as the reader gives them: the lines between cells as the word
// processor shows them whichever side stores them, only the main text's tables, and reads that
// stay inside their own story.

#include <gtest/gtest.h>

#include "platform/office/Error.h"
#include "platform/office/OoxmlReaders.h"
#include "platform/office/Word.h"
#include "tests/platform/office/WordDocx.h"

using namespace plat::office;

namespace {

std::unique_ptr<Word::Document> ReadDocx(const std::string& body, const std::string& header = "") {
    return office_test::ReadDocx(body, "", header);
}

std::string Line(const std::string& side, const std::string& val, int size = 0,
                 const std::string& color = "000000") {
    return "<w:" + side + " w:val=\"" + val + "\" w:sz=\"" + std::to_string(size) +
           "\" w:space=\"0\" w:color=\"" + color + "\"/>";
}

// A rows x columns table; cellBorders(r, c) gives the tcBorders content of each cell (1-based).
template <typename CellBorders>
std::string Table(int rows, int columns, const std::string& tableBorders, CellBorders cellBorders) {
    std::string t = "<w:tbl><w:tblPr>";
    if (!tableBorders.empty()) {
        t += "<w:tblBorders>" + tableBorders + "</w:tblBorders>";
    }
    t += "</w:tblPr><w:tblGrid>";
    for (int c = 0; c < columns; ++c) {
        t += R"(<w:gridCol w:w="1000"/>)";
    }
    t += "</w:tblGrid>";
    for (int r = 1; r <= rows; ++r) {
        t += "<w:tr>";
        for (int c = 1; c <= columns; ++c) {
            std::string b = cellBorders(r, c);
            t += "<w:tc><w:tcPr>" + (b.empty() ? "" : "<w:tcBorders>" + b + "</w:tcBorders>") +
                 "</w:tcPr><w:p><w:r><w:t>" + std::to_string(r) + std::to_string(c) +
                 "</w:t></w:r></w:p></w:tc>";
        }
        t += "</w:tr>";
    }
    return t + "</w:tbl>";
}

// Every line the table reports: its six and each cell's four, as one text.
std::string Lines(const Word::Document& doc) {
    Word::Table t = doc.Tables().Item(1);
    std::string out;
    auto add = [&](const Word::Border& b) {
        out += std::to_string(b.LineStyle) + "/" + std::to_string(b.LineWidth) + "/" +
               std::to_string(b.Color) + " ";
    };
    for (int type = -1; type >= -6; --type) {
        add(t.Borders().Item(type));
    }
    Word::Cells cells = t.Range().Cells();
    for (int k = 1; k <= cells.Count(); ++k) {
        out += "|";
        for (int type = -1; type >= -4; --type) {
            add(cells.Item(k).Borders().Item(type));
        }
    }
    return out;
}

}  // namespace

// A 3 x 3 table with thick (2.25 pt) outer lines and thin (0.75 pt) inner lines, stored in
// each way the word processor and LibreOffice store it, reads the same.
TEST(WordTables, InnerLinesReadTheSameFromEveryStorageForm) {
    const int thick = 18, thin = 6;
    auto outer = [&](int r, int c) {
        std::string b;
        if (r == 1) {
            b += Line("top", "single", thick);
        }
        if (c == 1) {
            b += Line("left", "single", thick);
        }
        if (r == 3) {
            b += Line("bottom", "single", thick);
        }
        if (c == 3) {
            b += Line("right", "single", thick);
        }
        return b;
    };
    // The table states every line.
    auto tableLevel =
        ReadDocx(Table(3, 3,
                       Line("top", "single", thick) + Line("left", "single", thick) +
                           Line("bottom", "single", thick) + Line("right", "single", thick) +
                           Line("insideH", "single", thin) + Line("insideV", "single", thin),
                       [](int, int) { return std::string(); }) +
                 "<w:p/>");
    // Each cell states its right and lower lines (the cell before or above the edge).
    auto leftSide = ReadDocx(Table(3, 3, "",
                                   [&](int r, int c) {
                                       return outer(r, c) +
                                              (r < 3 ? Line("bottom", "single", thin) : "") +
                                              (c < 3 ? Line("right", "single", thin) : "");
                                   }) +
                             "<w:p/>");
    // LibreOffice's Table Properties ▸ Borders: the cell after or below the edge states it.
    auto rightSide = ReadDocx(Table(3, 3, "",
                                    [&](int r, int c) {
                                        return outer(r, c) +
                                               (r > 1 ? Line("top", "single", thin) : "") +
                                               (c > 1 ? Line("left", "single", thin) : "");
                                    }) +
                              "<w:p/>");
    // Both sides, one of them "none" (which gives way), and the table's inside lines under
    // cells that state nothing there.
    auto mixed =
        ReadDocx(Table(3, 3, Line("insideH", "single", thin) + Line("insideV", "single", thin),
                       [&](int r, int c) {
                           std::string b = outer(r, c);
                           if (c == 2) {
                               b += Line("left", "none") + Line("right", "single", thin);
                           }
                           if (r == 2) {
                               b += Line("top", "single", thin) + Line("bottom", "none");
                           }
                           return b;
                       }) +
                 "<w:p/>");

    Word::Table t = tableLevel->Tables().Item(1);
    EXPECT_EQ(t.Borders().Item(Word::wdBorderVertical).LineStyle, Word::wdLineStyleSingle);
    EXPECT_EQ(t.Borders().Item(Word::wdBorderVertical).LineWidth, thin);
    EXPECT_EQ(t.Borders().Item(Word::wdBorderHorizontal).LineWidth, thin);
    EXPECT_EQ(t.Borders().Item(Word::wdBorderTop).LineWidth, thick);
    EXPECT_EQ(t.Borders().Item(Word::wdBorderLeft).LineWidth, thick);
    // The middle cell reports the shown line on each side.
    Word::Cell middle = t.Range().Cells().Item(5);
    for (int type = -1; type >= -4; --type) {
        EXPECT_EQ(middle.Borders().Item(type).LineWidth, thin) << type;
    }
    EXPECT_EQ(t.Range().Cells().Item(1).Borders().Item(Word::wdBorderTop).LineWidth, thick);

    const std::string expected = Lines(*tableLevel);
    EXPECT_EQ(Lines(*leftSide), expected);
    EXPECT_EQ(Lines(*rightSide), expected);
    EXPECT_EQ(Lines(*mixed), expected);
}

TEST(WordTables, ConflictingSidesFollowTheWordProcessorsRules) {
    // Cell 1's right side against cell 2's left side, one row.
    auto edge = [](const std::string& right, const std::string& left) {
        auto doc =
            ReadDocx(Table(1, 2, "", [&](int, int c) { return c == 1 ? right : left; }) + "<w:p/>");
        return doc->Tables().Item(1).Borders().Item(Word::wdBorderVertical);
    };
    // "nil" hides the line, "none" gives way.
    EXPECT_EQ(edge(Line("right", "nil"), Line("left", "single", 18)).LineStyle,
              Word::wdLineStyleNone);
    EXPECT_EQ(edge(Line("right", "none"), Line("left", "single", 18)).LineWidth, 18);
    // Width x style number: a 0.5 pt double (4 x 3) outweighs a 0.75 pt single (6 x 1).
    EXPECT_EQ(edge(Line("right", "double", 4), Line("left", "single", 6)).LineStyle,
              Word::wdLineStyleDouble);
    EXPECT_EQ(edge(Line("right", "single", 6), Line("left", "double", 4)).LineStyle,
              Word::wdLineStyleDouble);
    // The same weight: the style listed first (single before a 3 x 1 pt double).
    EXPECT_EQ(edge(Line("right", "double", 8), Line("left", "single", 24)).LineStyle,
              Word::wdLineStyleSingle);
    // The same line: the darker colour (red FF0000 is darker than yellow FFFF00).
    EXPECT_EQ(edge(Line("right", "single", 6, "FFFF00"), Line("left", "single", 6, "FF0000")).Color,
              255);
    // A cell's side that states nothing takes the table's inside line.
    auto doc =
        ReadDocx(Table(2, 2, Line("insideV", "single", 12, "00FF00"), [](int, int) { return ""; }) +
                 "<w:p/>");
    EXPECT_EQ(doc->Tables().Item(1).Range().Cells().Item(1).Borders().Item(Word::wdBorderRight),
              (Word::Border{Word::wdLineStyleSingle, 12, 0x00FF00}));
    EXPECT_EQ(doc->Tables().Item(1).Borders().Item(Word::wdBorderHorizontal).LineStyle,
              Word::wdLineStyleNone);
}

TEST(WordTables, LinesThatDifferReadUndefinedForTheTable) {
    // The line under row 1 thick, the others thin: each cell still reports its own.
    auto doc = ReadDocx(
        Table(3, 2, Line("insideH", "single", 6),
              [](int r, int) { return r == 1 ? Line("bottom", "single", 18) : std::string(); }) +
        "<w:p/>");
    Word::Table t = doc->Tables().Item(1);
    EXPECT_EQ(t.Borders().Item(Word::wdBorderHorizontal).LineStyle, Word::wdUndefined);
    EXPECT_EQ(t.Range().Cells().Item(3).Borders().Item(Word::wdBorderTop).LineWidth, 18);
    EXPECT_EQ(t.Range().Cells().Item(3).Borders().Item(Word::wdBorderBottom).LineWidth, 6);
}

TEST(WordTables, OnlyTheMainTextsTablesAreTheDocumentsTables) {
    const std::string small = Table(1, 2, "", [](int, int) { return ""; });
    // The only table is in the page header.
    auto doc = ReadDocx("<w:p><w:r><w:t>正文</w:t></w:r></w:p>", small + "<w:p/>");
    EXPECT_EQ(doc->Tables().Count(), 0);
    EXPECT_EQ(doc->Paragraphs().Count(), 1);
    Word::Range header = doc->Sections.Item(1).Headers.Item(1).Range();
    EXPECT_EQ(header.Text(), "11\r\a12\r\a\r");
    EXPECT_EQ(header.Cells().Count(), 0);

    // A small table in a text box above the real one.
    const std::string box =
        R"(<w:p><w:r><w:drawing><wp:anchor><wp:extent cx="914400" cy="914400"/><wp:docPr id="1" name="Box"/>)"
        R"(<a:graphic><a:graphicData><wps:wsp><wps:spPr/><wps:txbx><w:txbxContent>)" +
        small +
        R"(<w:p/></w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic>)"
        R"(</wp:anchor></w:drawing></w:r></w:p>)";
    doc = ReadDocx(box + Table(3, 4, "", [](int, int) { return ""; }) + "<w:p/>");
    ASSERT_EQ(doc->Tables().Count(), 1);
    EXPECT_EQ(doc->Tables().Item(1).Rows().Count(), 3);
    EXPECT_EQ(doc->Tables().Item(1).Range().Cells().Count(), 12);
    EXPECT_EQ(doc->Tables().Item(1).Range().Cells().Item(1).Range().Text(), "11\r\a");
    EXPECT_EQ(doc->Shapes.Item(1).TextFrame.TextRange().Text(), "11\r\a12\r\a\r");

    // A table inside a cell is text of that cell, not a table of the document.
    const std::string nested = "<w:tbl><w:tr><w:tc>" + small + "<w:p/></w:tc></w:tr></w:tbl>";
    doc = ReadDocx(nested + "<w:p/>");
    ASSERT_EQ(doc->Tables().Count(), 1);
    EXPECT_EQ(doc->Tables().Item(1).Range().Cells().Count(), 1);
    EXPECT_EQ(doc->Tables().Item(1).Range().Cells().Item(1).Range().Text(), "11\r\a12\r\a\r\a");
}

TEST(WordTables, AReadOutsideItsStoryIsAnError) {
    auto doc = ReadDocx(Table(1, 2, "", [](int, int) { return ""; }) + "<w:p/>");
    int size = int(doc->body->paragraphs.size());
    EXPECT_THROW(Word::Range(doc->body, doc->tables, 0, size), Error);
    EXPECT_THROW(Word::Range(doc->body, doc->tables, -1, 0), Error);
    EXPECT_NO_THROW(Word::Range(doc->body, doc->tables, size, size - 1));  // empty, at the end
    // A header's story is read with its own numbers: its paragraphs name no table here.
    auto header = std::make_shared<Word::Story>();
    header->paragraphs.resize(1);
    header->paragraphs[0].table = 1;
    header->paragraphs[0].cell = 7;
    EXPECT_THROW(Word::Range(header, doc->tables, 0, 0).Cells(), Error);
    EXPECT_THROW(Word::Range(header, nullptr, 0, 0).Cells(), Error);
    // A cell whose paragraphs lie past its story.
    (*doc->tables)[0].cells[1].lastParagraph = size + 5;
    EXPECT_THROW(doc->Tables().Item(1).Range().Cells().Item(2).Range(), Error);
    try {
        doc->Tables().Item(1).Range();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Missing);
    }
}
