#include "tools/content/PropertySheetPack.h"

#include <system_error>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/TextFormat.h"
#include "simshell/ShellTemplates.h"
#include "tools/content/MenuPainter.h"

namespace content {

namespace {

using plat::gfx::Bitmap;
using plat::gfx::Canvas;

const plat::Color kFace = plat::RGB(236, 233, 216);
const plat::Color kTitle = plat::RGB(0, 84, 227);
const plat::Color kWhite = plat::RGB(255, 255, 255);
const plat::Color kInk = plat::RGB(0, 0, 0);
const plat::Color kEdge = plat::RGB(145, 155, 156);

// Dialog units to pixels through the dialog font's base units, rounded as the dialog does.
int DuX(int v) {
    return (v * plat::ui::DialogTemplate::kBaseUnitX + 2) / 4;
}
int DuY(int v) {
    return (v * plat::ui::DialogTemplate::kBaseUnitY + 4) / 8;
}
// A rectangle given in dialog units as left, top, width, height, in pixels.
plat::Rect Du(int x, int y, int cx, int cy) {
    return plat::Rect{DuX(x), DuY(y), DuX(x + cx), DuY(y + cy)};
}

void Text(Canvas& canvas, const std::string& text, const plat::Rect& box, plat::Color color,
          unsigned format = plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE,
          bool bold = false) {
    plat::gfx::Font font;
    font.bold = bold;
    canvas.SelectFont(font);
    canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
    canvas.SetTextColor(color);
    canvas.DrawText(text, box, format);
}

// The window frame both pictures share: the title bar and the two tabs, `page` the one in front.
Bitmap Window(int page) {
    const plat::ui::DialogTemplate page_template = StartMenuPageTemplate();
    const plat::Size size{DuX(page_template.width_du), DuY(page_template.height_du)};
    Bitmap picture(size.cx, size.cy, kFace);
    Canvas canvas(picture);
    canvas.FillRect({0, 0, size.cx, 26}, kTitle);
    Text(canvas, "任务栏和「开始」菜单属性", {8, 0, size.cx - 50, 26}, kWhite,
         plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE, true);
    const char* tabs[] = {"任务栏", "「开始」菜单"};
    for (int i = 0; i < 2; ++i) {
        const plat::Rect tab{8 + 92 * i, 32, 8 + 92 * i + 90, 52};
        canvas.FillRect(tab, i == page ? kWhite : kFace);
        canvas.FrameRect(tab, kEdge);
        Text(canvas, tabs[i], tab, kInk, plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE);
    }
    canvas.FrameRect({6, 52, size.cx - 6, size.cy - 36}, kEdge);
    canvas.FrameRect(picture.Bounds(), kTitle);
    return picture;
}

Bitmap SheetBackground() {
    Bitmap picture = Window(0);
    Canvas canvas(picture);
    Text(canvas, "任务栏外观", {16, 60, 300, 80}, kInk);
    canvas.FillRect({16, 84, 330, 112}, plat::RGB(36, 94, 220));
    const char* options[] = {"锁定任务栏(L)", "自动隐藏任务栏(U)",
                             "将任务栏保持在其它窗口的前端(T)", "分组相似任务栏按钮(G)",
                             "显示快速启动(Q)"};
    for (int i = 0; i < 5; ++i) {
        const int y = 122 + 24 * i;
        canvas.FrameRect({18, y + 4, 30, y + 16}, kEdge);
        Text(canvas, options[i], {36, y, 330, y + 20}, kInk);
    }
    return picture;
}

Bitmap PageBackground() {
    Bitmap picture = Window(1);
    Canvas canvas(picture);
    // The preview of the start menu.
    const plat::Rect preview{60, 62, 290, 232};
    canvas.FillRect(preview, plat::RGB(58, 110, 165));
    canvas.FillRect({70, 80, 190, 222}, kWhite);
    canvas.FillRect({190, 80, 280, 222}, plat::RGB(211, 229, 250));
    canvas.FillRect({70, 72, 280, 84}, plat::RGB(22, 88, 206));
    canvas.FillRect({60, 222, 110, 232}, plat::RGB(61, 149, 59));
    const plat::Rect start_radio = Du(13, 168, 65, 11);
    Text(canvas, "选择此菜单样式可以轻松访问 Internet、电子邮件和您喜欢的程序。",
         {start_radio.left + 14, start_radio.bottom + 2, 250, start_radio.bottom + 44}, kInk,
         plat::DT_LEFT | plat::DT_WORDBREAK);
    const plat::Rect classic_radio = Du(13, 209, 80, 10);
    Text(canvas, "选择此选项以使用以前版本的 Windows 中的菜单样式。",
         {classic_radio.left + 14, classic_radio.bottom + 2, 250, classic_radio.bottom + 44}, kInk,
         plat::DT_LEFT | plat::DT_WORDBREAK);
    return picture;
}

// A title-bar button drawn to the size its control has in the page.
Bitmap TitleButton(const char* glyph, plat::Color fill) {
    const plat::Rect r = Du(204, 3, 12, 13);
    Bitmap button(r.Width(), r.Height(), fill);
    Canvas canvas(button);
    canvas.FrameRect(button.Bounds(), kWhite);
    Text(canvas, glyph, button.Bounds(), kWhite,
         plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE, true);
    return button;
}

}  // namespace

PackWriter PropertySheetPack::Build() {
    PackWriter pack;
    pack.AddFile("bk_sm.jpg", MenuPainter::Jpeg(SheetBackground()));
    pack.AddFile("bk_task.jpg", MenuPainter::Jpeg(PageBackground()));
    pack.AddFile("btn_help_in.jpg", MenuPainter::Jpeg(TitleButton("?", plat::RGB(40, 100, 230))));
    pack.AddFile("btn_exit_in.jpg", MenuPainter::Jpeg(TitleButton("X", plat::RGB(224, 67, 22))));
    return pack;
}

std::string PropertySheetPack::Write(const std::filesystem::path& program_folder) {
    const std::filesystem::path share = program_folder / "db" / "share";
    std::error_code ec;
    std::filesystem::create_directories(share, ec);
    const std::filesystem::path file = share / "TaskAndSM.dll";
    if (!Build().Write(file)) {
        return "cannot write " + file.string();
    }
    return {};
}

}  // namespace content
