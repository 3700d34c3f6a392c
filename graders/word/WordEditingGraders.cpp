// The editing tasks 2003, 2007, 2011, 2015 and 2019: a misspelt word corrected everywhere,
// paragraphs moved or numbered by hand, a title line, and for 2007 and 2015 a new document.
#include <string>
#include <vector>

#include "graders/CCheckPoint.h"
#include "graders/word/WordFrame.h"
#include "graders/word/WordRules.h"
#include "graders/word/WordTaskData.h"

namespace graders::word {

namespace {

using namespace Word;

constexpr std::string_view kNotCorrected = "未按要求完成错别字修改";
constexpr std::string_view kMoved = "按要求完成段落移动";
constexpr std::string_view kNotMoved = "未按要求完成段落移动";
constexpr std::string_view kNoTitle = "未按要求输入标题";
constexpr std::string_view kNumbered = "按要求完成填写段落序号";
constexpr std::string_view kNotNumbered = "未按要求完成填写段落序号";
constexpr std::string_view kNewSaved = "按要求保存新的文档";
constexpr std::string_view kNewNotSaved = "未按要求保存新的文档";

// Kind 1: the corrected word occurs exactly `count` times in the body range (paragraph 2 on).
WordItem Corrected(int points, std::string_view word, int count, std::string_view pass) {
    // The lambda runs long after this function has returned, so it captures by value. The captured
    // views still point at the caller's text, which must therefore be static, as literals are.
    // Leaving out paragraph 1 keeps a title from being counted: “理解数字鸿沟” in task 2011 holds the
    // corrected word itself and would add one to the count.
    return {points, [=](WordContext& ctx, CCheckPoint& item) {
                Verdict(item, CountOf(ctx.Stretch(2).Text(), word) == count, pass, kNotCorrected);
            }};
}

// Kind 2: each named paragraph contains its text (after its start, where asked).
WordItem Paragraphs(int points, std::vector<std::pair<int, std::string_view>> texts,
                    bool afterStart, std::string_view pass, std::string_view fail) {
    // `afterStart` is set by tasks 2011 and 2019, the two whose paragraphs also get a numeral
    // typed in front. The other tasks pass false.
    return {points, [=](WordContext& ctx, CCheckPoint& item) {
                // All paragraphs are read before the first comparison, so a wrong text does not
                // change which reads are made. A read that raises ends the item before a verdict
                // is written.
                std::vector<std::string> read;
                for (auto [n, _] : texts) {
                    read.push_back(ctx.P(n).Text());
                }
                bool ok = true;
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    ok = ok && (afterStart ? ContainsAfterStart(read[i], texts[i].second)
                                           : Contains(read[i], texts[i].second));
                }
                Verdict(item, ok, pass, fail);
            }};
}

// Kind 3: paragraph 1 holds the title.
WordItem TitleLine(int points, std::string_view title, std::string_view pass) {
    // The title may stand at the very start of the paragraph, hence false for `afterStart`.
    // Containment is enough, so other characters around the title do not fail it.
    return Paragraphs(points, {{1, title}}, false, pass, kNoTitle);
}

// Kind 4: paragraphs 2 on are numbered "一、", "二、", ... by hand before their texts.
WordItem Numbered(int points, std::vector<std::string_view> texts) {
    // Five numerals limit the caller to five texts, since the index below is not checked. Task
    // 2019 uses all five; a sixth paragraph needs another entry here.
    static const std::string_view numbers[] = {"一、", "二、", "三、", "四、", "五、"};
    std::vector<std::string> owned;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The joined text exists nowhere else, so it is kept as a string and copied into the
        // lambda. A view of it would dangle once this function returns.
        owned.push_back(std::string(numbers[i]) + std::string(texts[i]));
    }
    return {points, [owned](WordContext& ctx, CCheckPoint& item) {
                std::vector<std::string> read;
                for (std::size_t i = 0; i < owned.size(); ++i) {
                    // Text 0 belongs to paragraph 2, below the title, and text 4 to paragraph 6.
                    // Word leaves automatic list numbers out of a range's text, so only a typed
                    // numeral directly followed by its text matches.
                    read.push_back(ctx.P(int(i) + 2).Text());
                }
                bool ok = true;
                for (std::size_t i = 0; i < owned.size(); ++i) {
                    ok = ok && Contains(read[i], owned[i]);
                }
                Verdict(item, ok, kNumbered, kNotNumbered);
            }};
}

// Kind 5: the new document beside the answer; its first paragraph holds `text`.
WordItem NewDocument(int points, std::string_view name, std::string_view text) {
    return {points, [=](WordContext& ctx, CCheckPoint& item) {
                Document* other = ctx.OpenOther(name, item);
                // OpenOther has already written the failing verdict when it returns null, so a
                // second one here would replace its message. A document that did open is left to
                // the scope to close.
                if (other == nullptr) {
                    return;
                }
                std::string first = other->Paragraphs().Item(1).Range().Text();
                Verdict(item, Contains(first, text), kNewSaved, kNewNotSaved);
            }};
}

