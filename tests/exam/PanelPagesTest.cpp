// The exam panel's pages and the numbering they share with the question list.

#include <gtest/gtest.h>

#include <memory>

#include "app/CTM.h"
#include "app/CTest.h"
#include "exam/PanelPages.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Slots 1001.. with records, except the slot numbers in `missing`.
struct Paper {
    // Owns the questions that the slots point to with raw pointers. Each record is allocated on
    // its own, so its address stays the same when the vector grows.
    std::vector<std::unique_ptr<CTM>> records;
    CTest test;

    // Slots without a record add nothing to records, so the two lists can be out of step: with
    // slot 2 missing, records[1] belongs to slot 3.
    Paper(int slots, std::vector<int> missing = {}) {
        test.m_szName = "试卷一(模拟)";
        for (int i = 1; i <= slots; ++i) {
            auto slot = std::make_shared<CTestTM>();
            slot->m_nTMID = 1000 + i;
            if (std::find(missing.begin(), missing.end(), i) == missing.end()) {
                records.push_back(std::make_unique<CTM>());
                records.back()->m_nID = slot->m_nTMID;
                records.back()->m_strDesc = "第" + std::to_string(i) + "题的要求";
                slot->m_pTM = records.back().get();
            }
            test.m_arrTestTM.push_back(slot);
        }
    }
};

// Keeps a pointer to the paper, not a copy, so the paper must outlive the state. The current time
// is a fixed number, so the time left depends on the argument alone.
exam::PanelState State(const CTest& paper, int cur, std::int64_t left) {
    exam::PanelState s;
    s.paper = &paper;
    s.cur = cur;
    s.now = 1'000'000;
    s.end = s.now + left;
    s.subject_name = "OrvixOffice办公组合";
    s.subject_key = "OrvixOffice";
    return s;
}

}  // namespace

TEST(PanelPages, ChineseNumerals) {
    // Covers the changes of form: 10 and 11 have no leading 一, 20 has nothing after the ten, and
    // past 40 the number is written in digits.
    const std::pair<int, const char*> cases[] = {
        {1, "一"},    {10, "十"},     {11, "十一"},   {12, "十二"}, {19, "十九"},
        {20, "二十"}, {21, "二十一"}, {39, "三十九"}, {40, "四十"}, {41, "41"}};
    for (const auto& [n, text] : cases) {
        EXPECT_EQ(text, exam::Numeral(n)) << n;
    }
}

TEST(PanelPages, SlotsAndListPositionsNameTheSameQuestion) {
    const Paper paper(5, {2, 4});  // the list holds slots 1, 3 and 5
    EXPECT_EQ(1, exam::ListPosition(paper.test, 1));
    // A slot without a record has no place in the question list, and 0 says so, since positions
    // count from 1.
    EXPECT_EQ(0, exam::ListPosition(paper.test, 2));
    EXPECT_EQ(2, exam::ListPosition(paper.test, 3));
    EXPECT_EQ(3, exam::ListPosition(paper.test, 5));
    // The way back: position 2 is slot 3, because slot 2 is passed over.
    EXPECT_EQ(3, exam::SlotNumber(paper.test, 2));
    EXPECT_EQ(5, exam::SlotNumber(paper.test, 3));
    // The list has three entries, so position 4 names no slot and gives 0.
    EXPECT_EQ(0, exam::SlotNumber(paper.test, 4));
}

TEST(PanelPages, ControlPageByPlaceFavouriteAndTimeLeft) {
    Paper paper(3);
    // 13 minutes 10 seconds left: 14 minutes shown, the bar from (50 - 14) x 132 / 50 = 95.
    std::string first = exam::ControlPage(State(paper.test, 1, 13 * 60 + 10));
    EXPECT_TRUE(Has(first, "第一题 OrvixOffice办公组合"));
    EXPECT_TRUE(Has(first, "value=\"剩余14分钟\""));
    EXPECT_TRUE(Has(first, "var number=95;") && Has(first, "width:95px"));
    // On the first slot there is nothing to go back to, so the previous button is grey while the
    // next one still works.
    EXPECT_TRUE(Has(first, "images/prevtm_grey.png"));
    EXPECT_TRUE(Has(first, "images/btn_pro_nexttm_out.png"));
    EXPECT_TRUE(Has(first, "第1题的要求"));

    // No slot is missing here, so records[2] is the question of slot 3, the one shown next.
    paper.records[2]->m_bFavorite = 1;
    const std::string last = exam::ControlPage(State(paper.test, 3, 14 * 60));
    // Exactly 14 minutes reads the same as the 13:10 above, so a started minute counts as whole
    // but a full one adds nothing.
    EXPECT_TRUE(Has(last, "剩余14分钟"));
    EXPECT_TRUE(Has(last, "images/nexttm_grey.png"));
    EXPECT_TRUE(Has(last, ">取消收藏</li>"));

    Paper one(1);
    const std::string single = exam::ControlPage(State(one.test, 1, 60));
    // The only slot is both first and last, so both buttons are grey.
    EXPECT_TRUE(Has(single, "prevtm_grey") && Has(single, "nexttm_grey"));
}

