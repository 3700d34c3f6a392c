// Reads a .xlsx written by LibreOffice into Spreadsheet::Workbook.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/office/FormulaR1C1.h"
#include "platform/office/NumberFormat.h"
#include "platform/office/OoxmlReaders.h"
#include "platform/office/Spreadsheet.h"
#include "platform/office/XmlRead.h"

namespace plat::office {

namespace {

using namespace Spreadsheet;
using pugi::xml_node;

// LibreOffice's standard column (1280 twips, 64 points): its width in characters in the file
// gives the character width that converts the other columns.
constexpr double kStandardColumnPoints = 64.0;

// Returns an RGB value, a negated palette index, or the fallback when the node is absent or has
// neither a usable rgb nor a usable indexed attribute. An rgb value wins over an indexed one.
int RgbOf(xml_node color, int fallback) {
    if (!color) {
        return fallback;
    }
    std::string argb = color.attribute("rgb").value();
    // Eight digits are alpha and then colour; dropping the first two turns "FFFF0000" into
    // "FF0000".
    if (argb.size() == 8) {
        argb = argb.substr(2);
    }
    if (argb.size() == 6) {
        return int(std::strtol(argb.c_str(), nullptr, 16));
    }
    if (color.attribute("indexed")) {
        int i = int(xml::Number(color, "indexed", 64));
        static const int legacy[8] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                                      0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};
        if (i >= 0 && i < 8) {
            return legacy[i];
        }
        if (i >= 8 && i < 64) {
            // Indexed 8 to 63 become -1 to -56. Going through RGB instead could change the index,
            // since the palette holds some colours twice.
            return -(i - 7);  // a palette index as it stands, told by its sign
        }
    }
    return fallback;
}

int ColorIndexOf(xml_node color, int automatic) {
    // The fallback must lie outside both 0 to 0xFFFFFF and -1 to -56, so that a missing colour
    // cannot be taken for a real one. Indexed 10 arrives as -3 and leaves as index 3.
    int rgb = RgbOf(color, -1000);
    if (rgb == -1000) {
        return automatic;
    }
    return rgb < 0 ? -rgb : NearestColorIndex(rgb);
}

// A missing or unknown value becomes xlGeneral, the alignment a cell has when the file names none.
int Horizontal(const std::string& v) {
    if (v == "left")
        return xlLeft;
    if (v == "center")
        return xlCenter;
    if (v == "right")
        return xlRight;
    if (v == "fill")
        return xlFill;
    if (v == "justify")
        return xlJustify;
    if (v == "centerContinuous")
        return xlCenterAcrossSelection;
    if (v == "distributed")
        return xlDistributed;
    return xlGeneral;
}

// The fallback is xlBottom, which is what the format means when no vertical alignment is given.
int Vertical(const std::string& v) {
    if (v == "top")
        return xlTop;
    if (v == "center")
        return xlCenter;
    if (v == "justify")
        return xlJustify;
    if (v == "distributed")
        return xlDistributed;
    return xlBottom;
}

// Turns a named border style into a line style and a weight. A side that is absent, or of style
// "none", keeps the BorderData defaults.
BorderData ReadBorder(xml_node b) {
    BorderData out;
    std::string style = b.attribute("style").value();
    if (style.empty() || style == "none") {
        return out;
    }
    // The colour is read first because each branch below replaces the whole struct and carries
    // this value over.
    out.ColorIndex = ColorIndexOf(b.child("color"), xlColorIndexAutomatic);
    if (style == "thin") {
        out = {xlContinuous, xlThin, out.ColorIndex};
    } else if (style == "medium") {
        out = {xlContinuous, xlMedium, out.ColorIndex};
    } else if (style == "thick") {
        out = {xlContinuous, xlThick, out.ColorIndex};
    } else if (style == "hair") {
        out = {xlContinuous, xlHairline, out.ColorIndex};
    } else if (style == "double") {
        out = {xlDouble, xlThick, out.ColorIndex};
    } else if (style.find("dot") != std::string::npos) {
        out = {xlDot, xlThin, out.ColorIndex};
    } else {
        out = {xlDash, xlThin, out.ColorIndex};
    }
    return out;
}

// A string is either one plain t or a row of formatted runs, whose texts are joined and whose
// formatting is dropped. Other children, such as phonetic readings, are left out.
std::string TextOf(xml_node si) {
    std::string s;
    if (xml_node t = si.child("t")) {
        return t.text().get();
    }
    for (xml_node r : si.children("r")) {
        s += r.child("t").text().get();
    }
    return s;
}

// Keeps the trailing slash, so a file name can be appended directly: "xl/workbook.xml" gives
// "xl/", and a name without a folder gives an empty string.
std::string Folder(const std::string& part) {
    auto slash = part.rfind('/');
    return slash == std::string::npos ? "" : part.substr(0, slash + 1);
}

// Builds one Workbook from one package. Strings and styles are loaded into members first, because
// the cells refer to both by number; each sheet is then read with its drawings and pivot tables.
// m_strings and m_rawCodes are only ever appended to, so an object must serve for a single Read.
class Reader {
public:
    explicit Reader(OoxmlPackage& pkg) : m_pkg(pkg) {}

