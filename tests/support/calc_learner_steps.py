"""The spreadsheet tasks done as a learner does them in LibreOffice Calc: from the task's own
workbook, through the dispatcher's commands (dispatch_steps.Calc), saved as Excel 97. The second
right answer of each task in tests/fixtures/office/spreadsheet/ is made here, as out/right2/.

Steps that the dispatcher cannot reach are done through the API, each with its reason:
- Bold and the cells' alignment (the Formatting toolbar's Bold, Align Center and Center
  Vertically, and the sidebar's alignment): each of these commands ends a headless LibreOffice
  7.4 Calc, with or without arguments, so they are set as the toolbar sets them: the weight, or
  the alignment, of the selected cells.
- An AutoFilter (Data ▸ AutoFilter, then its drop-down's Standard Filter): the conditions come
  from a dialog that .uno:DataFilterStandardFilter opens without taking them as arguments, and
  an AutoFilter turned on through .uno:DataFilterAutoFilter ends LibreOffice 7.4, now and then,
  when the workbook is closed with a chart or a pivot table in it.
- An advanced filter (Data ▸ More Filters ▸ Advanced Filter): a dialog with no arguments.
- A pivot table (Insert ▸ Pivot Table): a dialog with no arguments. The table has its filter
  button (the dialog's Options ▸ Add filter), which the first right answer leaves off.
- A chart (Insert ▸ Chart): the chart wizard, a dialog with no arguments.
"""

import calc_steps as cs
import dispatch_steps as ds

GREEN, RED, BLUE = 0x008000, 0xFF0000, 0x0000FF


def thin(color=0):
    return ds.line(0.75, color)


def bold(c, sheet, ref):
    """The Formatting toolbar's Bold on the cells (API; see above)."""
    cs.font(cs.rng(cs.sheet(c.doc, sheet), ref), bold=True)


def centre(c, sheet, ref, vertical=False):
    """Align Center, and Center Vertically (API; see above)."""
    cs.centre(cs.rng(cs.sheet(c.doc, sheet), ref), vertical)


def centre_vertically(c, sheet, ref):
    cs.rng(cs.sheet(c.doc, sheet), ref).VertJustify = 2  # CellVertJustify2.CENTER


def formula_down(c, sheet, column, first, last, formula):
    """The formula typed into the column's first cell and filled down to its last."""
    c.enter(sheet, "%s%d" % (column, first), formula)
    c.go(sheet, "%s%d:%s%d" % (column, first, column, last))
    c.fill_down()


def number_format(c, sheet, ref, code):
    """Format Cells ▸ Numbers with the format code typed, on the cells."""
    c.go(sheet, ref)
    c.number_format(cs.number_format(c.doc, code))


def typed_as_text(c, sheet, column, rows, text_of):
    """The column's cells formatted as text, then each row's number typed (text_of(row))."""
    number_format(c, sheet, "%s%d:%s%d" % (column, rows[0], column, rows[-1]), "@")
    for r in rows:
        c.enter(sheet, "%s%d" % (column, r), text_of(r))


def steps_4001(c):
    formula_down(c, "Sheet1", "D", 2, 11, "=B2*C2")
    formula_down(c, "Sheet1", "F", 2, 11, "=B2*E2")
    c.enter("Sheet1", "G2", "1991-01-01")
    c.go("Sheet1", "G2:G11")
    c.fill_series("D", 1, "Y")


def steps_4002(c):
    cs.steps_4002(c.doc)  # the chart wizard (API; see above)


def steps_4003(c):
    cs.steps_4003(c.doc)  # the AutoFilter and its conditions (API; see above)


def steps_4004(c):
    cs.pivot(c.doc, cs.sheet(c.doc, "Sheet4"), "F1:H13", "A18", row="名称", column="种类",
             data="产量（公斤）", filter_button=True)


def steps_4005(c):
    formula_down(c, "Sheet1", "F", 2, 13, "=C2*0.6+D2*0.7+E2*0.8")
    c.enter("Sheet1", "D14", "=AVERAGE(D2:D13)")
    c.enter("Sheet1", "G2", "18")
    c.go("Sheet1", "G2:G13")
    c.fill_series("G", 3)


def steps_4006(c):
    cs.steps_4006(c.doc)  # the chart wizard (API; see above)


def steps_4007(c):
    c.go("Sheet3", "A1:C10")
    c.sort([(2, True), (3, True)])


def steps_4008(c):
    cs.pivot(c.doc, cs.sheet(c.doc, "Sheet4"), "F1:H13", "A14", row="影片", column="影院",
             data="卖出票数", filter_button=True)


def steps_4009(c):
    centre(c, "Sheet5", "A1:E1")  # Calc has no centring across the selection
    c.go("Sheet5", "A3")
    c.row_height(23)
    c.go("Sheet5", "A3:E15")
    c.all_lines(thin())


def steps_4010(c):
    formula_down(c, "Sheet1", "G", 2, 13, "=SUM(D2:F2)")
    c.enter("Sheet1", "D14", "=SUM(D2:D13)")
    c.go("Sheet1", "D14:F14")
    c.fill_right()


