/*
 * Answers questions about a workbook in the terms of an Excel-style object model: values,
 * formulas, formats, merges, sizes and borders of ranges, plus lookups of sheets, charts, filters
 * and pivot tables. A range is an Area with a shared pointer to its sheet's SheetData, so making
 * one copies no cells. Cells are stored sparsely; a position without an entry counts as having
 * format 0, so the format queries need at least one entry in formats. Format, merge, row height
 * and border queries give one value where the cells agree and Variant::Mixed() where they differ.
 */
#include <cmath>
#include <cstdio>

#include "platform/office/Spreadsheet.h"

namespace plat::office::Spreadsheet {

namespace {

// Entry i holds the RGB value of colour index i + 1. Some colours occur twice, so the order of the
// entries decides which index NearestColorIndex gives.
const int kPalette[56] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF,
                          0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080,
                          0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066,
                          0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF,
                          0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC,
                          0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC,
                          0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366,
                          0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// At most this many cells are visited to find whether a range's cells agree.
constexpr long kMaxVisited = 1 << 20;

// Falls back to format 0 both for a cell that is not stored and for a format number out of range.
// The result refers into s.formats, which must not be empty and must outlive the reference.
const CellFormat& FormatAt(const SheetData& s, int r, int c) {
    auto it = s.cells.find({r, c});
    int f = it == s.cells.end() ? 0 : it->second.format;
    return s.formats[f >= 0 && f < int(s.formats.size()) ? f : 0];
}

// The line between two cells: the lower (or right) cell's top (or left) when it has one,
// otherwise the other cell's bottom (or right).
BorderData Between(const SheetData& s, int r, int c, bool horizontal) {
    if (horizontal) {
        // On the last row or column the neighbour does not exist, but FormatAt finds no cell there
        // and gives format 0, so no bounds check is needed here.
        const BorderData& below = FormatAt(s, r + 1, c).top;
        return below.LineStyle != xlLineStyleNone ? below : FormatAt(s, r, c).bottom;
    }
    const BorderData& right = FormatAt(s, r, c + 1).left;
    return right.LineStyle != xlLineStyleNone ? right : FormatAt(s, r, c).right;
}

}  // namespace

// Picks the palette entry with the smallest squared distance over red, green and blue, and returns
// its 1-based index. 0xFF0000 matches entry 2 exactly and gives 3.
int NearestColorIndex(int rgb) {
    int best = 1;
    long bestDistance = -1;
    for (int i = 0; i < 56; ++i) {
        long dr = ((kPalette[i] >> 16) & 0xFF) - ((rgb >> 16) & 0xFF);
        long dg = ((kPalette[i] >> 8) & 0xFF) - ((rgb >> 8) & 0xFF);
        long db = (kPalette[i] & 0xFF) - (rgb & 0xFF);
        long d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the first of equal matches: 0x000080 stands at entries 10
        // and 24, and the result is 11, not 25.
        if (bestDistance < 0 || d < bestDistance) {
            best = i + 1;
            bestDistance = d;
        }
    }
    return best;
}

// Accepts a single cell address in either letter case, with an optional $ before each part, such
// as "$B$3" for row 3, column 2. The outputs are written while parsing, so after a false result
// they hold leftovers and must not be used.
bool ParseA1(const std::string& address, int& row, int& column) {
    std::size_t i = 0;
    column = 0;
    row = 0;
    if (i < address.size() && address[i] == '$') {
        ++i;
    }
    std::size_t letters = 0;
    while (i < address.size() && std::isalpha(static_cast<unsigned char>(address[i]))) {
        // Letters are digits of base 26 that run from 1 to 26, so "AA" gives 1 * 26 + 1 = 27.
        column = column * 26 + (std::toupper(static_cast<unsigned char>(address[i])) - 'A' + 1);
        ++i;
        // Stopping at the fourth letter, and below at the eighth digit, keeps the sums far within
        // int before the sheet limits are tested.
        if (++letters > 3) {
            return false;
        }
    }
    if (i < address.size() && address[i] == '$') {
        ++i;
    }
    std::size_t digits = 0;
    while (i < address.size() && std::isdigit(static_cast<unsigned char>(address[i]))) {
        row = row * 10 + (address[i] - '0');
        ++i;
        if (++digits > 7) {
            return false;
        }
    }
    // The whole string must be used up, so "A1:B2" and "A1 " fail, as do "A", "12" and "A0". The
    // last cell accepted is XFD1048576.
    return i == address.size() && letters > 0 && digits > 0 && row > 0 && column <= 16384 &&
           row <= 1048576;
}

// Cuts by characters, not bytes, with start counted from 1. A start beyond the text gives an empty
// result.
Characters ChartTitle::Characters(int start, int length) const {
    std::string out;
    int index = 0;
    for (std::size_t i = 0; i < m_text.size();) {
        unsigned char c = m_text[i];
        // The lead byte of a UTF-8 sequence tells its length. In "图表A" the characters begin at
        // bytes 0, 3 and 6, so start 2 and length 1 give "表".
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++index;
        if (index >= start && index < start + length) {
            out += m_text.substr(i, len);
        }
        i += len;
    }
    return {out};
}

ChartTitle Chart::ChartTitle() const {
    if (!title) {
        throw Error(ErrorKind::Missing, "图表没有标题");
    }
    // The qualified name is needed because inside Chart the plain name means this method, not the
    // type.
    return Spreadsheet::ChartTitle(*title);
}

const Legend& Chart::Legend() const {
    // The legend member exists even when the chart has none, so HasLegend decides whether it may
    // be handed out.
    if (!HasLegend) {
        throw Error(ErrorKind::Missing, "图表没有图例");
    }
    return legend;
}

Variant Filter::Criteria1() const {
    if (!criterion) {
        throw Error(ErrorKind::Missing, "该列没有筛选条件");
    }
    return *criterion;
}

// Compares names exactly, including letter case, and returns the first match in sheet order.
const Worksheet& Worksheets::Item(const std::string& name) const {
    for (int i = 1; i <= m_sheets.Count(); ++i) {
        if (m_sheets.Item(i).data->name == name) {
            return m_sheets.Item(i);
        }
    }
    throw Error(ErrorKind::Missing, "找不到名为“" + name + "”的工作表");
}

// The name is not checked against those in use; of two sheets with one name, Item finds the
// earlier.
Worksheet& Worksheets::Add(const std::string& name) {
    Worksheet& w = m_sheets.Add();
    w.data->name = name;
    return w;
}

CellRange Worksheet::Cells() const {
    return {data, {1, 1, 1048576, 16384}};
}
// Takes a 1-based index and returns nullptr outside the range. The pointer leads into the sheet's
// own list, so it holds only while that list is unchanged.
const ChartObject* Worksheet::ChartObjects(int index) const {
    return index >= 1 && index <= int(data->charts.size()) ? &data->charts[index - 1] : nullptr;
}
const Spreadsheet::AutoFilter* Worksheet::AutoFilter() const {
    return data->autoFilter ? &*data->autoFilter : nullptr;
}
const PivotTable* Worksheet::PivotTables(int index) const {
    return index >= 1 && index <= int(data->pivots.size()) ? &data->pivots[index - 1] : nullptr;
}

// --- Range -----------------------------------------------------------------------------------

CellRange::CellRange(std::shared_ptr<const SheetData> sheet, Area area)
    : m_sheet(std::move(sheet)), m_area(area) {}

// Row and column count from the range's top left cell, starting at 1, and may reach past the
// range: Item(3, 1) of B2:C3 is B4. Only the limits of the sheet are enforced.
CellRange CellRange::Item(int row, int column) const {
    int r = m_area.row1 + row - 1, c = m_area.column1 + column - 1;
    if (row < 1 || column < 1 || r > 1048576 || c > 16384) {
        throw Error(ErrorKind::Missing, "单元格地址无效");
    }
    return {m_sheet, {r, c, r, c}};
}

// Both addresses are taken from the sheet's origin, not from this range, and may name opposite
// corners in either order: "C5" and "A1" give rows 1 to 5 and columns 1 to 3.
CellRange CellRange::Range(const std::string& cell1, const std::string& cell2) const {
    int r1, c1, r2, c2;
    if (!ParseA1(cell1, r1, c1) || !ParseA1(cell2, r2, c2)) {
        throw Error(ErrorKind::Missing, "区域地址无效：" + cell1 + ":" + cell2);
    }
    // The lookup uses the strings as passed, so "$A$1" and "A1" are different keys even though
    // they name the same cell.
    if (auto failing = m_sheet->failingRanges.find({cell1, cell2});
        failing != m_sheet->failingRanges.end()) {
        throw Error(ErrorKind::BadFile, failing->second);
    }
    return {m_sheet, {std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)}};
}

