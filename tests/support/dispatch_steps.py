"""A learner's steps through the office's dispatcher: the same .uno: commands, with the same
arguments, that the office's menus, toolbars, sidebar and dialogs run. The second right answer of
each task is made this way from the task's own file, so that the graders meet the structures the
office stores for a learner (cell borders where the API would set table borders, direct
formatting, the office's own defaults) rather than those of the fixtures' direct API calls.

Dialogs cannot be shown by a headless office (a command that would open one ends the office), so
a step whose only way is a dialog without arguments is done through the API instead; each fixture
says which and why.
"""

import pathlib
import time

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.frame import XStatusListener
from com.sun.star.util import URL

import word_fixtures as wf


class Steps:
    """The dispatcher of one open document's frame."""

    def __init__(self, office, doc):
        self.office = office
        self.doc = doc
        self.helper = office.service("com.sun.star.frame.DispatchHelper")
        self.toolkit = office.service("com.sun.star.awt.Toolkit")

    def run(self, command, **args):
        """Runs .uno:<command> with the arguments, as a menu entry or a dialog's OK does."""
        values = tuple(PropertyValue(name, 0, value, 0) for name, value in args.items())
        uno.invoke(self.helper, "executeDispatch",
                   (self.doc.CurrentController.Frame, ".uno:" + command, "", 0,
                    uno.Any("[]com.sun.star.beans.PropertyValue", values)))
        self.idle()

    def select(self, thing):
        """Selects as a mouse drag does: a text range, a cell range, a shape. The office
        changes its menus' target (text, table, drawing) after the selection, from its event
        loop: the next command waits for that."""
        self.doc.CurrentController.select(thing)
        self.idle()

    def idle(self):
        self.toolkit.processEventsToIdle()

    def enabled(self, command):
        """Whether .uno:<command> is enabled now, as its menu entry or button shows it."""
        url = URL()
        url.Complete = ".uno:" + command
        _, url = self.office.service("com.sun.star.util.URLTransformer").parseStrict(url)
        dispatch = self.doc.CurrentController.Frame.queryDispatch(url, "", 0)
        if dispatch is None:
            return False
        state = _State()
        dispatch.addStatusListener(state, url)
        dispatch.removeStatusListener(state, url)
        return state.enabled

    def wait_enabled(self, command, enabled=True, seconds=10):
        """Waits until .uno:<command> is enabled (or disabled): after a selection the office
        switches its menus' target (a frame's, a picture's, a shape's commands or the text's) a
        moment later, after its event loop is idle, and a command run before is lost."""
        deadline = time.monotonic() + seconds
        while bool(self.enabled(command)) != enabled:
            if time.monotonic() > deadline:
                raise RuntimeError(".uno:%s stayed %s" % (command, "disabled" if enabled
                                                          else "enabled"))
            time.sleep(0.01)
            self.idle()

    def type(self, text):
        self.run("InsertText", Text=text)

    def paragraph(self):
        self.run("InsertPara")


class _State(unohelper.Base, XStatusListener):
    """The state a command's dispatch reports to a listener when it is added."""

    def __init__(self):
        self.enabled = False

    def statusChanged(self, event):
        self.enabled = event.IsEnabled

    def disposing(self, source):
        pass


# --- Writer --------------------------------------------------------------------------------

def line(points, color=0, style=wf.SOLID):
    """A border line as the border dialogs give it: width in points, colour RGB."""
    width = wf.double_line(points) if style == wf.DOUBLE else wf.pt_line(points)
    return wf.border(width, color, style)


NO_LINE = wf.border(0)


