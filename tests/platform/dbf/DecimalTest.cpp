/*
 * Checks Decimal, which holds a whole number and a count of decimal places, so 358050 with 2
 * places is 3580.50. Values enter through Parse or FromDouble and are compared, added, subtracted,
 * cut and printed. Input or sums that cannot be held give an empty result, not a rounded one.
 */
#include <gtest/gtest.h>

#include "platform/dbf/Decimal.h"

using plat::dbf::Decimal;

TEST(DecimalTest, ReadsNumbersAsTablesStoreThem) {
    struct Case {
        const char* text;
        std::optional<Decimal> want;
    };
    const Case cases[] = {
        {"  3580.50", Decimal(358050, 2)},
        {"3580.5", Decimal(35805, 1)},
        {"        ", Decimal(0, 0)},  // a blank numeric field is 0
        {"", Decimal(0, 0)},
        {"   -12.5", Decimal(-125, 1)},
        {"+7", Decimal(7, 0)},
        {"0.05", Decimal(5, 2)},
        {"007", Decimal(7, 0)},
        {"1.2.3", std::nullopt},
        {"12a", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"********", std::nullopt},  // an overflowed field
        {"1234567890123456789", std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = Decimal::Parse(c.text);
        // Compared first, so that the values below are read only when both exist.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
        if (got) {
            // Equality goes by value, so 3580.50 and 3580.5 would match here whatever number of
            // places was kept.
            EXPECT_EQ(*got, *c.want) << c.text;
        }
    }
}

TEST(DecimalTest, ComparesAndSubtractsExactly) {
    // Takes the result unchecked, so it is only for text that is known to parse.
    auto d = [](const char* s) { return *Decimal::Parse(s); };
    EXPECT_EQ(d("3580.50"), d("3580.5"));
    EXPECT_NE(d("3580.49"), d("3580.5"));
    EXPECT_LT(d("-1"), d("0.001"));
    // The double subtraction 1500.10 - 1000.05 is 500.04999999999995.
    EXPECT_NE(1500.10 - 1000.05, 500.05);
    EXPECT_EQ(d("1500.10").Minus(d("1000.05")), d("500.05"));
    EXPECT_EQ(d("0.1").Plus(d("0.2")), d("0.3"));
    // The sum would need 19 digits, one more than the largest operand here has.
    EXPECT_FALSE(d("999999999999999999").Plus(d("1")));
}

TEST(DecimalTest, CutsTowardZeroAndPrints) {
    EXPECT_EQ(Decimal(1759, 1).Truncated(), 175);
    // -3.7 gives -3, where rounding down would give -4.
    EXPECT_EQ(Decimal(-37, 1).Truncated(), -3);
    EXPECT_EQ(Decimal(358050, 2).ToString(), "3580.50");
    // The sign must survive although the whole part is 0, and the missing zero is filled in.
    EXPECT_EQ(Decimal(-5, 2).ToString(), "-0.05");
    EXPECT_EQ(Decimal::FromDouble(2.5), Decimal(25, 1));
    EXPECT_FALSE(Decimal::FromDouble(1e300));
}
