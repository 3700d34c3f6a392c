/*
 * Checks what the Word graders leave behind when an answer, its table, a paragraph or a second
 * document is absent or unreadable. To grade, a test lays out folders or files under root, gives
 * the fake office a document or a failure for the same path, and runs one task code. It then reads
 * the items in Globals::s_arrCheckPoint and the boxes on desk. The item list is shared state, so
 * tests that grade again after items were added clear it first.
 */
#include <gtest/gtest.h>

#include "graders/CCheckPoint.h"
#include "graders/word/WordFrame.h"
#include "platform/office/testing/FakeOffice.h"
#include "tests/graders/GradingFixture.h"

namespace Word = plat::office::Word;
using plat::office::Error;
using plat::office::ErrorKind;
using plat::office::testing::AddParagraph;
using plat::office::testing::AddTable;
using plat::office::testing::FakeOffice;

class WordFrameTest : public GradingFixture {
protected:
    // Calls the runner directly with the fake as its document source; the last test goes through
    // Grade() instead, which takes only the code.
    int GradeWord(int code) { return graders::word::RunWordTask(root.string(), code, office); }
    // The answer file exists on disk and the fake hands out `doc` for it.
    std::filesystem::path Answer(const std::string& folder, const std::string& name,
                                 const Word::Document& doc) {
        File(root, folder + "/" + name);
        // Both steps are needed: without the file on disk the grader reports a missing answer and
        // does not ask the office for the document.
        office.Put(root / folder / name, doc);
        return root / folder / name;
    }
    // The desk is not cleared between gradings in one test, so this answers the boxes of all runs
    // so far, in the order shown.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : desk.message_boxes()) {
            texts.push_back(box.request.text);
        }
        return texts;
    }
    FakeOffice office;
};

TEST_F(WordFrameTest, EveryGraderIsARowOfTheDispatchTable) {
    for (int code = 2001; code <= 2020; ++code) {
        const graders::word::WordTask* task = graders::word::FindWordTask(code);
        // An assertion, not an expectation, because the next line dereferences the task.
        ASSERT_NE(task, nullptr) << code;
        EXPECT_EQ(task->folder, graders::FindTask(code)->folder) << code;
        EXPECT_TRUE(graders::RegisteredItemPoints(code)) << code;
    }
    EXPECT_EQ(graders::RegisteredItemPoints(2001), 15);
    EXPECT_EQ(graders::RegisteredItemPoints(2002), 12);
    EXPECT_EQ(graders::RegisteredItemPoints(2003), 8);
    EXPECT_EQ(graders::RegisteredItemPoints(2012), 5);
}

TEST_F(WordFrameTest, AMissingFolderGivesNoItemAndAMissingAnswerOneWithoutOpening) {
    EXPECT_EQ(GradeWord(2001), 0);
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());
    // With the folder present but no answer in it, grading gets one step further and appends item
    // 1 as failed.
    Dir(root, "word2003_01");
    EXPECT_EQ(GradeWord(2001), 0);
    ASSERT_EQ(Globals::s_arrCheckPoint.size(), 1u);
    // An item's id is the task code times 100 plus its number from 1: 2001 * 100 + 1 = 200101.
    EXPECT_EQ(Item(0).m_nId, 200101);
    EXPECT_EQ(Item(0).m_nPoints, 3);
    EXPECT_EQ(Item(0).m_bPassed, 0);
    EXPECT_EQ(Item(0).m_strMessage, "未检测到答案文件");
    // Nothing was opened, so the missing file was noticed on disk before the office was asked.
    EXPECT_TRUE(office.opened().empty());
    EXPECT_TRUE(desk.message_boxes().empty());
}

TEST_F(WordFrameTest, NoTableGivesOneItemEvenAfterACorrectTitle) {
    Word::Document plain;
    AddParagraph(plain, "没有表格");
    Answer("word2003_01", "word1_A.doc", plain);
    Word::Document titled;
    Word::Font font{"黑体", 22, 0, 0, 16711680};
    Word::ParagraphFormat centred;
    centred.Alignment = Word::wdAlignParagraphCenter;
    AddParagraph(titled, "课程设置表", font, centred);
    Answer("word2003_05", "word5_A.doc", titled);
    // 2001 gets the document of plain text and 2017 the one with the correct title. Both end with
    // item 1 alone, so the title of 2017 adds no item of its own before the table is looked for.
    for (int code : {2001, 2017}) {
        Globals::s_arrCheckPoint.clear();
        GradeWord(code);
        ASSERT_EQ(Globals::s_arrCheckPoint.size(), 1u) << code;
        EXPECT_EQ(Item(0).m_nId, code * 100 + 1);
        EXPECT_EQ(Item(0).m_bPassed, 0);
        EXPECT_EQ(Item(0).m_strMessage, "结果文件中未找到表格");
    }
    EXPECT_TRUE(desk.message_boxes().empty());
}

