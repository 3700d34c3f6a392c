"""The word-processor tasks done as a learner does them in LibreOffice Writer: from the task's
own document, through the dispatcher's commands (dispatch_steps.py), saved as Word 97. The
second right answer of each task in tests/fixtures/office/word/ is made here, and the browser
test does task 2001 this way (word_fixtures.py).

Steps that the dispatcher cannot reach are done through the API, each with its reason:
- A table's alignment on the page (Table Properties ▸ Table ▸ Alignment): the Table Properties
  dialog is the only way, and .uno:TableDialog takes no arguments.
- A sum field in a cell (Table ▸ Formula, or AutoSum): both open the formula bar, whose text is
  typed there; .uno:InsertField does not make a table formula.
- Lines of one selection in different widths (a thick line under the first row beside thin
  lines between its cells): only the Borders page of Table Properties gives each line its own
  width. .uno:BorderOuter clears the lines inside its selection, .uno:BorderInner and the
  toolbar's .uno:SetBorderStyle take no width from their arguments, and .uno:LineStyle gives
  every line of the selected cells the same one. The dispatcher sets every line (Border Style
  on all cells, the Borders toolbar for lines turned off); the lines that differ are set
  through the API, each cell's side as the dialog stores it.
- Sorting a table's rows by a column (Table ▸ Sort) is a dialog; the toolbar's Sort Descending
  sorts by the selection's first column.
- A column's width: Table Properties ▸ Columns and Table ▸ Size ▸ Column Width are dialogs, and
  the sidebar's .uno:TableColumnWidth changed the table's width, not the columns', in
  LibreOffice 7.4.
"""

import dispatch_steps as ds
import word_fixtures as wf
from dispatch_steps import NO_LINE, line
from word_fixtures import t

CENTRE = 2  # com.sun.star.text.HoriOrientation.CENTER
VERT_CENTRE = 2  # com.sun.star.text.VertOrientation.CENTER


def centre_table(w, table=0):
    """Table Properties ▸ Table ▸ Alignment: centred (API; see above)."""
    w.table(table).HoriOrient = CENTRE


def column_widths(w, cm, table=0):
    """Table Properties ▸ Columns: every column `cm` wide (API; see above)."""
    t = w.table(table)
    t.HoriOrient = CENTRE
    t.Width = wf.mm100_from_cm(cm * len(t.Columns))


def sum_above(w, cell, table=0):
    """Table ▸ Formula "=sum <C1:C5>" (API; see above)."""
    column, row = wf.cell_name_parts(cell)
    wf.table_formula(w.doc, w.table(table).getCellByName(cell),
                     "sum <%s1:%s%d>" % (column, column, row - 1))


def cell_lines(w, names, side, border_line, table=0):
    """The Borders page of Table Properties for one side of the cells (API; see above)."""
    for name in names:
        setattr(w.table(table).getCellByName(name), side, border_line)


def row(w, number, table=0):
    return [n for n in w.cell_names(table) if wf.cell_name_parts(n)[1] == number]


def column(w, letters, table=0):
    return [n for n in w.cell_names(table) if wf.cell_name_parts(n)[0] in letters]


def table_2001(w):
    w.end_of_document()
    w.insert_table(7, 6)
    w.type_in("A1", t("k2001Corner"))
    w.type_in("B1", t("k2001Subject"))
    w.merge("A2:A7")
    w.cells("A1:F7")
    w.centre_text()
    w.line_style(line(0.75))
    w.lines_off(4)  # the left line
    thick = line(2.25)
    cell_lines(w, row(w, 1), "TopBorder", thick)
    cell_lines(w, row(w, 1), "BottomBorder", thick)
    cell_lines(w, row(w, 7) + ["A2"], "BottomBorder", thick)
    w.split_into_rows("F1")
    centre_table(w)


NUMBERS_2005 = ["3235", "4523", "1367", "2478", "1879"]


def table_2005(w):
    w.end_of_document()
    w.insert_table(6, 6)
    for number, value in enumerate(NUMBERS_2005, start=1):
        w.type_in("C%d" % number, value)
    w.type_in("A6", "总计")
    w.merge("F1:F5")
    w.cells("A1:F6")
    w.row_height(0.6)
    column_widths(w, 2)
    w.centre_text()
    w.line_style(line(0.5))
    double = line(0.5, 0xFF0000, wf.DOUBLE)
    cell_lines(w, row(w, 1), "TopBorder", double)
    cell_lines(w, row(w, 6), "BottomBorder", double)
    cell_lines(w, column(w, "A"), "LeftBorder", double)
    cell_lines(w, column(w, "A"), "RightBorder", double)
    cell_lines(w, column(w, "F"), "RightBorder", double)
    sum_above(w, "C6")
    centre_table(w)


