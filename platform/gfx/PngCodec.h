#pragma once
// PNG pictures (through cairo): the window pictures the web display serves.

#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DecodeResult.h"

namespace plat::gfx {

DecodeResult DecodePng(std::string_view bytes);

// Nothing for an empty bitmap (PNG has no empty pictures) or when the encoder fails.
std::optional<std::string> EncodePng(const Bitmap& bitmap);

}  // namespace plat::gfx
