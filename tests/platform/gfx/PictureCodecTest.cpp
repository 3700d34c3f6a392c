/*
 * Encodes generated pictures in memory and decodes them again, then feeds the decoders cut or
 * altered bytes. JPEG loses detail and is judged by tolerances, while PNG and BMP must return the
 * same pixels. A DecodeResult tests as true on success and otherwise carries an error text, which
 * the assertions print. The loading tests come last and go through LoadPicture, which picks the
 * decoder from the data, and LoadPictureFile, which reads from disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/PngCodec.h"

namespace plat::gfx {
namespace {

// A smooth picture, as photographs and screen pictures mostly are.
Bitmap Gradient(int w, int h) {
    Bitmap b(w, h);
    // Integer steps keep each channel below 255: at width 64 the last column has red 63 * 255 / 64
    // = 251.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixelColor(x, y, RGB(x * 255 / w, y * 255 / h, 128));
    return b;
}

TEST(JpegCodec, RoundTripKeepsSizeAndColoursWithinTolerance) {
    const Bitmap original = Gradient(64, 48);
    const std::optional<std::string> jpeg = EncodeJpeg(original, 90);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(SniffPictureFormat(*jpeg), PictureFormat::kJpeg);
    const DecodeResult back = DecodeJpeg(*jpeg);
    ASSERT_TRUE(back) << back.error;
    ASSERT_EQ(back.bitmap.GetSize(), original.GetSize());
    long total = 0;
    int worst = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const Rgba a = original.GetPixel(x, y), b = back.bitmap.GetPixel(x, y);
            EXPECT_EQ(b.a, 255);
            // The bytes are promoted to int before the subtraction, so a brighter result gives a
            // negative difference and not a wrapped one.
            for (int d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                total += std::abs(d);
                worst = std::max(worst, std::abs(d));
            }
        }
    // The mean is taken over 9216 channel values. The worst value is limited as well, because a
    // few badly wrong pixels would vanish in the mean.
    EXPECT_LT(total / (64.0 * 48 * 3), 2.0);
    EXPECT_LE(worst, 16);
}

TEST(JpegCodec, DamagedDataIsAnErrorAndAShortenedTailStillGivesThePicture) {
    const std::string jpeg = *EncodeJpeg(Gradient(64, 48));
    EXPECT_FALSE(DecodeJpeg(""));
    EXPECT_FALSE(DecodeJpeg(jpeg.substr(0, 20)));                         // header cut
    EXPECT_FALSE(DecodeJpeg("\xFF\xD8\xFF" + std::string(200, '\x55')));  // marker, then noise
    // The headers survive this cut and only picture data is lost, so the full size is still known.
    // The size is checked but not the colours, since the missing part cannot be restored.
    const DecodeResult shortened = DecodeJpeg(jpeg.substr(0, jpeg.size() * 3 / 4));
    ASSERT_TRUE(shortened) << shortened.error;
    EXPECT_EQ(shortened.bitmap.GetSize(), (Size{64, 48}));
    EXPECT_FALSE(EncodeJpeg(Bitmap()));
}

TEST(PngCodec, RoundTripIsExactIncludingAlpha) {
    Bitmap original = Gradient(17, 9);
    original.SetPixel(0, 0, {0, 0, 0, 0});
    // Storing colours multiplied by alpha would fail here: 200 * 128 / 255 becomes 100, which
    // reads back as 199.
    original.SetPixel(1, 0, {200, 100, 50, 128});
    original.SetPixel(2, 0, {255, 255, 255, 1});
    const std::optional<std::string> png = EncodePng(original);
    ASSERT_TRUE(png);
    const DecodeResult back = DecodePng(*png);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.bitmap, original);
    // An opaque picture is written without alpha and reads back the same.
    const Bitmap opaque = Gradient(17, 9);
    const std::string rgb = *EncodePng(opaque);
    // Byte 25 follows the 8-byte signature, the chunk's length and type (8), width and height (8)
    // and the bit depth (1).
    EXPECT_EQ(rgb[25], 2);  // colour type: RGB
    EXPECT_EQ(DecodePng(rgb).bitmap, opaque);
}

TEST(PngCodec, DamagedDataAndHugeSizesAreErrors) {
    const std::string png = *EncodePng(Gradient(20, 20));
    std::string huge = png;
    huge[16] = '\x7F';  // width 0x7F000014, refused before anything is allocated
    std::string noisy = png;
    // The signature and header chunk take the first 33 bytes and the end chunk the last 12. Both
    // stay intact, so the decoder gets past the header and must fail on what lies between.
    for (std::size_t i = 40; i < noisy.size() - 12; i += 3)
        noisy[i] = '\x5A';
    for (const std::string& bad :
         {std::string(), png.substr(0, 8), png.substr(0, 40), huge, noisy}) {
        const DecodeResult r = DecodePng(bad);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.bitmap.IsEmpty());
    }
    EXPECT_FALSE(EncodePng(Bitmap()));
}

TEST(LoadPicture, TellsTheFormatByItsFirstBytes) {
    const Bitmap b = Gradient(8, 4);
    for (const std::optional<std::string>& bytes : {EncodeJpeg(b), EncodePng(b), EncodeBmp(b)}) {
        ASSERT_TRUE(bytes);
        const DecodeResult r = LoadPicture(*bytes);
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.bitmap.GetSize(), (Size{8, 4}));
    }
    EXPECT_EQ(LoadPicture("GIF89a....").error, "unknown picture format");
    EXPECT_FALSE(LoadPicture(""));
}

TEST(LoadPicture, AMissingFileIsAnErrorAndAFileLoadsLikeItsBytes) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("plat_gfx_picture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(LoadPictureFile(dir / "missing.bmp"));
    const std::string bmp = *EncodeBmp(Gradient(3, 3));
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(dir / "finish.bmp", std::ios::binary) << bmp;
    const DecodeResult r = LoadPictureFile(dir / "finish.bmp");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.bitmap, Gradient(3, 3));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plat::gfx
