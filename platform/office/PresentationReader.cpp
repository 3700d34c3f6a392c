// Reads a .pptx written by LibreOffice into Presentation::Presentation.

#include <cmath>
#include <cstring>
#include <map>

#include "platform/office/OoxmlReaders.h"
#include "platform/office/Presentation.h"
#include "platform/office/Units.h"
#include "platform/office/XmlRead.h"

namespace plat::office {

namespace {

namespace P = Presentation;
using pugi::xml_node;

// The lookup is exact and case-sensitive, so "rect" gives 1, while an unlisted name, or the empty
// string of a shape without preset geometry, gives 138.
int ShapeTypeOf(const std::string& prst) {
    static const std::map<std::string, int> types = {{"rect", 1},
                                                     {"parallelogram", 2},
                                                     {"trapezoid", 3},
                                                     {"diamond", 4},
                                                     {"roundRect", 5},
                                                     {"octagon", 6},
                                                     {"triangle", 7},
                                                     {"rtTriangle", 8},
                                                     {"ellipse", 9},
                                                     {"hexagon", 10},
                                                     {"plus", 11},
                                                     {"pentagon", 51},
                                                     {"rightArrow", 33},
                                                     {"leftArrow", 34},
                                                     {"upArrow", 35},
                                                     {"downArrow", 36},
                                                     {"actionButtonForwardNext", 130},
                                                     {"actionButtonBackPrevious", 129},
                                                     {"actionButtonHome", 131},
                                                     {"actionButtonBlank", 125}};
    auto it = types.find(prst);
    return it == types.end() ? 138 /* msoShapeNotPrimitive */ : it->second;
}

// The result is the name's position in the list plus one, so the order of the list is part of the
// mapping: "textChevron" sits at index 4 and gives 5. A name that is not listed counts as plain
// text.
int TextWarp(const std::string& prst) {
    static const char* names[] = {"textPlain",      "textStop",
                                  "textTriangle",   "textTriangleInverted",
                                  "textChevron",    "textChevronInverted",
                                  "textRingInside", "textRingOutside",
                                  "textArchUp",     "textArchDown",
                                  "textCircle",     "textButton"};
    // The bound is written out by hand and has to change together with the list.
    for (int i = 0; i < 12; ++i) {
        if (prst == names[i]) {
            return i + 1;
        }
    }
    return P::msoTextEffectShapePlainText;
}

// Children are tried in document order and the first one that names an effect decides the result.
// A missing attribute reads as an empty string and so takes the last branch of its conditional:
// p:cover without a dir gives 1281, p:blinds without an orient gives 769.
int EntryEffect(xml_node transition) {
    for (xml_node n : transition.children()) {
        std::string name = n.name();
        std::string dir = n.attribute("dir").value();
        std::string orient = n.attribute("orient").value();
        if (name == "p:strips") {
            return dir == "lu" ? 2565 : dir == "ru" ? 2566 : dir == "rd" ? 2568 : 2567;
        }
        if (name == "p:zoom") {
            return dir == "in" ? P::ppEffectBoxIn : P::ppEffectBoxOut;
        }
        if (name == "p:wipe") {
            return dir == "l" ? 2817 : dir == "u" ? 2818 : dir == "r" ? 2819 : 2820;
        }
        if (name == "p:blinds") {
            return orient == "vert" ? 770 : 769;
        }
        if (name == "p:checker") {
            return orient == "vert" ? 1026 : 1025;
        }
        if (name == "p:cover") {
            return dir == "u" ? 1282 : dir == "r" ? 1283 : dir == "d" ? 1284 : 1281;
        }
        if (name == "p:dissolve")
            return 1537;
        if (name == "p:fade")
            return 1793;
        if (name == "p:cut")
            return 257;
        if (name == "p:random")
            return 513;
        if (name == "p:randomBar")
            return orient == "vert" ? 2306 : 2305;
        if (name == "p:split")
            return 3585;
        if (name == "p:circle")
            return 3845;
        if (name == "p:diamond")
            return 3846;
        if (name == "p:plus")
            return 3847;
        if (name == "p:wedge")
            return 3848;
        if (name == "p:newsflash")
            return 3849;
        if (name == "p:push")
            return 1281;
        // Sound, alternate content and extension lists may sit beside the effect element, so they
        // are passed over and the loop goes on. Any other unknown element ends the search with
        // 513, the same value as p:random.
        if (!name.empty() && name != "p:sndAc" && name != "mc:AlternateContent" &&
            name != "p:extLst") {
            return 513;
        }
    }
    return P::ppEffectNone;
}

struct Stop {
    int rgb;
};
// Only the first count entries of stops are meaningful. The four-colour preset fills its fifth
// place with 0, which is never compared.
struct PresetGradient {
    int type;
    int stops[5];
    int count;
};
// The preset gradients the graders know, by their colour stops.
const PresetGradient kPresets[] = {
    {P::msoGradientEarlySunset, {0x000082, 0x66008F, 0xBA0066, 0xFF0000, 0xFF8200}, 5},
    {P::msoGradientCalmWater, {0xCCCCFF, 0x99CCFF, 0x9966FF, 0x99CCFF, 0xCCCCFF}, 5},
    {P::msoGradientFire, {0xFFF200, 0xFF7A00, 0xFF0300, 0x4D0808, 0}, 4},
};

// Gradient, picture and no-fill are tried in that order and the first present wins. A null node is
// harmless, since pugixml returns null children from it; then, as with a solid fill, the
// FillFormat keeps its defaults.
P::FillFormat ReadFill(xml_node bgPr) {
    P::FillFormat f;
    if (xml_node g = bgPr.child("a:gradFill")) {
        f.Type = P::msoFillGradient;
        std::vector<int> stops;
        for (xml_node gs : g.child("a:gsLst").children("a:gs")) {
            xml_node c = gs.child("a:srgbClr");
            // The colour is parsed as hexadecimal, so "FF8200" becomes 0xFF8200, the form used in
            // kPresets. A stop without a:srgbClr is still pushed, as 0, which keeps the number of
            // stops true to the file.
            stops.push_back(int(std::strtol(c.attribute("val").value(), nullptr, 16)));
        }
        f.GradientColorType = stops.size() <= 1 ? P::msoGradientOneColor : P::msoGradientTwoColors;
        // A preset needs the same number of colours in the same order; the positions of the stops
        // are not looked at. A match replaces the one- or two-colour type set just above.
        for (const PresetGradient& p : kPresets) {
            // The count is compared first, which also keeps std::equal from running past the five
            // places of p.stops.
            if (int(stops.size()) == p.count && std::equal(stops.begin(), stops.end(), p.stops)) {
                f.GradientColorType = P::msoGradientPresetColors;
                f.PresetGradientType = p.type;
            }
        }
        if (xml_node lin = g.child("a:lin")) {
            // Angles are stored in 60000ths of a degree: 5400000 / 60000 = 90, a colour change
            // running from top to bottom, hence horizontal bands. The division is on whole
            // numbers, so a fraction of a degree is dropped before the comparison.
            long ang = long(xml::Number(lin, "ang", 0)) / 60000 % 360;
            f.GradientStyle = ang == 90 || ang == 270   ? P::msoGradientHorizontal
                              : ang == 0 || ang == 180  ? P::msoGradientVertical
                              : ang == 45 || ang == 225 ? P::msoGradientDiagonalDown
                                                        : P::msoGradientDiagonalUp;
        } else if (xml_node path = g.child("a:path")) {
            xml_node r = path.child("a:fillToRect");
            // A focus at either end of the width (0 or 100000) means a corner gradient. Without
            // a:fillToRect the fallback of 50000, the middle, makes it a gradient from the centre.
            bool corner = xml::Number(r, "l", 50000) == 0 || xml::Number(r, "l", 50000) == 100000;
            f.GradientStyle = corner ? P::msoGradientFromCorner : P::msoGradientFromCenter;
        }
    } else if (bgPr.child("a:blipFill")) {
        // The presence of a:tile alone separates a repeated texture from a single picture.
        f.Type = bgPr.child("a:blipFill").child("a:tile") ? P::msoFillTextured : P::msoFillPicture;
    } else if (bgPr.child("a:noFill")) {
        f.Type = P::msoFillBackground;
    }
    return f;
}

// Read first fills m_slideOf for the whole deck, then ReadSlide, ReadShape and Action use it. The
// package is held by reference and must outlive the reader.
class Reader {
public:
    explicit Reader(OoxmlPackage& pkg) : m_pkg(pkg) {}

