#include <gtest/gtest.h>

#include "graders/word/WordRules.h"
#include "platform/base/Text.h"

using namespace graders::word;

TEST(WordRulesTest, NumbersTruncateAndMixedValuesFail) {
    EXPECT_TRUE(WholePoints(17.29, 17));
    EXPECT_TRUE(WholePoints(17.01, 17));
    EXPECT_FALSE(WholePoints(16.99, 17));
    EXPECT_TRUE(Tenths(21.5, 215));
    EXPECT_FALSE(Tenths(21.5, 220));
    EXPECT_TRUE(Tenths(10.5, 105));
    EXPECT_TRUE(WholeCharacters(-2.0, -2));
    EXPECT_TRUE(WholeCharacters(-1.999, -2));  // reported to the hundredth
    EXPECT_TRUE(HundredthsOfLines(0.25, 25));
    EXPECT_TRUE(HundredthsOfLines(0.29f, 29));
    for (double mixed : {9999999.0}) {
        EXPECT_FALSE(WholePoints(mixed, 9999999));
        EXPECT_FALSE(Tenths(mixed, 99999990));
        EXPECT_FALSE(Hundredths(mixed, 999999900));
        EXPECT_FALSE(WholeCharacters(mixed, 9999999));
        EXPECT_FALSE(HundredthsOfLines(mixed, 999999900));
    }
}

TEST(WordRulesTest, HundredthsAllowOneTwipOfTheTargetOrOfTheCentimetres) {
    EXPECT_TRUE(Hundredths(42.50, 4254));  // 1.5 cm as the office stores it (850 twips)
    EXPECT_TRUE(Hundredths(42.55, 4254));
    EXPECT_FALSE(Hundredths(42.4, 4254));
    EXPECT_FALSE(Hundredths(42.4, 4254, 1.5));
    EXPECT_TRUE(Hundredths(70.85, 7090, 2.5));   // 1417 twips
    EXPECT_TRUE(Hundredths(89.29, 8925, 3.15));  // the picture's height through the centimetres
    EXPECT_FALSE(Hundredths(89.4, 8925, 3.15));
    EXPECT_TRUE(Hundredths(119.0, 11925, 4.2));  // 4.2 cm as the office stores a picture's width
    EXPECT_FALSE(Hundredths(118.9, 11925, 4.2));
}

TEST(WordRulesTest, TextRules) {
    EXPECT_TRUE(Contains("计算机考试\r", "考试"));
    EXPECT_TRUE(BeginsWith("13482\r\a", "13482"));
    EXPECT_FALSE(BeginsWith(" 13482\r\a", "13482"));
    EXPECT_TRUE(ContainsAfterStart("一、数字鸿沟\r", "数字鸿沟"));
    EXPECT_FALSE(ContainsAfterStart("数字鸿沟\r", "数字鸿沟"));
    EXPECT_TRUE(Equals("黑体", "黑体"));
    EXPECT_FALSE(Equals("黑体_GB2312", "黑体"));
    // Trimming stops at the end-of-cell mark.
    EXPECT_TRUE(TrimmedEquals(" =SUM(ABOVE) ", "=SUM(ABOVE)"));
    EXPECT_FALSE(TrimmedEquals("=SUM(ABOVE)\a", "=SUM(ABOVE)"));
    EXPECT_FALSE(TrimmedEquals(" =sum(above) ", "=SUM(ABOVE)"));
    EXPECT_EQ(CountOf("人事考试人事考试人事", "人事考试"), 2);
    EXPECT_EQ(CountOf("aaaa", "aa"), 2);
    EXPECT_EQ(Atoi(" -12ab"), -12);
    EXPECT_EQ(Atoi("总计"), 0);
    EXPECT_EQ(Atoi("1741\r\a"), 1741);
    EXPECT_EQ(GbkLength("五个字符串\r"), 11u);
}

TEST(WordRulesTest, ALiteralAcrossACharacterBoundaryIsNotFound) {
    // In GBK, 中文 is D6 D0 CE C4, and D0 CE is 形: a byte search finds 形 in 中文.
    std::string bytes = plat::text::to_gbk("中文");
    ASSERT_NE(bytes.find(plat::text::to_gbk("形")), std::string::npos);
    EXPECT_FALSE(Contains("中文", "形"));
    EXPECT_EQ(CountOf("中文中文", "形"), 0);
}