HEADS_2009 = ["姓名", "语文", "数学", "物理", "化学", "英语"]


def table_2009(w):
    w.end_of_document()
    w.insert_table(6, 6)
    for letter, head in zip("ABCDEF", HEADS_2009):
        w.type_in(letter + "1", head)
    w.type_in("A6", "评价")
    w.cells("A1:F5")
    w.row_height(0.8)
    w.cells("A6:F6")
    w.row_height(2)
    w.cell_background(0x008000)
    w.cells("A1:F6")
    w.centre_text()
    w.line_style(line(0.5))
    w.merge("B6:F6")
    column_widths(w, 2.2)
    double = line(0.5, 0x008000, wf.DOUBLE)
    cell_lines(w, row(w, 1), "TopBorder", double)
    cell_lines(w, row(w, 6), "BottomBorder", double)
    cell_lines(w, column(w, "A"), "LeftBorder", double)
    cell_lines(w, column(w, "F") + ["B6"], "RightBorder", double)
    centre_table(w)


def select_paragraphs(w, first, last):
    """Selects whole paragraphs of the main text (0-based), as a drag over them does."""
    paragraphs = wf.paragraphs(w.doc)
    cursor = w.doc.Text.createTextCursorByRange(paragraphs[first].Start)
    cursor.gotoRange(paragraphs[last].End, True)
    w.select(cursor)


def table_2013(w):
    # Table ▸ Convert ▸ Text to Table, the tabs separating the columns.
    select_paragraphs(w, 1, 11)
    w.run("ConvertTextToTable", Delimiter="\t")
    w.wait_table()
    w.cells("A1:D11")
    w.centre_text()
    w.cells("A1:D1")
    w.row_height(2)
    # Rows 2 to 11 at least 0.3 cm: LibreOffice 7.4 keeps no such height in a .doc (see the
    # test's list of what the office cannot make); the rows keep their automatic height.
    w.cells("B2:D11")
    w.run("RightPara")
    w.cell_background(0xFFFF00)
    w.cells("A1:D11")
    green, blue = 0x008000, 0x0000FF
    w.line_style(line(1, blue))
    w.lines_off(4 | 8)  # left and right
    thick = line(3, green)
    cell_lines(w, row(w, 1), "TopBorder", thick)
    cell_lines(w, row(w, 1), "BottomBorder", thick)
    cell_lines(w, row(w, 11), "BottomBorder", thick)
    centre_table(w)
    check_2013(w, blue)


def check_2013(w, blue):
    """Raises when a table command of 2013's steps left the table as it was, rather than let a
    wrong document pass for a right answer."""
    table = w.table()
    missing = set()
    for name in table.CellNames:
        cell = table.getCellByName(name)
        letter, number = wf.cell_name_parts(name)
        digits = cell.String.isdigit()
        if cell.VertOrient != VERT_CENTRE:
            missing.add("CellVertCenter")
        if cell.createTextCursor().ParaAdjust != (wf.RIGHT if digits else wf.CENTER):
            missing.add("RightPara" if digits else "CenterPara")
        if digits and cell.BackColor != 0xFFFF00:
            missing.add("TableCellBackgroundColor")
        inner = cell.TopBorder if number > 2 else cell.RightBorder
        if letter != "D" and (inner.Color != blue or inner.LineWidth == 0):
            missing.add("LineStyle")
        if letter == "A" and cell.LeftBorder.LineWidth:
            missing.add("SetBorderStyle")
    first = table.Rows.getByIndex(0)
    if first.IsAutoHeight or abs(first.Height - wf.mm100_from_cm(2)) > 5:
        missing.add("TableRowHeight")
    if missing:
        raise RuntimeError("2013's steps: .uno:%s left the table unchanged"
                           % ", .uno:".join(sorted(missing)))