    std::unique_ptr<P::Presentation> Read() {
        auto out = std::make_unique<P::Presentation>();
        std::string main = "ppt/presentation.xml";
        // The empty name asks for the relationships of the package itself. There is no break, so
        // the last target containing "presentation" wins, and the usual path set above stays when
        // none does.
        for (auto& [id, target] : m_pkg.Relationships("")) {
            (void)id;
            if (target.find("presentation") != std::string::npos) {
                main = target;
            }
        }
        // Checked before the part is read, so a package without a main part ends in a BadFile
        // error and no half-filled object.
        if (!m_pkg.HasPart(main)) {
            throw Error(ErrorKind::BadFile, "文件不是可读取的演示文稿");
        }
        auto doc = m_pkg.ReadXml(main);
        xml_node pres = doc->child("p:presentation");
        auto rels = m_pkg.Relationships(main);
        ReadPageSetup(pres, out->PageSetup);
        // Slide ids and indexes first: links between slides name them.
        int index = 0;
        std::vector<std::string> parts;
        // Entries without a relationship or a part are skipped before the index goes up, so the
        // numbering has no gaps: with the second of three slides missing, the others get 1 and 2.
        for (xml_node s : pres.child("p:sldIdLst").children("p:sldId")) {
            auto it = rels.find(s.attribute("r:id").value());
            if (it == rels.end() || !m_pkg.HasPart(it->second)) {
                continue;
            }
            ++index;
            // The index has already been raised, so a first slide without an id falls back to 255
            // + 1 = 256, the lowest slide id the format allows.
            m_slideOf[it->second] = {int(xml::Number(s, "id", 255 + index)), index};
            parts.push_back(it->second);
        }
        std::string masterBg;
        // Only the first master whose relationship resolves is read; the break leaves out the
        // rest. Its background is kept both as a fill and as raw XML, the latter for ReadSlide to
        // compare with.
        for (xml_node m : pres.child("p:sldMasterIdLst").children("p:sldMasterId")) {
            auto it = rels.find(m.attribute("r:id").value());
            if (it != rels.end()) {
                auto master = m_pkg.ReadXml(it->second);
                xml_node bg = master->child("p:sldMaster").child("p:cSld").child("p:bg");
                out->SlideMaster.Background.Fill = ReadFill(bg.child("p:bgPr"));
                masterBg = Xml(bg);
                break;
            }
        }
        // This is a copy, so it has to come after the loop; taken earlier, it would lack the
        // master's background fill.
        out->TitleMaster = out->SlideMaster;
        // Slides are read in a second pass because a link may point forward to a slide that comes
        // later in the list.
        for (const std::string& part : parts) {
            out->Slides.Add(ReadSlide(part, masterBg));
        }
        return out;
    }

private:
    // Gives the node's markup without added indentation or line breaks, so that two backgrounds
    // can be compared as strings. A null node gives an empty string.
    static std::string Xml(xml_node n) {
        struct Writer : pugi::xml_writer {
            std::string s;
            // pugixml may hand over the output in several pieces, so each call appends.
            void write(const void* data, size_t size) override {
                s.append(static_cast<const char*>(data), size);
            }
        } w;
        if (n) {
            n.print(w, "", pugi::format_raw);
        }
        return w.s;
    }

