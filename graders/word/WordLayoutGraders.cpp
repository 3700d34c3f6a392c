// The page-layout tasks 2002, 2006, 2010, 2014 and 2018: page set-up, header and footer, title,
// body paragraphs, one paragraph's font, columns and the first floating shape. Each item reads
// what it needs, decides its verdict, and only then walks its diagnosis for the message.
#include <string>
#include <vector>

#include "graders/CCheckPoint.h"
#include "graders/word/WordFrame.h"
#include "graders/word/WordRules.h"
#include "graders/word/WordTaskData.h"

namespace graders::word {

namespace {

using namespace Word;

// Colours are BGR numbers with red in the low byte: 255 is 0x0000FF, 16711680 is 0xFF0000, and
// 65535 is 0x00FFFF, red plus green.
constexpr int kRed = 255, kBlue = 16711680, kYellow = 65535;

// One test of an item: failing or not, the message it gives as the first failing step of the
// diagnosis, and whether the verdict requires it (a diagnosis-only step does not).
struct Step {
    // True means the requirement is not met, which is why most conditions in the tables below are
    // written negated.
    bool failing;
    // Only a view: the text must outlive the Diagnose call, which literals do and a joined
    // temporary string would not.
    std::string_view message;
    bool inVerdict = true;
};

// Works in two passes: the first decides from the steps that count, the second looks for the
// message among all steps. The caller's list is built completely before the call, so every
// condition is evaluated even when the first one fails; a condition that depends on another must
// guard itself.
void Diagnose(CCheckPoint& item, std::string_view pass, std::initializer_list<Step> steps) {
    bool verdict = true;
    for (const Step& s : steps) {
        // A failing step with inVerdict false leaves the verdict alone, so an item whose only
        // failing steps are such steps still passes.
        verdict = verdict && !(s.inVerdict && s.failing);
    }
    if (verdict) {
        Verdict(item, true, pass, "");
        return;
    }
    // Diagnosis-only steps take part here, so the message shown may belong to a step that did not
    // cause the failure. List order is therefore message priority.
    for (const Step& s : steps) {
        if (s.failing) {
            Verdict(item, false, "", s.message);
            return;
        }
    }
    Verdict(item, false, "", "");
}

// Page set-up, headers and footers are judged on the first section alone; later sections are not
// looked at. The result refers into the open document and is valid only as long as that is.
const Section& S1(const WordContext& ctx) {
    return ctx.doc.Sections.Item(1);
}

struct Margins {
    int paper;
    int topBottom, leftRight;  // hundredths of a point
    // The same lengths as in the task text, given to Hundredths as a second accepted target. For
    // 1.5 cm, 42.54 pt is 851 twips and the exact conversion 850, so with one twip of tolerance
    // 849 to 852 pass.
    double topBottomCm, leftRightCm;
};

// Kind 1: paper size and margins.
WordItem PageItem(Margins m, std::string_view pass) {
    // The check runs long after this function has returned, so it captures by copy. The pass text
    // is copied only as a view and has to be a literal or other lasting text.
    return {2, [=](WordContext& ctx, CCheckPoint& item) {
                const PageSetup& p = S1(ctx).PageSetup;
                // Opposite margins share one target, and all four must match for the single margin
                // message to stay away.
                bool margins = Hundredths(p.TopMargin, m.topBottom, m.topBottomCm) &&
                               Hundredths(p.BottomMargin, m.topBottom, m.topBottomCm) &&
                               Hundredths(p.LeftMargin, m.leftRight, m.leftRightCm) &&
                               Hundredths(p.RightMargin, m.leftRight, m.leftRightCm);
                Diagnose(item, pass,
                         {{p.PaperSize != m.paper, "纸张大小错误"}, {!margins, "页边距格式错误"}});
            }};
}

// Filled by position in the task tables, so the order of the fields matters: the two adjacent
// flags would swap without a compile error.
struct Title {
    std::string_view text;
    int size;  // tenths
    std::string_view font;
    bool fontContains;  // contains, else equals
    bool bold;          // bold, else italic
    // Empty means the task demands no colour; the colour step then cannot fail and its message is
    // never shown.
    std::optional<int> colour;
    std::string_view sizeMessage;
    std::string_view fontMessage;
    std::string_view colourMessage;
};

// Kind 4: the title line, paragraph 1.
WordItem TitleItem(int points, Title t, std::string_view pass) {
    return {points, [=](WordContext& ctx, CCheckPoint& item) {
                Range r = ctx.P(1);
                std::string text = r.Text();
                int align = r.ParagraphFormat().Alignment;
                Font font = r.Font();
                // The contains form also accepts longer font names, such as 楷体_GB2312 for 楷体; the
                // equals form accepts the exact name only.
                bool name =
                    t.fontContains ? Contains(font.Name, t.font) : Equals(font.Name, t.font);
                // Judged by NotZero below, so a title that is only partly bold or italic, reported
                // as the mixed value, passes this step.
                int emphasis = t.bold ? font.Bold : font.Italic;
                // The wrong title text is tested first and has an empty message, so in that case
                // the item fails without an explanation, even if the format is wrong too. The
                // colour is dereferenced only after the test that there is one.
                Diagnose(item, pass,
                         {{!Contains(text, t.text), ""},
                          {align != wdAlignParagraphCenter, "未设置水平居中"},
                          {!Tenths(font.Size, t.size), t.sizeMessage},
                          {!name, t.fontMessage},
                          {!NotZero(emphasis), t.bold ? "未设置字体为加粗" : "未设置字体为斜体"},
                          {t.colour && !Colour(font.Color, *t.colour), t.colourMessage}});
            }};
}

// Kind 5: every paragraph from 2 on; the first failing test of a paragraph writes its message,
// the last failing paragraph's message stays.
using ParagraphTest = std::function<std::string_view(const Range&)>;
// The test returns an empty view for a paragraph that passes and the message for one that fails.
// With minBytes left at 0, short and blank paragraphs are tested like the others.
WordItem BodyParagraphs(int points, std::string_view pass, ParagraphTest test,
                        std::size_t minBytes = 0) {
    return {points, [=](WordContext& ctx, CCheckPoint& item) {
                bool failed = false;
                // Paragraph 1 is the title and has its own item. If no paragraph is tested,
                // nothing fails and the pass verdict is written.
                for (int n = 2; n <= ctx.doc.Paragraphs().Count(); ++n) {
                    Range r = ctx.P(n);
                    // The limit itself is skipped too: with 10, a text of 10 GBK bytes (five
                    // Chinese characters) is passed over and one of 11 is tested.
                    if (minBytes > 0 && GbkLength(r.Text()) <= minBytes) {
                        continue;
                    }
                    std::string_view message = test(r);
                    if (!message.empty()) {
                        failed = true;
                        Verdict(item, false, "", message);
                    }
                }
                // The pass text can be written only after the last paragraph, because a failure
                // anywhere has to stand.
                if (!failed) {
                    Verdict(item, true, pass, "");
                }
            }};
}

// Gives BodyParagraphs its message in list order. A failing test must carry a non-empty message,
// since an empty result is read as a pass. All conditions are evaluated before the call, as with
// Diagnose.
std::string_view FirstFailing(std::initializer_list<std::pair<bool, std::string_view>> tests) {
    for (auto [failing, message] : tests) {
        if (failing) {
            return message;
        }
    }
    return {};
}

// Kind 9: the first floating shape; `test` runs only when there is one.
WordItem ShapeItem(int points, std::string_view none,
                   std::function<void(const Shape&, CCheckPoint&)> test) {
    return {points, [=](WordContext& ctx, CCheckPoint& item) {
                // Keeps Item(1) from being asked of an empty collection, so a missing shape gets
                // its own message instead of ending in the frame's error path.
                if (ctx.doc.Shapes.Count() == 0) {
                    Verdict(item, false, "", none);
                    return;
                }
                // Only the first shape of the collection is judged, so a correct shape behind
                // another one does not count. The test has to write the verdict itself.
                test(ctx.doc.Shapes.Item(1), item);
            }};
}

std::string BoxText(const Shape& s) {
    return s.TextFrame.TextRange().Text();
}

// Items are numbered by the order of the push_back calls, here and in the other tasks; moving a
// block renumbers the items.
WordTask Task2002() {
    WordTask t{2002, "word2003_01", "word1_B.doc", TableTest::None, {}};
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           const Section& s = S1(ctx);
                           Range footer = s.Footers.Item(1).Range();
                           Font font = footer.Font();
                           // The paper size shares a step with the footer's font, so wrong paper
                           // is reported as a footer format error. The size 105 is 10.5 pt in
                           // tenths.
                           Diagnose(
                               item,
                               "按要求设置页面为：纸型为B5或B5(JIS)纸；插入页脚，文字为“考试大纲”，"
                               "宋体、五号字",
                               {{!Contains(footer.Text(), data::k2002Footer), "页脚设置内容错误"},
                                {s.PageSetup.PaperSize != wdPaperB5 ||
                                     !Contains(font.Name, "宋体") || !Tenths(font.Size, 105),
                                 "页脚设置格式错误"}});
                       }});
    t.items.push_back({1, [](WordContext& ctx, CCheckPoint& item) {
                           const HeaderFooter& header = S1(ctx).Headers.Item(1);
                           int count = header.PageNumbers.Count();
                           // The count is tested first so that Item(1) is read only when a page
                           // number exists. Without one both steps fail, and the first message,
                           // that the number is missing, wins.
                           bool left = count >= 1 && header.PageNumbers.Item(1).Alignment ==
                                                         wdAlignPageNumberLeft;
                           Diagnose(item, "按要求在页眉位置插入页码，水平居左",
                                    {{count < 1, "未按要求在页眉位置插入页码"},
                                     {!left, "未按要求设置页码水平居左"}});
                       }});
    // The two flags ask for the exact font name and for italic; 220 is 22 pt in tenths.
    t.items.push_back(TitleItem(
        2,
        {data::k2002Title, 220, "黑体", false, false, kBlue, "为设置字号为二号字",
         "未设置字体为黑体", "未设置字体为蓝色"},
        "按要求将文档的第一行“考试大纲”作为标题，水平居中，黑体二号字，倾斜，字体颜色为蓝色"));
    t.items.push_back(BodyParagraphs(
        3,
        "按要求将标题行除外的所有正文段落设置为首行缩进2字符，行距设为1.5倍行距，对齐方式为左对齐",
        [](const Range& r) {
            // The indent and spacing are compared in whole points: 24 is two characters of 12 pt,
            // 18 is one and a half lines of 12 pt. Fractions are cut, so 24.9 still reads as 24,
            // while 23.9 fails.
            ParagraphFormat f = r.ParagraphFormat();
            return FirstFailing({{f.Alignment != wdAlignParagraphLeft, "未设置对齐方式为左对齐"},
                                 {!WholePoints(f.FirstLineIndent, 24), "未设置首行缩进2字符"},
                                 {!WholePoints(f.LineSpacing, 18), "未设置行距设为1.5倍行距"}});
        }));
    t.items.push_back(ShapeItem(4, "未按要求添加文本框", [](const Shape& s, CCheckPoint& item) {
        std::string text = BoxText(s);
        Font font = s.TextFrame.TextRange().Font();
        // Lengths are cut to whole points: 3 cm is 85.04 pt and reads 85, 4 cm is 113.39 pt and
        // reads 113. Wrapping passes with text on both sides or only on the left, and both parts
        // of the box text must be present.
        Diagnose(item, "按要求插入文本框",
                 {{s.WrapFormat.Type != wdWrapSquare, "未按要求设置文字环绕方式为“四周型”"},
                  {s.WrapFormat.Side != wdWrapBoth && s.WrapFormat.Side != wdWrapLeft, "未按要求"},
                  {!Contains(text, data::k2002BoxName) || !Contains(text, data::k2002BoxSlogan),
                   "未按要求输入“Tevaron，让考试更轻松”"},
                  {!WholePoints(s.Height, 85), "未按要求设置高3厘米"},
                  {!WholePoints(s.Width, 113), "未按要求设置宽4厘米"},
                  {!Equals(font.Name, "黑体"), "未按要求设置字体为黑体"},
                  {!Tenths(font.Size, 140), "未按要求设置字体大小为四号字"}});
    }));
    return t;
}

