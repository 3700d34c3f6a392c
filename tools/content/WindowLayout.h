#pragma once
// Where the simulated word processor's window puts its page, shared by what draws a question's
// frames and what names the places its steps press.

namespace content {

// The page starts below the ruler and ends at the status bar; the vertical scroll bar stands
// right of it.
inline constexpr int kPageTop = 86;
inline constexpr int kPageBottom = 574;
inline constexpr int kScrollBarLeft = 760;
// The foot of the vertical scroll bar, where its page buttons are.
inline constexpr int kScrollBarFoot = 520;

}  // namespace content
