/*
 * Fetches pictures from the current subject's store, to borrow, to copy, or to put on a button.
 * Both other functions go through StorePicture, so a missing subject and a missing picture reach
 * them alike as null.
 */
#include "simshell/StorePicture.h"

#include "app/CKM.h"
#include "app/Globals.h"
#include "engine/CButtonST.h"
#include "platform/ui/Styles.h"

namespace simshell {

plat::gfx::Bitmap* StorePicture(const std::string& key) {
    CKM* subject = Globals::s_pCurKM;
    return subject != nullptr ? subject->GetImageBitmap(key) : nullptr;
}

std::unique_ptr<plat::gfx::Bitmap> OwnStorePicture(const std::string& key) {
    const plat::gfx::Bitmap* picture = StorePicture(key);
    return picture != nullptr ? std::make_unique<plat::gfx::Bitmap>(*picture) : nullptr;
}

void SetStorePictures(CButtonST* button, const std::string& in_key, const std::string& out_key) {
    const plat::gfx::Bitmap* in = StorePicture(in_key);
    const plat::gfx::Bitmap* out = StorePicture(out_key);
    button->SetBitmaps(in, plat::RGB(0, 0, 2), out, plat::RGB(0, 0, 2));
    button->SizeToContent();
    // Without an "in" picture the size is set to 0 by 0 explicitly; SWP_NOMOVE makes the zero
    // coordinates have no effect on the position.
    if (in == nullptr) {
        button->SetWindowPos(plat::ui::ZOrder::Top, 0, 0, 0, 0,
                             plat::ui::SWP_NOMOVE | plat::ui::SWP_NOZORDER);
    }
}

}  // namespace simshell