WordTask Task2003() {
    WordTask t{2003, "word2003_01", "word1_C.doc", TableTest::None, {}};
    // The position in `items` is the number of the check point that RunWordTask appends, so
    // reordering these calls renumbers the results. The points come to 8 in each of the five
    // tasks, here 3 + 2 + 3.
    t.items.push_back(
        Corrected(3, data::k2003Word, 8, "按要求将出现错别字的“人?考试”改成正确的“人事考试”"));
    t.items.push_back(
        Paragraphs(2, {{3, data::k2003A}, {5, data::k2003B}}, false, kMoved, kNotMoved));
    t.items.push_back(
        {3, [](WordContext& ctx, CCheckPoint& item) {
             Range r = ctx.P(1);
             std::string text = r.Text();
             int align = r.ParagraphFormat().Alignment;
             Font font = r.Font();
             // The first condition missed gives the message, in the order text, alignment, size,
             // font. An empty `fail` means that all four hold, and the verdict below is taken from
             // that. The size is compared in tenths of a point: 160 is 16 points, the 三号 of the
             // message.
             std::string_view fail = !Contains(text, data::k2003Title) ? kNoTitle
                                     : align != wdAlignParagraphCenter ? "未设置水平居中"
                                     : !Tenths(font.Size, 160)      ? "为设置字号为三号字"
                                     : !Contains(font.Name, "楷体") ? "未设置字体为楷体"
                                                                    : "";
             Verdict(item, fail.empty(),
                     "按要求插入空行，并在该行中输入“准考证安排”作为标题行，居中对齐，并"
                     "设置为楷体，三号字",
                     fail);
         }});
    return t;
}

WordTask Task2007() {
    WordTask t{2007, "word2003_02", "word2_C.doc", TableTest::None, {}};
    // Here the count covers paragraphs 1 to 4, because this task has no title line to leave out.
    // Word reports an undefined, nonzero value for a range that is only partly italic, so slanting
    // just the corrected words is enough for the NotZero test.
    t.items.push_back({2, [](WordContext& ctx, CCheckPoint& item) {
                           Range r = ctx.Stretch(1, 4);
                           int count = CountOf(r.Text(), data::k2007Word);
                           int italic = r.Font().Italic;
                           std::string_view fail = count != 3 ? kNotCorrected
                                                   : !NotZero(italic) ? "未按要求将字体设置为倾斜"
                                                                      : "";
                           Verdict(item, fail.empty(),
                                   "按要求将出现错别字的“爱滋病”改成正确的“艾滋病”，并设置为倾斜",
                                   fail);
                       }});
    // A deletion leaves nothing to look for, so it is judged by the text that paragraph 1 must
    // hold afterwards.
    t.items.push_back(
        Paragraphs(1, {{1, data::k2007A}}, false, "按要求删除句子", "未按要求删除句子"));
    t.items.push_back(Paragraphs(2, {{3, data::k2007B}, {4, data::k2007C}}, false, "按要求插入内容",
                                 "未按要求插入内容"));
    t.items.push_back(NewDocument(3, "xin.doc", data::k2007D));
    return t;
}

WordTask Task2011() {
    WordTask t{2011, "word2003_03", "word3_C.doc", TableTest::None, {}};
    t.items.push_back(
        Corrected(2, data::k2011Word, 6, "按要求将文章中的“梳子虹构”全部改为“数字鸿沟”"));
    // Texts A, B and D are looked for in paragraphs 2, 3 and 5, the places where the numbering
    // item below expects them with “一、”, “二、” and “五、” left aside: its four texts fill paragraphs
    // 2 to 5. A change of layout must be made in all three items.
    t.items.push_back(Paragraphs(2, {{5, data::k2011D}}, true, "按要求完成修改段落内容",
                                 "未按要求完成修改段落内容"));
    t.items.push_back(
        Paragraphs(2, {{2, data::k2011A}, {3, data::k2011B}}, true, kMoved, kNotMoved));
    t.items.push_back(
        TitleLine(1, data::k2011Title, "按要求插入空行，并在该行中输入“理解数字鸿沟”作为标题行"));
    t.items.push_back(Numbered(1, {data::k2011A, data::k2011B, data::k2011C, data::k2011D}));
    return t;
}

WordTask Task2015() {
    WordTask t{2015, "word2003_04", "WDBJA08.doc", TableTest::None, {}};
    t.items.push_back(
        Corrected(3, data::k2015Word, 6, "按要求将出现错别字的“沙×暴”改成正确的“沙尘暴”"));
    t.items.push_back(
        Paragraphs(2, {{3, data::k2015A}, {5, data::k2015B}}, false, kMoved, kNotMoved));
    t.items.push_back(TitleLine(2, data::k2015Title,
                                "按要求插入空行，并在该行中输入“卫星遥感预测天气”作为标题行"));
    t.items.push_back(NewDocument(1, "new2.doc", data::k2015C));
    return t;
}

WordTask Task2019() {
    WordTask t{2019, "word2003_05", "word5_C.doc", TableTest::None, {}};
    t.items.push_back(
        Corrected(2, data::k2019Word, 6, "按要求将出现错别字的“艾×病”改成正确的“艾滋病”"));
    // Paragraphs 3 and 4 agree with the numbering item below, where B follows “二、” and C follows
    // “三、”. This item asks only for the place, so a learner who moved the text but typed no
    // numerals can still earn its points.
    t.items.push_back(
        Paragraphs(2, {{3, data::k2019B}, {4, data::k2019C}}, true, kMoved, kNotMoved));
    t.items.push_back(
        TitleLine(1, data::k2019Title, "按要求插入空行，并在该行中输入“艾滋病介绍”作为标题行"));
    t.items.push_back(
        Numbered(3, {data::k2019A, data::k2019B, data::k2019C, data::k2019D, data::k2019E}));
    return t;
}

}  // namespace

// The order here does not matter, since WordTasks sorts the tasks of all groups by code.
std::vector<WordTask> EditingTasks() {
    std::vector<WordTask> tasks;
    tasks.push_back(Task2003());
    tasks.push_back(Task2007());
    tasks.push_back(Task2011());
    tasks.push_back(Task2015());
    tasks.push_back(Task2019());
    return tasks;
}

}  // namespace graders::word
