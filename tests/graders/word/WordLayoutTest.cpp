// Page-layout items on documents filled by hand: the cases the office's own answers do not reach.

#include <gtest/gtest.h>

#include "graders/CCheckPoint.h"
#include "graders/word/WordFrame.h"
#include "graders/word/WordTaskData.h"
#include "platform/office/testing/FakeOffice.h"
#include "tests/graders/GradingFixture.h"

namespace Word = plat::office::Word;
using plat::office::testing::AddParagraph;
using plat::office::testing::FakeOffice;
namespace data = graders::word::data;

// Each test builds a document, grades it and looks items up by id, since a layout item can stand
// anywhere in the task's list.
class WordLayoutTest : public GradingFixture {
protected:
    // A document with section 1, its primary header and footer, a title and body paragraphs.
    Word::Document Doc(const std::string& title, const std::vector<std::string>& body,
                       const Word::ParagraphFormat& format) {
        Word::Document doc;
        Word::Section& section = doc.Sections.Add();
        section.Headers.Add();
        section.Footers.Add();
        // The title keeps the default format; only the body paragraphs get the one passed in, so a
        // test can vary the body alone.
        AddParagraph(doc, title);
        for (const std::string& text : body) {
            AddParagraph(doc, text, {}, format);
        }
        return doc;
    }
    void GradeDoc(int code, const std::string& folder, const std::string& name,
                  const Word::Document& doc) {
        File(root, folder + "/" + name);
        office.Put(root / folder / name, doc);
        // Clearing lets one test grade several times; otherwise ById would find the item of the
        // first run.
        Globals::s_arrCheckPoint.clear();
        graders::word::RunWordTask(root.string(), code, office);
    }
    // The pointer belongs to the shared list and dies at the next GradeDoc, so look the item up
    // again after each grading. Null means the grader stopped before appending it.
    const CCheckPoint* ById(int id) const {
        for (const auto& item : Globals::s_arrCheckPoint) {
            if (item->m_nId == id) {
                return item.get();
            }
        }
        return nullptr;
    }
    FakeOffice office;
};

TEST_F(WordLayoutTest, Body2006PassesLeftOrJustifiedAndEveryParagraphRunsItsTests) {
    Word::ParagraphFormat f;
    f.CharacterUnitFirstLineIndent = 2;
    f.LineSpacing = 18;
    f.LineUnitBefore = 0.25f;
    const std::string long_text(data::k2006Body1);
    for (int alignment : {Word::wdAlignParagraphLeft, Word::wdAlignParagraphJustify}) {
        f.Alignment = alignment;
        // The second paragraph has two CJK characters, 4 bytes in GBK, so it is too short to be
        // tested and cannot spoil the result.
        GradeDoc(2006, "word2003_02", "word2_B.doc", Doc("标题", {long_text, "短句"}, f));
        ASSERT_NE(ById(200604), nullptr);
        EXPECT_EQ(ById(200604)->m_bPassed, 1) << alignment;
    }
    // A centred paragraph fails; the next paragraph's spacing is still tested and, failing
    // last, gives the message.
    f.Alignment = Word::wdAlignParagraphCenter;
    Word::Document doc = Doc("标题", {long_text}, f);
    // Differs from the centred paragraph in two ways: the alignment is right, the spacing of 12 is
    // wrong. The message then tells which paragraph was tested last.
    Word::ParagraphFormat spaced = f;
    spaced.Alignment = Word::wdAlignParagraphLeft;
    spaced.LineSpacing = 12;
    AddParagraph(doc, long_text, {}, spaced);
    GradeDoc(2006, "word2003_02", "word2_B.doc", doc);
    EXPECT_EQ(ById(200604)->m_bPassed, 0);
    EXPECT_EQ(ById(200604)->m_strMessage, "未设置行距设为1.5倍行距");
    // Alone, the centred paragraph gives the alignment message. A paragraph of four CJK
    // characters (8 bytes and its mark) is skipped.
    GradeDoc(2006, "word2003_02", "word2_B.doc", Doc("标题", {long_text, "四个汉字"}, f));
    EXPECT_EQ(ById(200604)->m_strMessage, "未设置对齐方式为左对齐");
}

TEST_F(WordLayoutTest, TextBox2006NamesTheTasksFourAndFiveCentimetres) {
    Word::Document doc = Doc("标题", {}, {});
    Word::Shape& box = doc.Shapes.Add();
    box.WrapFormat.Side = Word::wdWrapLeft;
    AddParagraph(doc, "x");
    // The slogan goes into the box's own story, not among the paragraphs of the body.
    box.TextFrame.story->paragraphs.push_back({{{std::string(data::k2006Slogan), {}, true}}});
    // 4 cm is 4 * 72 / 2.54 = 113.39 points, so 113.4 passes as the height. 5 cm would be 141.73,
    // so the width of 120 is what fails.
    box.Height = 113.4f;
    box.Width = 120;
    GradeDoc(2006, "word2003_02", "word2_B.doc", doc);
    ASSERT_NE(ById(200606), nullptr);
    EXPECT_EQ(ById(200606)->m_strMessage, "未按要求设置宽5厘米");
    // Now both sizes are wrong, and the height's message is the one that remains.
    box.Height = 100;
    GradeDoc(2006, "word2003_02", "word2_B.doc", doc);
    EXPECT_EQ(ById(200606)->m_strMessage, "未按要求设置高4厘米");
}

TEST_F(WordLayoutTest, TheFirstLineIndentOf2014IsDiagnosisOnly) {
    Word::ParagraphFormat f;
    f.LineSpacing = 16;
    f.LineUnitBefore = 1;
    // Only the left indent is set. The first-line indent keeps its default, and item 3 must pass
    // all the same.
    f.LeftIndent = 15.75f;
    Word::Document doc = Doc("从仿生人到虚拟人", {"一", "二", "三", "四"}, f);
    GradeDoc(2014, "word2003_04", "WDPBA08.DOC", doc);
    ASSERT_NE(ById(201403), nullptr);
    EXPECT_EQ(ById(201403)->m_bPassed, 1);
    // One paragraph aligned otherwise: the range's alignment is mixed.
    doc.body->paragraphs[2].format.Alignment = Word::wdAlignParagraphCenter;
    GradeDoc(2014, "word2003_04", "WDPBA08.DOC", doc);
    EXPECT_EQ(ById(201403)->m_strMessage, "未设置对齐方式为左对齐");
}