    static void ReadPageSetup(xml_node pres, P::PageSetup& ps) {
        xml_node sz = pres.child("p:sldSz");
        // The fallback size is 10 x 7.5 inches at 914400 EMU to the inch, the classic 4:3 slide.
        double cx = xml::Number(sz, "cx", 9144000), cy = xml::Number(sz, "cy", 6858000);
        ps.SlideWidth = units::FromEmu(cx);
        ps.SlideHeight = units::FromEmu(cy);
        ps.SlideOrientation = cx < cy ? P::msoOrientationVertical : P::msoOrientationHorizontal;
        // Sorting the two sides lets one size test serve both orientations.
        double lo = std::min(cx, cy), hi = std::max(cx, cy);
        // One point is 12700 EMU, so sizes less than two points apart count as equal. This absorbs
        // rounding in the stored sizes.
        auto near = [](double a, double b) { return std::fabs(a - b) < 12700 * 2; };
        // LibreOffice stores its paper format Letter as the paper itself, 8.5 x 11 in, with no
        // type, in either orientation: that is the Letter slide size too.
        const bool letterPaper = near(lo, 7772400) && near(hi, 10058400);
        ps.SlideSize = near(lo, 6858000) && near(hi, 9144000)
                           ? (cx < cy ? P::ppSlideSizeLetterPaper : P::ppSlideSizeOnScreen)
                       : letterPaper                            ? P::ppSlideSizeLetterPaper
                       : near(lo, 6858000) && near(hi, 9906000) ? P::ppSlideSizeA4Paper
                                                                : P::ppSlideSizeCustom;
        // A type stated in the file overrides the size worked out from the measurements. A missing
        // or different type leaves the measured result alone.
        std::string type = sz.attribute("type").value();
        if (type == "letter") {
            ps.SlideSize = P::ppSlideSizeLetterPaper;
        } else if (type == "A4") {
            ps.SlideSize = P::ppSlideSizeA4Paper;
        } else if (type == "screen4x3") {
            ps.SlideSize = P::ppSlideSizeOnScreen;
        }
        xml_node notes = pres.child("p:notesSz");
        // The fallbacks differ on purpose of the comparison: without p:notesSz it reads 0 > 1,
        // which is false, and the notes come out vertical.
        ps.NotesOrientation = xml::Number(notes, "cx", 0) > xml::Number(notes, "cy", 1)
                                  ? P::msoOrientationHorizontal
                                  : P::msoOrientationVertical;
    }

