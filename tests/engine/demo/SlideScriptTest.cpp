/*
 * Feeds script bytes to ParseSlideScript and checks the steps it returns and the strings it hands
 * to its callback. Parse gathers both into one Parsed, so a test can tell a line dropped silently
 * from one that was reported. The cases cover the command table, quoted text, unknown words, zero
 * bytes and overlong lines, and SlideKeyCode is also checked directly.
 */
#include "engine/SlideScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/CRecEvent.h"

namespace {

struct Parsed {
    std::vector<CFrameMgr::SlideStep> steps;
    std::vector<std::string> messages;
};

Parsed Parse(const std::string& bytes) {
    Parsed p;
    p.steps = ParseSlideScript(bytes, [&p](const std::string& t) { p.messages.push_back(t); });
    return p;
}

// A lone number lands in y and leaves x at 0. MoveTo fills both, and key lines put the key code in
// x and the number after the comma in y.
struct Row {
    const char* line;
    int kind;  // 0 = no step
    int msg;
    int x;
    int y;
};

TEST(SlideScript, ParsesEachLineAsTheCommandTableSays) {
    // A command word counts only with a space after it, so "BeginMouse" gives no step but
    // "BeginMouse " does. Case is ignored, "7x" reads as 7 and "abc" as 0. A key name without
    // quotes or brackets still makes a step, with key code 0.
    const Row rows[] = {
        {"BeginMouse", 0, 0, 0, 0},
        {"BeginMouse ", 14, 0, 0, 0},
        {"BeginMouse 7", 14, 0, 0, 0},
        {"movetO 10,20", 2, 512, 10, 20},
        {"MoveTo 10,20\r\n", 2, 512, 10, 20},
        {"MoveTo -5, 7x", 2, 512, -5, 7},
        {"MoveTo 10", 0, 0, 0, 0},
        {"Delay 500", 1, 0, 0, 500},
        {"delay abc", 1, 0, 0, 0},
        {"LeftDown 3", 3, 513, 0, 3},
        {"LEFTUP 1", 4, 514, 0, 1},
        {"RightDown 1", 5, 516, 0, 1},
        {"RightUp 1", 6, 517, 0, 1},
        {"LeftClick 1", 7, 0, 0, 1},
        {"LeftDoubleClick 1", 8, 0, 0, 1},
        {"RightClick 1", 9, 0, 0, 1},
        {"KeyDown \"Ctrl\",29", 10, 256, 17, 29},
        {"KeyUp [ctrl],29", 11, 257, 17, 29},
        {"KeyDown Ctrl,29", 10, 256, 0, 29},
        {"KeyDown \"A\",30", 10, 256, 65, 30},
        {"KeyDown \"f12\",88", 10, 256, 123, 88},
        {"KeyDown \"Print Screen\",55", 10, 256, 44, 55},
        {"KeyDown \"Ctrl\"", 0, 0, 0, 0},
        {"Goto 3", 13, 0, 0, 3},
        {"EndMouse", 0, 0, 0, 0},
        {"EndMouse x", 15, 0, 0, 0},
        {"GoDirect 0", 16, 0, 0, 0},
        {"MoveMode 8", 17, 0, 0, 8},
        {"FocusMode 1", 18, 0, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Parsed p = Parse(row.line);
        // Even a known command that yields no step, such as "MoveTo 10", must stay silent.
        EXPECT_TRUE(p.messages.empty());
        if (row.kind == 0) {
            EXPECT_TRUE(p.steps.empty());
            continue;
        }
        // Stops the test before steps[0] is read from an empty vector.
        ASSERT_EQ(p.steps.size(), 1u);
        const CRecEvent& s = *p.steps[0];
        EXPECT_EQ(s.m_nKind, row.kind);
        EXPECT_EQ(s.m_nMsg, row.msg);
        EXPECT_EQ(s.m_nX, row.x);
        EXPECT_EQ(s.m_nY, row.y);
        EXPECT_EQ(s.m_pszText, nullptr);
    }
}

TEST(SlideScript, InputFocusTakesTheTextBetweenTheFirstAndLastQuote) {
    Parsed p = Parse(
        "InputFocus \"abc\"\nInputFocus x\"a\"b\"c\"\r\nInputFocus \"abc\n"
        "InputFocus \"\xce\xc4\xb1\xbe\"\n");
    // Four lines give three steps, because the third has only one quote and is dropped.
    ASSERT_EQ(p.steps.size(), 3u);
    EXPECT_STREQ(p.steps[0]->m_pszText.get(), "abc");
    EXPECT_STREQ(p.steps[1]->m_pszText.get(), "a\"b\"c");
    EXPECT_STREQ(p.steps[2]->m_pszText.get(), "文本");  // GBK in the script, UTF-8 in the step
    EXPECT_TRUE(p.messages.empty());
}

TEST(SlideScript, AnUnknownWordTellsItsArgumentAndAddsNoStep) {
    Parsed p = Parse("Wait 100\r\nDelay 5\n 42\n");
    ASSERT_EQ(p.steps.size(), 1u);
    EXPECT_EQ(p.steps[0]->m_nKind, CRecEvent::kDelay);
    // The argument keeps its line ending. The line " 42" starts with a space, so its word is empty
    // and 42 is the argument.
    EXPECT_EQ(p.messages, (std::vector<std::string>{"100\r\n", "42\n"}));
}

TEST(SlideScript, ZeroBytesEndALineAndLongLinesComeInPieces) {
    EXPECT_TRUE(Parse(std::string(32, '\0')).steps.empty());
    EXPECT_EQ(Parse(std::string("Goto 2\n") + std::string(9, '\0')).steps.size(), 1u);

    // A line of 3022 + 8 bytes: the first piece ends in the blanks' run, the second is a step.
    std::string line = "Delay " + std::string(3022 - 6, ' ') + "Goto 4,5\n";
    Parsed p = Parse(line);
    // The cut falls after 3022 bytes, so Delay is left without a number and Goto starts a piece of
    // its own.
    ASSERT_EQ(p.steps.size(), 2u);
    EXPECT_EQ(p.steps[0]->m_nKind, CRecEvent::kDelay);
    EXPECT_EQ(p.steps[1]->m_nKind, CRecEvent::kGoto);
    // Reading the number stops at the comma, so "4,5" gives 4.
    EXPECT_EQ(p.steps[1]->m_nY, 4);
}

TEST(SlideScript, KeyNamesFoldCaseAndSingleCharactersNameThemselves) {
    EXPECT_EQ(SlideKeyCode("backspace"), 8);
    EXPECT_EQ(SlideKeyCode("TAB"), 9);
    EXPECT_EQ(SlideKeyCode("7"), '7');
    // A longer string that is no known key name gives 0, as does an empty one.
    EXPECT_EQ(SlideKeyCode("Ctrl+C"), 0);
    EXPECT_EQ(SlideKeyCode(""), 0);
}

}  // namespace
