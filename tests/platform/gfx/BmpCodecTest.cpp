/*
 * Checks the bitmap file reader against files assembled byte by byte, and the writer by a round
 * trip. A spec describes one file, MakeBmp turns it into bytes, and the decoded pixels are
 * compared with a colour formula that does not depend on the layout under test. The refusal tests
 * start from a good file and cut it or overwrite header fields at fixed offsets, and the last test
 * feeds in every prefix and many random changes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/BmpCodec.h"

namespace plat::gfx {
namespace {

// Writes a bitmap file field by field, so that each test can state exactly what it feeds in.
struct BmpSpec {
    std::int32_t width = 3;
    std::int32_t height = 2;  // negative: top-down
    int bits = 24;
    std::uint32_t headerSize = 40;  // 12: the core header
    std::uint32_t compression = 0;
    // The V5 case leaves this empty and patches its masks into the finished file instead, since
    // they lie inside that header.
    std::vector<std::uint32_t> masks;  // written after a 40-byte header
    std::vector<Color> palette;
    // At 0 the header states the palette's size, so a palette shorter than the full 2 to the power
    // of bits still reads correctly.
    std::uint32_t colorsUsed = 0;
    // The raw value of pixel (x, y) counted from the top: a palette index or packed bits.
    std::function<std::uint32_t(int, int)> value;
};

// Low byte first, as the format requires; bits above the lowest 16 are dropped.
void Put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
// A negative size arrives here converted to unsigned, so a height of -2 is written as 0xFFFFFFFE,
// its two's complement form.
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// The parts are the info header, masks, palette and pixel rows, with the 14-byte file header put
// in front last, once the sizes are known. The spec's value function must be set if the picture
// has any pixels, as it is called for each of them.
std::string MakeBmp(const BmpSpec& spec) {
    std::string header;
    Put32(header, spec.headerSize);
    if (spec.headerSize == 12) {
        Put16(header, spec.width);
        Put16(header, spec.height);
        Put16(header, 1);
        Put16(header, spec.bits);
    } else {
        Put32(header, spec.width);
        Put32(header, spec.height);
        Put16(header, 1);
        Put16(header, spec.bits);
        Put32(header, spec.compression);
        Put32(header, 0);
        Put32(header, 2835);
        Put32(header, 2835);
        Put32(header, spec.colorsUsed != 0 ? spec.colorsUsed : spec.palette.size());
        Put32(header, 0);
        // The fields above fill exactly 40 bytes. A longer header, such as the 124 bytes of V5,
        // gets zeros for the rest, masks included.
        header.resize(spec.headerSize, '\0');
    }
    for (std::uint32_t m : spec.masks)
        Put32(header, m);
    for (Color c : spec.palette) {
        header += static_cast<char>(GetBValue(c));
        header += static_cast<char>(GetGValue(c));
        header += static_cast<char>(GetRValue(c));
        // The core header's palette has 3 bytes per entry; the later headers use 4, the last one
        // reserved.
        if (spec.headerSize != 12)
            header += '\0';
    }
    const int rows = spec.height < 0 ? -spec.height : spec.height;
    std::string pixels;
    for (int r = 0; r < rows; ++r) {
        // With a positive height the bottom row is stored first: of 2 rows, r = 0 writes y = 1.
        const int y = spec.height < 0 ? r : rows - 1 - r;  // the row as seen from the top
        // Rows are rounded up to a multiple of 4 bytes. Three pixels of 24 bits are 72 bits, and
        // (72 + 31) / 32 * 4 gives 12 bytes: 9 of colour and 3 of padding.
        std::vector<std::uint8_t> row((spec.width * spec.bits + 31) / 32 * 4, 0);
        for (int x = 0; x < spec.width; ++x) {
            const std::uint32_t v = spec.value(x, y);
            if (spec.bits < 8) {
                const int bit = x * spec.bits;
                // The leftmost pixel takes the highest bits: with 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0. The value must fit in its bits, or it would spill into the pixel to
                // its left.
                row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - spec.bits - bit % 8));
            } else {
                for (int k = 0; k < spec.bits / 8; ++k) {
                    row[x * spec.bits / 8 + k] = static_cast<std::uint8_t>(v >> (8 * k));
                }
            }
        }
        pixels.append(row.begin(), row.end());
    }
    std::string file = "BM";
    Put32(file, static_cast<std::uint32_t>(14 + header.size() + pixels.size()));
    Put32(file, 0);
    // The header string already includes masks and palette, so this offset points at the first
    // pixel row.
    Put32(file, static_cast<std::uint32_t>(14 + header.size()));
    return file + header + pixels;
}

// Pure red and pure blue are both here so that swapped channels show up.
const std::vector<Color> kColours = {RGB(255, 0, 0),     RGB(0, 255, 0), RGB(0, 0, 255),
                                     RGB(255, 238, 255), RGB(1, 2, 3),   RGB(250, 128, 7)};

Color ColourAt(int x, int y) {
    // Each row starts 3 colours further on. At the default size of 3 by 2 the rows use colours 0,
    // 1, 2 and 3, 4, 5, so rows read in the wrong order cannot match.
    return kColours[(x + 3 * y) % kColours.size()];
}

TEST(BmpCodec, EncodedPictureReadsBackPixelForPixel) {
    Bitmap b(7, 5);  // an odd width, so rows carry padding
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            b.SetPixelColor(x, y, RGB(x * 30, y * 50, (x * y) % 256));
    const std::optional<std::string> file = EncodeBmp(b);
    ASSERT_TRUE(file);
    const DecodeResult back = DecodeBmp(*file);
    ASSERT_TRUE(back) << back.error;
    // Comparing whole bitmaps covers the size and the alpha as well as the colours.
    EXPECT_EQ(back.bitmap, b);
}

// A spec from the defaults with a few fields changed.
BmpSpec Spec(const std::function<void(BmpSpec&)>& change) {
    BmpSpec s;
    // The change runs at once and is not kept, so a caller's lambda may capture its locals by
    // reference.
    change(s);
    return s;
}

// The same formula as ColourAt, so with kColours as palette an index decodes to the expected
// colour. The 6 must stay equal to the number of colours there.
std::uint32_t Indexed(int x, int y) {
    return static_cast<std::uint32_t>((x + 3 * y) % 6);
}

// RGB(1, 2, 3) becomes 0x010203, which MakeBmp writes low byte first as 03 02 01.
std::uint32_t Bgr(int x, int y) {  // stored as B, G, R bytes
    const Color c = ColourAt(x, y);
    return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

TEST(BmpCodec, ReadsEveryUncompressedLayout) {
    struct Case {
        const char* name;
        BmpSpec spec;
        std::function<Color(int, int)> expected;
    };
    const std::vector<Case> cases = {
        {"1 bit", Spec([](BmpSpec& s) {
             // Nine pixels of one bit reach into a second byte, so the step from byte to byte is
             // tested too.
             s.width = 9, s.bits = 1, s.palette = {RGB(0, 0, 0), RGB(9, 99, 199)};
             s.value = [](int x, int y) { return std::uint32_t((x + y) % 2); };
         }),
         [](int x, int y) { return (x + y) % 2 ? RGB(9, 99, 199) : RGB(0, 0, 0); }},
        {"4 bits",
         Spec([](BmpSpec& s) { s.width = 5, s.bits = 4, s.palette = kColours, s.value = Indexed; }),
         ColourAt},
        {"8 bits, colours used", Spec([](BmpSpec& s) {
             s.bits = 8, s.palette = kColours, s.colorsUsed = 6, s.value = Indexed;
         }),
         ColourAt},
        {"8 bits, top-down", Spec([](BmpSpec& s) {
             s.height = -2, s.bits = 8, s.palette = kColours, s.colorsUsed = 6, s.value = Indexed;
         }),
         ColourAt},
        {"16 bits 5-5-5", Spec([](BmpSpec& s) {
             // Red is in bits 10 to 14, green in 5 to 9 and blue, at its full 31, in 0 to 4.
             // Five-bit values scale by 255 / 31 rounded down: a red of 2 gives 510 / 31 = 16.
             s.bits = 16,
             s.value = [](int x, int y) { return std::uint32_t(x << 10 | y << 5 | 31); };
         }),
         [](int x, int y) { return RGB(x * 255 / 31, y * 255 / 31, 255); }},
        {"16 bits 5-6-5 masks", Spec([](BmpSpec& s) {
             // Green has 6 bits here and scales by 255 / 63: at x = 2 it is 40, which gives 161.
             s.bits = 16, s.compression = 3, s.masks = {0xF800, 0x07E0, 0x001F};
             s.value = [](int x, int y) { return std::uint32_t(31 << 11 | (x * 20) << 5 | y); };
         }),
         [](int x, int y) { return RGB(255, x * 20 * 255 / 63, y * 255 / 31); }},
        {"24 bits", Spec([](BmpSpec& s) { s.width = 5, s.value = Bgr; }), ColourAt},
        {"24 bits, top-down", Spec([](BmpSpec& s) { s.height = -2, s.value = Bgr; }), ColourAt},
        {"24 bits, core header", Spec([](BmpSpec& s) { s.headerSize = 12, s.value = Bgr; }),
         ColourAt},
        {"32 bits, reserved byte ignored", Spec([](BmpSpec& s) {
             // The fourth byte is set to a value other than 0 and 255, so a reader that took it
             // for alpha would fail the check for 255 below.
             s.bits = 32, s.value = [](int x, int y) { return Bgr(x, y) | 0x5A000000; };
         }),
         ColourAt},
        {"32 bits, masks in a V5 header", Spec([](BmpSpec& s) {
             s.bits = 32, s.headerSize = 124, s.compression = 3;
             // Red and blue are the other way round from Bgr, so a reader that ignored the masks
             // would swap them.
             s.value = [](int x, int y) {  // stored as R, G, B, X bytes
                 const Color c = ColourAt(x, y);
                 return std::uint32_t{GetRValue(c)} | (std::uint32_t{GetGValue(c)} << 8) |
                        (std::uint32_t{GetBValue(c)} << 16);
             };
         }),
         ColourAt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BmpSpec& spec = c.spec;
        std::string file = MakeBmp(spec);
        // Offset 54 is the 14-byte file header plus the first 40 bytes of the info header. The 12
        // bytes are replaced one for one, so the pixel offset stays right.
        if (spec.headerSize == 124) {  // masks inside the header: red, green, blue at 54
            std::string masks;
            Put32(masks, 0x000000FF);
            Put32(masks, 0x0000FF00);
            Put32(masks, 0x00FF0000);
            file.replace(54, 12, masks);
        }
        const DecodeResult r = DecodeBmp(file);
        ASSERT_TRUE(r) << r.error;
        const int h = spec.height < 0 ? -spec.height : spec.height;
        ASSERT_EQ(r.bitmap.GetSize(), (Size{spec.width, h}));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < spec.width; ++x) {
                EXPECT_EQ(r.bitmap.GetPixelColor(x, y), c.expected(x, y)) << x << "," << y;
                EXPECT_EQ(r.bitmap.GetPixel(x, y).a, 255);
            }
    }
}

TEST(BmpCodec, DamagedOrHostileFilesAreRefused) {
    auto gray8 = [](int width, int height) {
        return MakeBmp(Spec([&](BmpSpec& s) {
            s.width = width, s.height = height, s.bits = 8;
            s.palette = {RGB(0, 0, 0), RGB(255, 255, 255)};
            s.value = [](int x, int) { return std::uint32_t(x % 2); };
        }));
    };
    const std::string good = gray8(3, 2);
    // The unchanged file has to decode, or the refusals below would prove nothing about the fields
    // they alter.
    ASSERT_TRUE(DecodeBmp(good));
    // The good file with 32-bit fields replaced: (offset, value) pairs.
    auto with = [&](std::initializer_list<std::pair<std::size_t, std::uint32_t>> fields) {
        std::string f = good;
        for (const auto& [pos, v] : fields) {
            std::string field;
            Put32(field, v);
            f.replace(pos, 4, field);
        }
        return f;
    };
    struct Case {
        const char* name;
        std::string file;
    };
    // The good file has 70 bytes: 54 of headers, 8 of palette and two rows of 4, so a cut at 56
    // falls in the palette and dropping 4 loses a row. The picture of width 100000 is complete, so
    // its size alone must refuse it. The height 0x80000000 is the lowest 32-bit integer, whose
    // negation does not fit in 32 bits.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"signature only", "BM"},
        {"not a bitmap", "GIF89a" + std::string(60, '\0')},
        {"header cut", good.substr(0, 30)},
        {"palette cut", good.substr(0, 56)},
        {"last pixels cut", good.substr(0, good.size() - 4)},
        {"huge width", gray8(100000, 1)},
        {"huge height", with({{22, 0x7FFFFFFF}})},
        {"width times height too large", with({{18, 30000}, {22, 30000}})},
        {"negative width", with({{18, static_cast<std::uint32_t>(-3)}})},
        {"lowest height", with({{22, 0x80000000}})},
        {"zero width", with({{18, 0}})},
        {"pixel offset past the end", with({{10, 0xFFFFFFF0}})},
        {"pixel offset inside the header", with({{10, 20}})},
        {"header larger than the file", with({{14, 0x7FFFFFFF}})},
        {"three bits per pixel",
         [&] {
             std::string f = good;
             // The bit count is a 16-bit field at offset 28; its high byte is already 0.
             f[28] = 3;
             return f;
         }()},
        {"run-length compression", with({{30, 1}})},
        {"masks with 8 bits", with({{30, 3}})},
    };
    for (const Case& c : cases) {
        const DecodeResult r = DecodeBmp(c.file);
        EXPECT_FALSE(r) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        EXPECT_TRUE(r.bitmap.IsEmpty()) << c.name;
    }
}

TEST(BmpCodec, NoPrefixOrMutationOfAFileCrashesTheReader) {
    const std::string good = MakeBmp(Spec([](BmpSpec& s) {
        s.width = 5, s.height = 3, s.bits = 4, s.palette = kColours;
        s.value = [](int x, int y) { return std::uint32_t((x + y) % 6); };
    }));
    // Every prefix up to the last row's pixels is refused; only the row padding may be missing.
    const std::size_t needed = good.size() - 1;  // 5 pixels of 4 bits: 3 bytes, padded to 4
    for (std::size_t n = 0; n < needed; ++n) {
        EXPECT_FALSE(DecodeBmp(good.substr(0, n))) << n;
    }
    EXPECT_TRUE(DecodeBmp(good.substr(0, needed)));

    // A fixed seed gives the same changes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        std::string f = good;
        for (int k = 0; k < 3; ++k) {
            // The right side of an assignment is evaluated first, so the new byte is drawn before
            // its position. Positions may repeat within a round.
            f[random() % f.size()] = static_cast<char>(random());
        }
        const DecodeResult r = DecodeBmp(f);
        // A changed file may still be valid, so either outcome is accepted, but success must come
        // with a picture and failure without one.
        EXPECT_EQ(r.ok(), !r.bitmap.IsEmpty());
    }
}

}  // namespace
}  // namespace plat::gfx
