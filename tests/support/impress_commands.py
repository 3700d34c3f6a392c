"""The presentation tasks done as a learner does them in LibreOffice Impress, through the
dispatcher's commands where Impress has them (dispatch_steps.py): Slide ▸ New Slide and the
Layouts panel, Insert ▸ Image, Insert ▸ Text Box (Ctrl+Enter on the tool: a box of the default
size in the middle), the sidebar's Position and Size, the slide's format, the formatting
toolbar's font, size and weight on the box's selected text, Insert ▸ Hyperlink on it, and
Slide ▸ Show Master Objects. The second right answers of tests/fixtures/office/presentation/
are made here.

Steps that the dispatcher cannot reach are done through the API (impress_steps.py), each with
its reason:
- The text typed into a box: Impress has no typing command (.uno:InsertText is Writer's); the
  text is put into the box as typed.
- A slide transition and a custom animation: the Slide Transition and Animation panels of the
  sidebar run no .uno: command.
- A slide's or the master's background: Slide ▸ Slide Properties ▸ Background is a dialog, and
  the sidebar's background commands (.uno:FillPageGradient and the like) change nothing when
  dispatched with arguments in LibreOffice 7.4.
- A shape's click action (Interaction): a dialog without arguments.
- Fontwork: the Fontwork Gallery is a dialog without arguments.
- A new slide before the first one: Slide ▸ Move ▸ Slide to Start acts on the slide pane's
  selection, which a headless office does not have.
"""

import pathlib

import dispatch_steps as ds
import impress_steps as im

BLANK_LAYOUT = 20  # AUTOLAYOUT_NONE
KEY_MOD1 = 8192  # a tool started from the keyboard (Ctrl+Enter)


class Impress(ds.Steps):
    def go_to(self, n):
        """A click on slide n (1-based) in the slide pane."""
        self.doc.CurrentController.setCurrentPage(im.slide(self.doc, n))
        self.idle()

    def new_slide_after(self, n):
        """Slide ▸ New Slide after slide n, then the Layouts panel's Blank Slide."""
        self.go_to(n)
        self.run("InsertPage")
        self.run("AssignLayout", WhatLayout=BLANK_LAYOUT)
        return im.slide(self.doc, n + 1)

    def select_shape(self, shape):
        """A click on the shape; the commands after act on it once Cut is enabled."""
        self.select(shape)
        self.wait_enabled("Cut")

    def place(self, shape, left, top, width, height):
        """The sidebar's Position and Size (points)."""
        self.select_shape(shape)
        self.run("TransformDialog", TransformPosX=im.hmm(left), TransformPosY=im.hmm(top),
                 TransformWidth=im.hmm(width), TransformHeight=im.hmm(height))

    def picture(self, n, png, left, top, width, height):
        """Insert ▸ Image on slide n, then placed and sized."""
        self.go_to(n)
        self.run("InsertGraphic", FileName=pathlib.Path(png).resolve().as_uri(), AsLink=False)
        page = im.slide(self.doc, n)
        shape = page.getByIndex(page.getCount() - 1)
        self.place(shape, left, top, width, height)
        return shape

    def text_box(self, n, text, left, top, width, height):
        """Insert ▸ Text Box on slide n from the keyboard, the text typed (API; see above),
        then placed and sized."""
        self.go_to(n)
        page = im.slide(self.doc, n)
        count = page.getCount()
        self.select_tool()
        self.run("Text", KeyModifier=KEY_MOD1)
        if page.getCount() != count + 1:
            raise RuntimeError("Insert ▸ Text Box made no box on slide %d" % n)
        shape = page.getByIndex(count)
        shape.setString(text)
        self.place(shape, left, top, width, height)
        return shape

    def select_tool(self):
        """The Select tool: a drawing tool chosen again is put away rather than started."""
        self.run("SelectObject")

    def edit_text(self, shape):
        """A double click into the box and Select All: the commands after act on its text."""
        self.select_tool()
        self.select_shape(shape)
        self.run("Text")
        self.run("SelectAll")

    def font(self, shape, name=None, size=None, bold=False):
        """The formatting toolbar on the box's whole text: on selected text the font name
        applies to the text's script, here the Asian one."""
        self.edit_text(shape)
        if name:
            self.run("CharFontName", **{"CharFontName.FamilyName": name})
        if size:
            self.run("FontHeight", **{"FontHeight.Height": float(size)})
        if bold:
            self.run("Bold", Bold=True)
        self.leave_text()

    def link_text(self, shape, target):
        """Insert ▸ Hyperlink on the box's whole text: a link to `target` ("#slide name")."""
        self.edit_text(shape)
        self.run("SetHyperlink", **{"Hyperlink.Text": shape.getString(), "Hyperlink.URL": target})
        self.leave_text()

    def leave_text(self):
        self.doc.CurrentController.select(None)
        self.idle()

    def hide_master_objects(self, n):
        """Slide ▸ Show Master Objects turned off on slide n."""
        self.go_to(n)
        if im.slide(self.doc, n).IsBackgroundObjectsVisible:
            self.run("DisplayMasterObjects")
