#include "tools/content/HomePictures.h"

#include <optional>

#include "app/Globals.h"
#include "platform/base/AtomicFile.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/TextFormat.h"
#include "tools/content/PictureKit.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;

namespace content {

namespace {

using namespace picture;

std::string Save(const fs::path& file, const gfx::Bitmap& bitmap) {
    return picture::SavePng(file, bitmap);
}

// A tile: a rounded square of `color` with a sign and a caption, plain and lit.
std::string Tile(const fs::path& images, const std::string& id, int size, plat::Color color,
                 const std::string& sign, const std::string& caption) {
    for (bool lit : {false, true}) {
        gfx::Bitmap b(size, size, kPage);
        gfx::Canvas c(b);
        const int inset = size / 20;  // room for the caption's margin
        RoundRect(c, plat::Rect{0, 0, size, size}, size / 8, lit ? Lighter(color) : color);
        const int caption_h = caption.empty() ? 0 : size / 4;
        Text(c, sign, plat::Rect{0, inset, size, size - caption_h}, size * 2 / 5, true, kWhite);
        if (!caption.empty()) {
            Text(c, caption, plat::Rect{0, size - caption_h - inset * 2, size, size - inset * 2},
                 size / 9, true, kWhite);
        }
        std::string err = Save(images / (id + (lit ? "_in.png" : "_out.png")), b);
        if (!err.empty()) {
            return err;
        }
    }
    return {};
}

// A window button: a small glyph, lit with a red or blue ground.
std::string WindowButton(const fs::path& images, const std::string& id, bool close) {
    for (bool lit : {false, true}) {
        gfx::Bitmap b(22, 22, kPage);
        gfx::Canvas c(b);
        const plat::Color ground = close ? plat::RGB(224, 67, 54) : plat::RGB(64, 86, 122);
        if (lit) {
            RoundRect(c, plat::Rect{1, 1, 21, 21}, 4, ground);
        }
        const plat::Color ink = lit ? kWhite : plat::RGB(64, 86, 122);
        c.SelectPen(gfx::Pen::Solid(ink, 2));
        if (close) {
            c.Line(plat::Point{7, 7}, plat::Point{15, 15});
            c.Line(plat::Point{15, 7}, plat::Point{7, 15});
        } else {
            c.Line(plat::Point{6, 14}, plat::Point{16, 14});
        }
        std::string err = Save(images / (id + (lit ? "_in.png" : "_out.png")), b);
        if (!err.empty()) {
            return err;
        }
    }
    return {};
}

}  // namespace

std::string WriteHomePictures(const fs::path& resource) {
    const fs::path images = PictureFolder(resource, "images");
    PictureFolder(resource, "img");

    struct TileSpec {
        const char* id;
        int size;
        plat::Color color;
        const char* sign;
        const char* caption;
    };
    const TileSpec tiles[] = {
        {"btn_dyxx", 200, plat::RGB(38, 132, 214), "学", "单元学习"},
        {"btn_mnkc", 200, plat::RGB(36, 163, 120), "考", "模拟考场"},
        {"btn_fav", 72, plat::RGB(240, 160, 40), "★", "收藏夹"},
        {"btn_myerror", 72, plat::RGB(224, 92, 80), "错", "错题本"},
        {"btn_update", 72, plat::RGB(90, 110, 200), "↻", "在线升级"},
        {"btn_help", 72, plat::RGB(120, 130, 145), "?", "软件帮助"},
        {"btn_ana", 72, plat::RGB(140, 90, 190), "统", "学习统计"},
    };
    for (const auto& t : tiles) {
        std::string err = Tile(images, t.id, t.size, t.color, t.sign, t.caption);
        if (!err.empty()) {
            return err;
        }
    }
    for (bool close : {false, true}) {
        std::string err = WindowButton(images, close ? "btn_close" : "btn_min", close);
        if (!err.empty()) {
            return err;
        }
    }

    // The logo and the subject's title, on the page's ground.
    {
        gfx::Bitmap logo(200, 60);  // on no ground: it stands on white top bars as well
        gfx::Canvas c(logo);
        RoundRect(c, plat::Rect{132, 6, 192, 54}, 10, plat::RGB(38, 132, 214));
        Text(c, "L", plat::Rect{132, 6, 192, 54}, 34, true, kWhite);
        Text(c, Globals::s_strProductName, plat::Rect{0, 6, 128, 54}, 24, true,
             plat::RGB(40, 56, 82));
        std::string err = Save(images / "dyxx_logo.png", logo);
        if (!err.empty()) {
            return err;
        }
        gfx::Bitmap title(450, 60, kPage);
        gfx::Canvas t(title);
        gfx::Font font;
        font.size = 30;
        font.bold = true;
        t.SelectFont(font);
        t.SetTextColor(plat::RGB(40, 56, 82));
        t.SetBkMode(gfx::BkMode::kTransparent);
        t.DrawText(std::string(Globals::GetSubjectName()) + "模块", plat::Rect{12, 6, 450, 54},
                   plat::DT_VCENTER | plat::DT_SINGLELINE);
        err = Save(images / "kmtitle.png", title);
        if (!err.empty()) {
            return err;
        }
    }

    // The splash: a card with the product and subject names.
    gfx::Bitmap splash(400, 240, plat::RGB(38, 132, 214));
    gfx::Canvas s(splash);
    Text(s, Globals::s_strProductName, plat::Rect{0, 40, 400, 120}, 48, true, kWhite);
    Text(s, std::string(Globals::GetSubjectName()) + "模块", plat::Rect{0, 120, 400, 160}, 20,
         false, kWhite);
    Text(s, "正在加载学习记录…", plat::Rect{0, 180, 400, 220}, 14, false, Lighter(0xFFFFFF));
    std::optional<std::string> bmp = gfx::EncodeBmp(splash);
    if (!bmp || !plat::ReplaceFile(resource / "img" / "prepare.bmp", *bmp)) {
        return "cannot write " + (resource / "img" / "prepare.bmp").string();
    }
    return {};
}

}  // namespace content
