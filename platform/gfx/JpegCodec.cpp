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

// Reads the header with an open decoder; `error` is set when the picture cannot be decoded.
JpegSize ReadHeader(void* tj, std::string_view bytes) {
    JpegSize size;
    if (bytes.empty()) {
        size.error = "empty JPEG data";
        return size;
    }
    int subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(tj, reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<unsigned long>(bytes.size()), &size.width, &size.height,
                            &subsamp, &colorspace) != 0) {
        size.error = std::string("not a JPEG picture: ") + tjGetErrorStr2(tj);
    } else if (size.width <= 0 || size.height <= 0 ||
               !Bitmap::IsValidSize(size.width, size.height)) {
        size.error = "JPEG picture too large";
    }
    return size;
}

}  // namespace

JpegSize ReadJpegSize(std::string_view bytes) {
    Handle tj(tjInitDecompress());
    if (!tj) {
        return {0, 0, "JPEG decoder unavailable"};
    }
    return ReadHeader(tj.get(), bytes);
}

DecodeResult DecodeJpeg(std::string_view bytes) {
    Handle tj(tjInitDecompress());
    if (!tj) {
        return DecodeResult::Failure("JPEG decoder unavailable");
    }
    JpegSize header = ReadHeader(tj.get(), bytes);
    if (!header.error.empty()) {
        return DecodeResult::Failure(std::move(header.error));
    }
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    const int width = header.width, height = header.height;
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
