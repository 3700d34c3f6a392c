/*
 * Converts between bitmap files and Bitmap. Decoding goes through the file in order: headers,
 * colour masks, palette, then pixels, and each stage checks its range with Has before reading,
 * because the field readers do not check positions themselves. The first check that fails ends the
 * decoding with a reason. Decoded pixels are always opaque. Encoding writes one fixed form, 24
 * bits per pixel without a palette, through small little-endian writers.
 */
#include "platform/gfx/BmpCodec.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace plat::gfx {

namespace {

constexpr std::uint32_t kBiRgb = 0, kBiBitfields = 3, kBiAlphaBitfields = 6;

// Little-endian fields at a checked position of the file.
class Bytes {
public:
    explicit Bytes(std::string_view b) : b_(b) {}
    std::size_t size() const { return b_.size(); }
    // Comparing with the remaining length avoids pos + len, which could wrap round for large
    // values from the file.
    bool Has(std::uint64_t pos, std::uint64_t len) const {
        return pos <= b_.size() && len <= b_.size() - pos;
    }
    std::uint8_t U8(std::size_t pos) const { return static_cast<std::uint8_t>(b_[pos]); }
    // Built byte by byte, so neither the alignment of the position nor the byte order of the
    // machine matters.
    std::uint16_t U16(std::size_t pos) const { return U8(pos) | (U8(pos + 1) << 8); }
    std::uint32_t U32(std::size_t pos) const {
        return U16(pos) | (static_cast<std::uint32_t>(U16(pos + 2)) << 16);
    }
    std::int32_t I32(std::size_t pos) const { return static_cast<std::int32_t>(U32(pos)); }

private:
    std::string_view b_;
};

// One colour channel given by a bit mask, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    explicit Channel(std::uint32_t m = 0) : mask(m) {
        if (m != 0) {
            // For mask 0x7C00 the shift is 10 and max is 31, so a stored 16 becomes 16 * 255 / 31
            // = 131 and a stored 31 becomes 255.
            shift = std::countr_zero(m);
            max = m >> shift;
        }
    }
    std::uint8_t operator()(std::uint32_t pixel) const {
        // An absent mask has max 0; the channel reads as 0 instead of dividing by it.
        if (max == 0)
            return 0;
        return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / max);
    }
};

DecodeResult Fail(const char* why) {
    return DecodeResult::Failure(std::string("bitmap file: ") + why);
}

}  // namespace