    std::unique_ptr<Workbook> Read() {
        auto book = std::make_unique<Workbook>();
        // The usual location serves as a fallback when no package relationship names a workbook;
        // if several do, the last one wins.
        std::string main = "xl/workbook.xml";
        for (auto& [id, target] : m_pkg.Relationships("")) {
            (void)id;
            if (target.find("workbook") != std::string::npos) {
                main = target;
            }
        }
        if (!m_pkg.HasPart(main)) {
            throw Error(ErrorKind::BadFile, "文件不是可读取的电子表格");
        }
        auto rels = m_pkg.Relationships(main);
        std::string folder = Folder(main);
        // Both calls must come before the sheet loop: ReadSheet checks cell formats against
        // m_formats, and ReadValue looks into m_strings and m_rawCodes.
        ReadStrings(folder + "sharedStrings.xml");
        ReadStyles(folder + "styles.xml");
        auto wb = m_pkg.ReadXml(main);
        for (xml_node s : wb->child("workbook").child("sheets").children("sheet")) {
            Worksheet& sheet = book->Worksheets.Add(s.attribute("name").value());
            // Each sheet gets the full format list, because a cell's format is an index into it.
            sheet.data->formats = m_formats;
            auto it = rels.find(s.attribute("r:id").value());
            // A sheet whose part is not found stays in the book, empty but named, so the positions
            // of the other sheets do not shift.
            if (it != rels.end() && m_pkg.HasPart(it->second)) {
                ReadSheet(it->second, *sheet.data);
            }
        }
        return book;
    }

private:
    void ReadStrings(const std::string& part) {
        auto doc = m_pkg.ReadXml(part);
        for (xml_node si : doc->child("sst").children("si")) {
            // Each si adds exactly one entry, even without text, because cells refer to strings by
            // position.
            m_strings.push_back(TextOf(si));
        }
    }

