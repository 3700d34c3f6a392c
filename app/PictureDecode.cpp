#include "app/CDBImage.h"

// The one place where pack pictures are decoded.
std::shared_ptr<plat::gfx::Bitmap> DecodePicture(const std::string& bytes) {
    (void)bytes;
    return nullptr;
}
