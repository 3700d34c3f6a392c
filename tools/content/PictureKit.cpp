#include "tools/content/PictureKit.h"

#include <cstdint>
#include <optional>
#include <system_error>

#include "platform/base/AtomicFile.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/PngCodec.h"
#include "platform/gfx/TextFormat.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;

namespace content::picture {

plat::Color Lighter(plat::Color c) {
    auto up = [](int v) { return static_cast<std::uint8_t>(v + (255 - v) * 2 / 10); };
    const int r = c & 0xFF;
    const int g = (c >> 8) & 0xFF;
    const int b = (c >> 16) & 0xFF;
    return plat::RGB(up(r), up(g), up(b));
}

void RoundRect(gfx::Canvas& c, const plat::Rect& r, int radius, plat::Color color) {
    c.SelectPen(gfx::Pen::Null());
    c.SelectBrush(gfx::Brush::Solid(color));
    const int d = radius * 2;
    c.FillRect(plat::Rect{r.left + radius, r.top, r.right - radius, r.bottom}, color);
    c.FillRect(plat::Rect{r.left, r.top + radius, r.right, r.bottom - radius}, color);
    c.Ellipse(plat::Rect{r.left, r.top, r.left + d, r.top + d});
    c.Ellipse(plat::Rect{r.right - d, r.top, r.right, r.top + d});
    c.Ellipse(plat::Rect{r.left, r.bottom - d, r.left + d, r.bottom});
    c.Ellipse(plat::Rect{r.right - d, r.bottom - d, r.right, r.bottom});
}

void Text(gfx::Canvas& c, const std::string& text, const plat::Rect& r, int size, bool bold,
          plat::Color color) {
    gfx::Font font;
    font.size = size;
    font.bold = bold;
    c.SelectFont(font);
    c.SetTextColor(color);
    c.SetBkMode(gfx::BkMode::kTransparent);
    c.DrawText(text, r, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
}

fs::path PictureFolder(const fs::path& resource, const char* name) {
    fs::path folder = resource / name;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

std::string SavePng(const fs::path& file, const gfx::Bitmap& bitmap) {
    std::optional<std::string> png = gfx::EncodePng(bitmap);
    if (!png || !plat::ReplaceFile(file, *png)) {
        return "cannot write " + file.string();
    }
    return {};
}

std::string SaveJpeg(const fs::path& file, const gfx::Bitmap& bitmap) {
    std::optional<std::string> jpeg = gfx::EncodeJpeg(bitmap);
    if (!jpeg || !plat::ReplaceFile(file, *jpeg)) {
        return "cannot write " + file.string();
    }
    return {};
}

namespace {

void Put16(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// The image data of a GIF with 8-bit codes written without compression: a clear code before
// every run short enough that the code width stays at 9 bits.
std::string LzwData(const std::string& indices) {
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    constexpr std::size_t kRun = 250;  // below the 254 codes a 9-bit table holds after a clear
    std::string bytes;
    std::uint32_t acc = 0;
    int bits = 0;
    auto put = [&](int code) {
        acc |= static_cast<std::uint32_t>(code) << bits;
        bits += 9;
        while (bits >= 8) {
            bytes += static_cast<char>(acc & 0xFF);
            acc >>= 8;
            bits -= 8;
        }
    };
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i % kRun == 0) {
            put(kClear);
        }
        put(static_cast<unsigned char>(indices[i]));
    }
    put(kEnd);
    if (bits > 0) {
        bytes += static_cast<char>(acc & 0xFF);
    }
    std::string out(1, static_cast<char>(8));  // the minimum code size
    for (std::size_t at = 0; at < bytes.size(); at += 255) {
        const std::string block = bytes.substr(at, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';
    return out;
}

}  // namespace

std::string SaveGif(const fs::path& file, const gfx::Bitmap& bitmap, plat::Color color) {
    std::string indices;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            indices += static_cast<char>(bitmap.GetPixel(x, y).a >= 128 ? 1 : 0);
        }
    }
    std::string gif = "GIF89a";
    Put16(gif, bitmap.Width());
    Put16(gif, bitmap.Height());
    gif += static_cast<char>(0x80);  // a global table of two colours
    gif += '\0';
    gif += '\0';
    gif += std::string(3, '\0');  // index 0: the transparent ground
    gif += static_cast<char>(color & 0xFF);
    gif += static_cast<char>((color >> 8) & 0xFF);
    gif += static_cast<char>((color >> 16) & 0xFF);
    gif += std::string("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);  // index 0 is transparent
    gif += ',';
    Put16(gif, 0);
    Put16(gif, 0);
    Put16(gif, bitmap.Width());
    Put16(gif, bitmap.Height());
    gif += '\0';
    gif += LzwData(indices);
    gif += ';';
    if (!plat::ReplaceFile(file, gif)) {
        return "cannot write " + file.string();
    }
    return {};
}

gfx::Bitmap ButtonPicture(int width, int height, plat::Color color, const std::string& caption,
                          bool lit) {
    gfx::Bitmap b(width, height, kPage);
    gfx::Canvas c(b);
    RoundRect(c, plat::Rect{0, 0, width, height}, height / 6 + 1, lit ? Lighter(color) : color);
    Text(c, caption, plat::Rect{0, 0, width, height}, height * 11 / 25, true, kWhite);
    return b;
}

std::string SaveButton(const fs::path& file, int width, int height, plat::Color color,
                       const std::string& caption, bool lit) {
    return SavePng(file, ButtonPicture(width, height, color, caption, lit));
}

std::string SaveButtons(const fs::path& folder, std::span<const ButtonSpec> buttons) {
    for (const ButtonSpec& s : buttons) {
        std::string err = SaveButton(folder / s.file, s.width, s.height, s.color, s.caption, s.lit);
        if (!err.empty()) {
            return err;
        }
    }
    return {};
}

}  // namespace content::picture