DecodeResult DecodeBmp(std::string_view data) {
    const Bytes f(data);
    // 18 bytes cover the 14-byte file header and the size field that opens the next header, which
    // is read before anything else is known.
    if (!f.Has(0, 18) || f.U8(0) != 'B' || f.U8(1) != 'M') {
        return Fail("not a bitmap");
    }
    const std::uint32_t offBits = f.U32(10);
    const std::uint32_t headerSize = f.U32(14);
    if (headerSize < 12 || !f.Has(14, headerSize)) {
        return Fail("truncated header");
    }
    std::int64_t width = 0, height = 0;
    unsigned bits = 0;
    std::uint32_t compression = kBiRgb, colorsUsed = 0;
    std::size_t paletteEntry = 4;
    std::uint64_t palettePos = 14 + static_cast<std::uint64_t>(headerSize);
    std::array<std::uint32_t, 3> masks{};
    // This oldest form has unsigned 16-bit sides, three-byte palette entries and no compression or
    // colour count, so those two keep their defaults.
    if (headerSize == 12) {  // core header
        width = f.U16(18);
        height = f.U16(20);
        bits = f.U16(24);
        paletteEntry = 3;
    } else if (headerSize >= 40) {
        width = f.I32(18);
        height = f.I32(22);
        bits = f.U16(28);
        compression = f.U32(30);
        colorsUsed = f.U32(46);
        if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
            std::uint64_t maskPos = 54;
            if (headerSize == 40) {  // the masks follow the header
                // Three masks take 12 bytes and four take 16, and the palette starts after them.
                // The fourth, for alpha, is not read.
                palettePos += compression == kBiBitfields ? 12 : 16;
            }
            if (!f.Has(maskPos, 12)) {
                return Fail("truncated colour masks");
            }
            // 54 is 14 + 40, so the masks are found at the same place whether they follow a
            // 40-byte header or are part of a longer one.
            masks = {f.U32(maskPos), f.U32(maskPos + 4), f.U32(maskPos + 8)};
        }
    } else {
        return Fail("unknown header");
    }

    if (compression != kBiRgb && compression != kBiBitfields && compression != kBiAlphaBitfields) {
        return Fail("compressed pictures are not supported");
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return Fail("unsupported number of bits per pixel");
    }
    if (compression != kBiRgb && bits != 16 && bits != 32) {
        return Fail("colour masks need 16 or 32 bits per pixel");
    }
    // A negative height means the rows are stored from the top down. The 64-bit type lets even the
    // lowest 32-bit value be negated.
    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    // From here on both sides are positive and fit an int, which the unsigned casts and the Bitmap
    // constructor below depend on.
    if (width <= 0 || height <= 0 || !Bitmap::IsValidSize(width, height)) {
        return Fail("picture size out of range");
    }

    // Palette of the indexed pictures.
    std::vector<std::uint32_t> palette;
    if (bits <= 8) {
        const std::uint32_t most = 1u << bits;
        std::uint64_t count = colorsUsed == 0 || colorsUsed > most ? most : colorsUsed;
        // Some writers leave the colour count 0 with a short palette: the pixels that follow
        // tell where it ends.
        if (offBits > palettePos && (offBits - palettePos) / paletteEntry < count) {
            // With a 40-byte header, 8 bits and pixels at 118, this gives (118 - 54) / 4 = 16
            // colours instead of 256.
            count = (offBits - palettePos) / paletteEntry;
        }
        if (!f.Has(palettePos, count * paletteEntry)) {
            return Fail("truncated palette");
        }
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::size_t p = palettePos + static_cast<std::size_t>(i) * paletteEntry;
            // Entries are stored blue, green, red, while RGB takes red first.
            palette.push_back(Bitmap::PackOpaque(RGB(f.U8(p + 2), f.U8(p + 1), f.U8(p))));
        }
    }
    // Without masks in the file, 16-bit pixels have five bits per channel and 32-bit pixels a byte
    // each.
    if (compression == kBiRgb && bits == 16) {
        masks = {0x7C00, 0x03E0, 0x001F};
    } else if (compression == kBiRgb && bits == 32) {
        masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);

    // Rows are padded to whole 4-byte units. Three pixels at 24 bits are 72 bits, so stride is 12
    // and lastRow is 9; the check below asks for the padding of every row but the last.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t lastRow = (static_cast<std::uint64_t>(width) * bits + 7) / 8;
    if (offBits < 14 + static_cast<std::uint64_t>(headerSize) ||
        !f.Has(offBits, stride * (height - 1) + lastRow)) {
        return Fail("truncated pixel data");
    }

    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    for (int y = 0; y < height; ++y) {
        // Rows normally run from the bottom up, so the first one in the file is the last of the
        // bitmap.
        const std::size_t rowPos = offBits + stride * (topDown ? y : height - 1 - y);
        std::uint32_t* out = bitmap.Row(y);
        for (int x = 0; x < width; ++x) {
            switch (bits) {
                case 1:
                case 4:
                case 8: {
                    const std::size_t bit = static_cast<std::size_t>(x) * bits;
                    const unsigned byte = f.U8(rowPos + bit / 8);
                    // The leftmost pixel sits in the highest bits. At 4 bits, pixel 2 takes byte 1
                    // shifted by 4 and pixel 3 the same byte shifted by 0.
                    const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                    // An index past a short palette gives black.
                    out[x] = index < palette.size() ? palette[index] : Bitmap::PackOpaque(0);
                    break;
                }
                case 16:
                case 32: {
                    const std::size_t p = rowPos + static_cast<std::size_t>(x) * (bits / 8);
                    const std::uint32_t v = bits == 16 ? f.U16(p) : f.U32(p);
                    out[x] = Bitmap::PackOpaque(RGB(red(v), green(v), blue(v)));
                    break;
                }
                case 24: {
                    const std::size_t p = rowPos + static_cast<std::size_t>(x) * 3;
                    out[x] = Bitmap::PackOpaque(RGB(f.U8(p + 2), f.U8(p + 1), f.U8(p)));
                    break;
                }
            }
        }
    }
    return DecodeResult::Success(std::move(bitmap));
}

std::optional<std::string> EncodeBmp(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        return std::nullopt;
    }
    // The same 4-byte rounding as in decoding: width 3 gives (9 + 3) / 4 * 4 = 12. The size limits
    // of Bitmap keep imageSize within 32 bits.
    const std::uint32_t stride = (static_cast<std::uint32_t>(bitmap.Width()) * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(bitmap.Height());
    std::string out;
    out.reserve(54 + imageSize);
    auto u16 = [&](std::uint32_t v) {
        out += static_cast<char>(v & 0xFF), out += static_cast<char>(v >> 8 & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    out += "BM";
    // File header: total length, a reserved zero and the offset of the pixels, 54, as no palette
    // follows the 40-byte header.
    u32(54 + imageSize);
    u32(0);
    u32(54);
    u32(40);
    u32(static_cast<std::uint32_t>(bitmap.Width()));
    u32(static_cast<std::uint32_t>(bitmap.Height()));  // positive: bottom-up
    u16(1);
    u16(24);
    u32(kBiRgb);
    u32(imageSize);
    u32(2835);  // 72 dots per inch
    u32(2835);
    u32(0);
    u32(0);
    for (int y = bitmap.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Rgba p = bitmap.GetPixel(x, y);
            // The file has no alpha, so the colour is blended onto black: red 200 at alpha 128 is
            // written as 100.
            const Color c = p.a == 0 ? 0 : RGB(p.r * p.a / 255, p.g * p.a / 255, p.b * p.a / 255);
            out += static_cast<char>(GetBValue(c));
            out += static_cast<char>(GetGValue(c));
            out += static_cast<char>(GetRValue(c));
        }
        // Fills the row up to stride, 3 zero bytes for width 3.
        out.append(stride - static_cast<std::uint32_t>(bitmap.Width()) * 3, '\0');
    }
    return out;
}

}  // namespace plat::gfx
