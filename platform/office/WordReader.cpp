// Reads a .docx written by LibreOffice into Word::Document.

#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include "platform/office/OoxmlReaders.h"
#include "platform/office/TableBorders.h"
#include "platform/office/Units.h"
#include "platform/office/Word.h"
#include "platform/office/XmlRead.h"

namespace plat::office {

namespace {

using namespace Word;
using pugi::xml_node;

// Local tags that choose the fallback name of a shape stored without one.
constexpr int kTextBoxShape = 1, kPictureShape = 2;
// The word processor's tables have at most 63 columns; a grid far wider or far larger is a
// hostile file.
constexpr int kMaxGridColumns = 1024;
// Counts the spans of all cells in one table. 1024 rows of 1024 columns just reach 1048576 and
// pass; one place more is refused.
constexpr long kMaxGridPlaces = 1L << 20;

// True as soon as one character counts as CJK. Continuation bytes end at 0xBF, so a plain scan
// cannot take one for a lead byte. Curly quotes, which begin E2 80, stay on the Latin side.
bool IsCjk(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = utf8[i];
        // Lead bytes of U+2E80 and above in UTF-8: E2 BA.. and every E3..EF, F0..
        if (c >= 0xE3 || (c == 0xE2 && i + 1 < utf8.size() && (unsigned char)utf8[i + 1] >= 0xBA)) {
            return true;
        }
    }
    return false;
}

// Two decimals, so that a spacing derived from twips compares as a plain number: 7.8 / 12 gives
// 0.65.
float Round2(double v) {
    return float(std::round(v * 100.0) / 100.0);
}

// Character properties as they cascade (defaults, styles, direct).
struct RunProps {
    std::string ascii, eastAsia;
    // 21 half points are 10.5 pt, the same default as Font::Size.
    double halfPoints = 21;
    int bold = 0, italic = 0;
    int color = wdColorAutomatic;
};

// Paragraph properties in file units, gathered over the same layers as the character properties.
// ReadParagraph converts them once, after the last layer, so no layer works with rounded values.
struct ParaProps {
    int alignment = wdAlignParagraphLeft;
    double firstLineTwips = 0, leftTwips = 0;
    double lineTwips = 240;
    bool lineAuto = true;
    double beforeTwips = 0, afterTwips = 0;
    // Start values that mean "not given by any layer". The indent needs a huge number instead of
    // -1 because a hanging indent is itself negative.
    double beforeLines = -1, afterLines = -1, firstLineChars = 1e9;
};

// Lays one layer over the properties: what the layer does not mention keeps its value. The result
// therefore depends on calling it in order from the defaults up to the run's own settings.
void ApplyRun(RunProps& p, xml_node rPr) {
    if (!rPr) {
        return;
    }
    // The two names are taken separately, so a style that sets only the East Asian font keeps the
    // Latin one from below.
    if (xml_node f = rPr.child("w:rFonts")) {
        if (f.attribute("w:ascii")) {
            p.ascii = f.attribute("w:ascii").value();
        }
        if (f.attribute("w:eastAsia")) {
            p.eastAsia = f.attribute("w:eastAsia").value();
        }
    }
    if (xml_node sz = rPr.child("w:sz")) {
        p.halfPoints = xml::Number(sz, "w:val", p.halfPoints);
    }
    if (xml_node b = rPr.child("w:b")) {
        // An element that is present but switched off writes 0, which lets a run cancel the bold
        // of its style.
        p.bold = xml::OnOff(b) ? wdTrue : 0;
    }
    if (xml_node i = rPr.child("w:i")) {
        p.italic = xml::OnOff(i) ? wdTrue : 0;
    }
    if (xml_node c = rPr.child("w:color")) {
        std::string v = c.attribute("w:val").value();
        int bgr = units::BgrFromHex(v);
        // A negative answer means no usable color; automatic then also replaces a color set by a
        // lower layer.
        p.color = bgr < 0 ? wdColorAutomatic : bgr;
    }
}

// Whatever is not listed, an empty value included, reads as left. "distribute" is folded into
// justified.
int Alignment(const std::string& jc) {
    if (jc == "center") {
        return wdAlignParagraphCenter;
    }
    if (jc == "right" || jc == "end") {
        return wdAlignParagraphRight;
    }
    if (jc == "both" || jc == "distribute") {
        return wdAlignParagraphJustify;
    }
    return wdAlignParagraphLeft;
}

// The paragraph counterpart of ApplyRun, with the same rule that absent settings keep the value of
// the layer below.
void ApplyPara(ParaProps& p, xml_node pPr) {
    if (!pPr) {
        return;
    }
    if (xml_node jc = pPr.child("w:jc")) {
        p.alignment = Alignment(jc.attribute("w:val").value());
    }
    if (xml_node ind = pPr.child("w:ind")) {
        // w:left wins over its other spelling w:start, and the inherited indent stands if neither
        // is there.
        p.leftTwips = xml::Number(ind, "w:left", xml::Number(ind, "w:start", p.leftTwips));
        // A hanging indent wins over a first-line one and is stored negative: w:hanging="420"
        // becomes -420 twips, which is -21 pt.
        if (ind.attribute("w:hanging")) {
            p.firstLineTwips = -xml::Number(ind, "w:hanging", 0);
        } else if (ind.attribute("w:firstLine")) {
            p.firstLineTwips = xml::Number(ind, "w:firstLine", 0);
        }
        // Character indents come in hundredths, so w:firstLineChars="200" is 2 characters.
        if (ind.attribute("w:hangingChars")) {
            p.firstLineChars = -xml::Number(ind, "w:hangingChars", 0) / 100.0;
        } else if (ind.attribute("w:firstLineChars")) {
            p.firstLineChars = xml::Number(ind, "w:firstLineChars", 0) / 100.0;
        }
    }
    if (xml_node sp = pPr.child("w:spacing")) {
        // The rule is looked at only together with a line value, so a layer that sets just the
        // space before leaves the inherited line spacing whole. A missing rule counts as "auto",
        // where 240 is one line.
        if (sp.attribute("w:line")) {
            p.lineTwips = xml::Number(sp, "w:line", 240);
            std::string rule = sp.attribute("w:lineRule").value();
            p.lineAuto = rule.empty() || rule == "auto";
        }
        p.beforeTwips = xml::Number(sp, "w:before", p.beforeTwips);
        p.afterTwips = xml::Number(sp, "w:after", p.afterTwips);
        // Hundredths of a line: 50 is half a line.
        if (sp.attribute("w:beforeLines")) {
            p.beforeLines = xml::Number(sp, "w:beforeLines", 0) / 100.0;
        }
        if (sp.attribute("w:afterLines")) {
            p.afterLines = xml::Number(sp, "w:afterLines", 0) / 100.0;
        }
    }
}

// The nodes are handles into the parsed styles part, not copies. Read keeps that document alive
// until all paragraphs are done.
struct Style {
    std::string basedOn;
    xml_node pPr, rPr;
};

// Turns one package into one Document. Relationships and styles are loaded first, because
// paragraphs resolve style ids and section ends resolve header ids while the body is walked. The
// walk appends paragraphs to a story, registers tables and shapes, and closes sections as it meets
// them. A Reader serves a single Read: the document is moved out at the end, and the styles stay
// behind.
class Reader {
public:
    explicit Reader(OoxmlPackage& package) : m_pkg(package) {}

