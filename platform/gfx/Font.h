#pragma once
// A font for text in pictures and controls. Text with any character beyond ASCII is drawn in
// the CJK font whatever the family says (unless the family is one of the CJK faces below), so
// Chinese captions never come out as empty boxes.

#include <string>

namespace plat::gfx {

// The CJK font of the installation (package fonts-wqy-microhei).
inline constexpr const char* kCjkFontFamily = "WenQuanYi Micro Hei";
// A brush-written (楷) CJK face (package fonts-arphic-ukai): it stands for the program's 楷体 and
// 仿宋 where installed. Text asking for it keeps it; where it is missing, see Canvas::HasGlyphs.
inline constexpr const char* kCjkBrushFontFamily = "AR PL UKai CN";

struct Font {
    std::string family = kCjkFontFamily;
    int size = 12;  // the em height in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace plat::gfx