def table_2017(w):
    # The title: centred, 黑体 22 pt (二号), blue.
    select_paragraphs(w, 0, 0)
    w.run("CenterPara")
    w.run("CharFontName", **{"CharFontName.FamilyName": "黑体"})
    w.run("FontHeight", **{"FontHeight.Height": 22.0})
    w.run("Color", Color=0x0000FF)
    table = w.table()
    last = len(table.Rows)
    # Sort rows 3 to 8 by their total, descending (API; see above).
    cells = table.getCellRangeByName("A3:G%d" % (last - 1))
    descriptor = list(cells.createSortDescriptor())
    field = wf.uno.createUnoStruct("com.sun.star.table.TableSortField")
    field.Field = 7  # the seventh column (counted from 1), 总计
    field.IsAscending = False
    field.FieldType = wf.uno.Enum("com.sun.star.table.TableSortFieldType", "NUMERIC")
    for p in descriptor:
        if p.Name == "SortFields":
            p.Value = wf.uno.Any("[]com.sun.star.table.TableSortField", (field,))
        elif p.Name == "IsSortColumns":
            p.Value = False
    wf.uno.invoke(cells, "sort", (tuple(descriptor),))
    w.type_in("A%d" % last, "总学分")
    w.type_in("D%d" % last, "总学时")
    sum_above(w, "C%d" % last)
    sum_above(w, "G%d" % last)
    w.cells("A1:G%d" % last)
    w.centre_text()
    w.line_style(line(1, 0x008000))
    outer = line(3, 0xFF0000)
    cell_lines(w, row(w, 1), "TopBorder", outer)
    cell_lines(w, row(w, last), "BottomBorder", outer)
    cell_lines(w, column(w, "A"), "LeftBorder", outer)
    cell_lines(w, column(w, "G"), "RightBorder", outer)
    # Right to left in a row: a merge renames the cells after it.
    for first, end in (("A1", "A2"), ("B1", "B2"), ("C1", "C2"), ("D1", "D2"), ("G1", "G2"),
                       ("E1", "F1"), ("D%d" % last, "F%d" % last),
                       ("A%d" % last, "B%d" % last)):
        w.merge(first + ":" + end)
    centre_table(w)


def title(w, text):
    """A new first paragraph typed above the text."""
    w.run("GoToStartOfDoc")
    w.type(text)
    w.paragraph()


def move_up(w, index):
    """Moves paragraph `index` above the one before it (Move Up, Ctrl+Alt+Up)."""
    w.to_paragraph(index)
    w.run("MoveUp")


def number_paragraphs(w, numbers, first=1):
    for offset, number in enumerate(numbers):
        w.to_paragraph(first + offset)
        w.type(number)


def edited_2003(w):
    w.replace_all(t("k2003Misspelt"), t("k2003Word"))
    move_up(w, 2)
    title(w, t("k2003Title"))
    select_paragraphs(w, 0, 0)
    w.run("CenterPara")
    w.run("CharFontName", **{"CharFontName.FamilyName": "楷体"})
    w.run("FontHeight", **{"FontHeight.Height": 16.0})


def edited_2007(w):
    w.replace_all(t("k2007Sentence"), "")
    w.replace_all(t("k2007Misspelt"), t("k2007Word"))
    w.find_all(t("k2007Word"))
    w.run("Italic")
    w.end_of_document()
    w.paragraph()
    w.type(t("k2007C"))


def edited_2011(w):
    w.replace_all(t("k2011Misspelt"), t("k2011Word"))
    w.replace_all("各方", "共同")
    move_up(w, 1)
    title(w, t("k2011Title"))
    number_paragraphs(w, ["一、", "二、", "三、", "四、"])


def edited_2015(w):
    w.replace_all("沙陈暴", t("k2015Word"))
    w.replace_all("沙沉暴", t("k2015Word"))
    move_up(w, 2)
    title(w, t("k2015Title"))


def edited_2019(w):
    w.replace_all(t("k2019Misspelt"), t("k2019Word"))
    move_up(w, 1)
    title(w, t("k2019Title"))
    number_paragraphs(w, ["一、", "二、", "三、", "四、", "五、"])


def new_document(office, out, name, texts):
    """File ▸ New, the texts typed, saved as out/right2/<name>."""
    def session():
        doc = office.new("swriter")
        typed(texts)(ds.Writer(office, doc))
        wf.saver(office, out)(doc, "right2", name)
    office.session(session, name)


def typed(paragraphs):
    """Types the paragraphs into the empty document, Enter between them."""
    def steps(w):
        for i, text in enumerate(paragraphs):
            if i:
                w.paragraph()
            w.type(text)
    return steps


def save_second_answers(office, out, src, tasks):
    """For each task document of `src` (under `out`), the learner's steps `tasks[name](w)` on
    a copy, saved as out/right2/<name>."""
    save = wf.saver(office, out)
    for name, steps in tasks.items():
        def session():
            doc = office.open(out / src / name)
            steps(ds.Writer(office, doc))
            save(doc, "right2", name)
        office.session(session, name)
