#pragma once
// Pictures of the simulated menus from the current subject's picture store (the shared picture
// packs), by key such as "menu_orvixofficemain\bk_main.jpg"; letter case does not matter.

#include <memory>
#include <string>

#include "platform/gfx/Bitmap.h"

class CButtonST;

namespace simshell {

// The store's picture, owned by the store's cache until the question closes; null when there is
// no current subject or the store has no such picture.
plat::gfx::Bitmap* StorePicture(const std::string& key);

// A copy of the store's picture for a window that keeps it as its own background; null when
// missing.
std::unique_ptr<plat::gfx::Bitmap> OwnStorePicture(const std::string& key);

// Sets a button's two pictures from the store and sizes it to the first; a missing "in" picture
// leaves the button without pictures, 0 by 0.
void SetStorePictures(CButtonST* button, const std::string& in_key, const std::string& out_key);

}  // namespace simshell
