#include "tools/content/ExamPictures.h"

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "tools/content/PictureKit.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;

namespace content {

namespace {

using namespace picture;

constexpr plat::Color kGrey = plat::RGB(170, 176, 186);
constexpr plat::Color kTeal = plat::RGB(0, 110, 112);

enum class State { Out, In, Click };

// `size` is the caption's size, or 0 for the largest that fits the button.
std::string Draw(const fs::path& file, int width, int height, plat::Color color,
                 const std::string& caption, State state, int size = 0) {
    gfx::Bitmap b(width, height, picture::kPage);
    gfx::Canvas c(b);
    const plat::Color ground = state == State::Out  ? color
                               : state == State::In ? picture::Lighter(color)
                                                    : picture::Lighter(picture::Lighter(color));
    picture::RoundRect(c, plat::Rect{0, 0, width, height}, std::min(width, height) / 6 + 1, ground);
    if (!caption.empty()) {
        picture::Text(c, caption, plat::Rect{0, 0, width, height},
                      size > 0 ? size : std::max(8, std::min(height * 11 / 25, width / 4)), true,
                      picture::kWhite);
    }
    return picture::SavePng(file, b);
}

// The exam panel's title-bar pictures beside its close button (a picture of the resource folder),
// drawn as that one is: a line in `ink` on no ground, a cross for the enlarging one.
std::string TitleBarGlyph(const fs::path& file, plat::Color ink, bool cross) {
    gfx::Bitmap b(16, 16);
    gfx::Canvas c(b);
    c.SelectPen(gfx::Pen::Solid(ink, 2));
    c.Line(plat::Point{3, cross ? 8 : 11}, plat::Point{13, cross ? 8 : 11});
    if (cross) {
        c.Line(plat::Point{8, 3}, plat::Point{8, 13});
    }
    return picture::SavePng(file, b);
}

struct PictureButton {
    const char* base;  // file name without the state's ending
    int width;
    int height;
    plat::Color color;
    const char* caption;
    std::vector<State> states;
    int caption_size = 0;  // 0: the largest that fits
};

const char* Ending(State s) {
    return s == State::Out ? "_out.png" : s == State::In ? "_in.png" : "_click.png";
}

}  // namespace

std::string WriteExamPictures(const fs::path& resource) {
    const fs::path images = PictureFolder(resource, "images");
    const std::vector<State> hover = {State::Out, State::In};
    const std::vector<State> press = {State::Out, State::Click};
    const std::vector<State> nav = {State::Out, State::In, State::Click};
    const std::vector<PictureButton> buttons = {
        // The hall, the random-paper pages and their navigation.
        {"btn_random", 220, 60, kBlue, "随机试卷", hover},
        {"left_mnkc", 220, 59, kSlate, "模拟考场", nav},
        {"left_random", 220, 60, kSlate, "随机试卷", nav},
        {"left_hist", 220, 60, kSlate, "历史随机试卷", nav},
        {"left_error", 220, 60, kSlate, "错题本", hover},
        {"starttest_blue", 100, 35, kBlue, "开始考试", hover},
        {"starttest_red", 100, 35, kRed, "开始考试", hover},
        {"randomstart", 120, 40, kGreen, "生成试卷", hover},
        {"sjstart", 120, 40, kGreen, "生成试卷", {State::In}},  // preloaded by the random page
        // The header tiles of random papers and their history, shown smaller than drawn: their
        // captions keep a margin to the tile's edges, so that side by side they read apart.
        {"mnkc", 110, 90, kGreen, "模拟考场", {State::Click}, 20},
        {"back", 110, 90, kSlate, "返回", {State::Out}, 20},
        {"xx", 110, 90, kBlue, "单元学习", {State::Out}, 20},
        {"sc", 110, 90, plat::RGB(240, 160, 40), "收藏夹", {State::Out}, 20},
        {"fx", 110, 90, plat::RGB(140, 90, 190), "学习统计", {State::Out}, 20},
        // The score page's three buttons (backgrounds of the style sheet).
        {"btn_ksover_wrong", 140, 40, kRed, "本次错题复习", press},
        {"btn_ksover_tm", 140, 40, kBlue, "本次考题复习", press},
        {"btn_ksover_back", 140, 40, kSlate, "返 回", press},
        // The exam panel.
        {"btn_pro_prevtm", 55, 25, kBlue, "上一题", press},
        {"btn_pro_nexttm", 56, 25, kBlue, "下一题", press},
        {"btn_pro_replaytm", 60, 25, kBlue, "重做", press},
        {"btn_pro_fav", 60, 25, kBlue, "收藏", press},
        {"btn_pro_choice", 55, 25, kBlue, "选题", press},
        {"btn_pro_endexa", 60, 25, kRed, "交卷", press},
        {"btn_pro_infor", 60, 25, kSlate, "考试信息", {State::Out}},
        {"btn_white", 30, 24, kGrey, "", press},
        {"btn_green", 30, 24, kGreen, "", press},
        {"btn_red", 30, 24, kRed, "", press},
        {"btn_ef_back", 300, 25, kSlate, "返回", press},
    };
    for (const PictureButton& s : buttons) {
        for (State state : s.states) {
            const std::string err = Draw(images / (std::string(s.base) + Ending(state)), s.width,
                                         s.height, s.color, s.caption, state, s.caption_size);
            if (!err.empty()) {
                return err;
            }
        }
    }
    const ButtonSpec singles[] = {
        {"prevtm_grey.png", 55, 25, kGrey, "上一题"},
        {"nexttm_grey.png", 56, 25, kGrey, "下一题"},
        {"btn_login_land.png", 88, 36, kGreen, "登 录"},
        {"btn_login_back.png", 88, 36, kSlate, "退 出"},
        {"sjsjsm_text.png", 180, 30, kBlue, "随机试卷说明"},
        {"noExercsise_title.png", 320, 60, kGrey, "还没有随机试卷"},
        {"head_logo.png", 180, 220, kTeal, "考生照片"},
        {"lessen.png", 9, 9, kSlate, ""},
        {"bj_out.png", 56, 24, kBlue, "标记"},
        {"bj_click.png", 56, 24, kRed, "已标记"},
    };
    constexpr plat::Color kTitleInk = plat::RGB(122, 134, 153);  // the close button's
    const struct {
        const char* file;
        plat::Color ink;
        bool cross;
    } glyphs[] = {{"pro_min_out.png", kTitleInk, false},
                  {"pro_min_click.png", picture::kWhite, false},
                  {"pro_enlarge.png", kTitleInk, true}};
    for (const auto& g : glyphs) {
        const std::string err = TitleBarGlyph(images / g.file, g.ink, g.cross);
        if (!err.empty()) {
            return err;
        }
    }
    for (const auto& s : singles) {
        const std::string err = Draw(images / s.file, s.width, s.height, s.color, s.caption,
                                     s.lit ? State::In : State::Out);
        if (!err.empty()) {
            return err;
        }
    }
    return {};
}

}  // namespace content