    std::unique_ptr<Document> Read() {
        m_doc = std::make_unique<Document>();
        // The usual place of the main part, used unless the package's own relationships name
        // another.
        std::string main = "word/document.xml";
        for (auto& [id, target] : m_pkg.Relationships("")) {
            (void)id;
            // Looks for "document" in the target and the .xml ending, which passes over parts such
            // as docProps/core.xml. The length test keeps size() - 4 from wrapping round for short
            // targets.
            if (target.find("document") != std::string::npos && target.size() > 4 &&
                target.compare(target.size() - 4, 4, ".xml") == 0) {
                main = target;
            }
        }
        if (!m_pkg.HasPart(main)) {
            throw Error(ErrorKind::BadFile, "文件不是可读取的文字处理文档");
        }
        m_rels = m_pkg.Relationships(main);
        auto styles = m_pkg.ReadXml("word/styles.xml");
        ReadStyles(*styles);
        auto doc = m_pkg.ReadXml(main);
        xml_node body = doc->child("w:document").child("w:body");
        if (!body) {
            throw Error(ErrorKind::BadFile, "文件已损坏，无法读取（缺少正文）");
        }
        m_sectionStart = 0;
        ReadBlocks(body, *m_doc->body, true);
        // The last section's properties stand in the body itself, after its paragraphs. Without
        // them a section is still closed when none exists yet or when paragraphs follow the last
        // break, so that each body paragraph belongs to a section.
        if (m_doc->Sections.Count() == 0 || body.child("w:sectPr") ||
            m_sectionStart < m_doc->body->paragraphs.size()) {
            EndSection(body.child("w:sectPr"));
        }
        // The move must be written out: m_doc is a member, and a unique_ptr cannot be copied.
        return std::move(m_doc);
    }

private:
    // Paragraph and character styles share one map by id, and a repeated id keeps the last
    // definition. Missing defaults are harmless, since the Apply functions return at once for an
    // empty node.
    void ReadStyles(pugi::xml_document& styles) {
        xml_node root = styles.child("w:styles");
        xml_node defaults = root.child("w:docDefaults");
        ApplyRun(m_defaultRun, defaults.child("w:rPrDefault").child("w:rPr"));
        ApplyPara(m_defaultPara, defaults.child("w:pPrDefault").child("w:pPr"));
        for (xml_node s : root.children("w:style")) {
            Style st;
            st.basedOn = s.child("w:basedOn").attribute("w:val").value();
            st.pPr = s.child("w:pPr");
            st.rPr = s.child("w:rPr");
            m_styles[s.attribute("w:styleId").value()] = st;
            if (std::string(s.attribute("w:default").value()) == "1" &&
                std::string(s.attribute("w:type").value()) == "paragraph") {
                m_defaultStyle = s.attribute("w:styleId").value();
            }
        }
    }

    // The style chain from the base to `id` (bounded, a loop in basedOn ends it).
    std::vector<const Style*> Chain(std::string id) const {
        // The pointers stay good because a std::map does not move its elements.
        std::vector<const Style*> out;
        for (int guard = 0; guard < 32 && !id.empty(); ++guard) {
            auto it = m_styles.find(id);
            if (it == m_styles.end()) {
                // An id without a style ends the chain, and the part already found still applies.
                break;
            }
            // Put in front, so a style B based on A gives A, B, and B's settings are applied last
            // and win.
            out.insert(out.begin(), &it->second);
            id = it->second.basedOn;
        }
        return out;
    }

    // Walks block content in order and passes over anything else, such as properties. isBody is
    // false for headers, footers, text boxes and tables outside the document's own list; their
    // paragraphs close no section and their drawings become no shapes.
    void ReadBlocks(xml_node parent, Story& story, bool isBody) {
        for (xml_node n : parent.children()) {
            std::string name = n.name();
            if (name == "w:p") {
                ReadParagraph(n, story, isBody);
            } else if (name == "w:tbl") {
                ReadTable(n, story, isBody);
            } else if (name == "w:sdt") {
                // A content control is only a wrapper, so its content is read as if it stood in
                // the parent.
                ReadBlocks(n.child("w:sdtContent"), story, isBody);
            }
        }
    }

