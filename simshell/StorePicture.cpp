#include "simshell/StorePicture.h"

#include "app/CKM.h"
#include "app/Globals.h"

namespace simshell {

plat::gfx::Bitmap* StorePicture(const std::string& key) {
    CKM* subject = Globals::s_pCurKM;
    return subject != nullptr ? subject->GetImageBitmap(key) : nullptr;
}

std::unique_ptr<plat::gfx::Bitmap> OwnStorePicture(const std::string& key) {
    const plat::gfx::Bitmap* picture = StorePicture(key);
    return picture != nullptr ? std::make_unique<plat::gfx::Bitmap>(*picture) : nullptr;
}

}  // namespace simshell
