#include "tools/content/FramePicture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/TextFormat.h"

namespace content {

std::string FramePicture::Jpeg(int width, int height, const std::string& caption,
                               plat::Color background) {
    plat::gfx::Bitmap bitmap(width, height, background);
    plat::gfx::Canvas canvas(bitmap);
    int bar = std::min(24, height / 4);
    canvas.FillRect({0, 0, width, bar}, plat::RGB(0, 84, 227));
    canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
    canvas.SetTextColor(plat::RGB(255, 255, 255));
    canvas.DrawText("Orvix", {6, 0, width, bar},
                    plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE);
    canvas.SetTextColor(plat::RGB(0, 0, 0));
    canvas.DrawText(caption, {0, bar, width, height},
                    plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
    auto jpeg = plat::gfx::EncodeJpeg(bitmap, 85);
    if (!jpeg) {
        throw std::runtime_error("cannot encode a frame picture");
    }
    return *jpeg;
}

}  // namespace content
