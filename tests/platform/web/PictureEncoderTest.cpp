#include "platform/web/PictureEncoder.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/gfx/Picture.h"
#include "platform/gfx/PngCodec.h"

namespace plat::web {
namespace {

// With a transparent pixel: written as PNG, so every pixel comes back as it was drawn.
plat::gfx::Bitmap Drawing(plat::Color fill) {
    plat::gfx::Bitmap b(64, 48, fill);
    b.SetPixelColor(5, 7, RGB(200, 10, 30));
    b.SetPixel(63, 47, plat::Rgba{0, 0, 0, 0});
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
        askers.emplace_back([&] { g = &picture->Bytes(); });
    }
    for (auto& t : askers) {
        t.join();
    }
    for (const std::string* g : got) {
        EXPECT_EQ(g, got[0]);  // the same bytes, written once
    }
    auto decoded = plat::gfx::LoadPicture(*got[0]);
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.bitmap.Width(), 64);
    EXPECT_EQ(decoded.bitmap.GetPixelColor(5, 7), RGB(200, 10, 30));
    EXPECT_EQ(decoded.bitmap.GetPixelColor(0, 0), RGB(10, 120, 240));
}

TEST(PictureEncoderTest, AnEmptyPictureHasNoBytes) {
    EncodedPicture empty{plat::gfx::Bitmap()};
    EXPECT_TRUE(empty.Bytes().empty());
}

// An opaque picture goes as JPEG, close to what was drawn also in a one-pixel coloured line (the
// colour is kept at full resolution); one with a transparent pixel as PNG, exactly.
TEST(PictureEncoderTest, OpaquePicturesGoAsJpegAndTransparentOnesAsPng) {
    plat::gfx::Bitmap opaque(64, 48, RGB(255, 255, 255));
    for (int x = 0; x < 64; ++x) {
        opaque.SetPixelColor(x, 20, RGB(220, 0, 0));
    }
    EncodedPicture jpeg{opaque};
    EXPECT_EQ(jpeg.Type(), "image/jpeg");
    auto decoded = plat::gfx::LoadPicture(jpeg.Bytes());
    ASSERT_TRUE(decoded) << decoded.error;
    const plat::Rgba line = decoded.bitmap.GetPixel(31, 20);
    EXPECT_NEAR(line.r, 220, 24);
    EXPECT_LT(line.g, 40);
    EXPECT_LT(line.b, 40);
    const plat::Rgba beside = decoded.bitmap.GetPixel(31, 22);
    EXPECT_GT(beside.g, 215);

    plat::gfx::Bitmap clear = opaque;
    clear.SetPixel(3, 3, plat::Rgba{0, 0, 0, 0});
    EncodedPicture png{clear};
    EXPECT_EQ(png.Type(), "image/png");
    decoded = plat::gfx::DecodePng(png.Bytes());
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.bitmap, clear);
}

}  // namespace
}  // namespace plat::web
