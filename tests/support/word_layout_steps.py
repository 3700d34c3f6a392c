"""The page-layout tasks (2002, 2006, 2010, 2014, 2018) done as a learner does them in
LibreOffice Writer, from the task's own document through the dispatcher's commands
(dispatch_steps.py): the sidebar's page size and margins, Insert ▸ Header and Footer, the
formatting toolbar's font, size, style, colour and alignment, the sidebar's line spacing,
Insert ▸ Text Box (Frame) and Insert ▸ Image, the Wrap menu, the frame's area and border. Saved
as Word 97 in right2/ beside the first right answer.

Steps that the dispatcher cannot reach are done through the API, each with its reason:
- A paragraph's indents and its spacing above and below: the Indents & Spacing page of the
  Paragraph dialog; the sidebar's fields (.uno:LeftRightParaMargin, .uno:ULSpacing) change
  nothing when dispatched with arguments in LibreOffice 7.4.
- Two columns for some paragraphs: Format ▸ Columns is a dialog without arguments (the
  toolbar's columns are the page's).
- A picture's size, position and spacing to the text: the Type and Wrap pages of the Image
  dialog (.uno:GraphicDialog takes no arguments).
- A picture's border: the Borders page of Image Properties; the toolbar's border commands act
  on frames and tables only.
"""

from com.sun.star.awt import Size

import word_fixtures as wf
from dispatch_steps import line
from word_fixtures import t

PAGE_STYLE = "Default Page Style"


def twips(cm):
    return int(round(cm * 1440 / 2.54))


def page(w, width_cm=None, height_cm=None, top_bottom_cm=None, left_right_cm=None):
    """The sidebar's Page panel: paper size (Format) and margins (in 1/100 mm)."""
    if width_cm is not None:
        w.run("AttributePageSize", **{"AttributePageSize.Width": wf.mm100_from_cm(width_cm),
                                      "AttributePageSize.Height": wf.mm100_from_cm(height_cm)})
    if left_right_cm is not None:
        margin = wf.mm100_from_cm(left_right_cm)
        w.run("PageLRMargin", **{"PageLRMargin.Left": margin, "PageLRMargin.Right": margin})
    if top_bottom_cm is not None:
        margin = wf.mm100_from_cm(top_bottom_cm)
        w.run("PageULMargin", **{"PageULMargin.Upper": margin, "PageULMargin.Lower": margin})


def into_header(w):
    """Insert ▸ Header and Footer ▸ Header, a click into the text and the cursor into the
    header (after the header is added the view has no cursor position to move from)."""
    w.run("InsertPageHeader", PageStyle=PAGE_STYLE, On=True)
    w.run("GoToStartOfDoc")
    w.run("JumpToHeader")


def into_footer(w):
    w.run("InsertPageFooter", PageStyle=PAGE_STYLE, On=True)
    w.run("GoToStartOfDoc")
    w.run("JumpToFooter")


def font(w, name=None, size=None, italic=False, bold=False, color=None):
    """The formatting toolbar on the selection."""
    if name:
        w.run("CharFontName", **{"CharFontName.FamilyName": name})
    if size:
        w.run("FontHeight", **{"FontHeight.Height": float(size)})
    if italic:
        w.run("Italic")
    if bold:
        w.run("Bold")
    if color is not None:
        w.run("Color", Color=color)


def select_paragraph_text(w, first, last=None):
    """A drag over whole paragraphs of the main text (0-based)."""
    paragraphs = wf.paragraphs(w.doc)
    cursor = w.doc.Text.createTextCursorByRange(paragraphs[first].Start)
    cursor.gotoRange(paragraphs[first if last is None else last].End, True)
    w.select(cursor)


def title(w, name, size, italic=False, bold=False, color=None):
    """The first line as the title: centred, in its font."""
    select_paragraph_text(w, 0)
    w.run("CenterPara")
    font(w, name, size, italic, bold, color)


def body(w):
    """Selects the paragraphs after the title."""
    select_paragraph_text(w, 1, len(wf.paragraphs(w.doc)) - 1)


def line_spacing(w, percent=None, fixed_pt=None):
    """The sidebar's line spacing: proportional, or a fixed height."""
    if fixed_pt is None:
        w.run("LineSpacing", **{"LineSpacing.Mode": 0, "LineSpacing.Height": percent})
    else:
        w.run("LineSpacing", **{"LineSpacing.Mode": 3,
                                "LineSpacing.Height": wf.mm100_from_pt(fixed_pt)})


def indents(w, first_pt=0, left_pt=0, above_pt=None, below_pt=None):
    """Format ▸ Paragraph ▸ Indents & Spacing for the body's paragraphs (API; see above)."""
    for p in wf.paragraphs(w.doc)[1:]:
        p.ParaLeftMargin = wf.mm100_from_pt(left_pt)
        p.ParaFirstLineIndent = wf.mm100_from_pt(first_pt)
        if above_pt is not None:
            p.ParaTopMargin = wf.mm100_from_pt(above_pt)
        if below_pt is not None:
            p.ParaBottomMargin = wf.mm100_from_pt(below_pt)


