/*
 * Checks the conversion between UTF-8 and GBK and the helpers that work on the bytes of either.
 * Most tests take UTF-8 literals, convert them with to_gbk and come back through from_gbk, which
 * throws TextError on bad bytes where from_gbk_lossy substitutes. Lower-casing and prefix cutting
 * are tested on GBK because its two-byte characters are easily damaged there.
 */
#include "platform/base/Text.h"

#include <gtest/gtest.h>

using namespace plat::text;

TEST(Text, GbkRoundTripKeepsChineseAndAscii) {
    const std::string utf8 = "OrvixOffice办公组合 重要提示";
    std::string gbk = to_gbk(utf8);
    // Eleven letters, four characters of two bytes, a space and four more characters: 28 bytes.
    EXPECT_EQ(gbk.size(), 11u + 8u + 1u + 8u);
    EXPECT_EQ(from_gbk(gbk), utf8);
    EXPECT_EQ(gbk_length(utf8), gbk.size());
}

TEST(Text, CharacterOutsideGbkSurvivesAsGb18030) {
    // GB18030 extends GBK with four-byte forms that reach the characters GBK lacks.
    const std::string utf8 = "\xF0\x9F\x98\x80";  // U+1F600
    EXPECT_EQ(from_gbk(to_gbk(utf8)), utf8);
}

TEST(Text, BytesThatAreNotGbkGiveAClearError) {
    try {
        // Positions count from 0: "a" is byte 0, "b" byte 1 and the lone lead byte is byte 2.
        from_gbk(std::string("ab\x81", 3));  // cut-off lead byte
        FAIL() << "no error";
    } catch (const TextError& e) {
        EXPECT_NE(std::string(e.what()).find("byte 2"), std::string::npos);
    }
    // The bad byte becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(from_gbk_lossy(std::string("a\xFF", 2)), "a\xEF\xBF\xBD");
}

TEST(Text, LowerCasingFoldsAsciiOnlySoGbkTrailBytesSurvive) {
    // "丄" is 0x81 0x41 in GBK: its trail byte is the ASCII 'A'. Lower-casing the GBK bytes
    // would turn it into another character, so keys are lower-cased in UTF-8, where it is safe.
    const std::string key = "ABC丄";
    std::string gbk = to_gbk(key);
    ASSERT_EQ(gbk.back(), 'A');
    EXPECT_NE(from_gbk(ascii_lower(gbk)), "abc丄");
    // In UTF-8 every byte of a character beyond ASCII is 0x80 or higher, so folding A to Z cannot
    // touch one.
    EXPECT_EQ(ascii_lower(key), "abc丄");
    EXPECT_EQ(from_gbk(to_gbk(ascii_lower(key))), "abc丄");
    EXPECT_TRUE(iequals("Course.DAT", "course.dat"));
    EXPECT_FALSE(iequals("a", "ab"));
}

TEST(Text, TrimUsesTheBlankSet) {
    EXPECT_EQ(trim(" \t\r\n a b \v\f"), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim_left("  x "), "x ");
    EXPECT_EQ(trim_right("  x "), "  x");
}

TEST(Text, GbkPrefixNeverCutsACharacter) {
    std::string gbk = to_gbk("a中b");
    // The text takes 1 + 2 + 1 bytes. A limit of 2 would split the middle character, so it is
    // dropped whole; 3 just fits it.
    EXPECT_EQ(gbk_prefix(gbk, 2), "a");
    EXPECT_EQ(gbk_prefix(gbk, 3), gbk.substr(0, 3));
    EXPECT_EQ(gbk_prefix(gbk, 10), gbk);
}

TEST(Text, PercentEncodingKeepsOnlyUnreservedBytes) {
    EXPECT_EQ(percent_encode("aZ09-._~"), "aZ09-._~");
    // A space becomes %20 and not "+", so a real plus sign must be written as %2B.
    EXPECT_EQ(percent_encode("A&B=C 100%+1\r\n"), "A%26B%3DC%20100%25%2B1%0D%0A");
    EXPECT_EQ(percent_encode("中/..\\?#\"<"), "%E4%B8%AD%2F..%5C%3F%23%22%3C");
    EXPECT_EQ(percent_encode(""), "");
}
