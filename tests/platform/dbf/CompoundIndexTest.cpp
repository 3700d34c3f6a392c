/*
 * Builds index files in memory with the content writer and reads them back with ReadCompoundIndex,
 * which reports a status and fills the tag list. One test compares every tag of an intact file;
 * the other changes single fields at fixed offsets and expects the matching refusal. Those
 * offsets, such as the directory page at 1024, follow the writer's layout and must change with it.
 */
#include <gtest/gtest.h>

#include "platform/dbf/CompoundIndex.h"
#include "tools/content/CdxWriter.h"

using namespace plat::dbf;

namespace {

// Overwrites four bytes in place, lowest first, so 1 << 30 becomes 00 00 00 40. The string must
// already reach at + 4.
void PutU32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        s[at + i] = static_cast<char>(v >> (8 * i));
    }
}

}  // namespace

TEST(CompoundIndexTest, ReadsEveryTagWithItsKeyAndForExpressions) {
    std::string bytes = content::BuildCompoundIndex({{"AAA", "企业名称", ""},
                                                     {"NUMBER", "男性职工", "女性职工>10"},
                                                     {"NUMBERS", "UPPER(企业编号)", ""}});
    CompoundIndex index;
    ReadProblem p = ReadCompoundIndex(bytes, index);
    ASSERT_TRUE(p.Ok()) << p.reason;
    ASSERT_EQ(index.tags.size(), 3u);
    EXPECT_EQ(index.tags[0].name, "AAA");
    EXPECT_EQ(index.tags[0].expression, "企业名称");
    EXPECT_EQ(index.tags[0].filter, "");
    EXPECT_EQ(index.tags[1].name, "NUMBER");
    EXPECT_EQ(index.tags[1].expression, "男性职工");
    EXPECT_EQ(index.tags[1].filter, "女性职工>10");
    EXPECT_EQ(index.tags[2].name, "NUMBERS");  // shares "NUMBER" with the key before it
    EXPECT_EQ(index.tags[2].expression, "UPPER(企业编号)");
    // The first tag's header and key expression sit where Visual FoxPro puts them.
    EXPECT_EQ(index.tags[0].header_offset, 1536u);
    // The tags come back as UTF-8, but the file holds GBK: these eight bytes are the four
    // characters of the first expression.
    EXPECT_EQ(bytes.substr(2048, 8), "\xc6\xf3\xd2\xb5\xc3\xfb\xb3\xc6");
}

TEST(CompoundIndexTest, RefusesDamagedDirectories) {
    const std::string good = content::BuildCompoundIndex({{"NUMBER", "男性职工", ""}});
    struct Case {
        const char* what;
        std::string bytes;
        ReadStatus want;
    };
    std::string root_outside = good;
    // The file's first four bytes point to the root page; 1 GiB is far past the end.
    PutU32(root_outside, 0, 1u << 30);
    std::string loop = good;
    // A reader that follows neighbours without noticing the repeat would not finish.
    PutU32(loop, 1024 + 8, 1024);  // the directory's right neighbour is itself
    std::string tag_outside = good;
    tag_outside[1024 + 24 + 1] = 0x7F;  // the tag header offset far past the end
    std::string too_many_keys = good;
    // Claims 200 keys on a page written for a single tag.
    too_many_keys[1024 + 2] = static_cast<char>(200);
    // The first two are not recognised as an index at all. The others begin correctly and fail
    // further in, which is why their status differs.
    const Case cases[] = {
        {"short file", good.substr(0, 1000), ReadStatus::NotATable},
        {"text", std::string(2000, 'a'), ReadStatus::NotATable},
        {"root outside", root_outside, ReadStatus::Damaged},
        {"loop", loop, ReadStatus::Damaged},
        {"tag outside", tag_outside, ReadStatus::Damaged},
        {"too many keys", too_many_keys, ReadStatus::Damaged},
    };
    for (const Case& c : cases) {
        CompoundIndex index;
        EXPECT_EQ(ReadCompoundIndex(c.bytes, index).status, c.want) << c.what;
    }
    CompoundIndex index;
    EXPECT_EQ(LoadCompoundIndex("/nonexistent/x.cdx", index).status, ReadStatus::CannotOpen);
}
