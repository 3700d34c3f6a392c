#include <zip.h>

#include "platform/base/AtomicFile.h"
#include "tests/graders/GradingFixture.h"
#include "tools/content/ZipWriter.h"

using ZipWriterTest = GradingFixture;

// The archives the extraction tasks start from keep their Chinese names for Linux tools.
TEST_F(ZipWriterTest, NamesAreUtf8AndFlaggedSo) {
    const auto file = home / "音频.zip";
    ASSERT_EQ(content::WriteZip(file, {{"古典/", ""}, {"古典/音频1.wav", "RIFF"}, {"a.txt", "a"}}),
              "");
    int err = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &err);
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(zip_get_num_entries(zip, 0), 3);
    EXPECT_STREQ(zip_get_name(zip, 1, ZIP_FL_ENC_RAW), "古典/音频1.wav");
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(zip, 1, 0, &st), 0);
    EXPECT_EQ(st.size, 4u);
    zip_close(zip);
    // The first entry's local header: general-purpose flag bit 11, "names are UTF-8".
    const std::string bytes = plat::ReadFile(file).value();
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_TRUE(static_cast<unsigned char>(bytes[7]) & 0x08);
}