def steps_4011(c):
    c.go("Sheet2", "A1:E1")
    c.font("宋体", 14)
    bold(c, "Sheet2", "A1:E1")
    centre(c, "Sheet2", "A1:E1")  # Calc has no centring across the selection
    c.go("Sheet2", "A3:E3")
    c.font("黑体", 12)
    c.go("Sheet2", "A4:E12")
    c.font("宋体", 10)
    c.go("Sheet2", "A3")
    c.row_height(20)


def steps_4012(c):
    cs.steps_4012(c.doc)  # the chart wizard (API; see above)


def steps_4013(c):
    c.go("Sheet4", "A1:E12")
    c.sort([(3, True), (5, True)])


def steps_4014(c):
    c.go("Sheet1", "A1")
    c.column_width(14.25)
    for ref in ("B2:J2", "B3:J3"):
        c.go("Sheet1", ref)
        c.merge_centre()
    for ref in ("C6:C10", "C11:C14", "C15:C18", "C19:C23", "C24:C25"):
        c.go("Sheet1", ref)
        c.merge_centre()
        centre_vertically(c, "Sheet1", ref)
    c.go("Sheet1", "B6:B25")
    c.background(BLUE)
    c.go("Sheet1", "B5:J5")
    c.background(RED)
    c.go("Sheet1", "B5:J25")
    c.all_lines(thin(GREEN))


def steps_4015(c):
    typed_as_text(c, "Sheet1", "A", range(2, 26), lambda r: "%07d" % (r + 109009))
    formula_down(c, "Sheet1", "F", 2, 25, "=AVERAGE(C2:E2)")
    number_format(c, "Sheet1", "F2:F25", "0.00_ ")


def steps_4016(c):
    for ref, text in (("H6", "计算机"), ("I6", "英 语"), ("H7", ">85"), ("I8", ">85")):
        c.enter("Sheet1", ref, text)
    # Advanced Filter (API; see above)
    cs.advanced_filter(cs.sheet(c.doc, "Sheet1"), "A1:E15", "H6:I8", "A21")
    c.go("Sheet2", "A2:F16")
    c.sort([(6, False), (5, False)])


def steps_4017(c):
    c.enter("Sheet1", "D2", "2014-3-1")
    c.go("Sheet1", "D2")
    c.font("宋体", 14)
    c.insert_row_above("Sheet1", "A6")
    for ref, text in zip(("A6", "B6", "C6", "D6"),
                         (cs.task_data("kAddedRowName4017"), "61", "76", "63")):
        c.enter("Sheet1", ref, text)
    c.go("Sheet1", "A3:D3")
    c.font("仿宋", 18, RED)
    bold(c, "Sheet1", "A3:D3")
    c.background(GREEN)
    c.go("Sheet1", "A3:D12")
    c.all_lines(thin(GREEN))
    c.rename_sheet("Sheet2", "mode1")
    c.rename_sheet("Sheet3", "mode2")


def steps_4018(c):
    typed_as_text(c, "Sheet1", "A", range(2, 22), lambda r: "%04d" % (r + 299))
    formula_down(c, "Sheet1", "H", 2, 21, "=E2+F2-G2")
    number_format(c, "Sheet1", "H2:H21", "[$￥-804]#,##0.00;[$￥-804]-#,##0.00")


def steps_4019(c):
    for ref, text in (("K10", "基本工资"), ("L10", "基本工资"), ("M10", "性 别"),
                      ("K11", ">=2000"), ("L11", "<=2500"), ("M11", "男")):
        c.enter("Sheet1", ref, text)
    # Advanced Filter (API; see above)
    cs.advanced_filter(cs.sheet(c.doc, "Sheet1"), "A1:E16", "K10:M11", "A25")
    staff = cs.sheet(c.doc, "员工基本情况表")
    cs.pivot(c.doc, staff, "A1:E16", "A28", column="部 门", data="姓 名", function="COUNT",
             filter_button=True)


STEPS = {4001: steps_4001, 4002: steps_4002, 4003: steps_4003, 4004: steps_4004,
         4005: steps_4005, 4006: steps_4006, 4007: steps_4007, 4008: steps_4008,
         4009: steps_4009, 4010: steps_4010, 4011: steps_4011, 4012: steps_4012,
         4013: steps_4013, 4014: steps_4014, 4015: steps_4015, 4016: steps_4016,
         4017: steps_4017, 4018: steps_4018, 4019: steps_4019}


def write_second_answers(office, out, books):
    """For each (file, codes): the task's workbook out/task/<file> opened, the codes' steps done
    as a learner does them, saved as out/right2/<file>. Each task is a session of its own: the
    workbook opened, the task's steps done, saved and closed, as a learner who saves between
    tasks, so that no command's state outlives its task. Task 4028 has no
    steps: its grader looks at nothing, so its workbook is the one the other tasks of its file
    leave."""
    for file, codes in books:
        source = out / "task" / file
        target = out / "right2" / file
        for code in codes:
            office.session(lambda: learner_session(office, code, source, target),
                           "task %d" % code)
            source = target


def learner_session(office, code, source, target):
    """One task's session: source opened, the task's steps, saved as target, closed."""
    doc = office.open(source)
    if doc is None:
        raise RuntimeError("the office did not open %s" % source)
    c = ds.Calc(office, doc)
    c.idle()  # the document's frame is ready before the first command
    STEPS.get(code, lambda c: None)(c)
    cs.save(office, doc, target)
    office.close(doc)
