#include "tools/content/DialogPictures.h"

#include "platform/gfx/Bitmap.h"
#include "tools/content/PictureKit.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;

namespace content {

using namespace picture;

std::string WriteDialogPictures(const fs::path& resource) {
    const fs::path img = PictureFolder(resource, "img");
    std::string err;
    const auto save = [&err](const fs::path& file, const gfx::Bitmap& b, bool jpeg) {
        if (err.empty()) {
            err = jpeg ? picture::SaveJpeg(file, b) : picture::SavePng(file, b);
        }
    };
    const struct {
        const char* base;  // "_out" and "_in" follow, or nothing for a picture of one state
        bool hover;
        bool jpeg;  // named by the pages for older browsers as well
        int width;
        int height;
        plat::Color color;
        const char* caption;
    } buttons[] = {
        {"btn_start", true, true, 90, 30, kGreen, "开 始"},
        {"btn_del", true, true, 90, 30, kRed, "取消收藏"},
        {"btn_czsm", true, true, 90, 30, kSlate, "使用说明"},
        {"btn_search", true, false, 60, 22, kBlue, "查 找"},
        {"btn_fanhui", true, true, 90, 30, kSlate, "返 回"},
        {"btn_doerror", false, true, 110, 36, kRed, "错题练习"},
        {"btn_logout", false, true, 110, 36, kSlate, "退 出"},
    };
    for (const auto& b : buttons) {
        for (const bool jpeg : {false, true}) {
            if (jpeg && !b.jpeg) {
                continue;
            }
            const char* ext = jpeg ? ".jpg" : ".png";
            if (b.hover) {
                save(img / (std::string(b.base) + "_out" + ext),
                     picture::ButtonPicture(b.width, b.height, b.color, b.caption, false), jpeg);
                save(img / (std::string(b.base) + "_in" + ext),
                     picture::ButtonPicture(b.width, b.height, b.color, b.caption, true), jpeg);
            } else {
                save(img / (std::string(b.base) + ext),
                     picture::ButtonPicture(b.width, b.height, b.color, b.caption, false), jpeg);
            }
        }
    }
    // The random-paper button names its lit picture for both states.
    save(img / "btn_random_in.png", picture::ButtonPicture(100, 60, kBlue, "随机试卷", true),
         false);
    // The question grid's ground: a pale tile.
    save(img / "bg_bottom.jpg", gfx::Bitmap(64, 64, plat::RGB(232, 240, 250)), true);
    return err;
}

}  // namespace content
