#include "platform/gfx/Picture.h"

#include "platform/base/AtomicFile.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/PngCodec.h"

namespace plat::gfx {

PictureFormat SniffPictureFormat(std::string_view b) {
    if (b.size() >= 3 && b.substr(0, 3) == "\xFF\xD8\xFF") {
        return PictureFormat::kJpeg;
    }
    if (b.size() >= 8 && b.substr(0, 8) == "\x89PNG\r\n\x1A\n") {
        return PictureFormat::kPng;
    }
    if (b.size() >= 2 && b.substr(0, 2) == "BM") {
        return PictureFormat::kBmp;
    }
    return PictureFormat::kUnknown;
}

DecodeResult LoadPicture(std::string_view bytes) {
    switch (SniffPictureFormat(bytes)) {
        case PictureFormat::kJpeg:
            return DecodeJpeg(bytes);
        case PictureFormat::kPng:
            return DecodePng(bytes);
        case PictureFormat::kBmp:
            return DecodeBmp(bytes);
        case PictureFormat::kUnknown:
            break;
    }
    return DecodeResult::Failure(bytes.empty() ? "no picture data" : "unknown picture format");
}

DecodeResult LoadPictureFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = plat::ReadFile(file);
    if (!bytes) {
        return DecodeResult::Failure("cannot read " + file.string());
    }
    DecodeResult result = LoadPicture(*bytes);
    if (!result) {
        result.error = file.string() + ": " + result.error;
    }
    return result;
}

}  // namespace plat::gfx
