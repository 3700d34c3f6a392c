// The pieces of the choice pages: option texts and key letters.

#include <gtest/gtest.h>

#include "app/CTM.h"
#include "pages/KeyLetters.h"
#include "practice/ObjectivePageParts.h"

// Checks how stored option strings and digit keys become the text, letters and inputs of a choice
// page.
TEST(ObjectivePage, SplitsOptionsAndKeepsAClosingSeparatorOnTheLastPiece) {
    using V = std::vector<std::string>;
    EXPECT_EQ((V{"a", "b", "c", "d"}), practice::OptionTexts("a&nbsp;b&nbsp;c&nbsp;d"));
    EXPECT_EQ((V{"a", "b", "c", "d", "e"}), practice::OptionTexts("a&nbsp;b&nbsp;c&nbsp;d&nbsp;e"));
    // Only a separator with text after it splits, so the closing one stays in "b&nbsp;" and no
    // empty third option appears.
    EXPECT_EQ((V{"a", "b&nbsp;"}), practice::OptionTexts("a&nbsp;b&nbsp;"));
    // Empty input still yields one piece, an empty string, not an empty list.
    EXPECT_EQ(V{""}, practice::OptionTexts(""));
}

TEST(ObjectivePage, ShowsTheKeyAsLetters) {
    EXPECT_EQ("B", pages::KeyLetters("2"));
    EXPECT_EQ("ACD", pages::KeyLetters("134"));
    EXPECT_EQ("ABCDEF", pages::KeyLetters("12345612"));  // at most six
    EXPECT_EQ("AC", pages::KeyLetters("1x3"));           // nothing for what names no option
}

TEST(ObjectivePage, OffersFourAnswersWhateverTheNumberOfOptions) {
    CTM tm;
    tm.m_strDesc = "题干";
    tm.m_strOptions = "一&nbsp;二&nbsp;三&nbsp;四&nbsp;五";
    const std::string single = practice::ChoiceBody(tm, false);
    const std::string multi = practice::ChoiceBody(tm, true);
    std::size_t radios = 0;
    // Each search resumes one past the last match; starting at the match itself would find it
    // again forever.
    for (std::size_t at = single.find("type=\"radio\" name=\"answer\""); at != std::string::npos;
         at = single.find("type=\"radio\" name=\"answer\"", at + 1)) {
        ++radios;
    }
    EXPECT_EQ(4u, radios);
    // The multiple-choice inputs have numbered names, so finding ans4 but not ans5 shows the limit
    // without counting.
    EXPECT_NE(std::string::npos, multi.find("name=\"ans4\""));
    EXPECT_EQ(std::string::npos, multi.find("name=\"ans5\""));
    EXPECT_NE(std::string::npos, single.find(">五</textarea>"));  // the fifth text is shown
}
