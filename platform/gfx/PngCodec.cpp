#include "platform/gfx/PngCodec.h"

#include <cairo.h>

#include <cstring>

namespace plat::gfx {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

struct Reader {
    std::string_view bytes;
    std::size_t pos = 0;
};

cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (r->bytes.size() - r->pos < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, r->bytes.data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

DecodeResult DecodePng(std::string_view bytes) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 24 || std::memcmp(p, kSignature, 8) != 0 ||
        std::memcmp(p + 12, "IHDR", 4) != 0) {
        return DecodeResult::Failure("not a PNG picture");
    }
    // Checked before cairo allocates anything for it.
    const std::uint32_t width = BigEndian32(p + 16), height = BigEndian32(p + 20);
    if (width == 0 || height == 0 || !Bitmap::IsValidSize(width, height)) {
        return DecodeResult::Failure("PNG picture too large or empty");
    }
    Reader reader{bytes};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(Read, &reader);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        const std::string why = cairo_status_to_string(cairo_surface_status(image));
        cairo_surface_destroy(image);
        return DecodeResult::Failure("damaged PNG picture: " + why);
    }
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    Bitmap bitmap(w, h);
    // Whatever format cairo chose (ARGB32, RGB24, A8...), painting converts it into ours.
    cairo_surface_t* target =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Data()),
                                            CAIRO_FORMAT_ARGB32, w, h, bitmap.Stride());
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    cairo_surface_destroy(image);
    return DecodeResult::Success(std::move(bitmap));
}

std::optional<std::string> EncodePng(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        return std::nullopt;
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.Data())),
        CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height(), bitmap.Stride());
    std::string out;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, Write, &out);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    return out;
}

}  // namespace plat::gfx
