#include "app/CDBImage.h"
#include "platform/gfx/JpegCodec.h"

// The one place where pack pictures are decoded.
std::shared_ptr<plat::gfx::Bitmap> DecodePicture(const std::string& bytes) {
    plat::gfx::DecodeResult result = plat::gfx::DecodeJpeg(bytes);
    if (!result.ok()) {
        return nullptr;
    }
    return std::make_shared<plat::gfx::Bitmap>(std::move(result.bitmap));
}