WordTask Task2006() {
    WordTask t{2006, "word2003_02", "word2_B.doc", TableTest::None, {}};
    t.items.push_back(
        {2, [](WordContext& ctx, CCheckPoint& item) {
             const Section& s = S1(ctx);
             Range header = s.Headers.Item(1).Range();
             // The header's text is tested before its format, and the paper size belongs to the
             // format step, so wrong paper gives the header format message.
             Diagnose(
                 item, "按要求设置页面为：A4纸；插入页眉，文字为“Tevaron介绍”，仿宋，右对齐",
                 {{!Contains(header.Text(), data::k2006Header), "页眉设置内容错误"},
                  {s.PageSetup.PaperSize != wdPaperA4 || !Contains(header.Font().Name, "仿宋") ||
                       header.ParagraphFormat().Alignment != wdAlignParagraphRight,
                   "页眉设置格式错误"}});
         }});
    t.items.push_back({1, [](WordContext& ctx, CCheckPoint& item) {
                           const HeaderFooter& footer = S1(ctx).Footers.Item(1);
                           int count = footer.PageNumbers.Count();
                           // Same guard as for 2002's page number, on the footer: alignment is
                           // read only when a number exists.
                           bool centred = count >= 1 && footer.PageNumbers.Item(1).Alignment ==
                                                            wdAlignPageNumberCenter;
                           Diagnose(item, "按要求在页脚位置插入页码，水平居中",
                                    {{count < 1, "未按要求在页脚位置插入页码"},
                                     {!centred, "未按要求设置页码水平居中"}});
                       }});
    // The flags ask for a font name that contains 楷体 and for bold. No colour is demanded, so the
    // colour message stays empty.
    t.items.push_back(
        TitleItem(2,
                  {data::k2006Title, 160, "楷体", true, true, std::nullopt, "为设置字号为三号字",
                   "未设置字体为楷体", ""},
                  "按要求将文档的第一行“Tevaron简介”作为标题，水平居中，楷体三号字，加粗"));
    // Left or justified alignment passes (a learner's "left" is often justified); every
    // tested paragraph runs all its tests.
    t.items.push_back(BodyParagraphs(
        3,
        "按要求将标题行除外的所有正文段落设置为首行缩进2字符，行距设为1.5倍行距，对齐方式为左对齐，"
        "段前间距0.25行",
        [](const Range& r) {
            ParagraphFormat f = r.ParagraphFormat();
            bool aligned =
                f.Alignment == wdAlignParagraphLeft || f.Alignment == wdAlignParagraphJustify;
            // Unlike 2002 the indent is read in character units, so its size in points does not
            // matter. The spacing before is in hundredths of a line: 0.25 becomes 25.
            return FirstFailing(
                {{!aligned, "未设置对齐方式为左对齐"},
                 {!WholeCharacters(f.CharacterUnitFirstLineIndent, 2), "未设置首行缩进2字符"},
                 {!WholePoints(f.LineSpacing, 18), "未设置行距设为1.5倍行距"},
                 {!HundredthsOfLines(f.LineUnitBefore, 25), "未设置段前间距设为0.25行"}});
        },
        10));
    // The paragraphs are picked by a phrase they contain, not by their number, so blank lines in
    // between do not shift the test. All others return an empty message and pass.
    t.items.push_back(BodyParagraphs(1, "按要求将正文的2至3段分为两栏", [](const Range& r) {
        std::string text = r.Text();
        bool named = Contains(text, data::k2006PhraseA) || Contains(text, data::k2006PhraseB);
        // The column count is read only for a paragraph with one of the phrases. Both outcomes are
        // literals, so the returned view stays valid.
        return std::string_view(
            named && r.PageSetup().TextColumns.Count != 2 ? "未按要求将正文的2至3段分为两栏" : "");
    }));
    t.items.push_back(ShapeItem(3, "未按要求添加文本框", [](const Shape& s, CCheckPoint& item) {
        // A step holds only a view of its message, so the joined text needs an owner that outlives
        // the Diagnose call; the static is built at the first grading and reused.
        static const std::string textMessage =
            "未按要求输入“" + std::string(data::k2006Slogan) + "”";
        // Here only wrapping on the left passes, where 2002 also takes both sides. 4 cm is 113.39
        // pt and reads 113, 5 cm is 141.73 pt and reads 141.
        Diagnose(item, "按要求插入文本框",
                 {{s.WrapFormat.Type != wdWrapSquare, "未按要求设置文字环绕方式为“四周型”"},
                  {s.WrapFormat.Side != wdWrapLeft, "未按要求设置为 只在左侧"},
                  {!Contains(BoxText(s), data::k2006Slogan), textMessage},
                  {!WholePoints(s.Height, 113), "未按要求设置高4厘米"},
                  {!WholePoints(s.Width, 141), "未按要求设置宽5厘米"},
                  {s.TextFrame.TextRange().ParagraphFormat().Alignment != wdAlignParagraphCenter,
                   "未按要求设置字体为居中"},
                  {!Colour(s.Fill.ForeColor.RGB, kYellow), "未按要求设置文本框填充颜色为黄色"}});
    }));
    return t;
}

