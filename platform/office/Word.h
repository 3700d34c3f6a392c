#pragma once
// The word processor's object model as the graders read it: Word::Document and what hangs off
// it, with the published member names and constants. Filled by the OOXML reader or, in grader
// tests, by hand (tests/support/FakeOffice.h).

#include <memory>
#include <string>
#include <vector>

#include "platform/office/Collection.h"

namespace plat::office::Word {

inline constexpr int wdUndefined = 9999999;
inline constexpr int wdColorAutomatic = -16777216;
inline constexpr int wdTrue = -1;

// wdPaperSize
inline constexpr int wdPaperLetter = 2, wdPaperLegal = 4, wdPaperA3 = 6, wdPaperA4 = 7,
                     wdPaperA5 = 9, wdPaperB4 = 10, wdPaperB5 = 11, wdPaperCustom = 41;
// wdParagraphAlignment, wdRowAlignment, wdCellVerticalAlignment, wdPageNumberAlignment
inline constexpr int wdAlignParagraphLeft = 0, wdAlignParagraphCenter = 1,
                     wdAlignParagraphRight = 2, wdAlignParagraphJustify = 3;
inline constexpr int wdAlignRowLeft = 0, wdAlignRowCenter = 1, wdAlignRowRight = 2;
inline constexpr int wdCellAlignVerticalTop = 0, wdCellAlignVerticalCenter = 1,
                     wdCellAlignVerticalBottom = 3;
inline constexpr int wdAlignPageNumberLeft = 0, wdAlignPageNumberCenter = 1,
                     wdAlignPageNumberRight = 2;
// wdBorderType, wdLineStyle, wdLineWidth
inline constexpr int wdBorderTop = -1, wdBorderLeft = -2, wdBorderBottom = -3, wdBorderRight = -4,
                     wdBorderHorizontal = -5, wdBorderVertical = -6;
inline constexpr int wdLineStyleNone = 0, wdLineStyleSingle = 1, wdLineStyleDot = 2,
                     wdLineStyleDashLargeGap = 4, wdLineStyleDouble = 7;
// wdWrapType, wdWrapSideType, wdRelative*Position
inline constexpr int wdWrapSquare = 0, wdWrapTight = 1, wdWrapThrough = 2, wdWrapNone = 3,
                     wdWrapTopBottom = 4, wdWrapInline = 7;
inline constexpr int wdWrapBoth = 0, wdWrapLeft = 1, wdWrapRight = 2, wdWrapLargest = 3;
inline constexpr int wdRelativeHorizontalPositionMargin = 0, wdRelativeHorizontalPositionPage = 1,
                     wdRelativeHorizontalPositionColumn = 2;
inline constexpr int wdRelativeVerticalPositionMargin = 0, wdRelativeVerticalPositionPage = 1,
                     wdRelativeVerticalPositionParagraph = 2;

// A range's font. Values that differ within the range read wdUndefined; a name that differs
// reads "". Bold and Italic read wdTrue (-1), 0 or wdUndefined.
struct Font {
    std::string Name;  // the East Asian font where the text is CJK
    float Size = 10.5f;
    int Bold = 0;
    int Italic = 0;
    int Color = wdColorAutomatic;  // BGR
    bool operator==(const Font&) const = default;
};

struct ParagraphFormat {
    int Alignment = wdAlignParagraphLeft;
    float FirstLineIndent = 0;  // points, negative for a hanging indent
    float LeftIndent = 0;
    float LineSpacing = 12;
    float CharacterUnitFirstLineIndent = 0;
    float LineUnitBefore = 0;
    float LineUnitAfter = 0;
    bool operator==(const ParagraphFormat&) const = default;
};

struct Field {
    struct {
        std::string Text;
    } Code;
};

struct Border {
    int LineStyle = wdLineStyleNone;
    int LineWidth = 0;  // wdLineWidth: eighths of a point (4 = 0.5 pt, 18 = 2.25 pt)
    int Color = wdColorAutomatic;
    bool operator==(const Border&) const = default;
};

class Borders {
public:
    const Border& Item(int type) const;  // wdBorderTop .. wdBorderVertical
    Border& Item(int type);

private:
    Border m_items[6];
};

struct Shading {
    int BackgroundPatternColor = wdColorAutomatic;
};

// One paragraph as stored: its character runs, its format, how it ends.
struct TextRun {
    std::string text;  // UTF-8
    Font font;
    bool farEast = false;  // CJK text: its font name is the East Asian font
};
struct ParagraphData {
    std::vector<TextRun> runs;
    ParagraphFormat format;
    std::string end = "\r";  // "\r\a" for the last paragraph of a table cell
    std::vector<Field> fields;
    int textColumns = 1;
    int table = 0;  // 1-based table of the story holding it, 0 outside tables
    int cell = 0;   // 1-based cell of that table
};
struct Story {
    std::vector<ParagraphData> paragraphs;
};

struct CellData {
    int RowIndex = 1;
    int ColumnIndex = 1;
    float Height = 0;
    float Width = 0;
    Word::Borders Borders;
    int VerticalAlignment = wdCellAlignVerticalTop;
    Word::Shading Shading;
    int firstParagraph = 0;  // 0-based in the story
    int lastParagraph = 0;
    int gridColumn = 0;  // 1-based first column of the table's grid (reader only; 0: unknown)
};
struct TableData {
    std::vector<CellData> cells;  // document order
    int rows = 0;
    int columns = 0;
    int rowAlignment = wdAlignRowLeft;
    std::vector<float> rowHeights;
    Word::Borders borders;
};

class Range;
class Cells;

class Paragraph {
public:
    Paragraph(std::shared_ptr<const Story> story,
              std::shared_ptr<const std::vector<TableData>> tables, int index);
    Word::Range Range() const;

private:
    std::shared_ptr<const Story> m_story;
    std::shared_ptr<const std::vector<TableData>> m_tables;
    int m_index;
};

class Paragraphs {
public:
    Paragraphs(std::shared_ptr<const Story> story,
               std::shared_ptr<const std::vector<TableData>> tables, int first, int last);
    int Count() const;
    Paragraph Item(int index) const;
    int Alignment() const;  // wdUndefined when the paragraphs differ

private:
    std::shared_ptr<const Story> m_story;
    std::shared_ptr<const std::vector<TableData>> m_tables;
    int m_first, m_last;  // 0-based, inclusive; m_last < m_first when empty
};

class Cell {
public:
    Cell(std::shared_ptr<const Story> story, std::shared_ptr<const std::vector<TableData>> tables,
         int table, int cell);
    int RowIndex() const { return data().RowIndex; }
    int ColumnIndex() const { return data().ColumnIndex; }
    float Height() const { return data().Height; }
    float Width() const { return data().Width; }
    const Word::Borders& Borders() const { return data().Borders; }
    Word::Range Range() const;

private:
    const CellData& data() const;
    std::shared_ptr<const Story> m_story;
    std::shared_ptr<const std::vector<TableData>> m_tables;
    int m_table, m_cell;
};

class Cells {
public:
    Cells(std::shared_ptr<const Story> story, std::shared_ptr<const std::vector<TableData>> tables,
          int table, std::vector<int> cells);
    int Count() const { return int(m_cells.size()); }
    Cell Item(int index) const;
    int VerticalAlignment() const;  // wdUndefined when the cells differ
    Word::Shading Shading() const;  // wdUndefined when the cells differ

private:
    std::shared_ptr<const Story> m_story;
    std::shared_ptr<const std::vector<TableData>> m_tables;
    int m_table;
    std::vector<int> m_cells;  // 1-based cell numbers
};

struct TextColumns {
    int Count = 1;
};
struct RangePageSetup {
    Word::TextColumns TextColumns;
};

// A stretch of whole paragraphs of one story (the body, a header, a text box).
class Range {
public:
    Range(std::shared_ptr<const Story> story, std::shared_ptr<const std::vector<TableData>> tables,
          int first, int last);
    std::string Text() const;
    Word::Font Font() const;
    Word::ParagraphFormat ParagraphFormat() const;
    Word::Paragraphs Paragraphs() const;
    Word::Cells Cells() const;
    Collection<Field> Fields() const;
    RangePageSetup PageSetup() const;
    // Character positions in the story.
    int Start() const;
    int End() const;
    void SetEnd(int position);

private:
    std::shared_ptr<const Story> m_story;
    std::shared_ptr<const std::vector<TableData>> m_tables;
    int m_first, m_last;
};

class Rows;
class Columns;

class Table {
public:
    Table(std::shared_ptr<const Story> story, std::shared_ptr<const std::vector<TableData>> tables,
          int index);
    Word::Rows Rows() const;
    Word::Columns Columns() const;
    Word::Range Range() const;
    const Word::Borders& Borders() const;

private:
    std::shared_ptr<const Story> m_story;
    std::shared_ptr<const std::vector<TableData>> m_tables;
    int m_index;
};

class Row {
public:
    float Height() const { return m_height; }
    Word::Cells Cells() const { return m_cells; }
    Row(float height, Word::Cells cells) : m_height(height), m_cells(std::move(cells)) {}

private:
    float m_height;
    Word::Cells m_cells;
};
class Rows {
public:
    Rows(std::shared_ptr<const Story> story, std::shared_ptr<const std::vector<TableData>> tables,
         int index);
    int Count() const;
    int Alignment() const;
    Row Item(int row) const;

private:
    std::shared_ptr<const Story> m_story;
    std::shared_ptr<const std::vector<TableData>> m_tables;
    int m_index;
};
class Column {
public:
    explicit Column(Word::Cells cells) : m_cells(std::move(cells)) {}
    Word::Cells Cells() const { return m_cells; }

private:
    Word::Cells m_cells;
};
class Columns {
public:
    Columns(std::shared_ptr<const Story> story,
            std::shared_ptr<const std::vector<TableData>> tables, int index);
    int Count() const;
    Column Item(int column) const;

private:
    std::shared_ptr<const Story> m_story;
    std::shared_ptr<const std::vector<TableData>> m_tables;
    int m_index;
};

struct PageSetup {
    int PaperSize = wdPaperA4;
    float TopMargin = 72, BottomMargin = 72, LeftMargin = 90, RightMargin = 90;
};

struct PageNumber {
    int Alignment = wdAlignPageNumberCenter;
};

// A header or a footer: its own story.
struct HeaderFooter {
    std::shared_ptr<Story> story = std::make_shared<Story>();
    Collection<PageNumber> PageNumbers{"页码"};
    Word::Range Range() const { return {story, nullptr, 0, int(story->paragraphs.size()) - 1}; }
};

struct Section {
    Word::PageSetup PageSetup;
    Collection<HeaderFooter> Headers{"页眉"};  // Item(1): primary
    Collection<HeaderFooter> Footers{"页脚"};
};

struct ColorFormat {
    int RGB = 0;  // BGR
};
struct WrapFormat {
    int Type = wdWrapSquare;
    int Side = wdWrapBoth;
    float DistanceTop = 0, DistanceBottom = 0, DistanceLeft = 0, DistanceRight = 0;
};
struct LineFormat {
    float Weight = 0.75f;
    ColorFormat ForeColor;
};
struct FillFormat {
    ColorFormat ForeColor{16777215};
};
struct TextFrame {
    std::shared_ptr<Story> story = std::make_shared<Story>();
    Word::Range TextRange() const { return {story, nullptr, 0, int(story->paragraphs.size()) - 1}; }
};

// A floating shape (a text box, a picture): pictures in line with the text are not shapes.
struct Shape {
    std::string Name;
    float Height = 0, Width = 0, Left = 0, Top = 0;
    int RelativeHorizontalPosition = wdRelativeHorizontalPositionColumn;
    int RelativeVerticalPosition = wdRelativeVerticalPositionParagraph;
    Word::WrapFormat WrapFormat;
    Word::TextFrame TextFrame;
    LineFormat Line;
    FillFormat Fill;
};

class Document {
public:
    Document();
    Word::Paragraphs Paragraphs() const;
    Collection<Section> Sections{"节"};
    Collection<Table> Tables() const;
    Collection<Shape> Shapes{"图形"};

    // Filling: the body story (its table cells' paragraphs included, in document order) and
    // the tables' grids.
    std::shared_ptr<Story> body = std::make_shared<Story>();
    std::shared_ptr<std::vector<TableData>> tables = std::make_shared<std::vector<TableData>>();
};

}  // namespace plat::office::Word
