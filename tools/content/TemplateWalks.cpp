#include "tools/content/TemplateWalks.h"

#include <array>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/TextFormat.h"
#include "simshell/MenuPanelTable.h"
#include "tools/content/MenuPainter.h"
#include "tools/content/OrvixMenuLabels.h"
#include "tools/content/OrvixMenuPack.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

constexpr std::array<TemplateWalk, 5> kWalks = {{
    {1273, "插入页码", 5, 2, "位置|对齐方式|首页显示页码"},
    {1274, "设置字体", 4, 1, "中文字体|西文字体|字号"},
    {1275, "设置段落格式", 4, 3, "对齐方式|左缩进|行距"},
    {1276, "设置分栏", 4, 6, "栏数|栏宽|分隔线"},
    {1277, "设置页面", 1, 10, "纸张大小|页边距|方向"},
}};

constexpr plat::Rect kDialog{200, 150, 600, 420};

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The command's label without its access key and ellipsis ("页码(U)..." -> "页码").
std::string Bare(const std::string& label) {
    const std::size_t at = label.find('(');
    return at == std::string::npos ? label : label.substr(0, at);
}

std::string ItemLabel(const TemplateWalk& walk) {
    const std::vector<std::string>& labels = OrvixMenuLabels(TwoDigits(walk.title));
    const std::string label = walk.item >= 1 && walk.item <= static_cast<int>(labels.size())
                                  ? labels[walk.item - 1]
                                  : std::string();
    return label.substr(0, label.find('\t'));
}

std::vector<std::string> Fields(const TemplateWalk& walk) {
    std::vector<std::string> out;
    std::string rest = walk.fields;
    for (std::size_t bar; (bar = rest.find('|')) != std::string::npos;
         rest = rest.substr(bar + 1)) {
        out.push_back(rest.substr(0, bar));
    }
    out.push_back(rest);
    return out;
}

