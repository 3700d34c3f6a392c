#pragma once
// Colours as the windowing code speaks them: a COLORREF-like 0x00BBGGRR value, and the
// straight (not premultiplied) red, green, blue, alpha quadruple of one pixel.

#include <cstdint>

namespace plat {

// 0x00BBGGRR, as COLORREF. Some callers keep -1 (all bits set) to mean "no colour".
using Color = std::uint32_t;

constexpr Color RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
constexpr std::uint8_t GetRValue(Color c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t GetGValue(Color c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t GetBValue(Color c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

// The transparent colour of the button pictures in the picture packs.
constexpr Color kPackTransparentColor = RGB(255, 238, 255);

// One pixel with straight alpha (255 = opaque).
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Rgba Opaque(Color c) {
        return {GetRValue(c), GetGValue(c), GetBValue(c), 255};
    }
    constexpr Color ToColor() const { return RGB(r, g, b); }
    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

}  // namespace plat
