#include "platform/web/PictureEncoder.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/gfx/PngCodec.h"

namespace plat::web {
namespace {

plat::gfx::Bitmap Drawing(plat::Color fill) {
    plat::gfx::Bitmap b(64, 48, fill);
    b.SetPixelColor(5, 7, RGB(200, 10, 30));
    return b;
}

// The encoder's thread and the server threads asking at once get one PNG of the picture; a
// picture dropped before the encoder reached it is passed over.
TEST(PictureEncoderTest, WritesEachPictureOnceForWhoeverAsksFirst) {
    PictureEncoder encoder;
    auto dropped = std::make_shared<EncodedPicture>(Drawing(RGB(0, 0, 0)));
    encoder.Add(dropped);
    dropped.reset();
    auto picture = std::make_shared<EncodedPicture>(Drawing(RGB(10, 120, 240)));
    encoder.Add(picture);
    std::vector<const std::string*> got(4);
    std::vector<std::thread> askers;
    for (auto& g : got) {
        askers.emplace_back([&] { g = &picture->Png(); });
    }
    for (auto& t : askers) {
        t.join();
    }
    for (const std::string* g : got) {
        EXPECT_EQ(g, got[0]);  // the same bytes, written once
    }
    auto decoded = plat::gfx::DecodePng(*got[0]);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.bitmap.Width(), 64);
    EXPECT_EQ(decoded.bitmap.GetPixelColor(5, 7), RGB(200, 10, 30));
    EXPECT_EQ(decoded.bitmap.GetPixelColor(0, 0), RGB(10, 120, 240));
}

TEST(PictureEncoderTest, AnEmptyPictureHasNoPng) {
    EncodedPicture empty{plat::gfx::Bitmap()};
    EXPECT_TRUE(empty.Png().empty());
}

}  // namespace
}  // namespace plat::web
