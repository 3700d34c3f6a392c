"""The spreadsheet tasks' workbooks and a learner's steps on them, through the office's API.

Imported by the fixture scripts of tests/fixtures/office/spreadsheet/ (one per task folder),
which make each task's workbook, do the task's steps right (or with one mistake) and save the
result as "MS Excel 97". Run by itself it does the steps of one task on a saved workbook, as a
learner would in the office (the browser test uses it):

    /usr/bin/python3 calc_steps.py CODE WORKBOOK.xls
"""

import pathlib
import sys

import uno
from com.sun.star.awt import Rectangle
from com.sun.star.table import BorderLine2, CellAddress, TableSortField
from com.sun.star.sheet import TableFilterField

EXCEL = "MS Excel 97"

TASK_DATA = pathlib.Path(__file__).resolve().parents[2] / "graders/spreadsheet/TaskData.h"


def task_data(name):
    """The texts of one constant of the graders' task data (graders/spreadsheet/TaskData.h), so
    the workbooks hold what the graders compare with: a list, or one text."""
    import re
    source = TASK_DATA.read_text(encoding="utf-8")
    match = re.search(r"\b%s\b[^=]*=\s*(\{.*?\}|\"[^\"]*\")\s*;" % re.escape(name), source,
                      re.S)
    texts = re.findall(r'"([^"]*)"', match.group(1))
    return texts if match.group(1).startswith("{") else texts[0]


def enum(type_name, value):
    return uno.Enum(type_name, value)


def props(**values):
    from com.sun.star.beans import PropertyValue
    out = []
    for name, value in values.items():
        p = PropertyValue()
        p.Name = name
        p.Value = value
        out.append(p)
    return tuple(out)


# --- Building blocks ---------------------------------------------------------------------------

def new_book(office, names):
    """A new workbook whose sheets have these names, in this order."""
    doc = office.new("scalc")
    sheets = doc.Sheets
    while sheets.Count < len(names):
        sheets.insertNewByName("tmp%d" % sheets.Count, sheets.Count)
    for i, name in enumerate(names):
        sheets.getByIndex(i).Name = name
    while sheets.Count > len(names):
        sheets.removeByName(sheets.getByIndex(sheets.Count - 1).Name)
    return doc


def sheet(doc, name):
    return doc.Sheets.getByName(name)


def rng(sh, ref):
    return sh.getCellRangeByName(ref)


def put(sh, ref, value):
    c = rng(sh, ref)
    if isinstance(value, str):
        if value.startswith("="):
            c.setFormula(value)
        else:
            c.setString(value)
    else:
        c.setValue(value)


def table(sh, top_left, rows):
    """Writes rows of values from the cell top_left (texts, numbers, formulas)."""
    c0 = rng(sh, top_left).CellAddress
    for r, row in enumerate(rows):
        for c, value in enumerate(row):
            if value is None:
                continue
            cell = sh.getCellByPosition(c0.Column + c, c0.Row + r)
            if isinstance(value, str):
                if value.startswith("="):
                    cell.setFormula(value)
                else:
                    cell.setString(value)
            else:
                cell.setValue(value)


def number_format(doc, code):
    locale = uno.createUnoStruct("com.sun.star.lang.Locale")
    locale.Language, locale.Country = "zh", "CN"
    formats = doc.NumberFormats
    key = formats.queryKey(code, locale, False)
    if key == -1:
        key = formats.addNew(code, locale)
    return key


def font(r, name=None, size=None, bold=None, color=None):
    if name is not None:
        r.CharFontName = name
        r.CharFontNameAsian = name
    if size is not None:
        r.CharHeight = size
        r.CharHeightAsian = size
    if bold is not None:
        weight = 150.0 if bold else 100.0
        r.CharWeight = weight
        r.CharWeightAsian = weight
    if color is not None:
        r.CharColor = color