// Reads the top left cell only, whatever the size of the range; a cell that is not stored gives an
// empty Variant.
Variant CellRange::Value() const {
    auto it = m_sheet->cells.find({m_area.row1, m_area.column1});
    return it == m_sheet->cells.end() ? Variant() : it->second.value;
}

// Gives the top left cell's formula or, for a cell without one, its constant written as text.
std::string CellRange::FormulaR1C1() const {
    auto it = m_sheet->cells.find({m_area.row1, m_area.column1});
    if (it == m_sheet->cells.end()) {
        return "";
    }
    const CellData& c = it->second;
    if (!c.formulaR1C1.empty()) {
        return c.formulaR1C1;
    }
    switch (c.value.type) {
        case VariantType::BSTR:
        case VariantType::Error:
            return c.value.text;
        case VariantType::Bool:
            return c.value.number ? "TRUE" : "FALSE";
        case VariantType::Empty:
            return "";
        // Dates and currency also come here, so they appear as plain numbers, not in their cell
        // format. Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
        default: {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.15g", c.value.number);
            return buf;
        }
    }
}

// Gives the property picked by get if it is equal over the whole range, else Mixed. Only stored
// cells are walked, which keeps queries on whole sheets affordable; all the cells not stored are
// covered by one look at format 0.
template <typename Get>
Variant CellRange::Common(Get get) const {
    const SheetData& s = *m_sheet;
    long area = long(m_area.row2 - m_area.row1 + 1) * long(m_area.column2 - m_area.column1 + 1);
    bool first = true;
    Variant out;
    auto take = [&](const Variant& v) {
        if (first) {
            out = v;
            first = false;
            return true;
        }
        if (!(out == v)) {
            out = Variant::Mixed();
            return false;
        }
        return true;
    };
    long stored = 0;
    // The map is ordered by row, then column, so the walk starts at the first possible cell and
    // can stop at the first row below the range.
    for (auto it = s.cells.lower_bound({m_area.row1, m_area.column1});
         it != s.cells.end() && it->first.first <= m_area.row2; ++it) {
        if (!m_area.Contains(it->first.first, it->first.second)) {
            continue;
        }
        ++stored;
        if (!take(
                get(s.formats[std::size_t(it->second.format) < s.formats.size() ? it->second.format
                                                                                : 0]))) {
            return out;
        }
    }
    // With 3 of the 4 cells of A1:B2 stored, the fourth has format 0 and must agree too. In a
    // range with no stored cells this is the only value taken.
    if (stored < area) {
        take(get(s.formats[0]));
    }
    return out;
}

