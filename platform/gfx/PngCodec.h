#pragma once
// PNG pictures: read through cairo; written through libpng for speed (the window pictures the
// web display serves, once for every repaint the browser is shown).

#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DecodeResult.h"

namespace plat::gfx {

DecodeResult DecodePng(std::string_view bytes);

// Nothing for an empty bitmap (PNG has no empty pictures) or when the encoder fails. Written for
// speed rather than size (fast deflate, one filter), as RGB when every pixel is opaque.
std::optional<std::string> EncodePng(const Bitmap& bitmap);

}  // namespace plat::gfx
