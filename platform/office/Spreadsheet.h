#pragma once
// The spreadsheet's object model as the graders read it: Spreadsheet::Workbook and what hangs
// off it, with the published member names and constants. Filled by the OOXML reader or, in
// grader tests, by hand.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/office/Collection.h"
#include "platform/office/Variant.h"

namespace plat::office::Spreadsheet {

// XlHAlign, XlVAlign
inline constexpr int xlGeneral = 1, xlLeft = -4131, xlCenter = -4108, xlRight = -4152, xlFill = 5,
                     xlJustify = -4130, xlCenterAcrossSelection = 7, xlDistributed = -4117;
inline constexpr int xlTop = -4160, xlBottom = -4107;
// XlPattern, XlColorIndex
inline constexpr int xlSolid = 1, xlNone = -4142, xlColorIndexAutomatic = -4105,
                     xlColorIndexNone = -4142;
// XlLineStyle, XlBorderWeight, XlBordersIndex
inline constexpr int xlContinuous = 1, xlDash = -4115, xlDot = -4118, xlDouble = -4119,
                     xlLineStyleNone = -4142;
inline constexpr int xlHairline = 1, xlThin = 2, xlMedium = -4138, xlThick = 4;
inline constexpr int xlEdgeLeft = 7, xlEdgeTop = 8, xlEdgeBottom = 9, xlEdgeRight = 10,
                     xlInsideVertical = 11, xlInsideHorizontal = 12;
// XlChartType, XlLegendPosition
inline constexpr int xlLine = 4, xlLineMarkers = 65, xlPie = 5, xlArea = 1, xlColumnClustered = 51,
                     xlColumnStacked = 52, xl3DColumnClustered = 54, xlBarClustered = 57,
                     xlXYScatter = -4169;
inline constexpr int xlLegendPositionCorner = 2, xlLegendPositionRight = -4152,
                     xlLegendPositionLeft = -4131, xlLegendPositionTop = -4160,
                     xlLegendPositionBottom = -4107;

// Excel's default 56-colour palette index nearest to an RGB colour (0xRRGGBB).
int NearestColorIndex(int rgb);

struct BorderData {
    int LineStyle = xlLineStyleNone;
    int Weight = xlThin;
    int ColorIndex = xlColorIndexAutomatic;
    bool operator==(const BorderData&) const = default;
};

// A cell's format as stored.
struct CellFormat {
    std::string numberFormat = "G/通用格式";  // as the user's language shows it
    int horizontal = xlGeneral;
    int vertical = xlBottom;
    std::string fontName = "宋体";
    double fontSize = 12;
    bool bold = false;
    int fontColorIndex = xlColorIndexAutomatic;
    int interiorColorIndex = xlColorIndexNone;
    int pattern = xlNone;
    BorderData left, right, top, bottom;
};

struct CellData {
    Variant value;
    std::string formulaR1C1;  // with its "=", empty for a constant
    int format = 0;           // index into SheetData::formats
};

struct Area {
    int row1 = 1, column1 = 1, row2 = 1, column2 = 1;
    bool Contains(int r, int c) const {
        return r >= row1 && r <= row2 && c >= column1 && c <= column2;
    }
};

struct Series {
    Variant XValues;  // Array of BSTR or R8
    Variant Values;   // Array of R8
    std::string Name;
};

struct Characters {
    std::string Text;
};
class ChartTitle {
public:
    explicit ChartTitle(std::string text) : m_text(std::move(text)) {}
    // Characters counted from 1, as the object model counts them.
    Spreadsheet::Characters Characters(int start, int length) const;

private:
    std::string m_text;
};
struct Legend {
    int Position = xlLegendPositionRight;
};

class Chart {
public:
    int ChartType = xlColumnClustered;
    bool HasLegend = false;
    std::optional<std::string> title;  // none: reading ChartTitle fails
    Spreadsheet::Legend legend;
    Collection<Spreadsheet::Series> series{"系列"};

