/*
 * Tests how table text becomes QuestionTable objects. A question line opens a table, and the rows
 * below it add setups and actions to its frames until another heading follows. The first tests
 * compare the parsed fields for setups, conditions and controls. The others check that faulty text
 * is refused with a TableError naming file and line, and that template ranges give tables without
 * actions.
 */
#include <gtest/gtest.h>

#include <string>

#include "questions/OpenLiterals.h"
#include "questions/TableParser.h"

namespace questions {
namespace {

// A function that returns a value cannot use ASSERT_EQ, so the count is only expected. at(0) then
// throws on an empty result instead of reading past the end.
QuestionTable ParseOne(const std::string& text) {
    auto tables = TableParser::Parse(text, "test.txt");
    EXPECT_EQ(tables.size(), 1u);
    return tables.at(0);
}

// The range sign may also be an en dash, given here as its UTF-8 bytes. The literal is split
// behind it because a hex escape would otherwise swallow the digits of "53".
TEST(TableParser, ReadsSetupAndActionsOfAFrame) {
    auto t = ParseOne(
        "question 1007: 4 frames\n"
        "1 | setup: menu at (27, 29); built 01; hook 01#2; blink title 1, 01#2; press closes "
        "the menu first\n"
        "1 | menu item 01#2 | 1 | next\n"
        "1 | press x 31\xE2\x80\x93"
        "53, y 52-74 | 2 | next\n"
        "1 | key Ctrl+Shift+O (79) | 3 | frame 3\n");
    EXPECT_EQ(t.id, 1007);
    EXPECT_EQ(t.frame_count, 4);
    // Four frames give three setups, one for each acting frame, although only frame 1 has a setup
    // row. The last frame takes no actions.
    ASSERT_EQ(t.setups.size(), 3u);
    ASSERT_EQ(t.setups[0].menus.size(), 1u);
    const auto& menu = t.setups[0].menus[0];
    EXPECT_EQ(menu.at, (Point{27, 29}));
    EXPECT_EQ(menu.hook.ToString(), "01#2");
    EXPECT_EQ(menu.closing, MenuClosing::PressClosesFirst);
    ASSERT_EQ(t.actions.size(), 3u);
    EXPECT_EQ(t.actions[0].kind, ActionKind::MenuItem);
    EXPECT_EQ(t.actions[0].menu_index, 1);
    EXPECT_EQ(t.actions[1].rect, (HitRect{31, 52, 53, 74}));
    EXPECT_EQ(t.actions[1].line, 4);
    // The number in brackets is the key code and is checked against the name: O is 79, while
    // "Ctrl+Q (80)" is refused below because Q is 81.
    EXPECT_EQ(t.actions[2].vk, 'O');
    EXPECT_EQ(t.actions[2].modifiers,
              static_cast<unsigned>(Modifier::Ctrl) | static_cast<unsigned>(Modifier::Shift));
    EXPECT_EQ(t.actions[2].move.kind, MoveKind::ToFrame);
    EXPECT_EQ(t.actions[2].move.Target(1), 3);
}

// An "or" between two quoted texts adds a text to the same test, ", or" starts a new alternative,
// and an "or" inside the quotes is plain text. The row thus means (Edit1 is "15" and Edit2 is "a
// or b" or "c") or (Edit1 is the @email literal).
TEST(TableParser, ReadsConditionsAsAnOrOfAnds) {
    auto t = ParseOne(
        "question 1: 2 frames\n"
        "1 | setup: Edit1 (1, 1, 9, 9); Edit2 (1, 11, 9, 19) text \"x\"; Button1 btn_ok at "
        "(5, 6) empty tooltip\n"
        "1 | button Button1 when Edit1 = \"15\" and Edit2 = \"a or b\" or \"c\", or Edit1 = "
        "@email | 1 | next\n");
    const auto& c = t.actions.at(0).condition;
    ASSERT_EQ(c.any_of.size(), 2u);
    ASSERT_EQ(c.any_of[0].size(), 2u);
    EXPECT_EQ(c.any_of[0][1].texts, (std::vector<std::string>{"a or b", "c"}));
    // The name @email is replaced during parsing, so the condition already holds the literal's
    // text.
    EXPECT_EQ(c.any_of[1][0].texts, (std::vector<std::string>{std::string(kRecipientAddress)}));
    EXPECT_EQ(t.setups[0].controls.at(2).tooltip, Tooltip::Empty);
    EXPECT_EQ(t.setups[0].controls.at(2).at, (Point{5, 6}));
}

// Settings follow the rectangle and apply to one control, up to the semicolon. A comma within
// quotes does not separate items, so "a, b" stays one entry.
TEST(TableParser, ReadsControlSettings) {
    auto t = ParseOne(
        "question 1: 2 frames\n"
        "1 | setup: Edit1 (1, 2, 3, 4) style 0x50010080 font first no initial text; Radio1 (1, "
        "2, 3, 4) checked; Combo1 (1, 2, 3, 600) items \"a, b\", \"c\" selection 1\n"
        "1 | combo Combo1 when Combo1 = 1 \"c\" | 1 | next\n");
    const auto& controls = t.setups[0].controls;
    EXPECT_EQ(controls[0].style, 0x50010080u);
    EXPECT_TRUE(controls[0].font_before_text);
    // "no initial text" leaves the optional unset, which is different from an empty text.
    EXPECT_FALSE(controls[0].text.has_value());
    // The row gives Radio1 no style, so this is the value the parser fills in by itself.
    EXPECT_EQ(controls[1].style, 0x50000009u);
    EXPECT_TRUE(controls[1].checked);
    EXPECT_EQ(controls[2].items, (std::vector<std::string>{"a, b", "c"}));
    // The selection is a 0-based index, so 1 picks "c", the item that the condition in the row
    // names as well.
    EXPECT_EQ(controls[2].selection, 1);
}

TEST(TableParser, ReportsFaultsWithTheirLine) {
    struct Case {
        const char* rows;  // after a first line "question 1: 3 frames"
        int line;
        const char* says;
    };
    // An unclosed quote swallows the bars behind it, so that row fails for its number of cells.
    // With three frames, frame 3 is the last and takes no actions. The function keys fail in two
    // ways: F25 is read but does not exist, while the very long number is not recognised as a key.
    const Case cases[] = {
        {"1 | press x 5-3, y 1-2 | 1 | next", 2, "range runs backwards"},
        {"1 | press x 1-2 y 1-2 | 1 | next", 2, "expected \",\""},
        {"1 | press x 1-2, y 1-2 | 1", 2, "four cells"},
        {"3 | press x 1-2, y 1-2 | 1 | next", 2, "not an acting frame"},
        {"1 | press x 1-2, y 1-2 | 0 | next", 2, "starts at 1"},
        {"1 | press x 1-2, y 1-2 | 1 | later", 2, "expected \"next\""},
        {"\n1 | key Ctrl+Q (80) | 1 | next", 3, "does not match"},
        {"1 | key Hyper+Q | 1 | next", 2, "unknown modifier"},
        {"1 | key F25 | 1 | next", 2, "no such function key"},
        {"1 | key F99999999999 | 1 | next", 2, "unknown key"},
        {"1 | menu item 5#1 | 1 | next", 2, "malformed menu item"},
        {"1 | menu item 11#1 | 1 | next", 2, "malformed menu item"},
        {"1 | edit Text1 when Edit1 = \"a\" | 1 | next", 2, "expected a control"},
        {"1 | edit Edit1 when Edit1 = @phone | 1 | next", 2, "unknown literal"},
        {"1 | edit Edit1 when Edit1 = \"a | 1 | next", 2, "four cells"},
        {"1 | check Check1 when Check1 = \"a\" | 1 | next", 2, "only an edit box"},
        {"1 | jump x 1-2, y 1-2 | 1 | next", 2, "unknown action"},
        {"1 | setup: hook 01#1", 2, "needs \"menu at"},
        {"1 | setup: Edit1 (5, 5, 5, 9)", 2, "empty control rectangle"},
        {"1 | setup: Edit1 (1, 1, 5, 9); Edit1 (1, 1, 5, 9)", 2, "created twice"},
        {"1 | setup: Edit1 (1, 1, 5, 9) colour red", 2, "unknown control setting"},
        {"1 | setup: double-click mode\n1 | setup: drawing", 3, "has a setup row already"},
        {"1 | setup: teleport", 2, "unknown setup"},
        {"1 | setup: second menu at (27, 29)", 2, "menu 1 of the question"},
        {"1 | setup: menu at (27, 29)\n2 | setup: menu at (27, 29)", 3, "menu 2 of the question"},
        {"question 2: 1 frames", 2, "at least 2 frames"},
        {"what is this", 2, "expected \"question N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        try {
            // The rows are added without a closing line break, so this also shows that the last
            // line is read without one.
            TableParser::Parse(std::string("question 1: 3 frames\n") + c.rows, "q.txt");
            ADD_FAILURE() << "accepted";
        } catch (const TableError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // Requires the message to begin with file and line, for example "q.txt:2: ".
            EXPECT_EQ(std::string(e.what()).rfind("q.txt:" + std::to_string(c.line) + ": ", 0), 0u);
        }
    }
}

// A templates line opens no question that could take rows, so a row below it is refused like one
// at the start of the text.
TEST(TableParser, RowsBeforeAnyQuestionAreRefused) {
    EXPECT_THROW(TableParser::Parse("1 | press x 1-2, y 1-2 | 1 | next\n", "q.txt"), TableError);
    EXPECT_THROW(TableParser::Parse("templates 5-6\n1 | press x 1-2, y 1-2 | 1 | next\n", "q.txt"),
                 TableError);
}

// The range includes both ends, so 1273-1275 gives three tables. The text uses CRLF line ends and
// begins with a comment line, and neither may disturb the reading.
TEST(TableParser, TemplatesAcceptNothing) {
    auto tables = TableParser::Parse("# empty ones\r\ntemplates 1273-1275\r\n", "t.txt");
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[2].id, 1275);
    EXPECT_TRUE(tables[2].empty_template);
    EXPECT_TRUE(tables[2].actions.empty());
}

}  // namespace
}  // namespace questions