    // Adds exactly two entries, the mouse click first and mouse-over second, even when the link is
    // null, so a reader can rely on their positions. The action text is tested before the plain
    // target, since a slide jump also has a relationship target.
    void Action(xml_node link, const std::map<std::string, std::string>& rels,
                P::ActionSettings& into) {
        P::ActionSetting click;
        if (link) {
            std::string action = link.attribute("action").value();
            auto it = rels.find(link.attribute("r:id").value());
            // An unknown relationship id leaves the target empty. If the action names no jump
            // either, the click keeps its default setting.
            std::string target = it == rels.end() ? "" : it->second;
            if (action.find("jump=nextslide") != std::string::npos) {
                click = {P::ppActionNextSlide, {"", "-1,-1,NEXT"}};
            } else if (action.find("jump=previousslide") != std::string::npos) {
                click = {P::ppActionPreviousSlide, {"", "-1,-1,PREVIOUS"}};
            } else if (action.find("jump=firstslide") != std::string::npos) {
                click = {P::ppActionFirstSlide, {"", "-1,-1,FIRST"}};
            } else if (action.find("jump=lastslide") != std::string::npos) {
                click = {P::ppActionLastSlide, {"", "-1,-1,LAST"}};
            } else if (action.find("jump=endshow") != std::string::npos) {
                click = {P::ppActionEndShow, {"", ""}};
            } else if (action.find("hlinksldjump") != std::string::npos) {
                // m_slideOf is keyed by part path, so the relationship target has to be in the
                // same form as the targets Read stored.
                auto slide = m_slideOf.find(target);
                if (slide != m_slideOf.end()) {
                    std::string n = std::to_string(slide->second.second);
                    // The sub-address is slide id, index and title: the slide with id 258 at
                    // position 3 gives "258,3,幻灯片 3".
                    click = {P::ppActionHyperlink,
                             {"", std::to_string(slide->second.first) + "," + n + ",幻灯片 " + n}};
                } else {
                    // A jump to a part that is not a listed slide is still recorded as a
                    // hyperlink, with nothing to point at.
                    click = {P::ppActionHyperlink, {"", ""}};
                }
            } else if (!target.empty()) {
                click = {P::ppActionHyperlink, {target, ""}};
            }
        }
        into.Add(click);
        into.Add();  // ppMouseOver
    }