WordTask Task2010() {
    WordTask t{2010, "word2003_03", "word3_B.doc", TableTest::None, {}};
    // Margins are 42.54 pt top and bottom and 34.00 pt left and right, each also accepted as the
    // exact conversion of 1.5 cm and 1.2 cm.
    t.items.push_back(
        PageItem({wdPaperB5, 4254, 3400, 1.5, 1.2},
                 "按要求设置页面为：B5或B5(JIS)纸，页边距上、下各为1.5厘米，左、右各为1.2厘米"));
    t.items.push_back(TitleItem(2,
                                {data::k2010Title, 160, "黑体", false, false, kBlue,
                                 "为设置字号为三号字", "未设置字体为黑体", "未设置字体为蓝色"},
                                "按要求将文档的第一行“大海里的核燃料”作为标题，水平居中，黑体三号字"
                                "，倾斜，字体颜色为蓝色"));
    t.items.push_back(BodyParagraphs(
        3,
        "按要求将标题行除外的所有正文段落设置为悬挂缩进2字符，行距设为固定值15磅，对齐方式为两端对"
        "齐，"
        "段前和段后间距为0.5",
        [](const Range& r) {
            ParagraphFormat f = r.ParagraphFormat();
            // A hanging indent is a negative first-line indent, hence -2. WholeCharacters rounds
            // to the hundredth before cutting, so -1.999 counts as -2 but -1.99 reads as -1. Half
            // a line is 50 hundredths.
            return FirstFailing(
                {{f.Alignment != wdAlignParagraphJustify, "未设置对齐方式为两端对齐"},
                 {!WholeCharacters(f.CharacterUnitFirstLineIndent, -2), "未设置悬挂缩进2字符"},
                 {!WholePoints(f.LineSpacing, 15), "未设置行距设为15磅"},
                 {!HundredthsOfLines(f.LineUnitBefore, 50), "未设置段前间距设为0.5行"},
                 {!HundredthsOfLines(f.LineUnitAfter, 50), "未设置段前后距设为0.5行"}});
        }));
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           // Paragraphs are counted from the title, which is number 1. In a
                           // document with fewer than three paragraphs P throws, and no verdict is
                           // written here.
                           Font font = ctx.P(3).Font();
                           Diagnose(
                               item, "按要求将第三段文字设置为楷体、小四号",
                               {{!Contains(font.Name, "楷体"), "未按要求将第三段文字设置为楷体"},
                                {!Tenths(font.Size, 120), "未按要求将第三段文字设置为小四号"}});
                       }});
    t.items.push_back(ShapeItem(3, "未按要求插入图片", [](const Shape& s, CCheckPoint& item) {
        // 1 cm is 28.35 pt and reads 28, above and below alike.
        bool wrapping = s.WrapFormat.Type == wdWrapTopBottom &&
                        WholePoints(s.WrapFormat.DistanceTop, 28) &&
                        WholePoints(s.WrapFormat.DistanceBottom, 28);
        // The size is compared in twips, finer than the whole points used for the text boxes. For
        // the height, 89.25 pt is 1785 twips and 3.15 cm is 1786, so 1784 to 1787 pass.
        bool size = Hundredths(s.Height, 8925, 3.15) && Hundredths(s.Width, 11925, 4.2);
        // Left and Top mean something only together with what they are measured from, so both
        // references must be the margin before 4 cm (113 pt) and 5 cm (141 pt) are compared.
        bool position = s.RelativeHorizontalPosition == wdRelativeHorizontalPositionMargin &&
                        s.RelativeVerticalPosition == wdRelativeVerticalPositionMargin &&
                        WholePoints(s.Left, 113) && WholePoints(s.Top, 141);
        bool border = WholePoints(s.Line.Weight, 1) && Colour(s.Line.ForeColor.RGB, kBlue);
        // Each step bundles several properties, so the message names the whole requirement and not
        // the single value that is off.
        Diagnose(item, "按要求插入图片",
                 {{!wrapping, "未按要求设置文字环绕方式为“上下型”，距正文上1厘米，下1厘米"},
                  {!size, "未按要求设置宽4.2厘米，高3.15厘米"},
                  {!position, "未按要求设置相对页边距，水平4厘米，垂直5厘米"},
                  {!border, "未按要求设置边框线1磅，边框颜色为蓝色"}});
    }));
    return t;
}