def borders(r, color=0, width=26):
    """Outer and inner lines of a range, thin continuous ones."""
    line = BorderLine2()
    line.Color = color
    line.OuterLineWidth = width
    line.LineWidth = width
    line.LineStyle = 0  # SOLID
    tb = r.TableBorder2
    for side in ("TopLine", "BottomLine", "LeftLine", "RightLine", "HorizontalLine",
                 "VerticalLine"):
        setattr(tb, side, line)
        setattr(tb, "Is" + side + "Valid", True)
    r.TableBorder2 = tb


def centre(r, vertical=False):
    r.HoriJustify = enum("com.sun.star.table.CellHoriJustify", "CENTER")
    if vertical:
        r.VertJustify = 2  # CellVertJustify2.CENTER


def merge_centre(sh, ref, vertical=False):
    r = rng(sh, ref)
    r.merge(True)
    centre(r, vertical)


def row_height(sh, row, points):
    sh.Rows.getByIndex(row - 1).Height = int(points * 2540 / 72 + 0.999)


def column_width(sh, column, points):
    sh.Columns.getByIndex(column - 1).Width = int(points * 2540 / 72 + 0.5)


def chart(sh, name, ranges, kind, title, legend=None, dim3d=False, at=(9000, 1000)):
    """An embedded chart of columns-as-series over the ranges; kind: "line", "column"."""
    rect = Rectangle()
    rect.X, rect.Y, rect.Width, rect.Height = at[0], at[1], 14000, 8000
    addresses = tuple(rng(sh, r).RangeAddress for r in ranges)
    sh.Charts.addNewByName(name, rect, addresses, True, True)
    doc = sh.Charts.getByName(name).EmbeddedObject
    if kind == "line":
        doc.setDiagram(doc.createInstance("com.sun.star.chart.LineDiagram"))
    else:
        diagram = doc.createInstance("com.sun.star.chart.BarDiagram")
        doc.setDiagram(diagram)
        diagram.Vertical = False
        diagram.Dim3D = dim3d
    doc.HasMainTitle = True
    doc.Title.String = title
    if legend is None:
        doc.HasLegend = False
    else:
        doc.HasLegend = True
        doc.Legend.Alignment = enum("com.sun.star.chart.ChartLegendPosition", legend)
    return doc


def auto_filter(doc, sh, ref, conditions):
    """An automatic filter over ref; conditions: (column offset, operator, text value)."""
    r = rng(sh, ref)
    index = r.RangeAddress.Sheet
    unnamed = doc.getPropertyValue("UnnamedDatabaseRanges")
    unnamed.setByTable(r.RangeAddress)
    db = unnamed.getByTable(index)
    db.AutoFilter = True
    fields = []
    for column, operator, value in conditions:
        f = TableFilterField()
        f.Field = column
        f.Operator = enum("com.sun.star.sheet.FilterOperator", operator)
        f.IsNumeric = False
        f.StringValue = value
        fields.append(f)
    fd = db.getFilterDescriptor()
    fd.setFilterFields(tuple(fields))
    db.refresh()


def pivot(doc, sh, source_ref, at, row=None, column=None, data=None, function="SUM",
          filter_button=False):
    """A pivot table of source_ref put at the cell `at`, by the names of its header fields;
    filter_button: the filter button above it (the pivot table dialog's Add filter)."""
    tables = sh.DataPilotTables
    desc = tables.createDataPilotDescriptor()
    desc.setSourceRange(rng(sh, source_ref).RangeAddress)
    fields = desc.DataPilotFields
    orient = "com.sun.star.sheet.DataPilotFieldOrientation"
    for i in range(fields.Count):
        f = fields.getByIndex(i)
        if f.Name == row:
            f.Orientation = enum(orient, "ROW")
        elif f.Name == column:
            f.Orientation = enum(orient, "COLUMN")
        elif f.Name == data:
            f.Orientation = enum(orient, "DATA")
            f.Function = enum("com.sun.star.sheet.GeneralFunction", function)
    desc.ShowFilterButton = filter_button
    target = rng(sh, at).CellAddress
    tables.insertNewByName("透视表" + sh.Name, target, desc)


