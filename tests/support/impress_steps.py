"""The steps a learner takes in the office's presentation program, through its API, for the
presentation tasks' fixture scripts (tests/fixtures/office/presentation/). Lengths are points;
the office's own unit is the hundredth of a millimetre."""

import math
import pathlib
import re
import struct
import sys
import wave
import zlib

import uno
from com.sun.star.awt import Point, Size

from office_fixtures import props

SOURCE = pathlib.Path(__file__).resolve().parents[2]
FILTER = "MS PowerPoint 97"


def task_texts():
    """The tasks' texts, as the graders hold them (graders/presentation/PresentationTexts.h)."""
    header = (SOURCE / "graders/presentation/PresentationTexts.h").read_text(encoding="utf-8")
    return dict(re.findall(r'\b(k\w+)\s*=\s*"([^"]*)";', header))


def hmm(points):
    return int(round(points * 2540 / 72))


def enum(type_name, value):
    return uno.Enum(type_name, value)


def constant(name):
    return uno.getConstantByName(name)


# ---- files the tasks come with ----

def write_tone(path, hertz, seconds=0.4):
    """A short sine tone as a 8 kHz mono .wav."""
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(8000)
        w.writeframes(b"".join(struct.pack("<h", int(6000 * math.sin(2 * math.pi * hertz * i / 8000)))
                               for i in range(int(8000 * seconds))))
    return path


def write_png(path, width=64, height=48, rgb=(40, 120, 200)):
    """A plain picture: a colour field with a lighter band."""
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    rows = b""
    for y in range(height):
        colour = bytes(rgb) if y < height * 2 // 3 else bytes(min(255, c + 80) for c in rgb)
        rows += b"\0" + colour * width

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
    return path


# ---- slides ----

def slides(doc):
    return doc.getDrawPages()


def slide(doc, n):
    """Slide n, 1-based."""
    return doc.getDrawPages().getByIndex(n - 1)


def clear(page):
    while page.getCount():
        page.remove(page.getByIndex(0))


def ensure_slides(doc, count):
    pages = doc.getDrawPages()
    while pages.getCount() < count:
        pages.insertNewByIndex(pages.getCount() - 1)
    for i in range(count):
        clear(pages.getByIndex(i))


def duplicate_slide(doc, n):
    """A copy of slide n right after it."""
    return doc.duplicate(slide(doc, n))


def insert_first_slide(doc):
    """A new empty slide before the first one. The office's API inserts only after a slide, so
    the first slide is copied after itself and then emptied: the same slides in the same order
    as inserting in front."""
    duplicate_slide(doc, 1)
    page = slide(doc, 1)
    clear(page)
    page.setPropertyValue("Effect", enum("com.sun.star.presentation.FadeEffect", "NONE"))
    return page


def heading_slides(office, slides):
    """A new presentation of one slide per (heading, line): the heading in 黑体 36 bold at the
    top, the line in 宋体 24 below it."""
    doc = office.new("simpress")
    ensure_slides(doc, len(slides))
    for n, (heading, line) in enumerate(slides, 1):
        page = slide(doc, n)
        text_box(doc, page, heading, 60, 40, 600, 60, asian="黑体", size=36, bold=True)
        text_box(doc, page, line, 60, 160, 600, 120, asian="宋体", size=24)
    return doc


def save_task(office, doc, out, answer):
    """Saves the task presentation as out/task/<answer>, closes it and gives its path."""
    path = out / "task" / answer
    office.save(doc, path, FILTER)
    office.close(doc)
    return path


def learner_copy(office, task_file, out_file):
    """The learner's own copy of the task file, opened."""
    out_file = pathlib.Path(out_file)
    out_file.parent.mkdir(parents=True, exist_ok=True)
    out_file.write_bytes(pathlib.Path(task_file).read_bytes())
    return office.open(out_file)


# ---- shapes ----

def text_box(doc, page, text, left, top, width, height, asian=None, size=None, bold=False):
    shape = doc.createInstance("com.sun.star.drawing.TextShape")
    page.add(shape)
    shape.setPosition(Point(hmm(left), hmm(top)))
    shape.setSize(Size(hmm(width), hmm(height)))
    shape.setString(text)
    set_font(shape, asian, size, bold or None)
    return shape


def set_font(shape, asian=None, size=None, bold=None):
    """The font of the shape's whole text."""
    cursor = shape.getText().createTextCursor()
    cursor.gotoStart(False)
    cursor.gotoEnd(True)
    if asian:
        cursor.setPropertyValue("CharFontNameAsian", asian)
    if size:
        for p in ("CharHeight", "CharHeightAsian"):
            cursor.setPropertyValue(p, float(size))
    if bold is not None:
        for p in ("CharWeight", "CharWeightAsian"):
            cursor.setPropertyValue(p, 150.0 if bold else 100.0)