class Writer(Steps):
    def table(self, index=0):
        return self.doc.TextTables.getByIndex(index)

    def cells(self, names, table=0):
        """Selects the cells ("A1:F7"), as a drag over them does."""
        self.select(self.table(table).getCellRangeByName(names))
        self.wait_table()

    def cell(self, name, table=0):
        """Puts the cursor into the cell, as a click does."""
        self.select(self.table(table).getCellByName(name).createTextCursor())
        self.wait_table()

    def wait_table(self):
        """Waits until the table's commands apply: the office takes them (the Table toolbar's,
        the sidebar's Table panel) only once it has switched to the table, after the cursor
        entered it."""
        self.wait_enabled("DeleteTable")

    def type_in(self, name, text, table=0):
        self.cell(name, table)
        self.type(text)

    def end_of_document(self):
        self.run("GoToEndOfDoc")

    def insert_table(self, rows, columns):
        """Table ▸ Insert Table (Flags 9: a heading row off, borders on, as the dialog's
        default)."""
        self.run("InsertTable", TableName="", Rows=rows, Columns=columns, Flags=9)

    def centre_text(self):
        """Centres the selected cells' text horizontally and vertically (Table toolbar)."""
        self.run("CenterPara")
        self.run("CellVertCenter")

    def merge(self, names, table=0):
        self.cells(names, table)
        self.run("MergeCells")

    def split_into_rows(self, name, parts=2, table=0):
        """Table ▸ Split Cells, horizontally."""
        self.cell(name, table)
        self.run("SplitCell", Amount=parts, Horizontal=True, Proportional=False)

    def outer_lines(self, top, bottom, left, right):
        """The outer lines of the selection (Borders ▸ user-defined, its four sides); the lines
        inside the selection are cleared."""
        self.run("BorderOuter", **{"BorderOuter.TopBorder": top,
                                   "BorderOuter.BottomBorder": bottom,
                                   "BorderOuter.LeftBorder": left,
                                   "BorderOuter.RightBorder": right})

    def line_style(self, border_line):
        """The Table toolbar's Border Style and Border Colour: every line of the selected
        cells takes the width, style and colour."""
        self.run("LineStyle", LineStyle=border_line)
        self.run("FrameLineColor", FrameLineColor=border_line.Color)

    def lines_off(self, valid):
        """The Borders toolbar: turns off the selection's lines that `valid` names
        (SvxBoxInfoItem flags: 1 top, 2 bottom, 4 left, 8 right, 16 inner horizontal, 32 inner
        vertical); the others stay as they are."""
        outer = PropertyValue()
        outer.Name = "OuterBorder"
        outer.Value = (NO_LINE, NO_LINE, NO_LINE, NO_LINE, 0, 0, 0, 0, 0)
        inner = PropertyValue()
        inner.Name = "InnerBorder"
        inner.Value = (NO_LINE, NO_LINE, 1, valid, 0)
        uno.invoke(self.helper, "executeDispatch",
                   (self.doc.CurrentController.Frame, ".uno:SetBorderStyle", "", 0,
                    uno.Any("[]com.sun.star.beans.PropertyValue", (outer, inner))))

    def replace_all(self, find, replace):
        """Find & Replace, Replace All."""
        self.run("ExecuteSearch", **{"SearchItem.SearchString": find,
                                     "SearchItem.ReplaceString": replace,
                                     "SearchItem.Command": 3})  # SvxSearchCmd::REPLACE_ALL

    def find_all(self, find):
        """Find & Replace, Find All: every occurrence selected."""
        self.run("ExecuteSearch", **{"SearchItem.SearchString": find,
                                     "SearchItem.Command": 1})  # SvxSearchCmd::FIND_ALL

    def to_paragraph(self, index):
        """A click at the start of the main text's paragraph `index` (0-based)."""
        self.select(wf.paragraphs(self.doc)[index].Start)

    def cell_names(self, table=0):
        return list(self.table(table).CellNames)

    def row_height(self, cm):
        """The Table sidebar's row height (in twips)."""
        self.run("TableRowHeight", TableRowHeight=int(round(cm * 1440 / 2.54)))

    def column_width(self, cm):
        """The Table sidebar's column width (in twips)."""
        self.run("TableColumnWidth", TableColumnWidth=int(round(cm * 1440 / 2.54)))

    def cell_background(self, rgb):
        """The Table toolbar's cell background colour."""
        self.run("TableCellBackgroundColor", TableCellBackgroundColor=rgb)


def learner_copy(office, task_file):
    """The task's document as the learner opens it."""
    return office.open(pathlib.Path(task_file))


# --- Calc ----------------------------------------------------------------------------------