    // Builds one stored paragraph: properties are layered from defaults over the style chain to
    // direct settings, runs are read on top of them, and the totals are then converted to points,
    // lines and characters.
    void ReadParagraph(xml_node p, Story& story, bool isBody) {
        ParagraphData data;
        xml_node pPr = p.child("w:pPr");
        std::string styleId = pPr.child("w:pStyle").attribute("w:val").value();
        if (styleId.empty()) {
            styleId = m_defaultStyle;
        }
        ParaProps pp = m_defaultPara;
        RunProps baseRun = m_defaultRun;
        for (const Style* s : Chain(styleId)) {
            ApplyPara(pp, s->pPr);
            ApplyRun(baseRun, s->rPr);
        }
        ApplyPara(pp, pPr);
        // The paragraph mark has settings of its own. They are kept apart from baseRun because the
        // runs of the paragraph do not inherit them.
        RunProps markRun = baseRun;
        ApplyRun(markRun, pPr.child("w:rPr"));

        // Fields are tracked within one paragraph. Clearing here keeps one left open above from
        // swallowing this paragraph's text as instructions.
        m_field.clear();
        m_fieldDepth = 0;
        ReadRuns(p, data, baseRun, isBody);
        // A paragraph without text gets an empty run in the mark's font, so that its font can
        // still be read and the size lookup below has a front run.
        if (data.runs.empty()) {
            data.runs.push_back({"", MakeFont(markRun, "")});
        }
        ParagraphFormat& f = data.format;
        f.Alignment = pp.alignment;
        f.FirstLineIndent = units::FromTwips(pp.firstLineTwips);
        f.LeftIndent = units::FromTwips(pp.leftTwips);
        // For automatic spacing the value counts 240ths of a line at 12 pt: 360 gives 18.
        // Otherwise it is a length, and 400 twips give 20 pt.
        f.LineSpacing = pp.lineAuto ? float(std::round(pp.lineTwips) / 240.0 * 12.0)
                                    : units::FromTwips(pp.lineTwips);
        float before = units::FromTwips(pp.beforeTwips), after = units::FromTwips(pp.afterTwips);
        // A count of lines wins if a layer gave one. Otherwise the points are divided by 12: 156
        // twips are 7.8 pt, or 0.65 lines.
        f.LineUnitBefore = pp.beforeLines >= 0 ? float(pp.beforeLines) : Round2(before / 12.0);
        f.LineUnitAfter = pp.afterLines >= 0 ? float(pp.afterLines) : Round2(after / 12.0);
        // The first run with text sets the character width for the indent: 480 twips are 24 pt,
        // which at 12 pt type makes 2 characters. The size check below avoids a division by zero.
        float fontSize = data.runs.front().font.Size;
        for (const TextRun& r : data.runs) {
            if (!r.text.empty()) {
                fontSize = r.font.Size;
                break;
            }
        }
        f.CharacterUnitFirstLineIndent =
            pp.firstLineChars < 1e8 ? float(pp.firstLineChars)
                                    : (fontSize > 0 ? Round2(f.FirstLineIndent / fontSize) : 0);
        // Must come before EndSection: the paragraph that carries the section properties is the
        // last one of that section and has to be in the story to be counted in.
        story.paragraphs.push_back(std::move(data));
        if (isBody) {
            if (xml_node sect = pPr.child("w:sectPr")) {
                EndSection(sect);
            }
        }
    }

    // Picks the font name by the kind of text. Empty text takes the Latin name, unless only an
    // East Asian one is known.
    Font MakeFont(const RunProps& r, const std::string& text) const {
        Font f;
        f.Name = IsCjk(text) || (text.empty() && !r.eastAsia.empty() && r.ascii.empty())
                     ? r.eastAsia
                     : r.ascii;
        // CJK text without an East Asian font falls back to the Latin name, so the name is blank
        // only if both are.
        if (IsCjk(text) && f.Name.empty()) {
            f.Name = r.ascii;
        }
        f.Size = units::FromHalfPoints(r.halfPoints);
        f.Bold = r.bold;
        f.Italic = r.italic;
        f.Color = r.color;
        return f;
    }

    void AddText(ParagraphData& data, const RunProps& rp, const std::string& text) {
        // Between the start of a field and its separator the text is instruction, not something
        // the page shows. FieldChar switches this state.
        if (m_fieldDepth > 0 && m_inInstr) {
            return;
        }
        // Split CJK from Latin so that each piece reports the font it is shown in.
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t j = i;
            unsigned char c0 = text[i];
            // Length of the character from its UTF-8 lead byte, so that the text is cut between
            // characters and not inside one.
            std::size_t len0 = c0 < 0x80 ? 1 : c0 < 0xE0 ? 2 : c0 < 0xF0 ? 3 : 4;
            bool cjk = IsCjk(text.substr(i, len0));
            // The first character always matches its own kind, so each round moves on by at least
            // one. "第3章" yields three pieces. If a cut-off character pushes j past the end, substr
            // stops at the end and the outer loop finishes.
            while (j < text.size()) {
                unsigned char c = text[j];
                std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                if (IsCjk(text.substr(j, len)) != cjk) {
                    break;
                }
                j += len;
            }
            std::string piece = text.substr(i, j - i);
            // MakeFont only asks which kind of text it gets, so one fixed sample for each kind is
            // enough.
            Font f = MakeFont(rp, cjk ? "\xe4\xb8\x80" : "a");
            // Joins a piece to the run before it when font and kind agree, so how the file splits
            // its runs does not show. The kind is compared too, because CJK and Latin text may
            // share a font name and farEast must stay true for the whole run.
            if (!data.runs.empty() && data.runs.back().font == f &&
                data.runs.back().farEast == cjk) {
                data.runs.back().text += piece;
            } else {
                data.runs.push_back({piece, f, cjk});
            }
            i = j;
        }
    }

