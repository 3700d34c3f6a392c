// Table items on tables filled by hand: the cell rules the office's own answers do not reach.

#include <gtest/gtest.h>

#include "graders/CCheckPoint.h"
#include "graders/word/WordFrame.h"
#include "platform/office/testing/FakeOffice.h"
#include "tests/graders/GradingFixture.h"

namespace Word = plat::office::Word;
using plat::office::testing::AddParagraph;
using plat::office::testing::AddTable;
using plat::office::testing::CellParagraph;
using plat::office::testing::FakeOffice;

// The document is a member, so changes pile up within a test: each further grading sees the
// earlier edits plus the new one.
class WordTableTest : public GradingFixture {
protected:
    void SetText(int cell, const std::string& text) {
        // Replaces the cell's runs, so text set earlier does not stay in front of the new text.
        CellParagraph(doc, 1, cell).runs = {{text, {}, true}};
    }
    // Cells are numbered from 1 as in the graders, the vector from 0; a number outside the table
    // throws through at().
    Word::CellData& Cell(int cell) { return doc.tables->at(0).cells.at(cell - 1); }
    // Answers the item with this id from a fresh grading, or null when it was not appended. The
    // pointer is valid until the next call clears the list.
    const CCheckPoint* GradeDoc(int code, const std::string& folder, const std::string& name,
                                int id) {
        File(root, folder + "/" + name);
        office.Put(root / folder / name, doc);
        Globals::s_arrCheckPoint.clear();
        graders::word::RunWordTask(root.string(), code, office);
        for (const auto& item : Globals::s_arrCheckPoint) {
            if (item->m_nId == id) {
                return item.get();
            }
        }
        return nullptr;
    }
    Word::Document doc;
    FakeOffice office;
};

TEST_F(WordTableTest, NumberCellsOf2013AreDigitsOnlyOrEmpty) {
    AddTable(doc, 11, 4);
    doc.tables->at(0).rowAlignment = Word::wdAlignRowCenter;
    for (int k = 1; k <= 44; ++k) {
        SetText(k, "名称");
        CellParagraph(doc, 1, k).format.Alignment = Word::wdAlignParagraphCenter;
        Cell(k).VerticalAlignment = Word::wdCellAlignVerticalCenter;
    }
    // The point makes this a text cell, so it keeps the centring from the loop and the item still
    // passes.
    SetText(2, "12.5");  // a text cell
    // An empty cell counts as a number here, so it needs the right alignment and the yellow fill
    // just as the 100 does.
    SetText(3, "");      // a number cell
    SetText(4, "100");
    for (int k : {3, 4}) {
        CellParagraph(doc, 1, k).format.Alignment = Word::wdAlignParagraphRight;
        Cell(k).Shading.BackgroundPatternColor = 65535;
    }
    const CCheckPoint* item = GradeDoc(2013, "word2003_04", "财务指标1.doc", 201304);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_bPassed, 1);
    EXPECT_EQ(Globals::s_arrCheckPoint.back()->m_bPassed, 1);  // 201305: both are yellow

    // Two separate mistakes: the white cell 3 breaks only the fill item, and the right-aligned
    // 12.5 breaks the text rule of 201304.
    Cell(3).Shading.BackgroundPatternColor = 16777215;
    CellParagraph(doc, 1, 2).format.Alignment = Word::wdAlignParagraphRight;
    item = GradeDoc(2013, "word2003_04", "财务指标1.doc", 201304);
    EXPECT_EQ(item->m_strMessage, "未按要求将表内文字内容设置为水平居中");
    EXPECT_EQ(Globals::s_arrCheckPoint.back()->m_strMessage, "未按要求为数字数据区域填充黄色底纹");

    // Cell 2 is still aligned wrongly, but the table's own alignment gives the message.
    doc.tables->at(0).rowAlignment = Word::wdAlignRowLeft;
    item = GradeDoc(2013, "word2003_04", "财务指标1.doc", 201304);
    EXPECT_EQ(item->m_strMessage, "未按要求设置表格水平居中对齐");
}

TEST_F(WordTableTest, TotalsOf2017MustNotRise) {
    AddParagraph(doc, "课程设置表");
    AddTable(doc, 4, 7);  // 28 cells: the totals are cells 15 and 22
    struct Totals {
        std::string first, second;
        bool passes;
    };
    // Equal totals pass. 100001 then 5 fails although it falls, while 100000 then 99999 passes, so
    // the first total has an upper limit as well. A word reads as 0: 5 rises above it, -1 does
    // not.
    const Totals cases[] = {{"300", "300", true},
                            {"100001", "5", false},
                            {"100000", "99999", true},
                            {"总计", "5", false},
                            {"总计", "-1", true}};
    for (const Totals& c : cases) {
        SetText(15, c.first);
        SetText(22, c.second);
        const CCheckPoint* item = GradeDoc(2017, "word2003_05", "word5_A.doc", 201703);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_bPassed, c.passes ? 1 : 0) << c.first << " " << c.second;
    }
}
