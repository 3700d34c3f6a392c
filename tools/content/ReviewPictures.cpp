#include "tools/content/ReviewPictures.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "tools/content/PictureKit.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;

namespace content {

namespace {

using namespace picture;

constexpr plat::Color kClearRed = plat::RGB(224, 92, 80);
constexpr plat::Color kHead = plat::RGB(226, 236, 248);

// The column headings of the favourites' table, laid over the widths of its cells.
std::string Headings(const fs::path& file) {
    gfx::Bitmap b(979, 40, kHead);
    gfx::Canvas c(b);
    const struct {
        int left, right;
        const char* text;
    } columns[] = {
        {0, 70, "状态"}, {70, 160, "题号"}, {160, 360, "知识点"}, {360, 979, "题目要求"}};
    for (const auto& col : columns) {
        picture::Text(c, col.text, plat::Rect{col.left, 0, col.right, 40}, 15, true, kInk);
    }
    return picture::SavePng(file, b);
}

// The note an empty list shows.
std::string Note(const fs::path& file, const char* text) {
    gfx::Bitmap b(400, 120, kPage);
    gfx::Canvas c(b);
    picture::Text(c, text, plat::Rect{0, 0, 400, 120}, 18, false, kInk);
    return picture::SavePng(file, b);
}

}  // namespace

std::string WriteReviewPictures(const fs::path& resource) {
    const fs::path images = PictureFolder(resource, "images");
    std::string err = Headings(images / "fav_title.png");
    if (err.empty()) {
        err = Note(images / "nofav_title.png", "收藏夹中还没有题目");
    }
    if (err.empty()) {
        err = Note(images / "nowrongtm_title.png", "错题本中还没有题目");
    }
    const ButtonSpec buttons[] = {
        {"cleartm_out.png", 70, 30, kClearRed, "清 空", false},
        {"cleartm_in.png", 70, 30, kClearRed, "清 空", true},
        {"clearexercise_in.png", 70, 30, kClearRed, "清 空", true},
        {"btn_startreview_out.png", 120, 40, kBlue, "开始复习", false},
        {"btn_startreview_in.png", 120, 40, kBlue, "开始复习", true},
        {"toreview_in.png", 120, 40, kBlue, "开始复习", true},
        // The error book's left navigation: the exam hall, and this page as the current one.
        {"left_mnkc_out.png", 220, 59, kSlate, "模拟考场", false},
        {"left_mnkc_in.png", 220, 59, kSlate, "模拟考场", true},
        {"left_error_click.png", 220, 60, kBlue, "错题复习", false},
        {"Simulation_test_out.png", 220, 60, kSlate, "模拟考试", false},
        {"Random_paper_out.png", 220, 60, kSlate, "随机组卷", false},
        {"Error_revision_out.png", 220, 60, kSlate, "错题复习", false},
    };
    return err.empty() ? SaveButtons(images, buttons) : err;
}

}  // namespace content
