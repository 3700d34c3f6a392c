#pragma once
// Where the simulated word processor's window puts its page, shared by what draws a question's
// frames and what names the places its steps press.

#include <cmath>

namespace content {

// The page starts below the ruler and ends at the status bar; the vertical scroll bar stands
// right of it.
inline constexpr int kPageTop = 86;
inline constexpr int kPageBottom = 574;
inline constexpr int kScrollBarLeft = 760;
// The foot of the vertical scroll bar, where its page buttons are.
inline constexpr int kScrollBarFoot = 520;

// The page's scale: A4's 210 millimetres across the page's 720 pixels.
inline constexpr double kPagePixelsPerMillimetre = 720.0 / 210.0;

// A length in millimetres as the page draws it, to the nearest pixel.
inline int PagePixels(double millimetres) {
    return static_cast<int>(std::lround(millimetres * kPagePixelsPerMillimetre));
}

// The millimetres a length of `pixels` on the page stands for.
inline double MillimetresOnPage(int pixels) {
    return pixels / kPagePixelsPerMillimetre;
}

}  // namespace content