TEST(PanelPages, GridColoursTheSlotsByState) {
    Paper paper(3);
    // Index 1 is slot 2. Slot 1 keeps the state it was constructed with and gives the white cell.
    paper.test.m_arrTestTM[1]->m_nState = TESTTM_OPENED;
    paper.test.m_arrTestTM[2]->m_nState = TESTTM_MARKED;
    const std::string grid = exam::GridPage(State(paper.test, 2, 600));
    EXPECT_TRUE(Has(grid, "class=\"btn_white_bg\" onmousedown=\"clickwhitedown(this)\""));
    EXPECT_TRUE(Has(grid, "id=\"tm2\">2</li>") && Has(grid, "btn_green_bg"));
    EXPECT_TRUE(Has(grid,
                    "class=\"btn_red_bg\" onmousedown=\"clickreddown(this)\" "
                    "onmouseup=\"clickredup(this)\" id=\"tm3\""));
    EXPECT_TRUE(Has(grid, "id=\"btn_return\""));
}

TEST(PanelPages, ExamInformationShortensLongSubjectNames) {
    Paper paper(1);
    exam::PanelState state = State(paper.test, 1, 600);
    state.subject_name = "二十字节的科目名称";  // 18 bytes in GBK
    std::string info = exam::ExamInfoPage(state, "01", "110000200001010019");
    EXPECT_TRUE(Has(info, "报考科目：二十字节的科目名称"));
    state.subject_name = "恰好二十个字节的名称";  // 20 bytes: the key in the subject line only
    info = exam::ExamInfoPage(state, "01", "110000200001010019");
    // Nine characters of two bytes make 18 and fit; ten make 20 and are replaced by the key. The
    // length that counts is in GBK bytes, not in characters or in the bytes of a std::string.
    EXPECT_TRUE(Has(info, "报考科目：OrvixOffice"));
    // The heading keeps the full name, so the shortening must not change the state's subject_name
    // for the whole page.
    EXPECT_TRUE(Has(info, "第一题 恰好二十个字节的名称"));
    EXPECT_TRUE(Has(info, "座&nbsp;位&nbsp;号：01") && Has(info, "身份证号：110000200001010019"));
}

TEST(PanelPages, MockSelectionHoldsEverySlotInOnePart) {
    Paper paper(3, {2});
    paper.test.m_arrTestTM[0]->m_nState = TESTTM_MARKED;
    paper.records[0]->m_bDoneInTest = 1;
    paper.records[0]->m_nResult = TMRESULT_WRONG;  // from an earlier exam: not what counts
    const std::string page = exam::MockSelectPage(&paper.test, 1);
    EXPECT_TRUE(Has(page, "class=\"btn_jspart  listBgClick\" id=\"part1\""));
    // The count is of slots: slot 2 has no record but is still one of the three.
    EXPECT_TRUE(Has(page, "试卷一(模拟)（共3题）"));
    // The marked state comes from the slot and the done column from the question's m_bDoneInTest,
    // so a question can be marked and done at once.
    EXPECT_TRUE(Has(page, "已标记</td><td class=\"td3\">完成"));
    // The button carries the question's id, 1000 + 3, not its slot number.
    EXPECT_TRUE(Has(page, "id=\"1003\" value=\"打开试题\""));
    // A slot neither opened nor marked has an empty state cell next to 未完成.
    EXPECT_TRUE(Has(page, "&nbsp;</td><td class=\"td3\">未完成"));
}
