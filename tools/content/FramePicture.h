#pragma once
// Draws the stand-in frame pictures of the sample content and the tests: a window-like picture
// with a title bar and a caption, encoded as JPEG.

#include <string>

#include "platform/gfx/Color.h"

namespace content {

class FramePicture {
public:
    // JPEG bytes of a width x height picture showing `caption` (UTF-8) on `background`.
    static std::string Jpeg(int width, int height, const std::string& caption,
                            plat::Color background = plat::RGB(236, 233, 216));
};

}  // namespace content