    // Resolves every xf of cellXfs into a complete CellFormat, so later code need not follow font,
    // fill and border numbers. The position in m_formats is the number a cell carries in its s
    // attribute.
    void ReadStyles(const std::string& part) {
        auto doc = m_pkg.ReadXml(part);
        xml_node ss = doc->child("styleSheet");
        std::map<int, std::string> codes;
        for (xml_node f : ss.child("numFmts").children("numFmt")) {
            codes[int(xml::Number(f, "numFmtId", 0))] = f.attribute("formatCode").value();
        }
        std::vector<xml_node> fonts, fills, borders;
        for (xml_node f : ss.child("fonts").children("font"))
            fonts.push_back(f);
        for (xml_node f : ss.child("fills").children("fill"))
            fills.push_back(f);
        for (xml_node b : ss.child("borders").children("border"))
            borders.push_back(b);
        m_formats.clear();
        for (xml_node xf : ss.child("cellXfs").children("xf")) {
            CellFormat f;
            int numFmt = int(xml::Number(xf, "numFmtId", 0));
            // A code defined in the file takes precedence over the built-in one of the same
            // number.
            std::string code = codes.count(numFmt) ? codes[numFmt] : numfmt::BuiltIn(numFmt);
            f.numberFormat = numfmt::Local(code);
            // The raw code is kept beside the localized one because ReadValue tells currency and
            // dates by it. m_rawCodes must grow in step with m_formats, as one index serves both.
            m_rawCodes.push_back(code);
            std::size_t fi = std::size_t(xml::Number(xf, "fontId", 0));
            // A number beyond the list leaves the CellFormat defaults in place; fills and borders
            // below are treated alike.
            if (fi < fonts.size()) {
                xml_node font = fonts[fi];
                f.fontName = font.child("name").attribute("val").value();
                f.fontSize = xml::Number(font.child("sz"), "val", 11);
                xml_node b = font.child("b");
                // An element without val means bold, so only an explicit "false" or "0" turns it
                // off.
                f.bold = b && std::string(b.attribute("val").value()) != "false" &&
                         std::string(b.attribute("val").value()) != "0";
                f.fontColorIndex = ColorIndexOf(font.child("color"), xlColorIndexAutomatic);
            }
            std::size_t li = std::size_t(xml::Number(xf, "fillId", 0));
            if (li < fills.size()) {
                xml_node pf = fills[li].child("patternFill");
                std::string type = pf.attribute("patternType").value();
                if (type == "solid") {
                    f.pattern = xlSolid;
                    // In a solid fill the foreground colour is the one that is seen; for other
                    // patterns the background colour is taken as the interior.
                    f.interiorColorIndex = ColorIndexOf(pf.child("fgColor"), xlColorIndexAutomatic);
                } else if (!type.empty() && type != "none") {
                    f.pattern = -4124;  // a pattern other than solid (xlGray and the like)
                    f.interiorColorIndex = ColorIndexOf(pf.child("bgColor"), xlColorIndexAutomatic);
                }
            }
            std::size_t bi = std::size_t(xml::Number(xf, "borderId", 0));
            if (bi < borders.size()) {
                xml_node b = borders[bi];
                // Some files name the sides start and end instead of left and right, so those
                // serve as substitutes.
                f.left = ReadBorder(b.child("left") ? b.child("left") : b.child("start"));
                f.right = ReadBorder(b.child("right") ? b.child("right") : b.child("end"));
                f.top = ReadBorder(b.child("top"));
                f.bottom = ReadBorder(b.child("bottom"));
            }
            xml_node al = xf.child("alignment");
            f.horizontal = Horizontal(al.attribute("horizontal").value());
            f.vertical = Vertical(al.attribute("vertical").value());
            m_formats.push_back(f);
        }
        // One default entry guarantees that format 0 exists, which FormatAt, CellRange::Common and
        // ReadValue rely on without checking.
        if (m_formats.empty()) {
            m_formats.emplace_back();
            m_rawCodes.emplace_back("General");
        }
    }