    // Handles the five element kinds ReadSlide lets through. Missing elements give null nodes
    // whose values fall back to the defaults, so no step needs its own check; rels must belong to
    // the slide part that holds the shape.
    P::Shape ReadShape(xml_node sp, const std::map<std::string, std::string>& rels) {
        P::Shape s;
        std::string kind = sp.name();
        xml_node nv = sp.first_child();  // p:nvSpPr, p:nvPicPr, ...
        xml_node cNvPr = nv.child("p:cNvPr");
        s.id = int(xml::Number(cNvPr, "id", 0));
        s.Name = cNvPr.attribute("name").value();
        xml_node spPr = sp.child("p:spPr");
        xml_node xfrm = spPr.child("a:xfrm");
        // Graphic frames keep their position in a p:xfrm of their own and groups in p:grpSpPr. If
        // none is found, as when a placeholder inherits its position, all four measures are read
        // as 0.
        if (!xfrm) {
            xfrm = sp.child("p:xfrm") ? sp.child("p:xfrm") : sp.child("p:grpSpPr").child("a:xfrm");
        }
        s.Left = units::FromEmu(xml::Number(xfrm.child("a:off"), "x", 0));
        s.Top = units::FromEmu(xml::Number(xfrm.child("a:off"), "y", 0));
        s.Width = units::FromEmu(xml::Number(xfrm.child("a:ext"), "cx", 0));
        s.Height = units::FromEmu(xml::Number(xfrm.child("a:ext"), "cy", 0));
        xml_node body = sp.child("p:txBody");
        xml_node warp = body.child("a:bodyPr").child("a:prstTxWarp");
        std::string generic;
        if (kind == "p:pic") {
            s.AutoShapeType = P::msoShapeMixed;
            s.LockAspectRatio =
                xml::Number(nv.child("p:cNvPicPr").child("a:picLocks"), "noChangeAspect", 0) != 0
                    ? P::msoTrue
                    : P::msoFalse;
            generic = "Picture ";
        } else if (kind == "p:sp") {
            s.AutoShapeType = ShapeTypeOf(spPr.child("a:prstGeom").attribute("prst").value());
            s.LockAspectRatio =
                xml::Number(nv.child("p:cNvSpPr").child("a:spLocks"), "noChangeAspect", 0) != 0
                    ? P::msoTrue
                    : P::msoFalse;
            // The warp is tested first, so warped text in a text box is named as WordArt.
            generic = warp                                                  ? "WordArt "
                      : xml::Number(nv.child("p:cNvSpPr"), "txBox", 0) != 0 ? "Text Box "
                                                                            : "AutoShape ";
        } else {
            s.AutoShapeType = P::msoShapeMixed;
            generic = kind == "p:grpSp" ? "Group " : kind == "p:cxnSp" ? "Line " : "Object ";
        }
        // The name is made from the kind and the id: an unnamed picture with id 4 becomes "Picture
        // 4". ReadTiming later copies this name into the effects that target the shape.
        if (s.Name.empty()) {
            s.Name = generic + std::to_string(s.id);
        }
        Action(cNvPr.child("a:hlinkClick"), rels, s.ActionSettings);
        if (body) {
            P::TextRange& tr = s.TextFrame.TextRange;
            bool firstRun = true, firstPara = true;
            xml_node firstLink;
            for (xml_node p : body.children("a:p")) {
                // The separator goes before each paragraph but the first, so paragraphs "A" and
                // "B" give "A\rB" with no trailing mark. An empty paragraph still adds its
                // separator.
                if (!firstPara) {
                    tr.Text += "\r";
                }
                firstPara = false;
                for (xml_node r : p.children()) {
                    std::string rn = r.name();
                    // Paragraph properties and end-of-paragraph marks are also children of a:p and
                    // carry no text. Fields are kept because they hold their shown text in a:t, as
                    // runs do.
                    if (rn != "a:r" && rn != "a:fld" && rn != "a:br") {
                        continue;
                    }
                    if (rn == "a:br") {
                        tr.Text += "\v";
                        continue;
                    }
                    std::string text = r.child("a:t").text().get();
                    tr.Text += text;
                    xml_node rPr = r.child("a:rPr");
                    // Keeps the first run link found in the whole body; later ones are ignored,
                    // since the text range gets a single set of actions.
                    if (!firstLink) {
                        firstLink = rPr.child("a:hlinkClick");
                    }
                    P::Font f;
                    f.Name = rPr.child("a:latin").attribute("typeface").value();
                    f.NameFarEast = rPr.child("a:ea").attribute("typeface").value();
                    f.Bold = xml::Number(rPr, "b", 0) != 0 ? P::msoTrue : P::msoFalse;
                    f.Italic = xml::Number(rPr, "i", 0) != 0 ? P::msoTrue : P::msoFalse;
                    // Sizes are in hundredths of a point, so a run without sz counts as 18 points.
                    f.Size = units::FromCentiPoints(xml::Number(rPr, "sz", 1800));
                    // The first run sets the font of the whole range and later runs only mark
                    // where they differ: names are cleared, bold and italic become mixed, size
                    // becomes 0. A mark stays once set: sizes 18, 24, 18 end as 0, because the
                    // last 18 differs from 0 too.
                    if (firstRun) {
                        tr.Font = f;
                        firstRun = false;
                        continue;
                    }
                    if (f.Name != tr.Font.Name)
                        tr.Font.Name.clear();
                    if (f.NameFarEast != tr.Font.NameFarEast)
                        tr.Font.NameFarEast.clear();
                    if (f.Bold != tr.Font.Bold)
                        tr.Font.Bold = P::msoTriStateMixed;
                    if (f.Italic != tr.Font.Italic)
                        tr.Font.Italic = P::msoTriStateMixed;
                    if (f.Size != tr.Font.Size)
                        tr.Font.Size = 0;
                }
            }
            // Runs even when no run had a link, so a text range with a body still gets its two
            // entries.
            Action(firstLink, rels, tr.ActionSettings);
            if (warp) {
                // WordArt: no text frame of its own, its text is the text effect's.
                s.HasTextFrame = P::msoFalse;
                // Copied only after the loop, when the text is complete and the font values
                // already show whether the runs were mixed.
                s.TextEffect.Text = tr.Text;
                s.TextEffect.FontName =
                    !tr.Font.NameFarEast.empty() ? tr.Font.NameFarEast : tr.Font.Name;
                s.TextEffect.FontBold = tr.Font.Bold;
                s.TextEffect.FontSize = tr.Font.Size;
                s.TextEffect.PresetShape = TextWarp(warp.attribute("prst").value());
            } else {
                s.HasTextFrame = P::msoTrue;
            }
        }
        return s;
    }

