#!/usr/bin/python3
"""Writes three Office Open XML documents whose one picture is linked, not embedded:

    /usr/bin/python3 linked_documents.py URL WORD WORKBOOK PRESENTATION

Each file shows the picture at URL through an external relationship; the names given may end
in .doc, .xls and .ppt (the office goes by the content). Standard library only.
"""

import sys
import zipfile
from xml.sax.saxutils import quoteattr

RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
IMAGE = RELS + "/image"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"
PIC = "http://schemas.openxmlformats.org/drawingml/2006/picture"


def rels(*items):
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
           '<Relationships xmlns="%s">' % PKG]
    for rid, kind, target, external in items:
        mode = ' TargetMode="External"' if external else ""
        out.append('<Relationship Id="%s" Type="%s" Target=%s%s/>' % (rid, kind, quoteattr(target), mode))
    out.append("</Relationships>")
    return "".join(out)


def types(*overrides):
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
           '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">',
           '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>',
           '<Default Extension="xml" ContentType="application/xml"/>']
    for part, kind in overrides:
        out.append('<Override PartName="%s" ContentType="%s"/>' % (part, kind))
    out.append("</Types>")
    return "".join(out)


def blip_picture(tag, rid, cx, cy):
    """A DrawingML picture (pic:pic, or p:pic / xdr:pic by `tag`) whose blip is linked."""
    return ('<{t}:pic><{t}:nvPicPr><{t}:cNvPr id="2" name="linked"/><{t}:cNvPicPr/>'
            '{nv}</{t}:nvPicPr><{t}:blipFill><a:blip r:link="{rid}"/><a:stretch><a:fillRect/>'
            '</a:stretch></{t}:blipFill><{t}:spPr><a:xfrm><a:off x="0" y="0"/>'
            '<a:ext cx="{cx}" cy="{cy}"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/>'
            '</a:prstGeom></{t}:spPr></{t}:pic>').format(
                t=tag, rid=rid, cx=cx, cy=cy, nv="<p:nvPr/>" if tag == "p" else "")


def word(path, url):
    body = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
            'xmlns:r="%s" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" '
            'xmlns:a="%s" xmlns:pic="%s"><w:body><w:p><w:r><w:t>linked</w:t></w:r></w:p>'
            '<w:p><w:r><w:drawing><wp:inline><wp:extent cx="952500" cy="952500"/>'
            '<wp:docPr id="1" name="linked"/><a:graphic><a:graphicData uri="%s">%s'
            '</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p></w:body></w:document>'
            ) % (RELS, A, PIC, PIC, blip_picture("pic", "rId1", 952500, 952500))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", types(
            ("/word/document.xml",
             "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")))
        z.writestr("_rels/.rels", rels(("rId1", RELS + "/officeDocument", "word/document.xml", False)))
        z.writestr("word/document.xml", body)
        z.writestr("word/_rels/document.xml.rels", rels(("rId1", IMAGE, url, True)))


def workbook(path, url):
    xdr = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"
    main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
    drawing = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
               '<xdr:wsDr xmlns:xdr="%s" xmlns:a="%s" xmlns:r="%s"><xdr:oneCellAnchor>'
               '<xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row>'
               '<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx="952500" cy="952500"/>%s'
               '<xdr:clientData/></xdr:oneCellAnchor></xdr:wsDr>'
               ) % (xdr, A, RELS, blip_picture("xdr", "rId1", 952500, 952500))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", types(
            ("/xl/workbook.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"),
            ("/xl/worksheets/sheet1.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"),
            ("/xl/drawings/drawing1.xml", "application/vnd.openxmlformats-officedocument.drawing+xml")))
        z.writestr("_rels/.rels", rels(("rId1", RELS + "/officeDocument", "xl/workbook.xml", False)))
        z.writestr("xl/workbook.xml",
                   '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook xmlns="%s" '
                   'xmlns:r="%s"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets>'
                   '</workbook>' % (main, RELS))
        z.writestr("xl/_rels/workbook.xml.rels",
                   rels(("rId1", RELS + "/worksheet", "worksheets/sheet1.xml", False)))
        z.writestr("xl/worksheets/sheet1.xml",
                   '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet xmlns="%s" '
                   'xmlns:r="%s"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>linked</t>'
                   '</is></c></row></sheetData><drawing r:id="rId1"/></worksheet>' % (main, RELS))
        z.writestr("xl/worksheets/_rels/sheet1.xml.rels",
                   rels(("rId1", RELS + "/drawing", "../drawings/drawing1.xml", False)))
        z.writestr("xl/drawings/drawing1.xml", drawing)
        z.writestr("xl/drawings/_rels/drawing1.xml.rels", rels(("rId1", IMAGE, url, True)))