def cell_ref(sheet, ref):
    """"$'Sheet1'.$A$1:$B$2" from ("Sheet1", "A1:B2"), as the Name Box takes it."""
    import re
    absolute = re.sub(r"([A-Z]+)(\d+)", r"$\1$\2", ref)
    return "$'%s'.%s" % (sheet, absolute)


class Calc(Steps):
    """The dispatcher of a spreadsheet's frame. Every step names its cells through the Name Box
    (.uno:GoToCell), as a learner's click or drag selects them."""

    def go(self, sheet, ref):
        self.run("GoToCell", ToPoint=cell_ref(sheet, ref))

    def enter(self, sheet, ref, text):
        """Types text, a number or a formula into the cell and presses Enter."""
        self.go(sheet, ref)
        self.run("EnterString", StringName=text)

    def fill_down(self):
        """Sheet ▸ Fill Cells ▸ Fill Down: the selection's first row copied into the others."""
        self.run("FillDown")

    def fill_right(self):
        self.run("FillRight")

    def fill_series(self, command, step, date_unit="D"):
        """Sheet ▸ Fill Cells ▸ Fill Series, downwards from the selection's first cell: command
        "L" linear, "G" growth, "D" date (date_unit "D" day, "M" month, "Y" year)."""
        self.run("FillSeries", FillDir="B", FillCmd=command, FillStep=str(step),
                 FillDateCmd=date_unit, FillStart="", FillMax="")

    def number_format(self, key):
        """Format Cells ▸ Numbers: the format of `key` (the dialog adds a typed format code to
        the document's formats and gives its key)."""
        self.run("NumberFormatValue", NumberFormatValue=key)

    def font(self, name=None, size=None, color=None):
        """The Formatting toolbar's font name, size and font colour."""
        if name is not None:
            self.run("CharFontName", **{"CharFontName.FamilyName": name})
        if size is not None:
            self.run("FontHeight", **{"FontHeight.Height": float(size)})
        if color is not None:
            self.run("Color", Color=color)

    def background(self, rgb):
        self.run("BackgroundColor", BackgroundColor=rgb)

    def merge_centre(self):
        """Format ▸ Merge and Unmerge Cells ▸ Merge and Center Cells."""
        self.run("ToggleMergeCells")

    def row_height(self, points):
        """Format ▸ Rows ▸ Height (the dispatcher's unit is 1/100 mm)."""
        self.run("RowHeight", RowHeight=int(round(points * 2540 / 72)))

    def column_width(self, points):
        """Format ▸ Columns ▸ Width."""
        self.run("ColumnWidth", ColumnWidth=int(round(points * 2540 / 72)))

    def all_lines(self, border_line):
        """The Borders toolbar's All Borders in the line style and colour given: the outer and
        the inner lines of the selection."""
        outer = PropertyValue()
        outer.Name = "OuterBorder"
        outer.Value = (border_line,) * 4 + (0, 0, 0, 0, 0)
        inner = PropertyValue()
        inner.Name = "InnerBorder"
        inner.Value = (border_line, border_line, 1, 63, 0)  # every line valid
        uno.invoke(self.helper, "executeDispatch",
                   (self.doc.CurrentController.Frame, ".uno:SetBorderStyle", "", 0,
                    uno.Any("[]com.sun.star.beans.PropertyValue", (outer, inner))))
        self.idle()

    def sort(self, keys, header=True):
        """Data ▸ Sort on the selection: keys are (column number from 1, ascending)."""
        args = {"ByRows": True, "HasHeader": header}
        for i, (column, ascending) in enumerate(keys, 1):
            args["Col%d" % i] = column
            args["Ascending%d" % i] = ascending
        self.run("DataSort", **args)

    def rename_sheet(self, sheet, name):
        """Sheet ▸ Rename Sheet on the sheet."""
        self.go(sheet, "A1")
        self.run("RenameTable", Name=name)

    def insert_row_above(self, sheet, ref):
        """Sheet ▸ Insert Rows ▸ Rows Above the cell."""
        self.go(sheet, ref)
        self.run("InsertRowsBefore")