    // Fills the sheet in document order, since rows and cells may leave out their address and
    // shared formulas refer back to earlier cells.
    void ReadSheet(const std::string& part, SheetData& sheet) {
        auto doc = m_pkg.ReadXml(part);
        xml_node ws = doc->child("worksheet");
        xml_node fmt = ws.child("sheetFormatPr");
        sheet.defaultRowHeight = xml::Number(fmt, "defaultRowHeight", 12.8);
        double defaultChars = xml::Number(fmt, "defaultColWidth", 0);
        // File widths are in characters. With a default of 11.52 characters one character is 64 /
        // 11.52 = 5.56 points, so a column of 23.04 becomes 128 points. Without a default, 5.25
        // points per character is assumed.
        double charPoints = defaultChars > 0 ? kStandardColumnPoints / defaultChars : 5.25;
        sheet.defaultColumnWidth = defaultChars > 0 ? kStandardColumnPoints : 8.43 * 5.25;
        for (xml_node col : ws.child("cols").children("col")) {
            int from = int(xml::Number(col, "min", 1)), to = int(xml::Number(col, "max", 1));
            double w = xml::Number(col, "width", defaultChars) * charPoints;
            // One col element can span many columns, so the span is clamped to the sheet and
            // stored column by column, as CellRange::Width looks them up singly.
            for (int c = std::max(1, from); c <= std::min(to, 16384) && c - from < 16384; ++c) {
                sheet.columnWidths[c] = w;
            }
        }
        std::map<std::string, std::string> shared;  // si -> R1C1 of the master
        int rowNumber = 0;
        for (xml_node row : ws.child("sheetData").children("row")) {
            // A row without a number follows the one before it.
            rowNumber = int(xml::Number(row, "r", rowNumber + 1));
            if (row.attribute("ht")) {
                sheet.rowHeights[rowNumber] = xml::Number(row, "ht", sheet.defaultRowHeight);
            }
            int colNumber = 0;
            for (xml_node c : row.children("c")) {
                // The position implied by the previous cell is only a default; when the cell has
                // an address, ParseA1 overwrites both row and column.
                int r = rowNumber, col = colNumber + 1;
                std::string ref = c.attribute("r").value();
                if (!ref.empty() && !ParseA1(ref, r, col)) {
                    throw Error(ErrorKind::BadFile,
                                "文件已损坏，无法读取（单元格地址 " + ref + "）");
                }
                // Remembered so that a cell without an address lands right of this one: after C1
                // comes D1.
                colNumber = col;
                CellData cell;
                cell.format = int(xml::Number(c, "s", 0));
                // Must precede ReadValue, which indexes m_rawCodes with this number unchecked.
                if (cell.format < 0 || cell.format >= int(m_formats.size())) {
                    cell.format = 0;
                }
                ReadValue(c, cell);
                if (xml_node f = c.child("f")) {
                    std::string text = f.text().get();
                    std::string si = f.attribute("si").value();
                    if (!text.empty()) {
                        cell.formulaR1C1 = ToR1C1(text, r, col);
                        // Only non-empty ids are stored, so an f element with neither text nor id
                        // finds nothing below and leaves the cell without a formula.
                        if (!si.empty()) {
                            shared[si] = cell.formulaR1C1;
                        }
                    } else if (shared.count(si)) {
                        // In R1C1 notation a relative reference such as RC[-1] reads the same in
                        // each cell, so the master's text fits the followers unchanged. The master
                        // has to come earlier in the sheet than its followers.
                        cell.formulaR1C1 = shared[si];
                    }
                }
                // Cells without a value are stored too, since they may carry a format that the
                // range queries must see. A repeated address replaces the earlier cell.
                sheet.cells[{r, col}] = std::move(cell);
            }
        }
        for (xml_node m : ws.child("mergeCells").children("mergeCell")) {
            Area a;
            // A merge with an unreadable reference is passed over, whereas a bad cell address
            // above rejects the whole file.
            if (ParseArea(m.attribute("ref").value(), a)) {
                sheet.merges.push_back(a);
            }
        }
        if (xml_node af = ws.child("autoFilter")) {
            ReadAutoFilter(af, sheet);
        }
        auto rels = m_pkg.Relationships(part);
        if (xml_node drawing = ws.child("drawing")) {
            auto it = rels.find(drawing.attribute("r:id").value());
            if (it != rels.end()) {
                ReadDrawing(it->second, sheet);
            }
        }
        // Pivot tables are not named in the sheet's own XML; only its relationships lead to them,
        // so they are recognized by their target.
        for (auto& [id, target] : rels) {
            (void)id;
            if (target.find("pivotTable") != std::string::npos) {
                ReadPivot(target, sheet);
            }
        }
    }

