#pragma once
// Windows bitmap files (.bmp): the splash, finish and pointer pictures of the installation.
// The reader takes uncompressed pictures of 1, 4, 8, 16, 24 and 32 bits per pixel, bottom-up
// or top-down, with the core, info, V4 and V5 headers and bit-field masks; anything else, and
// any file that is damaged, gives an error, never a crash.

#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DecodeResult.h"

namespace plat::gfx {

// Pixels come out opaque, as the platform's picture loader shows bitmaps.
DecodeResult DecodeBmp(std::string_view bytes);

// A 24-bit bottom-up file; alpha is dropped (transparent pixels come out black). Nothing for
// an empty bitmap.
std::optional<std::string> EncodeBmp(const Bitmap& bitmap);

}  // namespace plat::gfx
