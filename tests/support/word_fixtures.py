"""What the word-processor fixture scripts (tests/fixtures/office/word/) share: the tasks' texts,
read from the graders' own list (graders/word/WordTaskData.inc), and the learner's steps as the
office's Writer API performs them. Lengths are in 1/100 mm, as the API takes them.

Run by itself it does the steps of one task on a saved document, as a learner would in the
office, and saves it again in place as Word 97 (the browser test uses it):

    /usr/bin/python3 word_fixtures.py CODE DOCUMENT.doc
"""

import pathlib
import re
import sys

import uno

SOURCE = pathlib.Path(__file__).resolve().parents[2]
TEXTS = dict(re.findall(r'^WORD_TEXT\((\w+), "([^"]*)"\)',
                        (SOURCE / "graders/word/WordTaskData.inc").read_text(encoding="utf-8"),
                        re.M))
WORD97 = "MS Word 97"

# com.sun.star.style.ParagraphAdjust
LEFT, RIGHT, BLOCK, CENTER = 0, 1, 2, 3
# com.sun.star.text.ControlCharacter.PARAGRAPH_BREAK
PARAGRAPH_BREAK = 0
ITALIC = uno.Enum("com.sun.star.awt.FontSlant", "ITALIC")
BOLD = 150.0
BLUE, RED, GREEN, YELLOW = 0x0000FF, 0xFF0000, 0x008000, 0xFFFF00


def t(name):
    return TEXTS[name]


def mm100_from_pt(points):
    return int(round(points * 2540 / 72))


def mm100_from_cm(cm):
    return int(round(cm * 1000))


def new_document(office, paragraphs):
    """A Writer document holding one paragraph per text (an empty list: one empty paragraph)."""
    doc = office.new("swriter")
    text = doc.Text
    cursor = text.createTextCursor()
    for i, para in enumerate(paragraphs):
        if i:
            text.insertControlCharacter(cursor, PARAGRAPH_BREAK, False)
        text.insertString(cursor, para, False)
    return doc


def paragraphs(doc):
    """The body's paragraphs in document order (tables excluded)."""
    out = []
    enum = doc.Text.createEnumeration()
    while enum.hasMoreElements():
        p = enum.nextElement()
        if p.supportsService("com.sun.star.text.Paragraph"):
            out.append(p)
    return out


def replace_all(doc, find, replace, limit=None):
    """Replaces the word everywhere (or its first `limit` occurrences), as Find & Replace does."""
    if limit is None:
        desc = doc.createReplaceDescriptor()
        desc.SearchString = find
        desc.ReplaceString = replace
        return doc.replaceAll(desc)
    desc = doc.createSearchDescriptor()
    desc.SearchString = find
    done = 0
    found = doc.findFirst(desc)
    while found is not None and done < limit:
        found.setString(replace)
        done += 1
        found = doc.findNext(found.End, desc)
    return done


def set_font(target, name=None, size=None, italic=False, bold=False, color=None):
    if name is not None:
        target.CharFontName = name
        target.CharFontNameAsian = name
    if size is not None:
        target.CharHeight = float(size)
        target.CharHeightAsian = float(size)
    if italic:
        target.CharPosture = ITALIC
        target.CharPostureAsian = ITALIC
    if bold:
        target.CharWeight = BOLD
        target.CharWeightAsian = BOLD
    if color is not None:
        target.CharColor = color


def insert_title(doc, title):
    """A new first paragraph above the text, as the learner types it."""
    text = doc.Text
    cursor = text.createTextCursorByRange(text.Start)
    text.insertString(cursor, title, False)
    text.insertControlCharacter(cursor, PARAGRAPH_BREAK, False)
    return paragraphs(doc)[0]


def page_style(doc):
    return doc.StyleFamilies.getByName("PageStyles").getByName("Standard")


def line_spacing(mode, height):
    """com.sun.star.style.LineSpacing: mode 0 proportional (height in %), 3 fixed (1/100 mm)."""
    ls = uno.createUnoStruct("com.sun.star.style.LineSpacing")
    ls.Mode = mode
    ls.Height = height
    return ls


def page_number_field(doc):
    field = doc.createInstance("com.sun.star.text.TextField.PageNumber")
    field.NumberingType = 4  # ARABIC
    field.SubType = uno.Enum("com.sun.star.text.PageNumberType", "CURRENT")
    return field


def size(width, height):
    s = uno.createUnoStruct("com.sun.star.awt.Size")
    s.Width = width
    s.Height = height
    return s


