#include "tools/content/PagePictures.h"

#include <array>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/TextFormat.h"
#include "tools/content/PictureKit.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;

namespace content {

using namespace picture;

std::string WritePagePictures(const fs::path& resource) {
    const fs::path images = PictureFolder(resource, "images");

    // The title strip beside the logo of unit study and the practice pages, on no ground.
    {
        gfx::Bitmap title(223, 18);
        gfx::Canvas c(title);
        gfx::Font font;
        font.size = 14;
        font.bold = true;
        c.SelectFont(font);
        c.SetTextColor(kBlue);
        c.SetBkMode(gfx::BkMode::kTransparent);
        c.DrawText("单元学习与练习", plat::Rect{0, 0, 223, 18},
                   plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE);
        std::string err = picture::SavePng(images / "playtitle.png", title);
        if (!err.empty()) {
            return err;
        }
    }

    const ButtonSpec buttons[] = {
        // Unit study: back, the four sections of the top bar, start studying.
        {"back_in.png", 80, 32, kSlate, "返 回", true},
        {"xx_in.png", 40, 40, kBlue, "学", true},
        {"mn_in.png", 40, 40, kGreen, "考", true},
        {"sc_in.png", 40, 40, plat::RGB(240, 160, 40), "藏", true},
        {"fx_in.png", 40, 40, plat::RGB(140, 90, 190), "析", true},
        // The information pages also preload the error book's and the exam's.
        {"erared_in.png", 40, 40, kRed, "错", true},
        {"exablue_in.png", 40, 40, kBlue, "考", true},
        {"starttostudy_in.png", 120, 40, kGreen, "开始学习", true},
        // The exercise page and the side panel: redo and back.
        {"redo_in.png", 65, 25, kBlue, "重 做", true},
        {"backt_in.png", 40, 25, kSlate, "返回", true},
        // The answer tip of an exam: wait for the end, or see the answer now.
        {"btn_dlwc_out.png", 145, 33, kSlate, "考完再看答案", false},
        {"btn_dlwc_in.png", 145, 33, kSlate, "考完再看答案", true},
        {"btn_showanswer_out.png", 145, 33, plat::RGB(224, 92, 80), "我想立即看答案", false},
        {"btn_showanswer_in.png", 145, 33, plat::RGB(224, 92, 80), "我想立即看答案", true},
    };
    if (std::string err = SaveButtons(images, buttons); !err.empty()) {
        return err;
    }

    // The arrow before each row of the exam's chooser: a small triangle pointing right.
    gfx::Bitmap arrow(8, 9);
    {
        gfx::Canvas c(arrow);
        c.SelectPen(gfx::Pen::Null());
        c.SelectBrush(gfx::Brush::Solid(kSlate));
        const std::array<plat::Point, 3> tip = {
            {plat::Point{1, 0}, plat::Point{7, 4}, plat::Point{1, 8}}};
        c.Polygon(tip);
    }
    return picture::SaveGif(images / "arrow.gif", arrow, kSlate);
}

}  // namespace content