    // Reads the inline content of a paragraph, calling itself for wrappers such as hyperlinks and
    // insertions. Element names not listed are skipped with their content; tracked deletions are
    // among them.
    void ReadRuns(xml_node parent, ParagraphData& data, const RunProps& base, bool isBody) {
        for (xml_node n : parent.children()) {
            std::string name = n.name();
            if (name == "w:r") {
                // Each run starts again from the paragraph's base, so nothing carries over from
                // the run before. Its character style comes next and its direct settings last.
                RunProps rp = base;
                xml_node rPr = n.child("w:rPr");
                if (xml_node rs = rPr.child("w:rStyle")) {
                    for (const Style* s : Chain(rs.attribute("w:val").value())) {
                        ApplyRun(rp, s->rPr);
                    }
                }
                ApplyRun(rp, rPr);
                for (xml_node c : n.children()) {
                    std::string cn = c.name();
                    if (cn == "w:t") {
                        AddText(data, rp, c.text().get());
                    } else if (cn == "w:tab") {
                        AddText(data, rp, "\t");
                    } else if (cn == "w:br" || cn == "w:cr") {
                        // Breaks of whatever kind become "\v", a page break included.
                        AddText(data, rp, "\v");
                    } else if (cn == "w:fldChar") {
                        FieldChar(c, data);
                    } else if (cn == "w:instrText" && m_fieldDepth > 0 && m_inInstr) {
                        // Instructions may be spread over several runs, so they are appended to
                        // the innermost open field.
                        m_field.back() += c.text().get();
                    } else if (cn == "w:drawing") {
                        ReadDrawing(c, isBody);
                    } else if (cn == "mc:AlternateContent") {
                        // Only the first branch is read. The fallback branch describes the same
                        // drawing again and would add the shape twice.
                        ReadDrawing(c.child("mc:Choice"), isBody);
                    }
                }
            } else if (name == "w:fldSimple") {
                // The short form of a field holds its instruction in an attribute; the runs inside
                // are its shown result and are read as ordinary text.
                data.fields.push_back({{n.attribute("w:instr").value()}});
                ReadRuns(n, data, base, isBody);
            } else if (name == "w:hyperlink" || name == "w:smartTag" || name == "w:ins" ||
                       name == "w:sdt" || name == "w:sdtContent" || name == "w:customXml") {
                ReadRuns(name == "w:sdt" ? n.child("w:sdtContent") : n, data, base, isBody);
            }
        }
    }

    // Follows a field through its marks: begin opens an instruction, separate switches to the
    // shown result, end records the field. Begin, " PAGE ", separate, "1", end leaves a field "
    // PAGE " and the text "1". An end without a begin is ignored, and an inner field is recorded
    // before the one around it.
    void FieldChar(xml_node c, ParagraphData& data) {
        std::string type = c.attribute("w:fldCharType").value();
        if (type == "begin") {
            ++m_fieldDepth;
            m_inInstr = true;
            m_field.emplace_back();
        } else if (type == "separate") {
            m_inInstr = false;
        } else if (type == "end" && m_fieldDepth > 0) {
            --m_fieldDepth;
            m_inInstr = false;
            data.fields.push_back({{m_field.back()}});
            m_field.pop_back();
        }
    }