def page_size(doc, width, height):
    """The size of every slide (the office keeps one size for all)."""
    page = slide(doc, 1)
    page.setPropertyValue("Width", hmm(width))
    page.setPropertyValue("Height", hmm(height))


def picture(office, doc, page, png, left, top, width, height):
    shape = doc.createInstance("com.sun.star.drawing.GraphicObjectShape")
    page.add(shape)
    provider = office.service("com.sun.star.graphic.GraphicProvider")
    shape.setPropertyValue("Graphic", provider.queryGraphic(props(URL=pathlib.Path(png).as_uri())))
    shape.setPosition(Point(hmm(left), hmm(top)))
    shape.setSize(Size(hmm(width), hmm(height)))
    return shape


def _pv(name, value):
    return uno.createUnoStruct("com.sun.star.beans.PropertyValue", name, 0, value, 0)


def word_art(doc, page, text, left, top, width, height, font, size, bold=False):
    """Fontwork in plain text; its font is the shape's own, as the Fontwork bar sets it."""
    shape = doc.createInstance("com.sun.star.drawing.CustomShape")
    page.add(shape)
    shape.setPosition(Point(hmm(left), hmm(top)))
    shape.setSize(Size(hmm(width), hmm(height)))
    path = uno.Any("[]com.sun.star.beans.PropertyValue", (
        _pv("TextPath", True),
        _pv("TextPathMode", enum("com.sun.star.drawing.EnhancedCustomShapeTextPathMode", "SHAPE")),
        _pv("ScaleX", True)))
    geometry = uno.Any("[]com.sun.star.beans.PropertyValue",
                       (_pv("Type", "fontwork-plain-text"), _pv("TextPath", path)))
    uno.invoke(shape, "setPropertyValue", ("CustomShapeGeometry", geometry))
    for p in ("CharFontName", "CharFontNameAsian"):
        shape.setPropertyValue(p, font)
    for p in ("CharHeight", "CharHeightAsian"):
        shape.setPropertyValue(p, float(size))
    for p in ("CharWeight", "CharWeightAsian"):
        shape.setPropertyValue(p, 150.0 if bold else 100.0)
    shape.setString(text)
    return shape


def click_action(shape, action, target=None):
    """A click action of the shape: "NEXTPAGE", "PREVPAGE", "BOOKMARK" (target: slide name)."""
    shape.setPropertyValue("OnClick", enum("com.sun.star.presentation.ClickAction", action))
    if target is not None:
        shape.setPropertyValue("Bookmark", target)


def text_link(doc, shape, target):
    """Turns the whole text of the shape into a link to `target` ("#name" of a slide)."""
    text = shape.getText()
    label = text.getString()
    field = doc.createInstance("com.sun.star.text.TextField.URL")
    field.setPropertyValue("URL", target)
    field.setPropertyValue("Representation", label)
    text.setString("")
    text.insertTextContent(text.getEnd(), field, False)


# ---- slide show ----

def transition(page, effect, speed, sound=None):
    """A slide transition: effect a FadeEffect name, speed "SLOW", "MEDIUM" or "FAST"."""
    page.setPropertyValue("Effect", enum("com.sun.star.presentation.FadeEffect", effect))
    page.setPropertyValue("Speed", enum("com.sun.star.presentation.AnimationSpeed", speed))
    page.setPropertyValue("TransitionDuration", {"SLOW": 1.0, "MEDIUM": 0.75, "FAST": 0.5}[speed])
    page.setPropertyValue("Change", 0)
    if sound:
        page.setPropertyValue("Sound", pathlib.Path(sound).as_uri())


def _named(**values):
    return tuple(uno.createUnoStruct("com.sun.star.beans.NamedValue", k, v) for k, v in values.items())


def _main_sequence(office, page):
    root = page.getAnimationNode()
    children = root.createEnumeration()
    while children.hasMoreElements():
        node = children.nextElement()
        for value in node.UserData:
            if value.Name == "node-type" and value.Value == 4:
                return node
    seq = office.service("com.sun.star.animations.SequenceTimeContainer")
    seq.UserData = _named(**{"node-type": uno.Any("short", 4)})
    root.appendChild(seq)
    return seq


def _event(trigger):
    e = uno.createUnoStruct("com.sun.star.animations.Event")
    e.Trigger = constant("com.sun.star.animations.EventTrigger." + trigger)
    return e