def advanced_filter(sh, data_ref, criteria_ref, output):
    data = rng(sh, data_ref)
    fd = rng(sh, criteria_ref).createFilterDescriptorByObject(data)
    fd.CopyOutputData = True
    fd.OutputPosition = rng(sh, output).CellAddress
    fd.ContainsHeader = True
    data.filter(fd)


def sort(sh, ref, keys):
    """Sorts ref (with its header row) by (column offset, ascending) keys."""
    fields = []
    for column, ascending in keys:
        f = TableSortField()
        f.Field = column
        f.IsAscending = ascending
        fields.append(f)
    r = rng(sh, ref)
    r.sort(props(SortFields=uno.Any("[]com.sun.star.table.TableSortField", tuple(fields)),
                 ContainsHeader=True))


def fill_down(sh, ref, mode, step, date_mode="FILL_DATE_DAY"):
    r = rng(sh, ref)
    r.fillSeries(enum("com.sun.star.sheet.FillDirection", "TO_BOTTOM"),
                 enum("com.sun.star.sheet.FillMode", mode),
                 enum("com.sun.star.sheet.FillDateMode", date_mode), step, 2 ** 31 - 1)


def save(office, doc, path):
    office.save(doc, path, EXCEL)


# --- The steps of the tasks --------------------------------------------------------------------

def steps_4001(doc, wrong=False):
    sh = sheet(doc, "Sheet1")
    for r in range(2, 12):
        put(sh, "D%d" % r, "=B%d*C%d" % (r, r))
        put(sh, "F%d" % r, "=B%d*E%d" % (r, r))
    if wrong:
        put(sh, "D5", rng(sh, "D5").Value)  # the product typed as a constant
    date = rng(sh, "G2")
    date.NumberFormat = number_format(doc, "YYYY-MM-DD")
    date.setFormula("1991-01-01")
    fill_down(sh, "G2:G11", "DATE", 1, "FILL_DATE_YEAR")
    rng(sh, "G2:G11").NumberFormat = number_format(doc, "YYYY-MM-DD")


def steps_4002(doc, wrong=False):
    sh = sheet(doc, "Sheet2")
    if wrong:  # the stock column first: the series come in the other order
        stock = rng(sh, "C1:C7").DataArray
        rng(sh, "C1:C7").DataArray = rng(sh, "B1:B7").DataArray
        rng(sh, "B1:B7").DataArray = stock
    chart(sh, "图表1", ("A1:C7",), "line", "电脑硬件状态图")


def steps_4003(doc, wrong=False):
    auto_filter(doc, sheet(doc, "Sheet3"), "A1:D11",
                [(2, "GREATER_EQUAL" if wrong else "GREATER", "15"), (3, "GREATER", "40")])


def steps_4004(doc, wrong=False):
    pivot(doc, sheet(doc, "Sheet4"), "F1:H13", "A3" if wrong else "A18", row="名称",
          column="种类", data="产量（公斤）")


def steps_4005(doc, wrong=False):
    sh = sheet(doc, "Sheet1")
    for r in range(2, 14):
        put(sh, "F%d" % r, ("=0.6*C{0}+0.7*D{0}+0.8*E{0}" if wrong else
                            "=C{0}*0.6+D{0}*0.7+E{0}*0.8").format(r))
    put(sh, "D14", "=AVERAGE(D2:D13)")
    put(sh, "G2", 18)
    fill_down(sh, "G2:G13", "GROWTH", 3)


def steps_4006(doc, wrong=False):
    chart(sheet(doc, "Sheet2"), "图表1", ("A1:B13",), "column", "2014年奖金发放表",
          legend="RIGHT" if wrong else None, dim3d=True)


