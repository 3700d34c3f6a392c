#include "platform/gfx/JpegCodec.h"

#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace plat::gfx {

namespace {

struct HandleCloser {
    void operator()(void* h) const { tjDestroy(h); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Pixels as bytes B, G, R, A on little-endian machines, A, R, G, B on big-endian ones: the
// layout of the bitmap's 0xAARRGGBB words either way.
constexpr int kPixelFormat = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

}  // namespace

DecodeResult DecodeJpeg(std::string_view bytes) {
    if (bytes.empty()) {
        return DecodeResult::Failure("empty JPEG data");
    }
    Handle tj(tjInitDecompress());
    if (!tj) {
        return DecodeResult::Failure("JPEG decoder unavailable");
    }
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), data, size, &width, &height, &subsamp, &colorspace) != 0) {
        return DecodeResult::Failure(std::string("not a JPEG picture: ") +
                                     tjGetErrorStr2(tj.get()));
    }
    if (width <= 0 || height <= 0 || !Bitmap::IsValidSize(width, height)) {
        return DecodeResult::Failure("JPEG picture too large");
    }
    Bitmap bitmap(width, height);
    if (tjDecompress2(tj.get(), data, size, reinterpret_cast<unsigned char*>(bitmap.Data()), width,
                      bitmap.Stride(), height, kPixelFormat, TJFLAG_ACCURATEDCT) != 0 &&
        tjGetErrorCode(tj.get()) == TJERR_FATAL) {
        return DecodeResult::Failure(std::string("damaged JPEG picture: ") +
                                     tjGetErrorStr2(tj.get()));
    }
    // A warning (such as data ending early) leaves a usable picture, as viewers show it.
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = bitmap.Row(y);
        for (int x = 0; x < width; ++x)
            row[x] |= 0xFF000000u;
    }
    return DecodeResult::Success(std::move(bitmap));
}

std::optional<std::string> EncodeJpeg(const Bitmap& bitmap, int quality, JpegChroma chroma) {
    if (bitmap.IsEmpty()) {
        return std::nullopt;
    }
    Handle tj(tjInitCompress());
    if (!tj) {
        return std::nullopt;
    }
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const int rc = tjCompress2(tj.get(), reinterpret_cast<const unsigned char*>(bitmap.Data()),
                               bitmap.Width(), bitmap.Stride(), bitmap.Height(), kPixelFormat, &out,
                               &outSize, chroma == JpegChroma::Full ? TJSAMP_444 : TJSAMP_420,
                               std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT);
    std::optional<std::string> result;
    if (rc == 0 && out != nullptr) {
        result.emplace(reinterpret_cast<const char*>(out), outSize);
    }
    tjFree(out);
    return result;
}

}  // namespace plat::gfx