WordTask Task2014() {
    WordTask t{2014, "word2003_04", "WDPBA08.DOC", TableTest::None, {}};
    t.items.push_back(
        PageItem({wdPaperA4, 7090, 4959, 2.5, 1.75},
                 "按要求设置页面为：A4纸，页边距上、下各为2.5厘米，左、右各为1.75厘米"));
    t.items.push_back(TitleItem(2,
                                {data::k2014Title, 160, "黑体", false, false, kRed,
                                 "为设置字号为三号字", "未设置字体为黑体", "未设置字体为红色"},
                                "按要求将文档的第一行“从仿生人到虚拟人”作为标题，水平居中，黑体三号"
                                "字，倾斜，字体颜色为红色"));
    t.items.push_back(
        {3, [](WordContext& ctx, CCheckPoint& item) {
             // Reads one format for everything from paragraph 2 to the end, unlike BodyParagraphs.
             // Where paragraphs differ, the value is the mixed one, which fails the numeric tests,
             // so a single deviating paragraph is enough to fail.
             ParagraphFormat f = ctx.Stretch(2).ParagraphFormat();
             // The first-line indent is diagnosis-only: wrong alone, the item still passes; wrong
             // together with the line spacing, the item fails and shows the indent message, which
             // comes earlier. The left indent is cut to whole points, so 15.75 pt (1.5 characters
             // of 10.5 pt) reads as 15.
             Diagnose(item,
                      "按要求将标题行除外的所有正文段落设置如下：首行缩进2字符，行距设为"
                      "固定值、16磅，对齐方式为左对齐，左缩进1.5字符，段前距1行",
                      {{f.Alignment != wdAlignParagraphLeft, "未设置对齐方式为左对齐"},
                       {!WholePoints(f.FirstLineIndent, 24), "未设置首行缩进2字符", false},
                       {!WholePoints(f.LineSpacing, 16), "未设置行距设为16磅"},
                       {!HundredthsOfLines(f.LineUnitBefore, 100), "未设置段前间距设为1行"},
                       {!WholePoints(f.LeftIndent, 15), "未设置左缩进1.5字符"}});
         }});
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           // The font name alone decides, so the verdict is set directly, without
                           // a diagnosis. The title counts as paragraph 1 here as well.
                           Verdict(item, Contains(ctx.P(5).Font().Name, "楷体"),
                                   "按要求将第五段文字设置为楷体",
                                   "未按要求将第五段文字设置为楷体");
                       }});
    t.items.push_back(ShapeItem(3, "未按要求添加文本框", [](const Shape& s, CCheckPoint& item) {
        // The line weight is cut to whole points, so the demanded 2.5 pt reads as 2 and anything
        // from 2 to below 3 passes. The border is tested first and so has the first claim on the
        // message.
        Diagnose(
            item, "按要求插入文本框",
            {{!WholePoints(s.Line.Weight, 2) || !Colour(s.Line.ForeColor.RGB, kRed),
              "未按要求设置边框线2.5磅，边框颜色为红色"},
             {!Colour(s.Fill.ForeColor.RGB, kBlue), "未按要求设置填充颜色为蓝色"},
             {s.WrapFormat.Type != wdWrapSquare || s.WrapFormat.Side != wdWrapBoth,
              "未按要求设置文字环绕方式为四周型，环绕文字为两边"},
             {!Contains(BoxText(s), data::k2014Box) ||
                  s.TextFrame.TextRange().ParagraphFormat().Alignment != wdAlignParagraphCenter,
              "未按要求输入文字，水平居中"}});
    }));
    return t;
}