def text_box(w, anchor, width_cm, height_cm, text):
    """Insert ▸ Frame at the start of paragraph `anchor` (0-based), the text typed into it and
    selected."""
    w.to_paragraph(anchor)
    w.run("InsertFrame", AnchorType=0,  # to the paragraph
          Size=Size(twips(width_cm), twips(height_cm)))
    frame = w.doc.TextFrames.getByIndex(w.doc.TextFrames.Count - 1)
    # The Align Objects toolbar: centred, at the top, where the Frame dialog puts a new frame.
    # A frame left where the command drops it is stored in a .doc 0.4 pt lower than asked.
    select_object(w, frame)
    w.run("AlignUp")
    w.run("AlignCenter")
    # A click into the frame: the view cursor reaches it only from the text.
    w.to_paragraph(anchor)
    w.wait_enabled("AlignUp", False)
    w.doc.CurrentController.ViewCursor.gotoRange(frame.Text.Start, False)
    w.idle()
    w.type(text)
    w.run("SelectAll")
    return frame


def select_object(w, thing):
    """A click on the object's border: the commands after act on the object (once the Align
    Objects toolbar, a frame's and a picture's, is enabled)."""
    w.to_paragraph(0)
    w.select(thing)
    w.wait_enabled("AlignUp")


def frame_fill(w, rgb):
    """The Frame toolbar's Background Color."""
    w.run("BackgroundColor", BackgroundColor=rgb)


def picture(w, anchor, png, width_cm, height_cm):
    """Insert ▸ Image at paragraph `anchor` (0-based); its size through the API (see above)."""
    w.to_paragraph(anchor)
    w.run("InsertGraphic", FileName=png.resolve().as_uri(), AsLink=False)
    shape = w.doc.GraphicObjects.getByIndex(w.doc.GraphicObjects.Count - 1)
    shape.Size = wf.size(wf.mm100_from_cm(width_cm), wf.mm100_from_cm(height_cm))
    return shape


def layout_2002(w):
    page(w, 18.2, 25.7)  # B5 (JIS)
    into_footer(w)
    w.type(t("k2002Footer"))
    w.run("SelectAll")
    font(w, "宋体", 10.5)
    into_header(w)
    w.run("InsertPageNumberField")
    w.run("LeftPara")
    title(w, "黑体", 22, italic=True, color=wf.BLUE)
    body(w)
    w.run("LeftPara")
    line_spacing(w, 150)
    indents(w, first_pt=24)
    text_box(w, 1, 4, 3, t("k2002BoxName") + "，" + t("k2002BoxSlogan"))
    font(w, "黑体", 14)
    select_object(w, w.doc.TextFrames.getByIndex(0))
    w.run("WrapOn")  # Wrap ▸ Page Wrap: both sides


def layout_2006(w):
    into_header(w)
    w.type(t("k2006Header"))
    w.run("SelectAll")
    font(w, "仿宋")
    w.run("RightPara")
    into_footer(w)
    w.run("InsertPageNumberField")
    w.run("CenterPara")
    title(w, "楷体", 16, bold=True)
    body(w)
    w.run("JustifyPara")
    line_spacing(w, 150)
    indents(w, first_pt=24, above_pt=3)
    paragraphs = wf.paragraphs(w.doc)
    wf.two_columns(w.doc, paragraphs[2], paragraphs[3])  # Format ▸ Columns (API; see above)
    frame = text_box(w, 1, 5, 4, t("k2006Slogan"))
    w.run("CenterPara")
    select_object(w, frame)
    w.run("WrapLeft")
    frame_fill(w, wf.YELLOW)


def layout_2010(w, png):
    page(w, 18.2, 25.7, 1.5, 1.2)
    title(w, "黑体", 16, italic=True, color=wf.BLUE)
    body(w)
    w.run("JustifyPara")
    line_spacing(w, fixed_pt=15)
    indents(w, first_pt=-24, left_pt=24, above_pt=6, below_pt=6)
    select_paragraph_text(w, 2)
    font(w, "楷体", 12)
    shape = picture(w, 1, png, 4.2, 3.15)
    select_object(w, shape)
    w.run("WrapOff")  # Wrap ▸ None: above and below
    # The Wrap and Position and Size pages, and the Borders page (API; see above).
    shape.TopMargin = shape.BottomMargin = wf.mm100_from_cm(1)
    wf.place(shape, 4, 5, wf.PAGE_PRINT_AREA)
    shape.LeftBorder = shape.RightBorder = shape.TopBorder = shape.BottomBorder = \
        line(1, wf.BLUE)


def layout_2014(w):
    page(w, top_bottom_cm=2.5, left_right_cm=1.75)
    title(w, "黑体", 16, italic=True, color=wf.RED)
    body(w)
    w.run("LeftPara")
    line_spacing(w, fixed_pt=16)
    indents(w, first_pt=24, left_pt=15.75, above_pt=12)
    select_paragraph_text(w, 4)
    font(w, "楷体")
    frame = text_box(w, 1, 4, 2, t("k2014Box"))
    w.run("CenterPara")
    select_object(w, frame)
    w.run("WrapOn")
    frame_fill(w, wf.BLUE)
    w.line_style(line(2.5, wf.RED))


def layout_2018(w, png):
    page(w, 18.2, 25.7, 2.3, 1.7)
    into_header(w)
    w.type(t("k2018Header"))
    w.run("CenterPara")
    title(w, "黑体", 16, bold=True, color=wf.BLUE)
    body(w)
    w.run("LeftPara")
    line_spacing(w, 200)
    indents(w, first_pt=-24, left_pt=36, above_pt=12)
    shape = picture(w, 1, png, 4, 3)
    select_object(w, shape)
    w.run("WrapLeft")
    shape.TopMargin = shape.BottomMargin = wf.mm100_from_cm(0.3)  # the Wrap page (API)