    // Turns an anchored drawing of the body into a Shape with its place, wrapping, colors and
    // text.
    void ReadDrawing(xml_node drawing, bool isBody) {
        xml_node anchor = drawing.child("wp:anchor");
        if (!anchor) {
            // When called for an alternate-content branch the anchor lies deeper, inside a
            // w:drawing, so a direct child is not enough.
            anchor = xml::Find(drawing, "wp:anchor");
        }
        // Outside the body an anchored drawing is dropped whole, the text of its box included.
        if (!anchor || !isBody) {
            return;  // in line with the text: not a shape
        }
        Shape s;
        xml_node ext = anchor.child("wp:extent");
        // There are 12700 EMU to a point, so an extent of 1270000 reads 100 pt.
        s.Width = units::FromEmu(xml::Number(ext, "cx", 0));
        s.Height = units::FromEmu(xml::Number(ext, "cy", 0));
        xml_node ph = anchor.child("wp:positionH"), pv = anchor.child("wp:positionV");
        // A shape placed by alignment instead of by distance has no offset element; the empty text
        // then converts to 0.
        s.Left = units::FromEmu(std::atof(ph.child("wp:posOffset").text().get()));
        s.Top = units::FromEmu(std::atof(pv.child("wp:posOffset").text().get()));
        std::string rh = ph.attribute("relativeFrom").value(),
                    rv = pv.attribute("relativeFrom").value();
        // Other reference frames fall back to the column here and to the paragraph below.
        s.RelativeHorizontalPosition = rh == "margin" ? wdRelativeHorizontalPositionMargin
                                       : rh == "page" ? wdRelativeHorizontalPositionPage
                                                      : wdRelativeHorizontalPositionColumn;
        s.RelativeVerticalPosition = rv == "margin" ? wdRelativeVerticalPositionMargin
                                     : rv == "page" ? wdRelativeVerticalPositionPage
                                                    : wdRelativeVerticalPositionParagraph;
        WrapFormat& w = s.WrapFormat;
        w.DistanceTop = units::FromEmu(xml::Number(anchor, "distT", 0));
        w.DistanceBottom = units::FromEmu(xml::Number(anchor, "distB", 0));
        w.DistanceLeft = units::FromEmu(xml::Number(anchor, "distL", 0));
        w.DistanceRight = units::FromEmu(xml::Number(anchor, "distR", 0));
        xml_node wrap;
        // The kind of wrapping is in the element's name, hence the match on the prefix. With no
        // such element the name is empty and the type becomes wdWrapNone.
        for (xml_node c : anchor.children()) {
            if (std::strncmp(c.name(), "wp:wrap", 7) == 0) {
                wrap = c;
            }
        }
        std::string wn = wrap.name();
        w.Type = wn == "wp:wrapSquare"         ? wdWrapSquare
                 : wn == "wp:wrapTight"        ? wdWrapTight
                 : wn == "wp:wrapThrough"      ? wdWrapThrough
                 : wn == "wp:wrapTopAndBottom" ? wdWrapTopBottom
                                               : wdWrapNone;
        std::string side = wrap.attribute("wrapText").value();
        w.Side = side == "left"      ? wdWrapLeft
                 : side == "right"   ? wdWrapRight
                 : side == "largest" ? wdWrapLargest
                                     : wdWrapBoth;
        xml_node docPr = anchor.child("wp:docPr");
        int id = int(xml::Number(docPr, "id", 0));
        // An anchor without a text-box shape inside counts as a picture, which decides the
        // fallback name and where the line and fill are looked up.
        xml_node wsp = xml::Find(anchor, "wps:wsp");
        int kind = wsp ? kTextBoxShape : kPictureShape;
        s.Name = docPr.attribute("name").value();
        if (s.Name.empty()) {
            s.Name =
                std::string(kind == kTextBoxShape ? "Text Box " : "Picture ") + std::to_string(id);
        }
        xml_node spPr = wsp ? wsp.child("wps:spPr") : xml::Find(anchor, "pic:spPr");
        if (xml_node ln = spPr.child("a:ln")) {
            // A line without a width gets 9525 EMU, which is 0.75 pt like the default of
            // LineFormat.
            s.Line.Weight = units::FromEmu(xml::Number(ln, "w", 9525));
            if (xml_node clr = ln.child("a:solidFill").child("a:srgbClr")) {
                // A color that cannot be read comes back negative and is raised to 0. If there is
                // no plain RGB color at all, the default of the struct stays.
                s.Line.ForeColor.RGB = std::max(0, units::BgrFromHex(clr.attribute("val").value()));
            }
        }
        if (xml_node clr = spPr.child("a:solidFill").child("a:srgbClr")) {
            s.Fill.ForeColor.RGB = std::max(0, units::BgrFromHex(clr.attribute("val").value()));
        }
        if (xml_node content = xml::Find(wsp, "w:txbxContent")) {
            // The box sits inside a run of the outer paragraph, perhaps within a field. Reading
            // the box's own paragraphs clears the field state, so it is put aside and restored for
            // the rest of that outer paragraph.
            auto saveField = m_field;
            int saveDepth = m_fieldDepth;
            bool saveInstr = m_inInstr;
            ReadBlocks(content, *s.TextFrame.story, false);
            m_field = saveField;
            m_fieldDepth = saveDepth;
            m_inInstr = saveInstr;
        }
        // Gives each shape, pictures too, at least one paragraph, so its text range is not empty.
        if (s.TextFrame.story->paragraphs.empty()) {
            s.TextFrame.story->paragraphs.emplace_back();
        }
        m_doc->Shapes.Add(std::move(s));
    }

    // Reads one side of a border; a missing element means no line. Styles without a case of their
    // own count as single.
    static Border ReadBorder(xml_node b) {
        Border out;
        if (!b) {
            return out;
        }
        std::string v = b.attribute("w:val").value();
        out.LineStyle = (v == "nil" || v == "none" || v.empty()) ? wdLineStyleNone
                        : v == "double"                          ? wdLineStyleDouble
                        : v == "dotted"                          ? wdLineStyleDot
                        : v == "dashed"                          ? 3
                                                                 : wdLineStyleSingle;
        // Width and color are kept only for a visible line, so any two absent borders compare
        // equal.
        if (out.LineStyle != wdLineStyleNone) {
            out.LineWidth = int(xml::Number(b, "w:sz", 4));
            int bgr = units::BgrFromHex(b.attribute("w:color").value());
            out.Color = bgr < 0 ? wdColorAutomatic : bgr;
        }
        return out;
    }

    // Keeps the raw word next to the border, because ReadBorder gives the same result for "nil",
    // "none" and a side that is not there.
    static tables::StoredLine ReadStoredLine(xml_node b) {
        return {ReadBorder(b), b.attribute("w:val").value()};
    }

    // A table of another story (a header, a footer, a text box) or one inside a table's cell:
    // not one of the document's tables, its cells' paragraphs are paragraphs of the story.
    void ReadTableText(xml_node tbl, Story& story) {
        for (xml_node tr : tbl.children("w:tr")) {
            for (xml_node tc : tr.children("w:tc")) {
                std::size_t first = story.paragraphs.size();
                // Passing false also sends tables nested deeper through this same function.
                ReadBlocks(tc, story, false);
                // A cell without a paragraph gets an empty one. Otherwise the cell mark below
                // would land on the paragraph of the cell before, or on nothing in an empty story.
                if (story.paragraphs.size() == first) {
                    story.paragraphs.emplace_back();
                }
                story.paragraphs.back().end = "\r\a";
            }
        }
    }

