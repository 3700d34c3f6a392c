#pragma once
// A picture in memory: width x height pixels with alpha.
//
// Pixels are stored as 32-bit words 0xAARRGGBB in native byte order with premultiplied alpha,
// which is cairo's ARGB32 layout, so a Canvas draws on the bitmap without copying. Most code
// reads and writes pixels through GetPixel/SetPixel (straight alpha) or the COLORREF forms;
// the raw rows are there for codecs and blits.

#include <cstddef>
#include <cstdint>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

namespace plat::gfx {

// The pixels' storage: zero words from calloc, which clears only what is not zero already. With
// `fresh`, zero pages straight from the system instead, which cost nothing until written: for a
// bitmap made for its size and filled later, perhaps on another thread, or never (a picture's
// place until it is decoded), which memory the allocator reuses would have cleared at once. The
// storage goes with the pixels when they are moved; a copy's is calloc's, filled by one memcpy
// (a standard container with an allocator of its own copies and destroys word by word, which an
// unoptimised build does as a call per pixel).
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(std::size_t words, bool fresh_pages);
    PixelBuffer(const PixelBuffer& other);
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(const PixelBuffer& other);
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    ~PixelBuffer();

    std::uint32_t* data() { return words_; }
    const std::uint32_t* data() const { return words_; }
    std::size_t size() const { return size_; }
    std::uint32_t* begin() { return words_; }
    std::uint32_t* end() { return words_ + size_; }
    const std::uint32_t* begin() const { return words_; }
    const std::uint32_t* end() const { return words_ + size_; }

    friend bool operator==(const PixelBuffer& a, const PixelBuffer& b);

private:
    void Release() noexcept;

    std::uint32_t* words_ = nullptr;
    std::size_t size_ = 0;
    bool fresh_ = false;
};

class Bitmap {
public:
    static constexpr int kMaxSide = 32767;                  // cairo's limit for an image
    static constexpr std::int64_t kMaxPixels = 64LL << 20;  // 256 MB of pixels

    // Whether a bitmap of this size may be made: both sides 0..kMaxSide and not too many pixels.
    static bool IsValidSize(long long width, long long height);

    Bitmap() = default;
    // Transparent black pixels. An invalid size throws std::length_error: callers that take a
    // size from a file check it with IsValidSize first.
    Bitmap(int width, int height);
    // The same on fresh pages from the system (PixelBuffer): for a bitmap written later or
    // never, such as a picture's place until it is decoded.
    struct FreshPages {};
    Bitmap(int width, int height, FreshPages);
    // Opaque pixels of `fill`.
    Bitmap(int width, int height, Color fill);

    // Makes this a new transparent (or filled) bitmap; false, leaving it as it was, for an
    // invalid size. For sizes that come from data.
    bool Create(int width, int height);
    bool Create(int width, int height, Color fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    plat::Size GetSize() const { return {width_, height_}; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    bool IsOpaque() const;  // every pixel's alpha is full

    // Pixels outside the bitmap read as transparent black and ignore writes.
    Rgba GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba pixel);
    Color GetPixelColor(int x, int y) const;  // the colour without alpha
    void SetPixelColor(int x, int y, Color c) { SetPixel(x, y, Rgba::Opaque(c)); }

    void Fill(Color c);                     // every pixel opaque c
    void FillRect(const Rect& r, Color c);  // clipped to the bitmap
    void Clear();                           // every pixel transparent
    Bitmap Crop(const Rect& r) const;       // the part of r inside the bitmap

    // Raw premultiplied words; a row is Width() words, Stride() bytes.
    std::uint32_t* Data() { return pixels_.data(); }
    const std::uint32_t* Data() const { return pixels_.data(); }
    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * width_;
    }
    int Stride() const { return width_ * 4; }

    static std::uint32_t Pack(Rgba pixel);   // straight -> premultiplied word
    static Rgba Unpack(std::uint32_t word);  // premultiplied word -> straight
    static constexpr std::uint32_t PackOpaque(Color c) {
        return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
               (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
    }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    // Makes this transparent black pixels of that size, on fresh pages with `fresh_pages`;
    // throws std::length_error for an invalid size.
    void Allocate(int width, int height, bool fresh_pages);

    int width_ = 0;
    int height_ = 0;
    PixelBuffer pixels_;
};

}  // namespace plat::gfx
