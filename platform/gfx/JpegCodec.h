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

// The picture's size from its header alone (microseconds, against milliseconds for the pixels),
// with the checks DecodeJpeg makes before it decodes; the error when they fail.
struct JpegSize {
    int width = 0;
    int height = 0;
    std::string error;  // empty when the header is sound
};
JpegSize ReadJpegSize(std::string_view bytes);

// How much colour a JPEG keeps: half the resolution (4:2:0, smaller) or all of it (4:4:4, for
// thin coloured lines and text).
enum class JpegChroma { Half, Full };

// Encodes the bitmap (alpha is dropped: transparent pixels come out black) at a quality of
// 1..100. Nothing for an empty bitmap or when the encoder fails.
std::optional<std::string> EncodeJpeg(const Bitmap& bitmap, int quality = 90,
                                      JpegChroma chroma = JpegChroma::Half);

}  // namespace plat::gfx