WordTask Task2018() {
    WordTask t{2018, "word2003_05", "word5_B.doc", TableTest::None, {}};
    t.items.push_back(
        PageItem({wdPaperB5, 6519, 4820, 2.3, 1.7},
                 "按要求设置页面为：B5纸，页边距上、下各为2.3厘米，左、右各为1.7厘米"));
    // The flags ask for the exact font name and for bold, where 2010 and 2014 want italic.
    t.items.push_back(TitleItem(
        2,
        {data::k2018Title, 160, "黑体", false, true, kBlue, "为设置字号为三号字",
         "未设置字体为黑体", "未设置字体为蓝色"},
        "按要求将文档的第一行“考试通知”作为标题，水平居中，黑体三号字，加粗，字体颜色为蓝色"));
    t.items.push_back(
        {3, [](WordContext& ctx, CCheckPoint& item) {
             ParagraphFormat f = ctx.Stretch(2).ParagraphFormat();
             // Double spacing is 24 pt, two lines of 12 pt, and one line before the paragraph is
             // 100 hundredths. All five steps count, the indent too, unlike 2014, and the left
             // indent must read 36 whole points instead of 15.
             Diagnose(
                 item,
                 "按要求将标题行除外的所有正文段落设置为悬挂缩进2字符，行距设为两倍"
                 "行距，对齐方式为左对齐，左缩进1.5字符，段前距1行",
                 {{f.Alignment != wdAlignParagraphLeft, "未设置对齐方式为左对齐"},
                  {!WholeCharacters(f.CharacterUnitFirstLineIndent, -2), "未设置悬挂缩进2字符"},
                  {!WholePoints(f.LineSpacing, 24), "未设置行距设为两倍行距"},
                  {!WholePoints(f.LeftIndent, 36), "未设置左缩进1.5字符"},
                  {!HundredthsOfLines(f.LineUnitBefore, 100), "未设置段前前距设为1行"}});
         }});
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           Range header = S1(ctx).Headers.Item(1).Range();
                           // The text is searched for, not compared, so further text in the header
                           // does no harm; the alignment message appears only when the text is
                           // right.
                           Diagnose(
                               item, "按要求插入页眉为“考试通知”，页眉居中",
                               {{!Contains(header.Text(), data::k2018Header), "页眉设置内容错误"},
                                {header.ParagraphFormat().Alignment != wdAlignParagraphCenter,
                                 "页眉设置格式错误"}});
                       }});
    // The picture's fill colour is read but not required.
    t.items.push_back(ShapeItem(3, "未按要求插入图片", [](const Shape& s, CCheckPoint& item) {
        [[maybe_unused]] int fill = s.Fill.ForeColor.RGB;
        // 0.3 cm is 8.50 pt, which reads as 8 whole points. Only wrapping and distances decide;
        // the picture's size and position are not tested.
        Diagnose(item, "按要求插入图片",
                 {{s.WrapFormat.Type != wdWrapSquare || s.WrapFormat.Side != wdWrapLeft,
                   "未按要求设置文字环绕方式为四周型，环绕文字为只在左侧"},
                  {!WholePoints(s.WrapFormat.DistanceTop, 8) ||
                       !WholePoints(s.WrapFormat.DistanceBottom, 8),
                   "未按要求设置距正文上下分别为0.3cm"}});
    }));
    return t;
}

}  // namespace

// Builds the rows anew at each call, in ascending order of their codes. A new layout task takes
// effect only once it is added here.
std::vector<WordTask> LayoutTasks() {
    std::vector<WordTask> tasks;
    tasks.push_back(Task2002());
    tasks.push_back(Task2006());
    tasks.push_back(Task2010());
    tasks.push_back(Task2014());
    tasks.push_back(Task2018());
    return tasks;
}

}  // namespace graders::word