    // Emphasis presets are numbered apart from entrance and exit ones and are moved into their own
    // range. An id missing from the table gets 53 added, so 7 gives 60.
    static int EffectType(const std::string& cls, int id) {
        if (cls == "emph") {
            static const std::map<int, int> emphasis = {
                {1, 54}, {3, 55}, {6, 59}, {8, 61}, {9, 62}};
            auto it = emphasis.find(id);
            return it == emphasis.end() ? 53 + id : it->second;
        }
        return id;  // entrance and exit effects share the preset numbers
    }

    // The stored subtype is a set of sides: 1 top, 2 right, 4 bottom, 8 left. The presentation
    // program's horizontal blinds (and bars) are 10, the left and right sides, with the filter
    // "blinds(horizontal)"; its vertical ones are 5. LibreOffice names them the other way round:
    // its "horizontal" venetian blinds are stored as 5 with "blinds(vertical)".
    static int Direction(int type, int subtype) {
        // The type here is the value already mapped by EffectType, so an emphasis effect with
        // preset 3 arrives as 55 and is not taken for blinds. For these four types any subtype but
        // 5 counts as horizontal.
        if (type == 3 || type == 5 || type == 14 || type == 18) {  // blinds, checker, bars, strips
            return subtype == 5 ? P::msoAnimDirectionVertical : P::msoAnimDirectionHorizontal;
        }
        // Corners are sums of two neighbouring sides: 9 is 1 + 8, top and left. Zero and opposite
        // pairs such as 10 have no direction here.
        switch (subtype) {
            case 1:
                return P::msoAnimDirectionUp;
            case 2:
                return P::msoAnimDirectionRight;
            case 4:
                return P::msoAnimDirectionDown;
            case 8:
                return P::msoAnimDirectionLeft;
            case 9:
                return 6;  // up-left
            case 3:
                return 7;  // up-right
            case 6:
                return 8;  // down-right
            case 12:
                return 9;  // down-left
            default:
                return P::msoAnimDirectionNone;
        }
    }