    // Reads a table that belongs to the document: rows and cells go into TableData, the cells'
    // text into the body story, and the stored borders aside until the whole grid is known. Other
    // tables are handed to ReadTableText.
    void ReadTable(xml_node tbl, Story& story, bool isBody) {
        if (!isBody || m_tableDepth > 0) {
            ReadTableText(tbl, story);
            return;
        }
        ++m_tableDepth;
        // Takes the table's place at once, since its paragraphs are stamped with its number while
        // they are read. The data is built in `t` and moved in at the end.
        m_doc->tables->emplace_back();
        int tableIndex = int(m_doc->tables->size());
        TableData t;
        xml_node tblPr = tbl.child("w:tblPr");
        std::string jc = tblPr.child("w:jc").attribute("w:val").value();
        t.rowAlignment = jc == "center"                   ? wdAlignRowCenter
                         : (jc == "right" || jc == "end") ? wdAlignRowRight
                                                          : wdAlignRowLeft;
        std::vector<double> grid;
        for (xml_node g : tbl.child("w:tblGrid").children("w:gridCol")) {
            grid.push_back(xml::Number(g, "w:w", 0));
        }
        xml_node tb = tblPr.child("w:tblBorders");
        // Same order as the slots of Word::Borders, top to vertical, so index i means the same
        // side on both. Cells use the first four only.
        const char* names[6] = {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"};
        const char* alt[6] = {"w:top", "w:start", "w:bottom", "w:end", "w:insideH", "w:insideV"};
        tables::StoredTable stored;
        for (int i = 0; i < 6; ++i) {
            if (xml_node b = tb.child(names[i]) ? tb.child(names[i]) : tb.child(alt[i])) {
                stored.side[i] = ReadStoredLine(b);
            }
        }
        // Grid column -> the cell of the row above that a vertical merge continues.
        std::map<int, int> openMerge;
        int row = 0;
        long gridPlaces = 0;
        for (xml_node tr : tbl.children("w:tr")) {
            ++row;
            float height =
                units::FromTwips(xml::Number(tr.child("w:trPr").child("w:trHeight"), "w:val", 0));
            t.rowHeights.push_back(height);
            stored.grid.emplace_back();
            // gridCol counts grid columns and colIndex counts cells of the row. After a first cell
            // that spans 2 they are 2 and 1.
            int gridCol = 0, colIndex = 0;
            for (xml_node tc : tr.children("w:tc")) {
                xml_node tcPr = tc.child("w:tcPr");
                // At least 1, so that each cell moves the grid on, and at most the limit, so that
                // the sums below stay small.
                int span = std::max(1, int(xml::Number(tcPr.child("w:gridSpan"), "w:val", 1)));
                span = std::min(span, kMaxGridColumns);
                gridPlaces += span;
                // Tested before the grid row is widened, so an oversized table is refused before
                // memory is spent on it.
                if (gridCol + span > kMaxGridColumns || gridPlaces > kMaxGridPlaces) {
                    throw Error(ErrorKind::Limit, "文件中的表格过宽，无法读取");
                }
                ++colIndex;
                xml_node vm = tcPr.child("w:vMerge");
                // A merge mark with no value continues the cell above; only "restart" begins a new
                // one.
                bool continues = vm && std::string(vm.attribute("w:val").value()) != "restart";
                // A continuation with nothing open above it is kept as a cell of its own instead
                // of losing its text.
                if (continues && openMerge.count(gridCol)) {
                    // Part of the cell above, which the object model reports once: the word
                    // processor keeps a merged cell's text in its first cell, and a
                    // continuation's (empty) paragraphs are neither paragraphs nor cells.
                    Story continuation;
                    ReadBlocks(tc, continuation, false);
                    // Fills the new places with the number of the cell above, so a merged cell
                    // shows as one number over several rows. From column 1 with span 2, places 1
                    // and 2 are filled.
                    stored.grid.back().resize(gridCol + span, openMerge[gridCol]);
                    gridCol += span;
                    continue;
                }
                CellData c;
                c.RowIndex = row;
                // Skipped continuations were counted as well, so the cell right of one still has
                // ColumnIndex 2.
                c.ColumnIndex = colIndex;
                c.gridColumn = gridCol + 1;
                c.Height = height;
                double w = xml::Number(tcPr.child("w:tcW"), "w:w", -1);
                // No stored width: add up the grid columns the cell covers, as far as the grid
                // goes. A span of 2 over 2000 and 3000 twips is 250 pt wide.
                if (w < 0) {
                    w = 0;
                    for (int g = gridCol; g < gridCol + span && g < int(grid.size()); ++g) {
                        w += grid[g];
                    }
                }
                c.Width = units::FromTwips(w);
                std::string va = tcPr.child("w:vAlign").attribute("w:val").value();
                c.VerticalAlignment = va == "center"   ? wdCellAlignVerticalCenter
                                      : va == "bottom" ? wdCellAlignVerticalBottom
                                                       : wdCellAlignVerticalTop;
                if (xml_node shd = tcPr.child("w:shd")) {
                    int bgr = units::BgrFromHex(shd.attribute("w:fill").value());
                    c.Shading.BackgroundPatternColor = bgr < 0 ? wdColorAutomatic : bgr;
                }
                tables::StoredCell sc;
                xml_node cb = tcPr.child("w:tcBorders");
                for (int i = 0; i < 4; ++i) {
                    if (xml_node b = cb.child(names[i]) ? cb.child(names[i]) : cb.child(alt[i])) {
                        sc.side[i] = ReadStoredLine(b);
                    }
                }
                // Has to grow in step with t.cells, because the numbers in the grid count the
                // cells in both lists.
                stored.cells.push_back(sc);
                // Start and number are taken before the content is read, since reading appends to
                // the same story.
                c.firstParagraph = int(story.paragraphs.size());
                int cellNumber = int(t.cells.size()) + 1;
                ReadBlocks(tc, story, isBody);
                if (int(story.paragraphs.size()) == c.firstParagraph) {
                    story.paragraphs.emplace_back();
                }
                c.lastParagraph = int(story.paragraphs.size()) - 1;
                // Covers all that the cell added, so the paragraphs of a table nested in it are
                // also stamped with this outer table and cell.
                for (int i = c.firstParagraph; i <= c.lastParagraph; ++i) {
                    story.paragraphs[i].table = tableIndex;
                    story.paragraphs[i].cell = cellNumber;
                }
                story.paragraphs[c.lastParagraph].end = "\r\a";
                // A cell with a merge mark can be continued from below. A plain one closes
                // whatever was open in its column, so a later continuation cannot attach to a cell
                // further up.
                if (vm) {
                    openMerge[gridCol] = cellNumber;
                } else {
                    openMerge.erase(gridCol);
                }
                t.cells.push_back(c);
                stored.grid.back().resize(gridCol + span, cellNumber);
                gridCol += span;
            }
            // The largest number of cells in a row, which can be less than the columns of the grid
            // when cells span.
            t.columns = std::max(t.columns, colIndex);
        }
        t.rows = row;
        // Waits for the last row, because the borders are resolved over the finished grid.
        tables::ResolveBorders(stored, t);
        TranslateSumFields(t, story);
        (*m_doc->tables)[tableIndex - 1] = std::move(t);
        --m_tableDepth;
    }

    // LibreOffice keeps a formula field over the cells above only as " =" (or as its own
    // "sum <E2:E4>", or " =sum E2:E4"): a field whose shown value is the sum of the numbers above
    // it in its column reads as the word processor's "=SUM(ABOVE)".
    static void TranslateSumFields(TableData& t, Story& story) {
        // Joins the runs without end marks, so a cell holding 12 gives "12" and converts as a
        // number.
        auto textOf = [&](const CellData& c) {
            std::string s;
            for (int i = c.firstParagraph; i <= c.lastParagraph; ++i) {
                for (const TextRun& r : story.paragraphs[i].runs) {
                    s += r.text;
                }
            }
            return s;
        };
        for (CellData& c : t.cells) {
            ParagraphData& p = story.paragraphs[c.firstParagraph];
            if (p.fields.empty()) {
                continue;
            }
            std::string code = p.fields.front().Code.Text;
            std::string trimmed;
            // Drops blanks and case, so "sum <E2:E4>" becomes "sum<e2:e4>" and one prefix test
            // covers the spellings.
            for (char ch : code) {
                if (ch != ' ') {
                    trimmed += char(std::tolower(static_cast<unsigned char>(ch)));
                }
            }
            // Together with the next test this lets through only "=", "sum<..." and "=sum...". A
            // page number field stops here, and a formula such as "=a1*2" stops at the next one.
            if (trimmed.rfind("=", 0) != 0 && trimmed.rfind("sum<", 0) != 0) {
                continue;
            }
            // LibreOffice 7.4 stores its "sum <C1:C5>" in .doc as " =sum C1:C5".
            if (trimmed != "=" && trimmed.rfind("sum<", 0) != 0 && trimmed.rfind("=sum", 0) != 0) {
                continue;
            }
            double sum = 0;
            bool any = false;
            // Cells are in document order, so going backwards climbs the column from the formula
            // upwards.
            for (auto it = t.cells.rbegin(); it != t.cells.rend(); ++it) {
                // "Above" is the same column of the grid: merged cells before it in its row
                // make its ColumnIndex smaller than the cells' above.
                if (it->gridColumn != c.gridColumn || it->RowIndex >= c.RowIndex) {
                    continue;
                }
                std::string v = textOf(*it);
                char* end = nullptr;
                double d = std::strtod(v.c_str(), &end);
                // The whole text has to be a number. Text or blanks right above the formula are
                // passed over, but once a number was found they end the sum: under a heading, 80
                // and 90 the loop adds 90, then 80, and stops at the heading.
                if (v.empty() || (end && *end != '\0')) {
                    if (any) {
                        break;
                    }
                    continue;
                }
                sum += d;
                any = true;
            }
            double shown = std::strtod(textOf(c).c_str(), nullptr);
            // Allows for rounding in the sum, relative to its size and never tighter than 1e-9. If
            // the shown value is not this sum, the code stays as stored.
            if (any && std::fabs(shown - sum) < 1e-9 * std::max(1.0, std::fabs(sum))) {
                p.fields.front().Code.Text = " =SUM(ABOVE) ";
            }
        }
    }

    // Closes the section that runs from m_sectionStart to the end of the body so far. An empty
    // node is accepted and gives the defaults: 11906 by 16838 twips, which is A4, with margins of
    // 72 and 90 pt.
    void EndSection(xml_node sect) {
        Section s;
        xml_node pgSz = sect.child("w:pgSz");
        double w = xml::Number(pgSz, "w:w", 11906), h = xml::Number(pgSz, "w:h", 16838);
        s.PageSetup.PaperSize = PaperSize(w, h);
        xml_node mar = sect.child("w:pgMar");
        s.PageSetup.TopMargin = units::FromTwips(xml::Number(mar, "w:top", 1440));
        s.PageSetup.BottomMargin = units::FromTwips(xml::Number(mar, "w:bottom", 1440));
        s.PageSetup.LeftMargin = units::FromTwips(xml::Number(mar, "w:left", 1800));
        s.PageSetup.RightMargin = units::FromTwips(xml::Number(mar, "w:right", 1800));
        int columns = std::max(1, int(xml::Number(sect.child("w:cols"), "w:num", 1)));
        // Columns are a section setting, but ranges ask paragraphs for them, so the count is
        // written onto each paragraph of the section, those in tables included.
        for (std::size_t i = m_sectionStart; i < m_doc->body->paragraphs.size(); ++i) {
            m_doc->body->paragraphs[i].textColumns = columns;
        }
        m_sectionStart = m_doc->body->paragraphs.size();
        // Points into the list of sections, so it has to be used up before Add extends that list
        // below.
        const Section* previous =
            m_doc->Sections.Count() ? &m_doc->Sections.items().back() : nullptr;
        ReadHeaderFooters(sect, "w:headerReference", s.Headers,
                          previous ? &previous->Headers : nullptr);
        ReadHeaderFooters(sect, "w:footerReference", s.Footers,
                          previous ? &previous->Footers : nullptr);
        m_doc->Sections.Add(std::move(s));
    }

    // Adds exactly three entries in a fixed order, so Item(1) is the default one, followed by
    // first and even, whether or not the section names them.
    void ReadHeaderFooters(xml_node sect, const char* refName, Collection<HeaderFooter>& into,
                           const Collection<HeaderFooter>* inherit) {
        const char* types[3] = {"default", "first", "even"};
        for (int i = 0; i < 3; ++i) {
            HeaderFooter hf;
            bool found = false;
            for (xml_node ref : sect.children(refName)) {
                if (std::string(ref.attribute("w:type").value()) != types[i]) {
                    continue;
                }
                // The ids are those of the main part's relationships; a reference to an unknown id
                // is treated as if it were not there.
                auto it = m_rels.find(ref.attribute("r:id").value());
                if (it == m_rels.end()) {
                    continue;
                }
                auto part = m_pkg.ReadXml(it->second);
                xml_node root = part->first_child();
                ReadBlocks(root, *hf.story, false);
                found = true;
            }
            // A section that names no header of this type takes over the one before it. The copy
            // shares the same story object, so a change to one would show in both.
            if (!found && inherit && inherit->items().size() > std::size_t(i)) {
                hf = inherit->items()[i];
            }
            // An inherited story already got its paragraph in its own section, so this does not
            // add to a shared one.
            if (hf.story->paragraphs.empty()) {
                hf.story->paragraphs.emplace_back();
            }
            // Page numbers: the PAGE fields, aligned as their paragraph.
            if (hf.PageNumbers.Count() == 0) {
                // Skipped when an inherited entry brought its page numbers along, which would
                // otherwise be listed twice.
                for (const ParagraphData& p : hf.story->paragraphs) {
                    for (const Field& f : p.fields) {
                        // Only the first word counts: " PAGE \* MERGEFORMAT " is a page number,
                        // NUMPAGES is not.
                        std::istringstream words(f.Code.Text);
                        std::string first;
                        words >> first;
                        if (first == "PAGE") {
                            // Left, center and right have the same values 0, 1 and 2 for
                            // paragraphs and page numbers, so no conversion is needed.
                            hf.PageNumbers.Add({p.format.Alignment});
                        }
                    }
                }
            }
            into.Add(std::move(hf));
        }
    }

    // Compares in twips with the short side first, so a landscape page of 16838 by 11906 is still
    // A4.
    static int PaperSize(double w, double h) {
        if (w > h) {
            std::swap(w, h);
        }
        struct Size {
            double w, h;
            int size;
        };
        static const Size sizes[] = {{12240, 15840, wdPaperLetter}, {12240, 20160, wdPaperLegal},
                                     {16838, 23811, wdPaperA3},     {11906, 16838, wdPaperA4},
                                     {8391, 11906, wdPaperA5},      {14570, 20636, wdPaperB4},
                                     {10318, 14570, wdPaperB5}};
        for (const Size& s : sizes) {
            // Both sides may be off by 30 twips, 1.5 pt, which absorbs rounding by the program
            // that wrote the file.
            if (std::fabs(s.w - w) <= 30 && std::fabs(s.h - h) <= 30) {
                return s.size;
            }
        }
        return wdPaperCustom;
    }

    // Held by reference, so the package has to outlive the reader.
    OoxmlPackage& m_pkg;
    std::unique_ptr<Document> m_doc;
    std::map<std::string, std::string> m_rels;
    std::map<std::string, Style> m_styles;
    std::string m_defaultStyle;
    RunProps m_defaultRun;
    ParaProps m_defaultPara;
    // Index of the first body paragraph that no section has claimed yet.
    std::size_t m_sectionStart = 0;
    // Instructions of the fields now open, innermost last. Its size and m_fieldDepth change
    // together, which is why back() is valid whenever the depth is above 0.
    std::vector<std::string> m_field;
    int m_fieldDepth = 0;
    bool m_inInstr = false;
    // 1 while a table of the body is being read. It goes no higher, since a nested table is turned
    // away before the count is raised.
    int m_tableDepth = 0;
};

}  // namespace

// Uses a new Reader for each package, so no styles or open sections carry over between files.
// Errors leave as exceptions, and the partly filled document goes with the reader.
std::unique_ptr<Word::Document> ReadWordDocument(OoxmlPackage& package) {
    return Reader(package).Read();
}

}  // namespace plat::office