def presentation(path, url):
    p = "http://schemas.openxmlformats.org/presentationml/2006/main"
    head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    ns = 'xmlns:a="%s" xmlns:r="%s" xmlns:p="%s"' % (A, RELS, p)
    tree = ('<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/>'
            '</p:nvGrpSpPr><p:grpSpPr/>%s</p:spTree></p:cSld>')
    theme = (head + '<a:theme xmlns:a="%s" name="t"><a:themeElements><a:clrScheme name="c">'
             + "".join('<a:%s><a:srgbClr val="000000"/></a:%s>' % (n, n) for n in
                       ("dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4",
                        "accent5", "accent6", "hlink", "folHlink"))
             + '</a:clrScheme><a:fontScheme name="f"><a:majorFont><a:latin typeface="Arial"/>'
             '<a:ea typeface=""/><a:cs typeface=""/></a:majorFont><a:minorFont>'
             '<a:latin typeface="Arial"/><a:ea typeface=""/><a:cs typeface=""/></a:minorFont>'
             '</a:fontScheme><a:fmtScheme name="m"><a:fillStyleLst>'
             + '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>' * 3
             + '</a:fillStyleLst><a:lnStyleLst>' + '<a:ln><a:noFill/></a:ln>' * 3
             + '</a:lnStyleLst><a:effectStyleLst>' + '<a:effectStyle><a:effectLst/></a:effectStyle>' * 3
             + '</a:effectStyleLst><a:bgFillStyleLst>'
             + '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>' * 3
             + '</a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>') % A
    clr_map = ('<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" '
               'accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" '
               'accent6="accent6" hlink="hlink" folHlink="folHlink"/>')
    ct = "application/vnd.openxmlformats-officedocument.presentationml."
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", types(
            ("/ppt/presentation.xml", ct + "presentation.main+xml"),
            ("/ppt/slideMasters/slideMaster1.xml", ct + "slideMaster+xml"),
            ("/ppt/slideLayouts/slideLayout1.xml", ct + "slideLayout+xml"),
            ("/ppt/slides/slide1.xml", ct + "slide+xml"),
            ("/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml")))
        z.writestr("_rels/.rels", rels(("rId1", RELS + "/officeDocument", "ppt/presentation.xml", False)))
        z.writestr("ppt/presentation.xml", head + (
            '<p:presentation %s><p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/>'
            '</p:sldMasterIdLst><p:sldIdLst><p:sldId id="256" r:id="rId2"/></p:sldIdLst>'
            '<p:sldSz cx="9144000" cy="6858000"/><p:notesSz cx="6858000" cy="9144000"/>'
            '</p:presentation>') % ns)
        z.writestr("ppt/_rels/presentation.xml.rels", rels(
            ("rId1", RELS + "/slideMaster", "slideMasters/slideMaster1.xml", False),
            ("rId2", RELS + "/slide", "slides/slide1.xml", False),
            ("rId3", RELS + "/theme", "theme/theme1.xml", False)))
        z.writestr("ppt/theme/theme1.xml", theme)
        z.writestr("ppt/slideMasters/slideMaster1.xml", head + (
            '<p:sldMaster %s>' % ns) + tree % "" + clr_map +
            '<p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="rId1"/></p:sldLayoutIdLst>'
            '</p:sldMaster>')
        z.writestr("ppt/slideMasters/_rels/slideMaster1.xml.rels", rels(
            ("rId1", RELS + "/slideLayout", "../slideLayouts/slideLayout1.xml", False),
            ("rId2", RELS + "/theme", "../theme/theme1.xml", False)))
        z.writestr("ppt/slideLayouts/slideLayout1.xml", head + (
            '<p:sldLayout %s>' % ns) + tree % "" + '</p:sldLayout>')
        z.writestr("ppt/slideLayouts/_rels/slideLayout1.xml.rels", rels(
            ("rId1", RELS + "/slideMaster", "../slideMasters/slideMaster1.xml", False)))
        z.writestr("ppt/slides/slide1.xml", head + ('<p:sld %s>' % ns)
                   + tree % blip_picture("p", "rId2", 952500, 952500) + '</p:sld>')
        z.writestr("ppt/slides/_rels/slide1.xml.rels", rels(
            ("rId1", RELS + "/slideLayout", "../slideLayouts/slideLayout1.xml", False),
            ("rId2", IMAGE, url, True)))


if __name__ == "__main__":
    url, word_file, workbook_file, presentation_file = sys.argv[1:5]
    word(word_file, url)
    workbook(workbook_file, url)
    presentation(presentation_file, url)