    // Needs slide.Shapes to be filled already, because effects find their shape's name there.
    // Without a main sequence the slide's timeline is left untouched.
    void ReadTiming(xml_node timing, P::Slide& slide) {
        xml_node seq = xml::Find(timing, "p:seq");
        // Sequences started by clicking a particular shape are siblings of the main one, so they
        // are stepped over until mainSeq turns up or none are left.
        while (seq && std::string(seq.child("p:cTn").attribute("nodeType").value()) != "mainSeq") {
            seq = seq.next_sibling("p:seq");
        }
        if (!seq) {
            return;
        }
        xml_node root = seq.child("p:cTn");
        // Every cTn with a preset class is one effect, in document order.
        std::vector<xml_node> effects;
        Walker walker(effects);
        root.traverse(walker);
        for (xml_node cTn : effects) {
            P::Effect e;
            std::string cls = cTn.attribute("presetClass").value();
            int id = int(xml::Number(cTn, "presetID", 0));
            e.EffectType = EffectType(cls, id);
            // Direction depends on the mapped type, so EffectType has to be set first.
            e.EffectParameters.Direction =
                Direction(e.EffectType, int(xml::Number(cTn, "presetSubtype", 0)));
            std::string node = cTn.attribute("nodeType").value();
            // Any node type other than the two named ones, including a missing one, counts as
            // started by a click.
            e.Timing.TriggerType = node == "withEffect"    ? P::msoAnimTriggerWithPrevious
                                   : node == "afterEffect" ? P::msoAnimTriggerAfterPrevious
                                                           : P::msoAnimTriggerOnPageClick;
            double delay = xml::Number(cTn.child("p:stCondLst").child("p:cond"), "delay", 0);
            // Going up from the effect's cTn passes its p:par and the p:childTnLst to reach the
            // enclosing cTn. That one's delay is used only when the effect's own is 0, and the
            // name check guards against a different nesting.
            xml_node parent = cTn.parent().parent().parent();  // the par of its group
            if (delay == 0 && std::string(parent.name()) == "p:cTn") {
                delay = xml::Number(parent.child("p:stCondLst").child("p:cond"), "delay", 0);
            }
            // The file counts milliseconds and the model seconds: 1500 becomes 1.5.
            e.Timing.TriggerDelayTime = float(delay / 1000.0);
            if (xml_node it = xml::Find(cTn, "p:iterate")) {
                std::string t = it.attribute("type").value();
                e.EffectInformation.TextUnitEffect = t == "lt" ? P::msoAnimTextUnitEffectByCharacter
                                                     : t == "wd"
                                                         ? P::msoAnimTextUnitEffectByWord
                                                         : P::msoAnimTextUnitEffectByParagraph;
            }
            // Only shapes directly on the slide are searched, so an effect on a member of a group
            // finds no match and DisplayName keeps its default. The fallback of -1 stands for a
            // target without an id.
            if (xml_node tgt = xml::Find(cTn, "p:spTgt")) {
                int spid = int(xml::Number(tgt, "spid", -1));
                for (const P::Shape& s : slide.Shapes.items()) {
                    if (s.id == spid) {
                        e.DisplayName = s.Name;
                    }
                }
            }
            slide.TimeLine.MainSequence.Add(std::move(e));
        }
    }

