#pragma once
// The page of a hint bubble (.help<n>.htm): one line per hint line of the frame, with a tick
// after each method already used when the frame has two or more lines. GBK bytes, with every
// line end written as a text-mode stream writes "\r\n" (CR CR LF).

#include <string>
#include <vector>

class CHelpLine;

class HintPage {
public:
    static std::string Build(const std::vector<CHelpLine*>& lines);
    // The bubble's automatic size for these lines: 17 pixels a line plus 25 high, and 8.5
    // pixels per GBK byte of the longest line's text without markup, plus 30, wide.
    static int AutoWidth(const std::vector<CHelpLine*>& lines);
    static int AutoHeight(const std::vector<CHelpLine*>& lines);
    // The height the page needs in a bubble `width` pixels wide, where the browser wraps each
    // line inside the page's margin, border and padding: rows of the page's 12-point face, with
    // room for any face a browser takes for it (full-width characters 16 pixels, others at most
    // 10, a tick 20, rows 24 pixels high).
    static int NeededHeight(const std::vector<CHelpLine*>& lines, int width);
};
