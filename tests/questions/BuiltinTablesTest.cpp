/*
 * Pins the question scripts and context menus that are built into the program. The fixture loads
 * both sets once for the whole suite, and the tests reach a script through Q and the actions of
 * one of its frames through On. Two tests go over the whole range of questions, for consistency
 * and for completeness. The others hold single questions to details that a general check cannot
 * know, such as pixel edges, accepted texts and target frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "questions/ContextMenuSet.h"
#include "questions/OpenLiterals.h"
#include "questions/QuestionTableSet.h"
#include "questions/TableCheck.h"

namespace questions {
namespace {

// The sets are shared by the tests of the suite, which therefore must only read them. They exist
// from SetUpTestSuite until TearDownTestSuite.
class BuiltinTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new QuestionTableSet(QuestionTableSet::LoadBuiltin());
        menus_ = new ContextMenuSet(ContextMenuSet::LoadBuiltin());
    }
    static void TearDownTestSuite() {
        delete tables_;
        delete menus_;
    }
    // Throws for an unknown id instead of handing out a null reference, so the running test fails
    // with the id in its message.
    static const QuestionTable& Q(int id) {
        const QuestionTable* t = tables_->Find(id);
        if (t == nullptr) {
            throw std::runtime_error("no table for " + std::to_string(id));
        }
        return *t;
    }
    // Keeps the table's order, which the tests index into. The pointers refer into t.actions, so t
    // has to outlive the result.
    static std::vector<const TableAction*> On(const QuestionTable& t, int frame) {
        std::vector<const TableAction*> found;
        for (const auto& a : t.actions) {
            if (a.frame == frame) {
                found.push_back(&a);
            }
        }
        return found;
    }

    static QuestionTableSet* tables_;
    static ContextMenuSet* menus_;
};
// Plain pointers, so nothing is loaded during static initialisation, where a failure could not be
// reported as a test failure.
QuestionTableSet* BuiltinTables::tables_ = nullptr;
ContextMenuSet* BuiltinTables::menus_ = nullptr;

// Gathers the problems of all tables before the single expectation, so one run prints the complete
// list.
TEST_F(BuiltinTables, EveryTableIsConsistent) {
    std::string all;
    for (const auto& [id, table] : tables_->All()) {
        for (const auto& p : CheckTable(table, *menus_)) {
            all += p + "\n";
        }
    }
    EXPECT_TRUE(all.empty()) << all;
}

// Ids 1001 to 1272 have actions, and the last 128, from 1273 to 1400, are empty templates. The two
// lookups after the loop pin both ends of the range.
TEST_F(BuiltinTables, EveryQuestionFrom1001To1400HasItsScript) {
    for (int id = 1001; id <= 1400; ++id) {
        const QuestionTable* t = tables_->Find(id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->empty_template, id >= 1273) << id;
        EXPECT_EQ(t->actions.empty(), id >= 1273) << id;
    }
    EXPECT_EQ(tables_->Find(1000), nullptr);
    EXPECT_EQ(tables_->Find(1401), nullptr);
}

// A HitRect is left, top, right, bottom with the right edge included: x = 73 hits and 74 misses,
// so the box is 73 - 5 + 1 = 69 pixels wide. Reading it as a rectangle with an exclusive edge
// would lose a column.
TEST_F(BuiltinTables, DoubleClickOf1001HasInclusiveEdges) {
    const auto& t = Q(1001);
    ASSERT_EQ(t.actions.size(), 1u);
    const auto& a = t.actions[0];
    EXPECT_EQ(a.kind, ActionKind::DoubleClick);
    EXPECT_EQ(a.rect, (HitRect{5, 322, 73, 389}));
    EXPECT_TRUE(a.rect.Contains({73, 322}));
    EXPECT_FALSE(a.rect.Contains({74, 322}));
    EXPECT_EQ(t.frame_count, 2);
}

TEST_F(BuiltinTables, Question1007AcceptsThreeWaysOnItsFirstFrame) {
    const auto& t = Q(1007);
    auto first = On(t, 1);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->kind, ActionKind::MenuItem);
    EXPECT_EQ(first[0]->item.ToString(), "01#2");
    EXPECT_EQ(first[1]->kind, ActionKind::Press);
    EXPECT_EQ(first[1]->rect, (HitRect{31, 52, 53, 74}));
    EXPECT_EQ(first[2]->kind, ActionKind::Key);
    EXPECT_EQ(first[2]->vk, 'O');
    EXPECT_EQ(first[2]->modifiers, static_cast<unsigned>(Modifier::Ctrl));
    for (int m = 0; m < 3; ++m) {
        // The ways of a frame are numbered from 1 in table order, so the action at index 0 has
        // method 1.
        EXPECT_EQ(first[m]->method, m + 1);
    }
    // The frame offers a menu and a press at once. The table check calls a press "never judged"
    // when the setup lets it merely close the menu, so this mode is what keeps method 2 usable.
    EXPECT_EQ(t.SetupOf(1)->menus.at(0).closing, MenuClosing::PressClosesFirst);
    EXPECT_EQ(t.frame_count, 4);
}

TEST_F(BuiltinTables, Question1113JumpsFromItsToolbarComboToFrame4) {
    const auto& t = Q(1113);
    auto first = On(t, 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1]->kind, ActionKind::ComboChange);
    EXPECT_EQ(first[1]->method, 2);
    // Target takes the acting frame and gives the frame to show next; here frames 2 and 3 are
    // skipped.
    EXPECT_EQ(first[1]->move.Target(1), 4);
    // The combo lives on the menu frame beside the menu.
    EXPECT_EQ(t.SetupOf(1)->menus.size(), 1u);
    EXPECT_EQ(t.SetupOf(1)->controls.at(0).items.at(5), "仿宋_GB2312");
}

TEST_F(BuiltinTables, Question1136PressCountsOnlyWithTheEditsText) {
    const auto& a = *On(Q(1136), 3).at(0);
    EXPECT_EQ(a.kind, ActionKind::Press);
    // The entries of any_of are alternatives, and the tests inside one entry must hold together. A
    // size of 1 shows that there is no second way to meet the condition.
    ASSERT_EQ(a.condition.any_of.size(), 1u);
    EXPECT_EQ(a.condition.any_of[0].at(0).control.ToString(), "Edit1");
    EXPECT_EQ(a.condition.any_of[0].at(0).texts, (std::vector<std::string>{"销售表"}));
    EXPECT_TRUE(Q(1136).SetupOf(3)->controls.at(0).font_before_text);
}

// The number of tests is how many boxes have to be right together when the trigger changes: for
// 1178 a change of Edit4 checks four conditions.
TEST_F(BuiltinTables, TriggerBoxesOf1149_1178_1184AreTheOnlyOnesThatRetest) {
    // The change of the trigger edit runs the test; the other boxes are only read.
    struct Case {
        int id;
        const char* trigger;
        std::size_t tests;
    };
    for (const Case c : {Case{1149, "Edit2", 2}, Case{1178, "Edit4", 4}, Case{1184, "Edit2", 2}}) {
        SCOPED_TRACE(c.id);
        const auto& a = *On(Q(c.id), 2).at(0);
        EXPECT_EQ(a.kind, ActionKind::EditChange);
        EXPECT_EQ(a.trigger.ToString(), c.trigger);
        ASSERT_EQ(a.condition.any_of.size(), 1u);
        EXPECT_EQ(a.condition.any_of[0].size(), c.tests);
    }
    // The texts within one test are alternatives, so "25" and "25.00" are both accepted.
    const auto& tests1178 = On(Q(1178), 2).at(0)->condition.any_of[0];
    EXPECT_EQ(tests1178[0].texts, (std::vector<std::string>{"25", "25.00"}));
    EXPECT_EQ(tests1178[3].texts, (std::vector<std::string>{"30", "30.00"}));
}

// The action stores a menu and a command, not an item text. Two items of menu 276 carry 33811, so
// choosing either of them sends the same command.
TEST_F(BuiltinTables, Question1150AcceptsEitherItemThatReturns33811) {
    const auto& a = *On(Q(1150), 1).at(0);
    EXPECT_EQ(a.context_menu, 276);
    EXPECT_EQ(a.command, 33811);
    auto items = menus_->Find(276)->ItemsWithCommand(33811);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->text, "&H.插入一行(后)");
    EXPECT_EQ(items[1]->text, "&H.等高");
}

// A selection is a 0-based index into the items. Removing the repeated entry would shift the index
// of every item behind it.
TEST_F(BuiltinTables, Question1191KeepsBothTwentyByTwentyFiveItems) {
    const auto& combo = Q(1191).SetupOf(4)->controls.at(0);
    EXPECT_EQ(std::count(combo.items.begin(), combo.items.end(), "20 x 25"), 2);
    const auto& a = *On(Q(1191), 4).at(0);
    EXPECT_EQ(a.condition.any_of[0][0].selection, 1);  // "15 x 20" only; neither "20 x 25"
}

// Both clicks are accepted on frame 2 but lead to different frames, so a double click must not be
// taken for its first press.
TEST_F(BuiltinTables, Question1202TellsSingleFromDoubleClick) {
    const auto& t = Q(1202);
    EXPECT_TRUE(t.SetupOf(2)->double_click_mode);
    auto second = On(t, 2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]->kind, ActionKind::Press);
    EXPECT_EQ(second[0]->move.Target(2), 3);
    EXPECT_EQ(second[1]->kind, ActionKind::DoubleClick);
    EXPECT_EQ(second[1]->move.Target(2), 4);
}

TEST_F(BuiltinTables, Question1230PressNeedsShift) {
    const auto& a = *On(Q(1230), 2).at(0);
    EXPECT_EQ(a.kind, ActionKind::Press);
    // Compares the whole modifier set, so an additional Ctrl in the table would fail too.
    EXPECT_EQ(a.modifiers, static_cast<unsigned>(Modifier::Shift));
}

// Comparing the complete list proves that a form such as "50.00" is not accepted here, unlike in
// question 1178.
TEST_F(BuiltinTables, WholeNumberFieldsRefuseTheTwoDecimalForm) {
    struct Case {
        int id;
        int frame;
        const char* text;
    };
    for (const Case c :
         {Case{1206, 3, "50"}, Case{1207, 2, "50"}, Case{1219, 3, "2"}, Case{1227, 2, "90"}}) {
        SCOPED_TRACE(c.id);
        const auto& a = *On(Q(c.id), c.frame).at(0);
        EXPECT_EQ(a.condition.any_of.at(0).at(0).texts, (std::vector<std::string>{c.text}));
    }
}

// The box moves by one pixel right and down between the frames. The point (466, 412) is the corner
// of the box on frame 2 and already lies outside the one on frame 3.
TEST_F(BuiltinTables, Question1256ConfirmsFrame3OnePixelFurther) {
    const auto& t = Q(1256);
    EXPECT_EQ(On(t, 2).at(0)->rect, (HitRect{466, 412, 540, 432}));
    const auto& third = *On(t, 3).at(0);
    EXPECT_EQ(third.rect, (HitRect{467, 413, 541, 433}));
    EXPECT_FALSE(third.rect.Contains({466, 412}));
    EXPECT_EQ(third.condition.any_of.at(0).at(0).texts, (std::vector<std::string>{"创作"}));
    EXPECT_EQ(On(t, 6).at(0)->condition.any_of.at(0).size(), 2u);
    EXPECT_EQ(t.frame_count, 10);
}

// The menu index counts through the question, not the frame: the menu set up on frame 3 has index
// 2, and the action there must name the same index to refer to it.
TEST_F(BuiltinTables, SecondMenusAreTheirOwnObjects) {
    const auto& t = Q(1064);
    EXPECT_EQ(t.SetupOf(1)->menus.at(0).index, 1);
    EXPECT_EQ(t.SetupOf(3)->menus.at(0).index, 2);
    EXPECT_EQ(On(t, 3).at(0)->menu_index, 2);
    EXPECT_EQ(Q(1036).SetupOf(1)->menus.at(0).hook_hover_picture,
              "menu_orvixofficemain\\btn_03_05_11_tu_in.jpg");
}

TEST_F(BuiltinTables, OpenLiteralsHaveTheirForms) {
    EXPECT_EQ(kRecipientAddress.size(), 14u);
    EXPECT_NE(kRecipientAddress.find('@'), std::string_view::npos);
    EXPECT_EQ(kLinkAddress.size(), 20u);
    EXPECT_TRUE(IsValidEan8(kBarcodeEan8));
    // The check digit for 1234567 is 0: 3 * (1 + 3 + 5 + 7) + (2 + 4 + 6) = 60, which is already a
    // multiple of ten. A final 1 is therefore wrong, and the next case lacks the eighth digit.
    EXPECT_FALSE(IsValidEan8("12345671"));
    EXPECT_FALSE(IsValidEan8("1234567"));
    // The tables use them where the value is left open.
    EXPECT_EQ(On(Q(1088), 3).at(0)->condition.any_of[0][0].texts.at(0), kBarcodeEan8);
    EXPECT_EQ(On(Q(1086), 3).at(0)->condition.any_of[0][0].texts.at(0), kLinkAddress);
}

}  // namespace
}  // namespace questions