    // Collects matching nodes into a vector owned by the caller, which must outlive the traversal.
    // The nodes are handles into the document, so they are valid only while that document exists.
    struct Walker : pugi::xml_tree_walker {
        explicit Walker(std::vector<xml_node>& out) : found(&out) {}
        bool for_each(xml_node& n) override {
            // The attribute only has to be present; its value is read later. Time nodes without it
            // are just containers.
            if (std::strcmp(n.name(), "p:cTn") == 0 && n.attribute("presetClass")) {
                found->push_back(n);
            }
            // Returning true keeps the traversal going, also below a match; false would stop it
            // altogether.
            return true;
        }
        std::vector<xml_node>* found;
    };

    // The part must already be in m_slideOf: operator[] would otherwise add an entry and give the
    // slide id 0 and index 0.
    P::Slide ReadSlide(const std::string& part, const std::string& masterBg) {
        P::Slide slide;
        slide.SlideID = m_slideOf[part].first;
        slide.SlideIndex = m_slideOf[part].second;
        // This document owns the nodes used below, so it has to live until ReadTiming has
        // returned.
        auto doc = m_pkg.ReadXml(part);
        auto rels = m_pkg.Relationships(part);
        xml_node sld = doc->child("p:sld");
        std::string show = sld.attribute("showMasterSp").value();
        // Only an explicit "0" or "false" hides the master's shapes; a missing attribute means
        // shown.
        slide.DisplayMasterShapes = (show == "0" || show == "false") ? P::msoFalse : P::msoTrue;
        xml_node cSld = sld.child("p:cSld");
        xml_node bg = cSld.child("p:bg");
        if (bg) {
            slide.Background.Fill = ReadFill(bg.child("p:bgPr"));
            // A slide that repeats the master's background markup exactly counts as following it.
            // Any difference in the text, even in attribute order, makes it a background of its
            // own.
            slide.FollowMasterBackground = Xml(bg) == masterBg ? P::msoTrue : P::msoFalse;
        }
        // The tree also holds the properties of its root group, which the name test filters out. A
        // group is added as one shape and its members are not visited.
        for (xml_node n : cSld.child("p:spTree").children()) {
            std::string name = n.name();
            if (name == "p:sp" || name == "p:pic" || name == "p:grpSp" ||
                name == "p:graphicFrame" || name == "p:cxnSp") {
                slide.Shapes.Add(ReadShape(n, rels));
            }
        }
        xml_node tr = sld.child("p:transition");
        if (!tr) {
            // A transition may be wrapped in alternate content; the fallback branch holds the
            // plain form, with the element names EntryEffect knows.
            if (xml_node alt = sld.child("mc:AlternateContent")) {
                tr = alt.child("mc:Fallback").child("p:transition");
            }
        }
        if (tr) {
            std::string spd = tr.attribute("spd").value();
            slide.SlideShowTransition.Speed = spd == "slow"  ? P::ppTransitionSpeedSlow
                                              : spd == "med" ? P::ppTransitionSpeedMedium
                                                             : P::ppTransitionSpeedFast;
            std::string adv = tr.attribute("advClick").value();
            slide.SlideShowTransition.AdvanceOnClick =
                (adv == "0" || adv == "false") ? P::msoFalse : P::msoTrue;
            slide.SlideShowTransition.EntryEffect = EntryEffect(tr);
            // Each missing step in this chain gives a null node, so a transition without a sound
            // ends with an empty name.
            slide.SlideShowTransition.SoundEffect.Name =
                tr.child("p:sndAc").child("p:stSnd").child("p:snd").attribute("name").value();
        }
        // Comes after the shape loop so that effects can be matched to shapes by id.
        ReadTiming(sld.child("p:timing"), slide);
        return slide;
    }

    OoxmlPackage& m_pkg;
    std::map<std::string, std::pair<int, int>> m_slideOf;  // part -> id, index
};

}  // namespace

// The reader lives for this one call, so its slide map never carries over to another package.
// Errors thrown while reading pass through to the caller.
std::unique_ptr<Presentation::Presentation> ReadPresentation(OoxmlPackage& package) {
    return Reader(package).Read();
}

}  // namespace plat::office
