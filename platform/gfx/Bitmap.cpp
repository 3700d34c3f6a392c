/*
 * Owns the pixel words of a bitmap and does the clipped drawing and alpha conversion on them.
 * PixelBuffer gets its words from one of two sources and remembers which, because each has its own
 * way of being given back. Bitmap checks a size before it allocates, and its pixel and rectangle
 * methods clip to the bounds before they touch the unchecked rows.
 */
#include "platform/gfx/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include <sys/mman.h>

namespace plat::gfx {

namespace {

std::uint32_t* AllocateWords(std::size_t n, bool fresh) {
    if (n == 0) {
        return nullptr;
    }
    // The mmap branch multiplies n by the word size itself; a wrapped product would map far less
    // than the caller goes on to write.
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(std::uint32_t)) {
        throw std::bad_alloc();
    }
    if (fresh) {
        // Anonymous pages read as zero, so both branches hand out cleared words.
        void* p = ::mmap(nullptr, n * sizeof(std::uint32_t), PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return static_cast<std::uint32_t*>(p);
    }
    void* p = std::calloc(n, sizeof(std::uint32_t));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<std::uint32_t*>(p);
}

}  // namespace

PixelBuffer::PixelBuffer(std::size_t words, bool fresh_pages)
    : words_(AllocateWords(words, fresh_pages)), size_(words), fresh_(fresh_pages) {}

// fresh_ keeps its default of false whatever the source has, since these words come from calloc
// and must go to free.
PixelBuffer::PixelBuffer(const PixelBuffer& other)
    : words_(AllocateWords(other.size_, false)), size_(other.size_) {
    if (size_ > 0) {
        std::memcpy(words_, other.words_, size_ * sizeof(std::uint32_t));
    }
}

// The source is left null and empty, so its destructor releases nothing.
PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : words_(std::exchange(other.words_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      fresh_(std::exchange(other.fresh_, false)) {}

// The copy is made in full before the old words go, so a failed allocation leaves this buffer as
// it was.
PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
    if (this != &other) {
        *this = PixelBuffer(other);
    }
    return *this;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    // Moving a buffer onto itself would otherwise release the very words it is meant to keep.
    if (this != &other) {
        Release();
        words_ = std::exchange(other.words_, nullptr);
        size_ = std::exchange(other.size_, 0);
        fresh_ = std::exchange(other.fresh_, false);
    }
    return *this;
}

PixelBuffer::~PixelBuffer() {
    Release();
}

void PixelBuffer::Release() noexcept {
    if (words_ == nullptr) {
        return;
    }
    // munmap needs the length that was mapped, so size_ may be reset only after this.
    if (fresh_) {
        ::munmap(words_, size_ * sizeof(std::uint32_t));
    } else {
        std::free(words_);
    }
    words_ = nullptr;
    size_ = 0;
}

bool operator==(const PixelBuffer& a, const PixelBuffer& b) {
    return a.size_ == b.size_ &&
           (a.size_ == 0 || std::memcmp(a.words_, b.words_, a.size_ * sizeof(std::uint32_t)) == 0);
}

// The sides are tested first, which keeps the product small enough for long long. 8192 x 8192 is
// exactly kMaxPixels and passes; 8193 x 8192 does not.
bool Bitmap::IsValidSize(long long width, long long height) {
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

Bitmap::Bitmap(int width, int height) {
    Allocate(width, height, false);
}

Bitmap::Bitmap(int width, int height, FreshPages) {
    Allocate(width, height, true);
}

void Bitmap::Allocate(int width, int height, bool fresh_pages) {
    // This comes before the casts below, where a negative side would turn into a huge word count.
    if (!IsValidSize(width, height)) {
        throw std::length_error("bitmap size out of range");
    }
    width_ = width;
    height_ = height;
    pixels_ = PixelBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                          fresh_pages);
}

Bitmap::Bitmap(int width, int height, Color fill) : Bitmap(width, height) {
    Fill(fill);
}

// A bitmap without pixels counts as opaque, as all_of is true for an empty range.
bool Bitmap::IsOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(),
                       [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}

// Only a bad size gives false; running out of memory still throws, and the old picture survives
// that too because the new one is built aside and moved in.
bool Bitmap::Create(int width, int height) {
    if (!IsValidSize(width, height)) {
        return false;
    }
    *this = Bitmap(width, height);
    return true;
}

bool Bitmap::Create(int width, int height, Color fill) {
    if (!Create(width, height)) {
        return false;
    }
    Fill(fill);
    return true;
}

Rgba Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    return Unpack(Row(y)[x]);
}

void Bitmap::SetPixel(int x, int y, Rgba pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Row(y)[x] = Pack(pixel);
}

Color Bitmap::GetPixelColor(int x, int y) const {
    return GetPixel(x, y).ToColor();
}

void Bitmap::Fill(Color c) {
    std::fill(pixels_.begin(), pixels_.end(), PackOpaque(c));
}

void Bitmap::FillRect(const Rect& r, Color c) {
    Rect clip;
    if (!clip.IntersectRect(r, Bounds())) {
        return;
    }
    const std::uint32_t word = PackOpaque(c);
    for (int y = clip.top; y < clip.bottom; ++y) {
        std::fill(Row(y) + clip.left, Row(y) + clip.right, word);
    }
}

void Bitmap::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0u);
}

// The result shrinks to the overlap: a 30 x 30 rectangle at (90, 90) of a 100 x 100 bitmap gives
// 10 x 10 pixels.
Bitmap Bitmap::Crop(const Rect& r) const {
    Rect clip;
    if (!clip.IntersectRect(r, Bounds())) {
        return {};
    }
    Bitmap out(clip.Width(), clip.Height());
    for (int y = 0; y < clip.Height(); ++y) {
        std::copy_n(Row(clip.top + y) + clip.left, clip.Width(), out.Row(y));
    }
    return out;
}

// Adding 127 rounds to the nearest value: colour 100 at alpha 128 is 12927 / 255 = 50, and Unpack
// makes 100 of it again. Low alpha loses detail: at alpha 1, colour 200 is stored as 1 and reads
// back as 255.
std::uint32_t Bitmap::Pack(Rgba p) {
    auto mul = [a = p.a](std::uint8_t c) -> std::uint32_t { return (c * a + 127) / 255; };
    return (static_cast<std::uint32_t>(p.a) << 24) | (mul(p.r) << 16) | (mul(p.g) << 8) | mul(p.b);
}

Rgba Bitmap::Unpack(std::uint32_t w) {
    const std::uint32_t a = w >> 24;
    // Colour is lost at alpha 0, and the division below would be by zero.
    if (a == 0) {
        return {};
    }
    auto div = [a](std::uint32_t c) {
        // A raw word may hold a channel larger than its alpha, so the quotient is capped at 255.
        return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
    };
    return {div((w >> 16) & 0xFF), div((w >> 8) & 0xFF), div(w & 0xFF),
            static_cast<std::uint8_t>(a)};
}

}  // namespace plat::gfx