TEST_F(WordFrameTest, AFailingThirdReadKeepsThreeItemsShowsOneBoxAndClosesTheDocument) {
    Word::Document doc;
    AddParagraph(doc, "计算机应用能力考试是面向专业技术人员的水平考试。");
    // Wrong on purpose: item 2 fails with its text, yet grading goes on to paragraph 3, which does
    // not exist.
    AddParagraph(doc, "别的文字");
    Answer("word2003_01", "word1_D.doc", doc);
    GradeWord(2004);
    ASSERT_EQ(Globals::s_arrCheckPoint.size(), 3u);
    EXPECT_EQ(Item(0).m_bPassed, 1);
    EXPECT_EQ(Item(1).m_strMessage, "第二段内容输入有误");
    // Item 3 is in the list before its paragraph is read. The failed read leaves it unpassed with
    // an empty message, and no later item follows.
    EXPECT_EQ(Item(2).m_nId, 200403);
    EXPECT_EQ(Item(2).m_bPassed, 0);
    EXPECT_EQ(Item(2).m_strMessage, "");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(doc.body.use_count(), 2);  // the test's and the fake's: the grader's copy is gone
}

TEST_F(WordFrameTest, AnUnreadableAnswerOrNoOfficeShowsTheFacadesText) {
    Dir(root, "word2003_01");
    File(root, "word2003_01/word1_B.doc", "truncated");
    office.FailOpen(root / "word2003_01/word1_B.doc",
                    Error(ErrorKind::BadFile, "文件已损坏或不是Word文档，无法打开：word1_B.doc"));
    File(root, "word2003_01/word1_C.doc");
    office.FailOpen(root / "word2003_01/word1_C.doc", Error(ErrorKind::Unavailable, "创建失败"));
    File(root, "word2003_01/word1_D.doc");
    // An error without text still needs a box the learner can read, so the general sentence is
    // expected for this one.
    office.FailOpen(root / "word2003_01/word1_D.doc", Error(ErrorKind::BadFile, ""));
    for (int code : {2002, 2003, 2004}) {
        Globals::s_arrCheckPoint.clear();
        // The return value is 0 here too, so a failure shows only in the items and the boxes.
        EXPECT_EQ(GradeWord(code), 0);
        ASSERT_EQ(Globals::s_arrCheckPoint.size(), 1u);
        EXPECT_EQ(Item(0).m_bPassed, 0);
        EXPECT_EQ(Item(0).m_strMessage, "");
    }
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"文件已损坏或不是Word文档，无法打开：word1_B.doc",
                                                 "创建失败", "无法获取错误信息。"}));
}

TEST_F(WordFrameTest, ASecondDocumentThatFailsClosesBoth) {
    Word::Document doc;
    for (int i = 0; i < 4; ++i) {
        AddParagraph(doc, "段落");
    }
    Answer("word2003_02", "word2_C.doc", doc);
    File(root, "word2003_02/xin.doc");
    office.FailOpen(root / "word2003_02/xin.doc", Error(ErrorKind::BadFile, "坏文件"));
    GradeWord(2007);
    // Items 1 to 3 need only the first document; the second is opened for item 4, which stays
    // without a message.
    ASSERT_EQ(Globals::s_arrCheckPoint.size(), 4u);
    EXPECT_EQ(Item(3).m_strMessage, "");
    EXPECT_EQ(Boxes(), std::vector<std::string>{"坏文件"});
    EXPECT_EQ(doc.body.use_count(), 2);

    // No new document: only its item fails.
    Globals::s_arrCheckPoint.clear();
    // The fake still holds the failure for this path. Getting the missing-file message instead
    // shows that the disk is checked before the second document is opened.
    std::filesystem::remove(root / "word2003_02/xin.doc");
    GradeWord(2007);
    ASSERT_EQ(Globals::s_arrCheckPoint.size(), 4u);
    EXPECT_EQ(Item(3).m_strMessage, "未检测到答案文件");
}

TEST_F(WordFrameTest, AFailureIn2010ClosesItsDocumentToo) {
    Word::Document doc;
    doc.Sections.Add();
    AddParagraph(doc, "大海里的核燃料");
    Answer("word2003_03", "word3_B.doc", doc);
    GradeWord(2010);
    // Item 3 passes on a title alone; item 4 reads paragraph 3, which is missing.
    ASSERT_EQ(Globals::s_arrCheckPoint.size(), 4u);
    EXPECT_EQ(Item(2).m_bPassed, 1);
    EXPECT_EQ(Item(3).m_strMessage, "");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(doc.body.use_count(), 2);
}

TEST_F(WordFrameTest, GradeReachesTheGradersThroughTheDispatch) {
    Dir(root, "word2003_04");
    // This route is not given the fake office, so the case stops at the missing answer, where no
    // document has to be opened.
    EXPECT_EQ(Grade(2016), 0);
    ASSERT_EQ(Globals::s_arrCheckPoint.size(), 1u);
    EXPECT_EQ(Item(0).m_nId, 201601);
    EXPECT_EQ(Item(0).m_nPoints, 5);
    EXPECT_EQ(Item(0).m_strMessage, "未检测到答案文件");
}
