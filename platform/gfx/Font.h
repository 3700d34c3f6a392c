#pragma once
// A font for text in pictures and controls. Text with any character beyond ASCII is drawn in
// the CJK font whatever the family says, so Chinese captions never come out as empty boxes.

#include <string>

namespace plat::gfx {

// The CJK font of the installation (package fonts-wqy-microhei).
inline constexpr const char* kCjkFontFamily = "WenQuanYi Micro Hei";

struct Font {
    std::string family = kCjkFontFamily;
    int size = 12;  // the em height in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace plat::gfx