Variant CellRange::NumberFormatLocal() const {
    return Common([](const CellFormat& f) { return Variant::Text(f.numberFormat); });
}
Variant CellRange::HorizontalAlignment() const {
    return Common([](const CellFormat& f) { return Variant::Long(f.horizontal); });
}
Variant CellRange::VerticalAlignment() const {
    return Common([](const CellFormat& f) { return Variant::Long(f.vertical); });
}

// True when each visited cell lies in some merge, not necessarily the same one; Mixed when only
// some do.
Variant CellRange::MergeCells() const {
    long visited = 0;
    bool any = false, all = true;
    for (int r = m_area.row1; r <= m_area.row2 && visited < kMaxVisited; ++r) {
        for (int c = m_area.column1; c <= m_area.column2 && visited < kMaxVisited; ++c) {
            ++visited;
            bool in = false;
            for (const Area& m : m_sheet->merges) {
                in = in || m.Contains(r, c);
            }
            any = any || in;
            all = all && in;
        }
    }
    if (all) {
        return Variant::Boolean(true);
    }
    return any ? Variant::Mixed() : Variant::Boolean(false);
}

Variant CellRange::RowHeight() const {
    Variant out;
    for (int r = m_area.row1; r <= m_area.row2 && r - m_area.row1 < kMaxVisited; ++r) {
        auto it = m_sheet->rowHeights.find(r);
        double h = it == m_sheet->rowHeights.end() ? m_sheet->defaultRowHeight : it->second;
        if (r == m_area.row1) {
            out = Variant::Number(h);
        } else if (out.number != h) {
            return Variant::Mixed();
        }
    }
    return out;
}

double CellRange::Width() const {
    // Whole pixels at 96 dpi, as the columns are drawn, times 0.75 points per pixel.
    long pixels = 0;
    // Each column is rounded before adding, so two columns of 64 points give 85 + 85 pixels, or
    // 127.5 points; rounding their sum would give 171 pixels, or 128.25.
    for (int c = m_area.column1; c <= m_area.column2 && c - m_area.column1 < 16384; ++c) {
        auto it = m_sheet->columnWidths.find(c);
        double points =
            it == m_sheet->columnWidths.end() ? m_sheet->defaultColumnWidth : it->second;
        pixels += std::lround(points / 0.75);
    }
    return pixels * 0.75;
}