    // Sets the value according to the cell's t attribute; cell.format must already be valid. A
    // cell without a v element keeps its initial value.
    void ReadValue(xml_node c, CellData& cell) {
        std::string t = c.attribute("t").value();
        xml_node v = c.child("v");
        // Inline text sits in the is element, so it must be handled before the test for v.
        if (t == "inlineStr") {
            cell.value = Variant::Text(TextOf(c.child("is")));
            return;
        }
        if (!v) {
            return;
        }
        std::string text = v.text().get();
        if (t == "s") {
            std::size_t i = std::size_t(std::atol(text.c_str()));
            // A string number past the end of the table gives empty text.
            cell.value = Variant::Text(i < m_strings.size() ? m_strings[i] : "");
        } else if (t == "str") {
            cell.value = Variant::Text(text);
        } else if (t == "b") {
            cell.value = Variant::Boolean(text == "1" || text == "true");
        } else if (t == "e") {
            // The error code, such as "#DIV/0!", is kept as text, which FormulaR1C1 returns as it
            // stands.
            cell.value = {VariantType::Error, 0, text, {}};
        } else {
            double d = std::strtod(text.c_str(), nullptr);
            cell.value = Variant::Number(std::isfinite(d) ? d : 0);
            const std::string& code = m_rawCodes[std::size_t(cell.format)];
            // The file stores amounts and dates as plain numbers, so only the number format tells
            // them apart. Currency is tested first and therefore wins when a code passes both
            // tests.
            if (numfmt::IsCurrency(code)) {
                cell.value.type = VariantType::CY;
                // Currency keeps four decimals: 1.23456 becomes 12346 / 10000 = 1.2346.
                cell.value.number = std::round(d * 10000) / 10000;
            } else if (numfmt::IsDate(code)) {
                cell.value.type = VariantType::DATE;
            }
        }
    }

    // Reads "A1:C5" or a single cell, which becomes an area of one cell, and puts the corners in
    // order. References to whole columns, such as "A:B", fail because ParseA1 requires a row.
    // After a false result the area may be partly written.
    static bool ParseArea(const std::string& ref, Area& a) {
        auto colon = ref.find(':');
        std::string one = ref.substr(0, colon);
        std::string two = colon == std::string::npos ? one : ref.substr(colon + 1);
        if (!ParseA1(one, a.row1, a.column1) || !ParseA1(two, a.row2, a.column2)) {
            return false;
        }
        if (a.row2 < a.row1)
            std::swap(a.row1, a.row2);
        if (a.column2 < a.column1)
            std::swap(a.column1, a.column2);
        return true;
    }

    void ReadAutoFilter(xml_node af, SheetData& sheet) {
        Spreadsheet::AutoFilter filter;
        if (!ParseArea(af.attribute("ref").value(), filter.range)) {
            return;
        }
        int columns = std::min(filter.range.column2 - filter.range.column1 + 1, 16384);
        // Each column gets a Filter, even without a criterion, so that a filter's position equals
        // its column's offset in the range.
        for (int i = 0; i < columns; ++i) {
            filter.Filters.Add();
        }
        for (xml_node fc : af.children("filterColumn")) {
            // colId counts from 0 at the left column of the range: for B1:D10 there are three
            // filters, and colId 2 is column D.
            int col = int(xml::Number(fc, "colId", -1));
            if (col < 0 || col >= columns) {
                continue;
            }
            Filter& f = filter.Filters.items()[std::size_t(col)];
            // Only the first condition or listed value of a column is kept, written as an operator
            // and operand such as ">=10" or "=East". A top-ten filter keeps just its number.
            if (xml_node cf = fc.child("customFilters").child("customFilter")) {
                std::string op = cf.attribute("operator").value();
                std::string sign = op == "greaterThan"          ? ">"
                                   : op == "greaterThanOrEqual" ? ">="
                                   : op == "lessThan"           ? "<"
                                   : op == "lessThanOrEqual"    ? "<="
                                   : op == "notEqual"           ? "<>"
                                                                : "=";
                f.criterion = Variant::Text(sign + cf.attribute("val").value());
            } else if (xml_node one = fc.child("filters").child("filter")) {
                f.criterion = Variant::Text(std::string("=") + one.attribute("val").value());
            } else if (xml_node top = fc.child("top10")) {
                f.criterion = Variant::Text(top.attribute("val").value());
            }
        }
        sheet.autoFilter = std::move(filter);
    }