# com.sun.star.text.TextContentAnchorType.AT_PARAGRAPH, WrapTextMode.PARALLEL (square) and the
# like, as the API takes them.
AT_PARAGRAPH = uno.Enum("com.sun.star.text.TextContentAnchorType", "AT_PARAGRAPH")
WRAP_PARALLEL = uno.Enum("com.sun.star.text.WrapTextMode", "PARALLEL")
WRAP_LEFT = uno.Enum("com.sun.star.text.WrapTextMode", "LEFT")
WRAP_NONE = uno.Enum("com.sun.star.text.WrapTextMode", "NONE")
SOLID, DOUBLE = 0, 3  # com.sun.star.table.BorderLineStyle


def pt_line(points):
    """A line width in 1/100 mm."""
    return mm100_from_pt(points)


def double_line(points):
    """The width of a double line the word processor calls `points` wide: LibreOffice gives
    the whole line's width, three times one stroke."""
    return mm100_from_pt(3 * points)


def border(width, color=0, style=SOLID):
    line = uno.createUnoStruct("com.sun.star.table.BorderLine2")
    line.Color = color
    line.LineStyle = style if width else 0x7FFF  # NONE
    line.LineWidth = width
    line.OuterLineWidth = width if style == SOLID else 0
    return line


def move_paragraph_before(doc, para, before):
    """Cuts `para` and pastes it above `before` (its text; the paragraph's format is the
    default one in these tasks)."""
    text = doc.Text
    content = para.getString()
    cursor = text.createTextCursorByRange(para.Start)
    cursor.gotoEndOfParagraph(True)
    cursor.goRight(1, True)
    cursor.setString("")
    cursor = text.createTextCursorByRange(before.Start)
    text.insertString(cursor, content, False)
    text.insertControlCharacter(cursor, PARAGRAPH_BREAK, False)


def saver(office, out):
    """The save step of a fixture script: save(doc, where, name) stores the document at
    out/where/name as a Word 97 file and closes it."""
    def save(doc, where, name):
        office.save(doc, out / where / name, WORD97)
        office.close(doc)
    return save


def write_steps_page(path, title, tasks):
    """The operation steps page of a task group: one section per answer file."""
    import html
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    body = "".join("<h3>%s</h3>\n<p>%s</p>\n" % (html.escape(name),
                                                   html.escape(text).replace("\n", "<br>"))
                   for name, text in tasks.items())
    page = ('<html><head><meta http-equiv="Content-Type" content="text/html; charset=gb2312">'
            "<title>%s</title></head><body>\n%s</body></html>\n" % (title, body))
    path.write_bytes(page.encode("gbk"))


def insert_table(doc, rows, columns, width_cm=None):
    """A rows x columns table at the end of the document, centred when a width is given."""
    table = doc.createInstance("com.sun.star.text.TextTable")
    table.initialize(rows, columns)
    doc.Text.insertTextContent(doc.Text.End, table, False)
    if width_cm is not None:
        table.HoriOrient = 2  # CENTER
        table.Width = mm100_from_cm(width_cm)
    return table


def centre_cells(table, names=None, adjust=None):
    """Centres the cells' text horizontally (or as `adjust` says per name) and vertically."""
    for name in names or table.CellNames:
        cell = table.getCellByName(name)
        cell.VertOrient = 2  # CENTER
        cursor = cell.createTextCursor()
        cursor.gotoEnd(True)
        cursor.ParaAdjust = adjust(name) if adjust else CENTER


def row_heights(table, heights_cm):
    rows = table.Rows
    for i, cm in enumerate(heights_cm):
        row = rows.getByIndex(i)
        row.IsAutoHeight = False
        row.Height = mm100_from_cm(cm)


def cell_name_parts(name):
    letters = "".join(c for c in name if c.isalpha())
    return letters, int(name[len(letters):])


def table_formula(doc, cell, formula):
    """A formula field (Table ▸ Insert Field ▸ formula) in the cell, as "sum <C1:C5>"."""
    field = doc.createInstance("com.sun.star.text.TextField.TableFormula")
    field.Content = formula
    field.IsShowFormula = False
    cell.Text.insertTextContent(cell.Text.End, field, False)
    doc.TextFields.refresh()
    return field


def text_frame(doc, anchor, width_cm, height_cm, text, surround=None):
    frame = doc.createInstance("com.sun.star.text.TextFrame")
    frame.Size = size(mm100_from_cm(width_cm), mm100_from_cm(height_cm))
    frame.SizeType = 1  # FIX
    frame.AnchorType = AT_PARAGRAPH
    frame.Surround = surround if surround is not None else WRAP_PARALLEL
    doc.Text.insertTextContent(anchor, frame, False)
    frame.Text.insertString(frame.Text.createTextCursor(), text, False)
    return frame