Font CellRange::Font() const {
    // Each property gets its own walk, so Bold can be Mixed while Name still has a single value.
    Spreadsheet::Font f;
    f.Name = Common([](const CellFormat& c) { return Variant::Text(c.fontName); });
    f.Size = Common([](const CellFormat& c) { return Variant::Number(c.fontSize); });
    f.Bold = Common([](const CellFormat& c) { return Variant::Boolean(c.bold); });
    f.ColorIndex = Common([](const CellFormat& c) { return Variant::Long(c.fontColorIndex); });
    return f;
}

Interior CellRange::Interior() const {
    Spreadsheet::Interior i;
    i.ColorIndex = Common([](const CellFormat& c) { return Variant::Long(c.interiorColorIndex); });
    i.Pattern = Common([](const CellFormat& c) { return Variant::Long(c.pattern); });
    return i;
}

// Collects the lines along one edge, or all those between the range's cells, then reduces each
// property to one value or Mixed.
Border Borders::Item(int edge) const {
    if (edge < xlEdgeLeft || edge > xlInsideHorizontal) {
        throw Error(ErrorKind::Missing, "边框序号无效：" + std::to_string(edge));
    }
    const SheetData& s = *m_sheet;
    const Area& a = m_area;
    std::vector<BorderData> lines;
    long visited = 0;
    auto add = [&](const BorderData& b) {
        if (++visited < kMaxVisited) {
            lines.push_back(b);
        }
    };
    switch (edge) {
        case xlEdgeTop:
            for (int c = a.column1; c <= a.column2 && visited < kMaxVisited; ++c) {
                // Row 1 has no row above it to share a line with, so its own top is used.
                // Elsewhere a bottom border set on the cell above counts as this range's top edge.
                add(a.row1 > 1 ? Between(s, a.row1 - 1, c, true) : FormatAt(s, a.row1, c).top);
            }
            break;
        case xlEdgeBottom:
            for (int c = a.column1; c <= a.column2 && visited < kMaxVisited; ++c) {
                add(Between(s, a.row2, c, true));
            }
            break;
        case xlEdgeLeft:
            for (int r = a.row1; r <= a.row2 && visited < kMaxVisited; ++r) {
                add(a.column1 > 1 ? Between(s, r, a.column1 - 1, false)
                                  : FormatAt(s, r, a.column1).left);
            }
            break;
        case xlEdgeRight:
            for (int r = a.row1; r <= a.row2 && visited < kMaxVisited; ++r) {
                add(Between(s, r, a.column2, false));
            }
            break;
        case xlInsideVertical:
            for (int r = a.row1; r <= a.row2 && visited < kMaxVisited; ++r) {
                // Stops before the last column, whose right side is the outer edge and not an
                // inside line.
                for (int c = a.column1; c < a.column2 && visited < kMaxVisited; ++c) {
                    add(Between(s, r, c, false));
                }
            }
            break;
        case xlInsideHorizontal:
            for (int r = a.row1; r < a.row2 && visited < kMaxVisited; ++r) {
                for (int c = a.column1; c <= a.column2 && visited < kMaxVisited; ++c) {
                    add(Between(s, r, c, true));
                }
            }
            break;
    }
    Border out;
    if (lines.empty()) {
        // A range of one row or column has no inside lines.
        out.LineStyle = Variant::Long(xlLineStyleNone);
        out.Weight = Variant::Long(xlThin);
        out.ColorIndex = Variant::Long(xlColorIndexNone);
        return out;
    }
    auto common = [&](auto get) {
        Variant v = Variant::Long(get(lines.front()));
        for (const BorderData& b : lines) {
            if (get(b) != v.number) {
                return Variant::Mixed();
            }
        }
        return v;
    };
    out.LineStyle = common([](const BorderData& b) { return b.LineStyle; });
    out.Weight = common([](const BorderData& b) { return b.Weight; });
    out.ColorIndex = common([](const BorderData& b) {
        // Where there is no line, a stored colour must not count, or two absent lines could make
        // the colour Mixed.
        return b.LineStyle == xlLineStyleNone ? xlColorIndexNone : b.ColorIndex;
    });
    return out;
}

}  // namespace plat::office::Spreadsheet