PRESET_CLASS = {"entrance": 1, "exit": 2, "emphasis": 3}


def effect(office, page, shape, preset, subtype="", cls="entrance", trigger="click", delay=0.0):
    """An effect of the slide's custom animation: on click (a new click group) or with the
    previous effect (in its group), after `delay` seconds."""
    seq = _main_sequence(office, page)
    hold = constant("com.sun.star.animations.AnimationFill.HOLD")
    if trigger == "click" or not seq.createEnumeration().hasMoreElements():
        group = office.service("com.sun.star.animations.ParallelTimeContainer")
        group.Begin = _event("ON_NEXT")
        seq.appendChild(group)
        inner = office.service("com.sun.star.animations.ParallelTimeContainer")
        inner.Begin = 0.0
        group.appendChild(inner)
    else:
        groups = seq.createEnumeration()
        group = None
        while groups.hasMoreElements():
            group = groups.nextElement()
        inners = group.createEnumeration()
        inner = None
        while inners.hasMoreElements():
            inner = inners.nextElement()
    node = office.service("com.sun.star.animations.ParallelTimeContainer")
    node.Begin = float(delay)
    node.Fill = hold
    node.UserData = _named(**{
        "node-type": uno.Any("short", 1 if trigger == "click" else 2),
        "preset-class": uno.Any("short", PRESET_CLASS[cls]),
        "preset-id": preset,
        "preset-sub-type": subtype,
    })
    inner.appendChild(node)
    show = office.service("com.sun.star.animations.AnimateSet")
    show.Target = shape
    show.AttributeName = "Visibility"
    show.To = "visible"
    show.Begin = 0.0
    show.Duration = 0.001
    show.Fill = hold
    node.appendChild(show)
    return node


# ---- backgrounds ----

def hide_master_shapes(page):
    page.setPropertyValue("IsBackgroundObjectsVisible", False)


def master(doc, n=1):
    return doc.getMasterPages().getByIndex(n - 1)


def gradient_fill(doc, start, end, style="LINEAR", angle=0):
    """A two-colour gradient fill (the office's own gradients have two colours)."""
    bg = doc.createInstance("com.sun.star.drawing.Background")
    g = uno.createUnoStruct("com.sun.star.awt.Gradient")
    g.Style = enum("com.sun.star.awt.GradientStyle", style)
    g.StartColor = start
    g.EndColor = end
    g.Angle = angle
    g.StartIntensity = 100
    g.EndIntensity = 100
    g.StepCount = 0
    bg.setPropertyValue("FillStyle", enum("com.sun.star.drawing.FillStyle", "GRADIENT"))
    bg.setPropertyValue("FillGradient", g)
    return bg


def background_for_all(doc, fill):
    """The fill as the master's background, applied to every slide (a slide the office read from
    a .ppt carries its own copy of the master's background, which is replaced)."""
    master(doc).setPropertyValue("Background", fill)
    for n in range(1, slides(doc).getCount() + 1):
        slide(doc, n).setPropertyValue("Background", fill)


def texture_background(office, doc, page, png):
    """A tiled picture as the slide's own background."""
    bg = doc.createInstance("com.sun.star.drawing.Background")
    provider = office.service("com.sun.star.graphic.GraphicProvider")
    graphic = provider.queryGraphic(props(URL=pathlib.Path(png).as_uri()))
    bg.setPropertyValue("FillStyle", enum("com.sun.star.drawing.FillStyle", "BITMAP"))
    bg.setPropertyValue("FillBitmap", graphic)
    bg.setPropertyValue("FillBitmapMode", enum("com.sun.star.drawing.BitmapMode", "REPEAT"))
    page.setPropertyValue("Background", bg)


def main(argv):
    """Does one task's steps on the task file in its folder (the folder also holds the files the
    task comes with) and saves it again in place, as a learner would: `impress_steps.py CODE
    FILE.ppt`. The task's fixture script says the steps (its in_place)."""
    sys.dont_write_bytecode = True
    import importlib.util
    import tempfile
    from office_fixtures import Office
    code, path = int(argv[1]), pathlib.Path(argv[2]).resolve()
    script = SOURCE / "tests/fixtures/office/presentation" / ("ppt2003_%02d.py" % (code - 3000))
    spec = importlib.util.spec_from_file_location(script.stem, script)
    fixture = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(fixture)
    with tempfile.TemporaryDirectory(prefix="vestro-impress-steps-") as folder:
        office = Office(folder)
        try:
            fixture.in_place(office, path)
        finally:
            office.end()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
