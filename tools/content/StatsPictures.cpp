#include "tools/content/StatsPictures.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "tools/content/PictureKit.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;

namespace content {

namespace {

using namespace picture;

// A labelled button of w x h on the page's ground, in `color`.
gfx::Bitmap Button(int w, int h, plat::Color color, const std::string& label, int size) {
    gfx::Bitmap b(w, h, kPage);
    gfx::Canvas c(b);
    RoundRect(c, plat::Rect{0, 0, w, h}, 4, color);
    Text(c, label, plat::Rect{0, 0, w, h}, size, true, kWhite);
    return b;
}

// A status icon: a round ground with a sign.
gfx::Bitmap Icon(plat::Color color, const std::string& sign) {
    gfx::Bitmap b(16, 16, kWhite);
    gfx::Canvas c(b);
    RoundRect(c, plat::Rect{0, 0, 16, 16}, 8, color);
    Text(c, sign, plat::Rect{0, 0, 16, 16}, 11, true, kWhite);
    return b;
}

// A small arrow pointing right (closed) or down (open).
gfx::Bitmap Arrow(bool open) {
    gfx::Bitmap b(12, 11);
    gfx::Canvas c(b);
    c.SelectPen(gfx::Pen::Solid(kInk, 2));
    if (open) {
        c.Line(plat::Point{2, 3}, plat::Point{6, 8});
        c.Line(plat::Point{6, 8}, plat::Point{10, 3});
    } else {
        c.Line(plat::Point{3, 1}, plat::Point{8, 5});
        c.Line(plat::Point{8, 5}, plat::Point{3, 10});
    }
    return b;
}

}  // namespace

std::string WriteStatsPictures(const fs::path& resource) {
    const fs::path images = PictureFolder(resource, "images");
    const fs::path img = PictureFolder(resource, "img");
    std::string err;
    const auto save = [&err](const fs::path& file, const gfx::Bitmap& b) {
        if (err.empty()) {
            err = picture::SavePng(file, b);
        }
    };

    // The information pages' navigation: plain, lit, and the page's own item.
    const struct {
        const char* name;
        const char* label;
        int height;
    } items[] = {{"rjjs", "软件介绍", 59},
                 {"ksjs", "考试介绍", 60},
                 {"ksdg", "考试大纲", 60},
                 {"cjwt", "常见问题", 60},
                 {"return", "返回首页", 60}};
    const plat::Color nav = plat::RGB(64, 86, 122);
    for (const auto& item : items) {
        const std::string base = std::string(item.name);
        save(images / (base + "_out.png"), Button(220, item.height, nav, item.label, 18));
        save(images / (base + "_in.png"), Button(220, item.height, Lighter(nav), item.label, 18));
        save(images / (base + "_click.png"), Button(220, item.height, kBlue, item.label, 18));
        if (base != "return") {
            gfx::Bitmap title(119, 30, kPage);
            gfx::Canvas c(title);
            Text(c, item.label, plat::Rect{0, 0, 119, 30}, 18, true, kBlue);
            save(images / (base + "_title.png"), title);
        }
    }

    // The statistics page's unit-study block title.
    {
        gfx::Bitmap title(100, 18, kPage);
        gfx::Canvas c(title);
        Text(c, "单元学习", plat::Rect{0, 0, 100, 18}, 14, true, kInk);
        save(images / "ana_dyxx.png", title);
    }

    // The frequent questions' input-method picture: one character in three input states.
    {
        gfx::Bitmap table(610, 200, kWhite);
        gfx::Canvas c(table);
        const char* rows[][4] = {{"按键", "中文状态", "英文半角", "英文全角"},
                                 {"句号", "。", ".", "．"},
                                 {"数字4上面的符号", "￥", "$", "＄"},
                                 {"6上面的符号", "……", "^", "＾"},
                                 {"减号", "－", "-", "－"}};
        c.SelectPen(gfx::Pen::Solid(plat::RGB(191, 202, 217), 1));
        for (int r = 0; r <= 5; ++r) {
            c.Line(plat::Point{5, 2 + r * 39}, plat::Point{605, 2 + r * 39});
        }
        for (int col = 0; col <= 4; ++col) {
            c.Line(plat::Point{5 + col * 150, 2}, plat::Point{5 + col * 150, 197});
        }
        for (int r = 0; r < 5; ++r) {
            for (int col = 0; col < 4; ++col) {
                const plat::Rect cell{5 + col * 150, 2 + r * 39, 5 + (col + 1) * 150,
                                      2 + (r + 1) * 39};
                Text(c, rows[r][col], cell, 15, r == 0, kInk);
            }
        }
        save(images / "rjbz.png", table);
    }

    // The feedback form's buttons.
    for (const auto& [name, label] :
         {std::pair{"btn_fback_sub", "提 交"}, {"btn_fback_off", "返 回"}}) {
        save(images / (std::string(name) + "_out.png"), Button(90, 30, kBlue, label, 14));
        save(images / (std::string(name) + "_in.png"), Button(90, 30, Lighter(kBlue), label, 14));
    }

    // The reports' status icons and folding arrows.
    save(img / "img_r.png", Icon(plat::RGB(36, 163, 120), "✓"));
    save(img / "img_hr.png", Icon(plat::RGB(240, 160, 40), "½"));
    save(img / "img_w.png", Icon(plat::RGB(224, 67, 54), "✗"));
    if (err.empty()) {
        err = picture::SaveGif(img / "close.gif", Arrow(false), kInk);
    }
    if (err.empty()) {
        err = picture::SaveGif(img / "open.gif", Arrow(true), kInk);
    }
    return err;
}

}  // namespace content