def steps_4007(doc, wrong=False):
    sh = sheet(doc, "Sheet3")
    sort(sh, "A1:C10", [(1, True), (2, True)])
    if wrong:
        swap_rows(sh, 9, 10, "A", "C")


def steps_4008(doc, wrong=False):
    pivot(doc, sheet(doc, "Sheet4"), "F1:H13", "A14", row="影片", column="影院",
          data="卖出票数", function="COUNT" if wrong else "SUM")


def steps_4009(doc, wrong=False):
    sh = sheet(doc, "Sheet5")
    centre(rng(sh, "A1:E1"))  # the office has no centring across the selection
    row_height(sh, 3, 24 if wrong else 23)
    borders(rng(sh, "A3:E15"))


def steps_4010(doc, wrong=False):
    sh = sheet(doc, "Sheet1")
    for r in range(2, 14):
        put(sh, "G%d" % r, "=SUM(D%d:F%d)" % (r, r))
    put(sh, "D14", "=SUM(D2:D13)")
    put(sh, "E14", "=SUM(E2:E12)" if wrong else "=SUM(E2:E13)")
    put(sh, "F14", "=SUM(F2:F13)")


def steps_4011(doc, wrong=False):
    sh = sheet(doc, "Sheet2")
    title = rng(sh, "A1:E1")
    centre(title)  # the office has no centring across the selection
    font(title, "宋体", 14, True)
    font(rng(sh, "A3:E3"), "宋体" if wrong else "黑体", 12)
    font(rng(sh, "A4:E12"), "宋体", 10)
    row_height(sh, 3, 20)


def steps_4012(doc, wrong=False):
    # the office has no legend in the upper-right corner: the right answer puts it on top
    chart(sheet(doc, "Sheet3"), "图表1", ("A1:C8",), "column", "每周货物销售情况",
          legend="RIGHT" if wrong else "TOP")


def steps_4013(doc, wrong=False):
    sh = sheet(doc, "Sheet4")
    sort(sh, "A1:E12", [(2, True), (4, True)])
    if wrong:
        swap_rows(sh, 5, 6, "A", "E")


def steps_4014(doc, wrong=False):
    sh = sheet(doc, "Sheet1")
    column_width(sh, 1, 14.25)
    merge_centre(sh, "B2:J2")
    merge_centre(sh, "B3:J3")
    for ref in ("C6:C10", "C11:C14", "C15:C18", "C19:C23", "C24:C25"):
        merge_centre(sh, ref, vertical=True)
    if wrong:
        rng(sh, "C6:C10").VertJustify = 1  # CellVertJustify2.TOP
    rng(sh, "B6:B25").CellBackColor = 0x0000FF
    rng(sh, "B5:J5").CellBackColor = 0xFF0000
    borders(rng(sh, "B5:J25"), color=0x008000)


def steps_4015(doc, wrong=False):
    sh = sheet(doc, "Sheet1")
    rng(sh, "A2:A25").NumberFormat = number_format(doc, "@")
    for r in range(2, 26):
        put(sh, "A%d" % r, "%07d" % (r + 109009))
        put(sh, "F%d" % r, "=AVERAGE(C%d:E%d)" % (r, r))
    if wrong:
        put(sh, "A2", "%d" % (2 + 109009))
    rng(sh, "F2:F25").NumberFormat = number_format(doc, "0.00_ ")


def steps_4016(doc, wrong=False):
    sh = sheet(doc, "Sheet1")
    table(sh, "H6", [["计算机", "英 语"], [">85", None], [None, ">85"]])
    advanced_filter(sh, "A1:E15", "H6:I8", "A21")
    if wrong:
        put(sh, "A21", "学号")
    sh2 = sheet(doc, "Sheet2")
    sort(sh2, "A2:F16", [(5, False), (4, False)])
    if wrong:
        put(sh2, "F6", 80.01)