plat::Point Centre(const plat::Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

std::span<const TemplateWalk> TemplateWalks::All() {
    return kWalks;
}

const TemplateWalk* TemplateWalks::Find(int id) {
    for (const TemplateWalk& walk : kWalks) {
        if (walk.id == id) {
            return &walk;
        }
    }
    return nullptr;
}

plat::Rect TemplateWalks::ItemBox(const TemplateWalk& walk) {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(TwoDigits(walk.title));
    if (panel == nullptr) {
        return {};
    }
    const int left = kWriterMenuBar.left + panel->dx + panel->item_x;
    const int top = kWriterMenuBar.top + panel->dy + panel->ItemTop(walk.item);
    const int width = OrvixMenuPack::PanelWidth(TwoDigits(walk.title)) - 2 * panel->item_x;
    return {left, top, left + width, top + OrvixMenuPack::kItemHeight};
}

plat::Rect TemplateWalks::PanelBox(const TemplateWalk& walk) {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(TwoDigits(walk.title));
    if (panel == nullptr) {
        return {};
    }
    const int left = kWriterMenuBar.left + panel->dx;
    const int top = kWriterMenuBar.top + panel->dy;
    return {left, top, left + OrvixMenuPack::PanelWidth(TwoDigits(walk.title)),
            top + panel->ItemTop(panel->items) + OrvixMenuPack::kItemHeight + panel->first_y};
}

plat::Rect TemplateWalks::OkBox() {
    return {kDialog.right - 180, kDialog.bottom - 40, kDialog.right - 105, kDialog.bottom - 17};
}

std::string TemplateWalks::Requirement(const TemplateWalk& walk) {
    return std::string(walk.task) + "：看本题各步画面的演示：单击菜单“" +
           OrvixMenuTitle(walk.title) + "”→“" + ItemLabel(walk) + "”，在“" + Bare(ItemLabel(walk)) +
           "”对话框中设置" + Fields(walk).front() + "等选项，单击“确定”。";
}

std::string TemplateWalks::FramePicture(const TemplateWalk& walk, int n) {
    plat::gfx::Bitmap bitmap(kWriterWidth, kWriterHeight);
    plat::gfx::Canvas canvas(bitmap);
    WriterPicture::Window(canvas, n >= kFrames);
    const std::string panel_id = TwoDigits(walk.title);
    if (n == 1) {
        // The menu opened at its title, the command's item lit and marked.
        if (const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(panel_id)) {
            const plat::Rect box = PanelBox(walk);
            const int left = box.left;
            const int top = box.top;
            const int width = box.Width();
            canvas.BitBlt({left, top}, MenuPainter::Panel(width, box.Height(), {}));
            const std::vector<std::string>& labels = OrvixMenuLabels(panel_id);
            for (int k = 1; k <= panel->items && k <= static_cast<int>(labels.size()); ++k) {
                MenuItemLook look;
                const std::string& label = labels[k - 1];
                look.text = label.substr(0, label.find('\t'));
                if (label.find('\t') != std::string::npos) {
                    look.shortcut = label.substr(label.find('\t') + 1);
                }
                canvas.BitBlt(
                    {left + panel->item_x, top + panel->ItemTop(k)},
                    MenuPainter::Item(width - 2 * panel->item_x, OrvixMenuPack::kItemHeight,
                                      panel->item_x, look, k == walk.item));
            }
        }
    } else if (n == 2) {
        WriterPicture::Dialog(canvas, kDialog, Bare(ItemLabel(walk)));
        int y = kDialog.top + 44;
        for (const std::string& field : Fields(walk)) {
            canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
            canvas.SetTextColor(plat::RGB(0, 0, 0));
            canvas.DrawText(field + "：", {kDialog.left + 24, y, kDialog.left + 150, y + 22},
                            plat::DT_LEFT | plat::DT_VCENTER | plat::DT_SINGLELINE);
            const plat::Rect box{kDialog.left + 150, y, kDialog.right - 40, y + 22};
            canvas.FillRect(box, plat::RGB(255, 255, 255));
            canvas.FrameRect(box, plat::RGB(127, 157, 185));
            y += 40;
        }
        WriterPicture::Button(
            canvas,
            {kDialog.right - 95, kDialog.bottom - 40, kDialog.right - 20, kDialog.bottom - 17},
            "取消");
        WriterPicture::Button(canvas, OkBox(), "确定");
    }
    auto jpeg = plat::gfx::EncodeJpeg(bitmap, kFrameJpegQuality);
    return jpeg ? *jpeg : std::string();
}

QuestionContent TemplateWalks::Content(const TemplateWalk& walk) {
    QuestionContent q;
    q.id = walk.id;
    q.width = kWriterWidth;
    q.height = kWriterHeight;
    const std::string hints[] = {
        "单击菜单“" + OrvixMenuTitle(walk.title) + "”→“" + ItemLabel(walk) + "”",
        "在对话框中设置" + Fields(walk).front() + "等选项，单击<b>确定</b>",
        std::string(walk.task) + "完成",
    };
    const plat::Rect boxes[] = {ItemBox(walk), OkBox(), {}};
    for (int n = 1; n <= kFrames; ++n) {
        QuestionFrame frame;
        frame.caption = "第" + std::to_string(n) + "步";
        frame.lines.push_back({plat::RGB(0, 0, 0), hints[n - 1]});
        if (n < kFrames) {
            frame.figures.push_back({plat::RGB(255, 0, 0), true, boxes[n - 1], {}});
        }
        frame.hint_box = {560, 470, 780, 522};
        q.frames.push_back(std::move(frame));
    }
    return q;
}

SlideScriptWriter TemplateWalks::Demonstration(const TemplateWalk& walk) {
    SlideScriptWriter w;
    w.BeginMouse();
    const plat::Point item = Centre(ItemBox(walk));
    const plat::Point ok = Centre(OkBox());
    w.Goto(1).Delay(300).MoveTo(item.x, item.y).Delay(800);
    w.Goto(2).Delay(300).MoveTo(ok.x, ok.y).Delay(800);
    w.Goto(3).Delay(1000);
    w.EndMouse();
    return w;
}

}  // namespace content
