// The typing tasks 2004, 2008, 2012, 2016 and 2020: one item per typed paragraph.
#include <string>
#include <vector>

#include "graders/CCheckPoint.h"
#include "graders/word/WordFrame.h"
#include "graders/word/WordRules.h"
#include "graders/word/WordTaskData.h"
#include "platform/base/Text.h"

namespace graders::word {

namespace {

constexpr std::string_view kTyped = "按要求输入指定文字";
// Indexed by paragraph number less one. Its five entries are the most paragraphs that Paragraphs
// can take.
constexpr std::string_view kWrong[] = {"第一段内容输入有误", "第二段内容输入有误",
                                       "第三段内容输入有误", "第四段内容输入有误",
                                       "第五段内容输入有误"};

// Paragraph n holds each piece of its reference (one piece: the whole text); with `lenient`,
// the paragraph is trimmed and its ASCII spaces dropped first.
WordItem Typed(int n, int points, std::vector<std::string_view> pieces, std::string_view fail,
               bool lenient = false) {
    // The lambda keeps its own copy of the vector, but the views in it still point at the
    // reference texts, which must live as long as the item.
    return {points, [=](WordContext& ctx, CCheckPoint& item) {
                std::string text = ctx.P(n).Text();
                // Only the learner's paragraph is stripped, not the pieces, so a piece with an
                // ASCII space in it could not match in this mode.
                if (lenient) {
                    text = plat::text::trim(text);
                    std::erase(text, ' ');
                }
                bool ok = true;
                for (std::string_view piece : pieces) {
                    // The pieces may stand in any order and with other text between or around
                    // them.
                    ok = ok && Contains(text, piece);
                }
                Verdict(item, ok, kTyped, fail);
            }};
}

WordTask Paragraphs(int code, std::string_view folder, std::string_view answer,
                    std::vector<std::pair<int, std::string_view>> paragraphs) {
    WordTask t{code, folder, answer, TableTest::None, {}};
    // Each pair is the points and the reference text; entry 0 grades paragraph 1, so the order of
    // the list is that of the document.
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        t.items.push_back(
            Typed(int(i) + 1, paragraphs[i].first, {paragraphs[i].second}, kWrong[i]));
    }
    return t;
}

}  // namespace

std::vector<WordTask> TypingTasks() {
    using namespace data;
    std::vector<WordTask> tasks;
    tasks.push_back(
        Paragraphs(2004, "word2003_01", "word1_D.doc",
                   {{1, k2004P1}, {1, k2004P2}, {1, k2004P3}, {1, k2004P4}, {1, k2004P5}}));
    tasks.push_back(
        Paragraphs(2008, "word2003_02", "word2_D.doc",
                   {{1, k2008P1}, {1, k2008P2}, {1, k2008P3}, {1, k2008P4}, {1, k2008P5}}));
    // Four paragraphs instead of five; the second counts double, so the task still comes to five
    // points like the others here.
    tasks.push_back(Paragraphs(2012, "word2003_03", "word3_D.doc",
                               {{1, k2012P1}, {2, k2012P2}, {1, k2012P3}, {1, k2012P4}}));
    WordTask t2016{2016, "word2003_04", "IT.doc", TableTest::None, {}};
    // The only paragraph carries all five points, and its message names no paragraph number.
    t2016.items.push_back(Typed(1, 5, {k2016P1}, "内容输入有误"));
    tasks.push_back(std::move(t2016));
    WordTask t2020{2020, "word2003_05", "word5_D.doc", TableTest::None, {}};
    // The reference is cut into pieces, and what is typed between them is not compared.
    t2020.items.push_back(Typed(1, 3, {k2020P1A, k2020P1B}, kWrong[0], true));
    t2020.items.push_back(Typed(2, 2, {k2020P2A, k2020P2B, k2020P2C}, kWrong[1], true));
    tasks.push_back(std::move(t2020));
    return tasks;
}

}  // namespace graders::word