    void ReadDrawing(const std::string& part, SheetData& sheet) {
        auto doc = m_pkg.ReadXml(part);
        auto rels = m_pkg.Relationships(part);
        for (xml_node anchor : doc->first_child().children()) {
            xml_node chartRef = xml::Find(anchor, "c:chart");
            // Pictures and shapes have no chart reference and are skipped, so the index given to
            // Worksheet::ChartObjects counts charts alone.
            if (!chartRef) {
                continue;
            }
            auto it = rels.find(chartRef.attribute("r:id").value());
            if (it == rels.end() || !m_pkg.HasPart(it->second)) {
                continue;
            }
            sheet.charts.push_back({ReadChart(it->second)});
        }
    }

    // Builds an array from the values saved in the chart itself, without looking at the sheet
    // cells they came from. A cached string reference is tried first, then a cached number
    // reference, then literal lists.
    static Variant Cache(xml_node ref) {
        Variant arr;
        arr.type = VariantType::Array;
        xml_node cache = ref.child("c:strRef").child("c:strCache");
        bool text = bool(cache);
        if (!cache) {
            cache = ref.child("c:numRef").child("c:numCache");
        }
        if (!cache) {
            cache = ref.child("c:strLit") ? ref.child("c:strLit") : ref.child("c:numLit");
            text = bool(ref.child("c:strLit"));
        }
        int count = std::min(int(xml::Number(cache.child("c:ptCount"), "val", 0)), 1 << 16);
        // The array is sized by the declared count, at most 65536, and points are placed by idx.
        // With a count of 4 and points 0, 1 and 3, item 2 stays empty and the later ones keep
        // their place.
        arr.items.assign(std::size_t(std::max(count, 0)), Variant());
        for (xml_node pt : cache.children("c:pt")) {
            int idx = int(xml::Number(pt, "idx", -1));
            if (idx < 0 || idx >= count) {
                continue;
            }
            std::string v = pt.child("c:v").text().get();
            arr.items[std::size_t(idx)] =
                text ? Variant::Text(v) : Variant::Number(std::strtod(v.c_str(), nullptr));
        }
        return arr;
    }