def whole(text_object):
    cursor = text_object.createTextCursor()
    cursor.gotoStart(False)
    cursor.gotoEnd(True)
    return cursor


def header_footer(doc, which, text=None, page_number=False):
    """Turns the standard page style's header or footer on and fills it."""
    style = page_style(doc)
    setattr(style, which + "IsOn", True)
    area = getattr(style, which + "Text")
    cursor = area.createTextCursor()
    if text:
        area.insertString(cursor, text, False)
    if page_number:
        area.insertTextContent(cursor, page_number_field(doc), False)
    return area


def save_steps(office, out, folder, tasks):
    write_steps_page(out / "install/db/CZTS" / (folder + ".htm"), folder, tasks)


def italic_everywhere(doc, word):
    """Sets every occurrence of the word italic (the rest of the text stays as it is)."""
    desc = doc.createSearchDescriptor()
    desc.SearchString = word
    found = doc.findAll(desc)
    for i in range(found.Count):
        r = found.getByIndex(i)
        r.CharPosture = ITALIC
        r.CharPostureAsian = ITALIC


def two_columns(doc, first, last):
    """Puts the paragraphs from `first` to `last` into a section of two columns."""
    text = doc.Text
    cursor = text.createTextCursorByRange(first.Start)
    cursor.gotoRange(last.End, True)
    section = doc.createInstance("com.sun.star.text.TextSection")
    columns = doc.createInstance("com.sun.star.text.TextColumns")
    columns.ColumnCount = 2
    section.TextColumns = columns
    text.insertTextContent(cursor, section, True)
    return section


def png_file(path, width, height, rgb):
    """A small one-colour PNG picture, for the picture tasks."""
    import struct
    import zlib
    path = pathlib.Path(path)
    raw = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
    return path


# com.sun.star.text.RelOrientation
PAGE_FRAME, PAGE_PRINT_AREA = 7, 8


def picture(office, doc, anchor, png, width_cm, height_cm):
    """A floating picture anchored at the paragraph."""
    from office_fixtures import props
    provider = office.service("com.sun.star.graphic.GraphicProvider")
    graphic = provider.queryGraphic(props(URL=pathlib.Path(png).resolve().as_uri()))
    shape = doc.createInstance("com.sun.star.text.TextGraphicObject")
    shape.Graphic = graphic
    shape.AnchorType = AT_PARAGRAPH
    doc.Text.insertTextContent(anchor, shape, False)
    shape.Size = size(mm100_from_cm(width_cm), mm100_from_cm(height_cm))
    return shape


def place(shape, left_cm, top_cm, relation):
    shape.HoriOrient = 0  # NONE
    shape.HoriOrientRelation = relation
    shape.HoriOrientPosition = mm100_from_cm(left_cm)
    shape.VertOrient = 0
    shape.VertOrientRelation = relation
    shape.VertOrientPosition = mm100_from_cm(top_cm)


def type_paragraphs(doc, texts):
    """Types the texts at the document's end, one paragraph each, the first into the last
    paragraph as it stands."""
    text = doc.Text
    cursor = text.createTextCursor()
    cursor.gotoEnd(False)
    for i, para in enumerate(texts):
        if i:
            text.insertControlCharacter(cursor, PARAGRAPH_BREAK, False)
        text.insertString(cursor, para, False)


def _table_2001(office, doc):
    import dispatch_steps
    import word_steps
    word_steps.table_2001(dispatch_steps.Writer(office, doc))


STEPS = {
    2001: _table_2001,  # through the dispatcher, as the menus and toolbars do it
    2004: lambda office, doc: type_paragraphs(doc, [t("k2004P%d" % n) for n in range(1, 6)]),
}


def main(argv):
    """Does one task's steps on a saved document and saves it again in place."""
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
    import tempfile
    from office_fixtures import Office
    if len(argv) != 3 or not argv[1].isdigit() or int(argv[1]) not in STEPS:
        print("usage: word_fixtures.py CODE DOCUMENT.doc (CODE one of %s)" % sorted(STEPS),
              file=sys.stderr)
        return 2
    code, path = int(argv[1]), pathlib.Path(argv[2])
    with tempfile.TemporaryDirectory(prefix="vestro-word-steps-") as folder:
        office = Office(folder)
        try:
            doc = office.open(path)
            STEPS[code](office, doc)
            office.save(doc, path, WORD97)
            office.close(doc)
        finally:
            office.end()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
