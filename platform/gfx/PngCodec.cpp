#include "platform/gfx/PngCodec.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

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

namespace {

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}

void Flush(png_structp) {}

// One row of premultiplied 0xAARRGGBB words as straight RGB or RGBA bytes.
void StraightRow(const std::uint32_t* words, int width, bool opaque, unsigned char* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = words[x];
        const unsigned a = p >> 24;
        unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (a != 0xFF && a != 0) {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        *out++ = static_cast<unsigned char>(r);
        *out++ = static_cast<unsigned char>(g);
        *out++ = static_cast<unsigned char>(b);
        if (!opaque) {
            *out++ = static_cast<unsigned char>(a);
        }
    }
}

}  // namespace

std::optional<std::string> EncodePng(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) {
        return std::nullopt;
    }
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const std::size_t words_per_row = static_cast<std::size_t>(bitmap.Stride()) / 4;
    const std::uint32_t* pixels = bitmap.Data();
    bool opaque = true;
    for (int y = 0; y < h && opaque; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * words_per_row;
        opaque = std::all_of(row, row + w, [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    }
    // Everything with a destructor lives before the error jump point.
    std::string out;
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * (opaque ? 3 : 4));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return std::nullopt;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, WriteBytes, Flush);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        StraightRow(pixels + static_cast<std::size_t>(y) * words_per_row, w, opaque, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace plat::gfx
