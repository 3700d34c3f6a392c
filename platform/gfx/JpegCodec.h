#pragma once
// JPEG pictures (libturbojpeg): the frame pictures of the question packs.

#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DecodeResult.h"

namespace plat::gfx {

// Decodes a baseline or progressive JPEG into opaque pixels.
DecodeResult DecodeJpeg(std::string_view bytes);

// Encodes the bitmap (alpha is dropped: transparent pixels come out black) at a quality of
// 1..100 with 4:2:0 chroma. Nothing for an empty bitmap or when the encoder fails.
std::optional<std::string> EncodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace plat::gfx