    Chart ReadChart(const std::string& part) {
        auto doc = m_pkg.ReadXml(part);
        xml_node chart = doc->child("c:chartSpace").child("c:chart");
        Chart out;
        xml_node plot = chart.child("c:plotArea");
        xml_node kind;
        for (xml_node n : plot.children()) {
            std::string name = n.name();
            // The length test demands something between the "c:" prefix and the ending "Chart".
            // The search stops at the first match, so in a combined chart only the first kind
            // supplies the type and the series.
            if (name.size() > 7 && name.compare(name.size() - 5, 5, "Chart") == 0) {
                kind = n;
                break;
            }
        }
        std::string k = kind.name();
        std::string dir = kind.child("c:barDir").attribute("val").value();
        std::string grouping = kind.child("c:grouping").attribute("val").value();
        if (k == "c:lineChart" || k == "c:line3DChart") {
            bool markers = false;
            for (xml_node ser : kind.children("c:ser")) {
                std::string sym = ser.child("c:marker").child("c:symbol").attribute("val").value();
                // One series with a visible marker is enough to make the whole chart
                // xlLineMarkers; a series that names no symbol counts as having none.
                markers = markers || (!sym.empty() && sym != "none");
            }
            out.ChartType = markers ? xlLineMarkers : xlLine;
        } else if (k == "c:barChart") {
            bool stacked = grouping == "stacked";
            // A direction of "bar" means horizontal bars; any other value, or none, is read as
            // columns.
            out.ChartType = dir == "bar" ? (stacked ? 58 : xlBarClustered)
                                         : (stacked ? xlColumnStacked : xlColumnClustered);
        } else if (k == "c:bar3DChart") {
            out.ChartType =
                dir == "bar" ? 60 : (grouping == "standard" ? -4100 : xl3DColumnClustered);
        } else if (k == "c:pieChart") {
            out.ChartType = xlPie;
        } else if (k == "c:pie3DChart") {
            out.ChartType = -4102;
        } else if (k == "c:areaChart") {
            out.ChartType = xlArea;
        } else if (k == "c:scatterChart") {
            out.ChartType = xlXYScatter;
        } else if (k == "c:doughnutChart") {
            out.ChartType = -4120;
        } else if (k == "c:radarChart") {
            out.ChartType = -4151;
        }
        for (xml_node ser : kind.children("c:ser")) {
            Series s;
            xml_node tx = ser.child("c:tx");
            if (xml_node v = xml::Find(tx, "c:v")) {
                s.Name = v.text().get();
            }
            // Scatter charts have xVal and yVal in place of cat and val, so each serves as the
            // other's substitute.
            s.XValues = Cache(ser.child("c:cat") ? ser.child("c:cat") : ser.child("c:xVal"));
            s.Values = Cache(ser.child("c:val") ? ser.child("c:val") : ser.child("c:yVal"));
            out.series.Add(std::move(s));
        }
        bool deleted =
            xml::OnOff(chart.child("c:autoTitleDeleted")) &&
            std::string(chart.child("c:autoTitleDeleted").attribute("val").value()) != "0";
        if (xml_node title = chart.child("c:title")) {
            std::string text;
            for (xml_node p : title.child("c:tx").child("c:rich").children("a:p")) {
                for (xml_node r : p.children("a:r")) {
                    text += r.child("a:t").text().get();
                }
            }
            // A title linked to a cell has no rich text runs; its text is then the value cached
            // with the reference.
            if (text.empty()) {
                if (xml_node v = xml::Find(title.child("c:tx"), "c:v")) {
                    text = v.text().get();
                }
            }
            // Assigned even when no text was found, so a chart with a title element has a title
            // and Chart::ChartTitle does not throw.
            out.title = text;
        } else if (!deleted && out.series.Count() == 1) {
            out.title = out.series.Item(1).Name;  // a single series names its chart
        }
        if (xml_node legend = chart.child("c:legend")) {
            // Chart::Legend throws unless this is set. A missing or unknown position is read as
            // right.
            out.HasLegend = true;
            std::string pos = legend.child("c:legendPos").attribute("val").value();
            out.legend.Position = pos == "tr"  ? xlLegendPositionCorner
                                  : pos == "l" ? xlLegendPositionLeft
                                  : pos == "t" ? xlLegendPositionTop
                                  : pos == "b" ? xlLegendPositionBottom
                                               : xlLegendPositionRight;
        }
        return out;
    }

