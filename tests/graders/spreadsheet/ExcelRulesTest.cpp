/*
 * Checks the comparison rules of the spreadsheet graders by calling them directly on plain values
 * and Variants, with no workbook or office behind them. Larger sets of inputs sit in tables whose
 * loops print the failing input and carry on, so one bad row does not hide the rest. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "graders/spreadsheet/ExcelRules.h"
#include "platform/office/Error.h"

using namespace graders::spreadsheet;

TEST(ExcelRulesTest, NumbersAreTruncatedOrComparedAtTwoPlaces) {
    // The fraction is dropped toward zero, so -0.5 gives 0, and 1e12, too large for an int, gives
    // no value instead of a wrapped one.
    const std::pair<double, std::optional<int>> whole[] = {
        {23.75, 23}, {1050.9, 1050}, {1049.9, 1049}, {-0.5, 0}, {1e12, std::nullopt}};
    for (auto [value, expected] : whole) {
        EXPECT_EQ(WholeNumber(value), expected) << value;
    }
    EXPECT_EQ(WholeNumber(Variant::Text("23")), std::nullopt);

    // One hundredth apart, as 80.0 and 80.01, is unequal, while the last-bit error of 0.1 + 0.2
    // must not matter; a plain == would reject that row.
    const std::tuple<double, double, bool> scaled[] = {
        {80.0, 80.01, false},
        {14.3, 14.25, false},
        {14.25, 14.25, true},
        {0.1 + 0.2, 0.3, true},              // one step of a double apart
        {18.0 * 177147.0, 3188646.0, true},  // 18 x 3^11
        {std::nextafter(3188646.0, 4e6), 3188646.0, true},
        {78.5, 78.5, true},
    };
    for (auto [a, b, equal] : scaled) {
        EXPECT_EQ(ScaledEqual(a, b), equal) << a << " " << b;
    }
    EXPECT_FALSE(NumberIs(Variant::Text("61"), 61));
    EXPECT_TRUE(NumberIs(Variant::Number(61), 61));
}

TEST(ExcelRulesTest, TextNumbersCountGbkBytesAndReadLikeAtoi) {
    // GBK takes one byte for an ASCII character and two for a Chinese one, so “学号” counts 4,
    // although it is 6 bytes in UTF-8.
    EXPECT_EQ(GbkLength("0109011"), 7u);
    EXPECT_EQ(GbkLength("学号"), 4u);
    // Leading blanks and a sign are accepted, reading stops at the first non-digit, text without
    // digits gives 0, and a value too large stops at INT_MAX.
    const std::pair<std::string_view, int> atoi[] = {
        {"0109011", 109011}, {"  -12x", -12}, {"+7", 7}, {"abc", 0}, {"99999999999999", INT_MAX}};
    for (auto [text, n] : atoi) {
        EXPECT_EQ(Atoi(text), n) << text;
    }
    // Texts are matched as whole UTF-8 characters, never across a character boundary.
    EXPECT_TRUE(Contains("新宋体", "宋体"));
    EXPECT_FALSE(Contains("宋 体", "宋体"));
}

TEST(ExcelRulesTest, TheTextRuleConvertsOrRaises) {
    EXPECT_EQ(TextOf(Variant::Text(">15")), ">15");
    EXPECT_EQ(TextOf(Variant::Number(15)), "15");
    EXPECT_EQ(TextOf(Variant::Number(78.5)), "78.5");
    EXPECT_EQ(TextOf(Variant()), "");
    // An error cell raises even though it carries a text, so “#DIV/0!” is never compared as if it
    // were an answer.
    Variant error{plat::office::VariantType::Error, 0, "#DIV/0!", {}};
    EXPECT_THROW(TextOf(error), plat::office::Error);
    EXPECT_THROW(TextOf(Variant::Mixed()), plat::office::Error);
}

TEST(ExcelRulesTest, NumberFormatsAreComparedNormalised) {
    // Locale tags go, ¥ equals ￥, and quotes or backslashes around currency signs are ignored.
    // Other differences still count: a quoted letter, an unclosed quote, a [RED] section, or a
    // minus in the positive section.
    const std::tuple<std::string_view, std::string_view, bool> formats[] = {
        {"[$-804]0.00", "0.00_ ", true},
        {"0.00_ ", "0.00_ ", true},
        {"0.00\\ ", "0.00_ ", true},
        {"[$-804]@", "@", true},
        {"@", "@", true},
        {"[$￥-804]#,##0.00;[$￥-804]\\-#,##0.00", "￥#,##0.00;￥-#,##0.00", true},
        {"¥#,##0.00;¥-#,##0.00", "￥#,##0.00;￥-#,##0.00", true},
        // the task's code as the office stores it when typed: escaped and quoted signs
        {"\\￥#,##0.00;\"￥-\"#,##0.00", "￥#,##0.00;￥-#,##0.00", true},
        {"\"￥\"#,##0.00;\"￥\"\\-#,##0.00", "￥#,##0.00;￥-#,##0.00", true},
        {"\"¥\"#,##0.00;\"¥-\"#,##0.00", "￥#,##0.00;￥-#,##0.00", true},
        {"\"$\"#,##0.00", "$#,##0.00", true},
        {"\"￥-\"#,##0.00;\"￥-\"#,##0.00", "￥#,##0.00;￥-#,##0.00", false},
        {"\"￥\"#,##0.00;\"-\"#,##0.00", "￥#,##0.00;￥-#,##0.00", false},
        {"\"y\"0", "y0", false},
        {"\"￥", "￥", false},
        {"#,##0.00;-#,##0.00", "￥#,##0.00;￥-#,##0.00", false},
        {"[$￥-804]#,##0.00;[RED][$￥-804]\\-#,##0.00", "￥#,##0.00;￥-#,##0.00", false},
        {"0.0", "0.00_ ", false},
        {"G/通用格式", "@", false},
    };
    for (auto [read, expected, equal] : formats) {
        EXPECT_EQ(FormatIs(Variant::Text(std::string(read)), expected), equal) << read;
    }
    // A range with mixed formats matches no format, and unlike TextOf the comparison answers false
    // without raising.
    EXPECT_FALSE(FormatIs(Variant::Mixed(), "@"));
}

TEST(ExcelRulesTest, PivotDataFieldsMatchByNameOrByFunctionAndSource) {
    // “Sum - X” stands for “求和项:X” and “Count - X” for “计数项:X”. Function and source must both
    // agree, and the source in full: “产量” does not match “产量（公斤）”.
    EXPECT_TRUE(DataFieldIs("求和项:产量（公斤）", "求和项:产量（公斤）"));
    EXPECT_TRUE(DataFieldIs("Sum - 产量（公斤）", "求和项:产量（公斤）"));
    EXPECT_TRUE(DataFieldIs("Count - 姓 名", "计数项:姓 名"));
    EXPECT_FALSE(DataFieldIs("Count - 产量（公斤）", "求和项:产量（公斤）"));
    EXPECT_FALSE(DataFieldIs("计数项:产量（公斤）", "求和项:产量（公斤）"));
    EXPECT_FALSE(DataFieldIs("Sum - 产量", "求和项:产量（公斤）"));
}