    const Spreadsheet::Series& SeriesCollection(int index) const { return series.Item(index); }
    Spreadsheet::ChartTitle ChartTitle() const;
    const Spreadsheet::Legend& Legend() const;
};
struct ChartObject {
    Spreadsheet::Chart Chart;
};

class Filter {
public:
    std::optional<Variant> criterion;  // none: the column is not filtered
    Variant Criteria1() const;
};
struct AutoFilter {
    Area range;
    Collection<Filter> Filters{"筛选"};
};

struct PivotField {
    std::string Name;
};

struct PivotTable {
    struct Place {
        int row = 1, column = 1;
        int Row() const { return row; }
        int Column() const { return column; }
    };
    Place TableRange1() const { return {tableRange1.row1, tableRange1.column1}; }
    Area tableRange1;
    // The rows the table's page fields take above its first row (and an empty row below them
    // before the table), as the file records them; 0 without page fields.
    int pageFieldRows = 0;
    Collection<PivotField> RowFields{"行字段"}, ColumnFields{"列字段"}, DataFields{"数据字段"};
};

struct SheetData {
    std::string name;
    std::map<std::pair<int, int>, CellData> cells;
    std::vector<CellFormat> formats{CellFormat()};
    std::map<int, double> rowHeights;  // points
    double defaultRowHeight = 13.5;
    std::map<int, double> columnWidths;  // points
    double defaultColumnWidth = 54;
    std::vector<Area> merges;
    std::vector<ChartObject> charts;
    std::optional<Spreadsheet::AutoFilter> autoFilter;
    std::vector<PivotTable> pivots;
    // Fakes only: taking the range with these corners ("C6", "C10") raises Error with the text.
    std::map<std::pair<std::string, std::string>, std::string> failingRanges;
};

class Font {
public:
    Variant Name, Size, Bold, ColorIndex;
};
class Interior {
public:
    Variant ColorIndex, Pattern;
};
class Border {
public:
    Variant LineStyle, Weight, ColorIndex;
};
class Borders {
public:
    Border Item(int edge) const;  // xlEdgeLeft .. xlInsideHorizontal
    Borders(std::shared_ptr<const SheetData> sheet, Area area)
        : m_sheet(std::move(sheet)), m_area(area) {}

private:
    std::shared_ptr<const SheetData> m_sheet;
    Area m_area;
};

// The object model's Range. The class has another name because a C++ class cannot have a
// member of its own name, and the graders call `Range.Range`.
class CellRange {
public:
    CellRange(std::shared_ptr<const SheetData> sheet, Area area);
    // The cell at (row, column) counted from this range's top-left corner, from 1.
    CellRange Item(int row, int column) const;
    // The range between two A1 addresses ("A1", "E1"), relative to the sheet.
    CellRange Range(const std::string& cell1, const std::string& cell2) const;

    Variant Value() const;  // of the top-left cell
    std::string FormulaR1C1() const;
    Variant NumberFormatLocal() const;
    Variant HorizontalAlignment() const;
    Variant VerticalAlignment() const;
    Variant MergeCells() const;
    Variant RowHeight() const;
    double Width() const;
    Spreadsheet::Font Font() const;
    Spreadsheet::Interior Interior() const;
    Spreadsheet::Borders Borders() const { return {m_sheet, m_area}; }
    int Row() const { return m_area.row1; }
    int Column() const { return m_area.column1; }

private:
    template <typename Get>
    Variant Common(Get get) const;
    std::shared_ptr<const SheetData> m_sheet;
    Area m_area;
};

class Worksheet {
public:
    Worksheet() : data(std::make_shared<SheetData>()) {}
    std::string Name() const { return data->name; }
    CellRange Cells() const;
    // Index 1-based; null when the sheet has no such object (the graders test for it).
    const ChartObject* ChartObjects(int index) const;
    const Spreadsheet::AutoFilter* AutoFilter() const;
    const PivotTable* PivotTables(int index) const;

    std::shared_ptr<SheetData> data;
};

class Worksheets {
public:
    int Count() const { return m_sheets.Count(); }
    const Worksheet& Item(int index) const { return m_sheets.Item(index); }
    // By name, exactly; a missing name raises Error.
    const Worksheet& Item(const std::string& name) const;
    Worksheet& Add(const std::string& name);
    void FailReads(std::string text) { m_sheets.FailReads(std::move(text)); }

private:
    Collection<Worksheet> m_sheets{"工作表"};
};

class Workbook {
public:
    Spreadsheet::Worksheets Worksheets;
};

// "B12" -> row 12, column 2; false when it is not an address.
bool ParseA1(const std::string& address, int& row, int& column);

}  // namespace plat::office::Spreadsheet