    // Adds one pivot table from its definition part, taking field names from the related cache
    // definition. If the location cannot be read, the table is left out.
    void ReadPivot(const std::string& part, SheetData& sheet) {
        auto doc = m_pkg.ReadXml(part);
        xml_node def = doc->child("pivotTableDefinition");
        PivotTable p;
        xml_node location = def.child("location");
        if (!ParseArea(location.attribute("ref").value(), p.tableRange1)) {
            return;
        }
        // The location leaves out the page fields above the table: their rows are counted
        // apart, or, where not, one row each.
        const auto pageFields = def.child("pageFields").children("pageField");
        p.pageFieldRows = std::max(int(xml::Number(location, "rowPageCount", 0)),
                                   int(std::distance(pageFields.begin(), pageFields.end())));
        // Limits the count to the room above the table: one starting at row 5 can have at most 3
        // such rows. The inner max keeps the upper bound from falling below 0 for a table in row
        // 1, which std::clamp does not allow.
        p.pageFieldRows = std::clamp(p.pageFieldRows, 0, std::max(0, p.tableRange1.row1 - 2));
        std::vector<std::string> names;
        for (auto& [id, target] : m_pkg.Relationships(part)) {
            (void)id;
            if (target.find("pivotCacheDefinition") != std::string::npos) {
                auto cache = m_pkg.ReadXml(target);
                for (xml_node f : cache->child("pivotCacheDefinition")
                                      .child("cacheFields")
                                      .children("cacheField")) {
                    // Fields are referred to by their position in the cache, so the order must be
                    // kept.
                    names.push_back(f.attribute("name").value());
                }
            }
        }
        auto nameOf = [&](int x) {
            return x >= 0 && x < int(names.size()) ? names[std::size_t(x)] : "";
        };
        for (xml_node f : def.child("rowFields").children("field")) {
            int x = int(xml::Number(f, "x", -1));
            // A negative x is the format's placeholder for the data fields, not a real field, so
            // it adds nothing.
            if (x >= 0) {
                p.RowFields.Add({nameOf(x)});
            }
        }
        for (xml_node f : def.child("colFields").children("field")) {
            int x = int(xml::Number(f, "x", -1));
            if (x >= 0) {
                p.ColumnFields.Add({nameOf(x)});
            }
        }
        for (xml_node f : def.child("dataFields").children("dataField")) {
            std::string fn = f.attribute("subtotal").value();
            std::string caption = fn == "count" || fn == "countNums" ? "计数项:"
                                  : fn == "average"                  ? "平均值项:"
                                  : fn == "max"                      ? "最大值项:"
                                  : fn == "min"                      ? "最小值项:"
                                                                     : "求和项:";
            // LibreOffice names a data field "Sum - X" (its own caption); a name the user gave
            // is kept as it stands.
            std::string given = f.attribute("name").value();
            static const char* const kOwn[] = {
                "Sum - ",   "Count - ",  "Average - ", "Max - ",  "Min - ",          "Product - ",
                "StDev - ", "StDevP - ", "Var - ",     "VarP - ", "Count Numbers - "};
            bool own = given.empty();
            for (const char* prefix : kOwn) {
                own = own || given.rfind(prefix, 0) == 0;
            }
            // A generated name is rebuilt from the subtotal kind and the field: "Sum - Sales"
            // becomes "求和项:Sales". The prefix only marks the name as generated; the caption comes
            // from the subtotal attribute.
            p.DataFields.Add({own ? caption + nameOf(int(xml::Number(f, "fld", -1))) : given});
        }
        sheet.pivots.push_back(std::move(p));
    }

    // Held by reference, so the package must outlive the Reader.
    OoxmlPackage& m_pkg;
    std::vector<std::string> m_strings;
    std::vector<CellFormat> m_formats;
    // Number format codes before localization, parallel to m_formats.
    std::vector<std::string> m_rawCodes;
};

}  // namespace

// Uses a fresh Reader for each call, so nothing carries over between packages. The caller owns the
// returned workbook; a package without a workbook part, or with a bad cell address, ends in an
// Error of kind BadFile.
std::unique_ptr<Spreadsheet::Workbook> ReadWorkbook(OoxmlPackage& package) {
    return Reader(package).Read();
}

}  // namespace plat::office
