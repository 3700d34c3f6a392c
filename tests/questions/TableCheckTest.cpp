/*
 * Tests the consistency check that runs on tables after they have been parsed. Problems turns
 * table text into a list of complaints by way of TableParser and CheckTable, with the built-in
 * context menus as reference. One sound table must give no complaint, and a series of short tables
 * must each give the expected one. The last test covers MenuPath, whose blink list is what the
 * check compares a menu setup with.
 */
#include <gtest/gtest.h>

#include <string>

#include "questions/ContextMenuSet.h"
#include "questions/MenuPath.h"
#include "questions/TableCheck.h"
#include "questions/TableParser.h"

namespace questions {
namespace {

// The menus are loaded at the first call and kept for later ones. The text must be well formed,
// since a syntax fault leaves Parse as an exception and does not appear among the problems.
std::string Problems(const std::string& text) {
    static const ContextMenuSet menus = ContextMenuSet::LoadBuiltin();
    std::string all;
    for (const auto& table : TableParser::Parse(text, "t.txt")) {
        for (const auto& p : CheckTable(table, menus)) {
            all += p + "\n";
        }
    }
    return all;
}

// Frame 1 has two ways, numbered 1 and 2, and the last frame is reached both directly and through
// frame 2. The blink list follows from the hook 03_05#11: title 3, then item 5 of panel 03, then
// item 11 of panel 03_05.
TEST(TableCheck, ASoundTableHasNoProblems) {
    EXPECT_EQ(Problems("question 9: 3 frames\n"
                       "1 | setup: menu at (27, 29); built 03, 03_05; hook 03_05#11; blink title "
                       "3, 03#5, 03_05#11; press closes the menu first\n"
                       "1 | menu item 03_05#11 | 1 | next\n"
                       "1 | right press x 1-2, y 1-2, menu 276: 33811 \"&H.等高\" | 2 | frame 3\n"
                       "2 | press x 1-2, y 1-2 | 1 | next\n"),
              "");
}

TEST(TableCheck, FindsEachKindOfFault) {
    struct Case {
        const char* rows;  // after "question 9: 3 frames"
        const char* says;
    };
    // Rows on frame 2 use "next" to reach frame 3, the last one, so they are not also reported for
    // missing it. Combo items count from 0: with "a" and "b" there is no item 2, and item 1 is
    // "b". Item 33773 of menu 279 is written with the digit 0, so the letter O does not match.
    const Case cases[] = {
        {"1 | press x 1-2, y 1-2 | 2 | frame 3", "not numbered 1..2"},
        {"1 | press x 1-2, y 1-2 | 1 | frame 4", "moves to frame 4 of 3"},
        {"1 | press x 1-2, y 1-2 | 1 | stays", "stays on its frame"},
        {"1 | press x 1-2, y 1-2 | 1 | next", "no action reaches the last frame 3"},
        {"2 | right press x 1-2, y 1-2, menu 281: 1 | 1 | next", "no context menu 281"},
        {"2 | right press x 1-2, y 1-2, menu 272: 33684 | 1 | next", "has no command 33684"},
        {"2 | right press x 1-2, y 1-2, menu 279: 33773 \"&O.对象属性...\" | 1 | next",
         "is not \"&O.对象属性...\""},
        {"2 | menu item 01#1 | 1 | next", "menu 0 is not built on frame 2"},
        {"2 | setup: menu at (27, 29); built 01; hook 01#2; blink title 1, 01#2\n"
         "2 | menu item 01#3 | 1 | next",
         "not the hooked 01#2"},
        {"2 | setup: menu at (27, 29); built 01, 01_14; hook 01#2; blink title 1, 01#2\n"
         "2 | menu item 01#2 | 1 | next",
         "other panels"},
        {"2 | setup: menu at (27, 29); built 01; hook 01#2; blink title 2, 01#2\n"
         "2 | menu item 01#2 | 1 | next",
         "blink list"},
        {"2 | setup: menu at (27, 29); built 01; hook 01#2; blink title 1, 01#2; press closes "
         "the menu\n2 | press x 1-2, y 1-2 | 1 | next",
         "never judged"},
        {"2 | edit Edit1 when Edit1 = \"a\" | 1 | next", "Edit1 is not created on frame 2"},
        {"2 | setup: Edit1 (1, 1, 9, 9)\n2 | check Edit1 | 1 | next", "cannot trigger"},
        {"2 | setup: Combo1 (1, 1, 9, 99) items \"a\", \"b\"\n"
         "2 | combo Combo1 when Combo1 = 2 | 1 | next",
         "has no item 2"},
        {"2 | setup: Combo1 (1, 1, 9, 99) items \"a\", \"b\"\n"
         "2 | combo Combo1 when Combo1 = 1 \"a\" | 1 | next",
         "item 1 is not \"a\""},
        {"2 | drag x 1-2, y 1-2 to x 3-4, y 3-4 | 1 | next", "needs a drag image"},
        {"2 | draw line from (1, 1) to (9, 9) | 1 | next", "needs the drawing press"},
        {"2 | setup: drag image 5 x 5\n2 | press x 1-2, y 1-2 | 1 | next", "drags or draws"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        std::string found = Problems(std::string("question 9: 3 frames\n") + c.rows + "\n");
        // Looks for the expected words anywhere in the result, so a row may cause further problems
        // without failing the case.
        EXPECT_NE(found.find(c.says), std::string::npos) << found;
        // rfind with position 0 tests for a prefix, here that the first problem names its source.
        EXPECT_EQ(found.rfind("t.txt:", 0), 0u) << found;
    }
}

// Panel numbers have two digits, while the item after "#" has no leading zero. The first number
// has a narrower range than the later ones: 15 is accepted in second place, but 11 is refused in
// first place.
TEST(MenuPathText, ReadsAndWritesPanelPaths) {
    auto path = MenuPath::Parse("05_15_07#7");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->panel, (std::vector<int>{5, 15, 7}));
    EXPECT_EQ(path->ToString(), "05_15_07#7");
    // Each entry adds one number to the one before, giving the panels to be opened in order.
    EXPECT_EQ(path->PanelsOnTheWay(), (std::vector<std::string>{"05", "05_15", "05_15_07"}));
    // Every step names the item that opens the next panel: title 5, item 15 in panel 05, item 7 in
    // panel 05_15, and finally the wanted item 7 in 05_15_07.
    EXPECT_EQ(path->BlinkList(),
              (std::vector<std::string>{"title 5", "05#15", "05_15#7", "05_15_07#7"}));
    for (const char* bad : {"5#1", "05", "05#", "05#0", "05#01", "11#1", "00#1", "05__1#1",
                            "05_1#1", "05#1x", "#3"}) {
        EXPECT_FALSE(MenuPath::Parse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace questions