def steps_4017(doc, wrong=False):
    sh = sheet(doc, "Sheet1")
    d2 = rng(sh, "D2")
    d2.NumberFormat = number_format(doc, "YYYY-M-D")
    d2.setFormula("2014-03-01")
    font(d2, "宋体", 14)
    sh.Rows.insertByIndex(5, 1)
    table(sh, "A6", [[task_data("kAddedRowName4017"), 61, 76, 63]])
    header = rng(sh, "A3:D3")
    font(header, "仿宋", 18, True, 0xFF0000)
    header.CellBackColor = 0x008000
    borders(rng(sh, "A3:D12"), color=0x008000)
    sheet(doc, "Sheet2").Name = "mode1"
    if not wrong:
        sheet(doc, "Sheet3").Name = "mode2"


def steps_4018(doc, wrong=False):
    sh = sheet(doc, "Sheet1")
    rng(sh, "A2:A21").NumberFormat = number_format(doc, "@")
    for r in range(2, 22):
        put(sh, "A%d" % r, "%04d" % (r + 299))
        put(sh, "H%d" % r, "=E%d+F%d-G%d" % (r, r, r))
    rng(sh, "H2:H21").NumberFormat = number_format(
        doc, "[$￥-804]#,##0.00;[$￥-804]-#,##0.00")
    if wrong:
        put(sh, "H3", "=E3+F3")
        rng(sh, "H9").NumberFormat = number_format(doc, "#,##0.00")


def steps_4019(doc, wrong=False):
    sh = sheet(doc, "Sheet1")
    table(sh, "K10", [["基本工资", "基本工资", "性 别"],
                      [">=2000", "<=2500", "女" if wrong else "男"]])
    advanced_filter(sh, "A1:E16", "K10:M11", "A25")
    staff = sheet(doc, "员工基本情况表")
    if wrong:
        put(staff, "C1", "部门")
    pivot(doc, staff, "A1:E16", "A28", column="部门" if wrong else "部 门", data="姓 名",
          function="COUNT")


def swap_rows(sh, a, b, first, last):
    ra, rb = rng(sh, "%s%d:%s%d" % (first, a, last, a)), rng(sh, "%s%d:%s%d" % (first, b, last, b))
    values = ra.DataArray
    ra.DataArray = rb.DataArray
    rb.DataArray = values


STEPS = {4001: steps_4001, 4002: steps_4002, 4003: steps_4003, 4004: steps_4004,
         4005: steps_4005, 4006: steps_4006, 4007: steps_4007, 4008: steps_4008,
         4009: steps_4009, 4010: steps_4010, 4011: steps_4011, 4012: steps_4012,
         4013: steps_4013, 4014: steps_4014, 4015: steps_4015, 4016: steps_4016,
         4017: steps_4017, 4018: steps_4018, 4019: steps_4019}


def write_folder(office, out, books):
    """Writes out/task/<file>, out/right/<file> and out/wrong/<file> for each (file, make,
    codes): the workbook `make(office)` makes, then with the codes' steps done right, then with
    one mistake for each code. Answers the paths written, by variant and file."""
    out = pathlib.Path(out)
    written = {}
    for file, make, codes in books:
        for variant in ("task", "right", "wrong"):
            doc = make(office)
            if variant != "task":
                for code in codes:
                    STEPS[code](doc, wrong=variant == "wrong")
            path = out / variant / file
            save(office, doc, path)
            office.close(doc)
            written[(variant, file)] = path
    return written


def main(argv):
    """Does one task's steps on a saved workbook and saves it again in place."""
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    import tempfile
    from office_fixtures import Office
    code, path = int(argv[1]), pathlib.Path(argv[2])
    with tempfile.TemporaryDirectory(prefix="vestro-calc-steps-") as folder:
        office = Office(folder)
        try:
            doc = office.open(path)
            STEPS[code](doc)
            save(office, doc, path)
            office.close(doc)
        finally:
            office.end()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
