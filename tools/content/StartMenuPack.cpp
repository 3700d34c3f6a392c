#include "tools/content/StartMenuPack.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <system_error>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/TextFormat.h"
#include "simshell/StartMenuTable.h"
#include "tools/content/MenuPainter.h"

namespace content {

namespace {

using plat::gfx::Bitmap;
using plat::gfx::Canvas;

const plat::Color kXpBlue = plat::RGB(49, 106, 197);
const plat::Color kHeader = plat::RGB(22, 88, 206);
const plat::Color kLeftFace = plat::RGB(255, 255, 255);
const plat::Color kRightFace = plat::RGB(211, 229, 250);
const plat::Color kFooter = plat::RGB(40, 98, 214);
const plat::Color kSubFace = plat::RGB(255, 255, 255);
const plat::Color kBorder = plat::RGB(0, 60, 160);
const plat::Color kGreen = plat::RGB(61, 149, 59);
const plat::Color kGreenHot = plat::RGB(88, 180, 84);

const std::vector<std::string> kMainLabels = {
    "Internet",        "电子邮件",
    "Orvix 文字",      "Orvix 表格",
    "Orvix 演示",      "画图",
    "所有程序(P)",     "我的文档",
    "我最近的文档(D)", "图片收藏",
    "我的音乐",        "我的电脑",
    "控制面板(C)",     "设定程序访问和默认值",
    "打印机和传真",    "帮助和支持(H)",
    "搜索(S)",         "运行(R)...",
    "注销(L)",         "关闭计算机",
};

const std::map<std::string, std::vector<std::string>, std::less<>>& SubLabels() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> labels = {
        {"smenu_09", {"工作日志.orvix", "购销合同.orvix", "会议纪要.orvix", "通知.txt"}},
        {"prog",
         {"设定程序访问和默认值", "Windows Catalog", "Windows Update", "Internet Explorer",
          "Orvix Office", "附件", "启动", "Outlook Express", "Windows Media Player",
          "Windows Messenger", "远程协助", "MSN Explorer", "考试训练", "游戏",
          "Windows Movie Maker", "Microsoft Office", "媒体播放", "WinRAR"}},
        {"prog_05", {"Orvix 文字", "Orvix 表格", "Orvix 演示", "Orvix 工具", "卸载 Orvix"}},
        {"prog_06",
         {"辅助工具", "通讯", "系统工具", "娱乐", "程序兼容性向导", "画图", "计算器", "记事本",
          "命令提示符", "写字板", "同步", "通讯簿", "Windows 资源管理器", "漫游 Windows XP",
          "远程桌面连接"}},
        {"prog_06_01", {"放大镜", "屏幕键盘", "讲述人", "辅助功能向导"}},
        {"prog_06_02",
         {"网络连接", "网络安装向导", "新建连接向导", "超级终端", "拨号连接", "远程桌面连接"}},
        {"prog_06_03",
         {"备份", "磁盘清理", "磁盘碎片整理程序", "任务计划", "文件和设置转移向导", "系统还原",
          "系统信息", "安全中心", "字符映射表"}},
        {"prog_06_04", {"录音机", "音量控制", "Windows Media Player"}},
        {"prog_07", {"(空)"}},
        {"prog_13", {"职称计算机考试训练"}},
        {"prog_14", {"空当接龙", "扫雷", "纸牌"}},
        {"prog_16", {"Microsoft Office 工具"}},
        {"prog_16_01", {"Office 语言设置"}},
        {"prog_17", {"媒体播放器", "帮助", "卸载"}},
        {"prog_18", {"WinRAR", "WinRAR 帮助"}},
    };
    return labels;
}

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

void Label(Canvas& canvas, const std::string& text, const plat::Rect& box, plat::Color color,
           bool bold = false, unsigned align = plat::DT_LEFT) {
    plat::gfx::Font font;
    font.bold = bold;
    canvas.SelectFont(font);
    canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
    canvas.SetTextColor(color);
    canvas.DrawText(text, box, align | plat::DT_VCENTER | plat::DT_SINGLELINE);
}

void Arrow(Canvas& canvas, int width, int height, plat::Color color) {
    canvas.SelectPen(plat::gfx::Pen::Solid(color, 1));
    canvas.SelectBrush(plat::gfx::Brush::Solid(color));
    const int mid = height / 2;
    const plat::Point arrow[] = {{width - 12, mid - 4}, {width - 8, mid}, {width - 12, mid + 4}};
    canvas.Polygon(arrow);
}

// An item: a small picture square, then its text; blue with white text under the pointer.
Bitmap Item(int width, int height, const std::string& text, plat::Color face, bool hot, bool opener,
            bool bold, bool icon) {
    Bitmap item(width, height, hot ? kXpBlue : face);
    Canvas canvas(item);
    const plat::Color ink = hot ? plat::RGB(255, 255, 255) : plat::RGB(0, 0, 0);
    int left = 6;
    if (icon) {
        const int side = std::min(height - 6, 32);
        const int top = (height - side) / 2;
        canvas.FillRect({left, top, left + side, top + side}, plat::RGB(242, 186, 60));
        canvas.FrameRect({left, top, left + side, top + side}, plat::RGB(160, 110, 20));
        left += side + 6;
    }
    Label(canvas, text, {left, 0, width - 16, height}, ink, bold);
    if (opener) {
        Arrow(canvas, width, height, ink);
    }
    return item;
}

Bitmap MainPanel() {
    Bitmap panel(StartMenuPack::kMainWidth, StartMenuPack::kMainHeight, kLeftFace);
    Canvas canvas(panel);
    canvas.FillRect({0, 0, StartMenuPack::kMainWidth, 62}, kHeader);
    canvas.FillRect({8, 8, 54, 54}, plat::RGB(255, 204, 102));
    Label(canvas, "考生", {64, 8, 300, 54}, plat::RGB(255, 255, 255), true);
    canvas.FillRect({192, 62, StartMenuPack::kMainWidth, 434}, kRightFace);
    canvas.FillRect({10, 398, 180, 399}, plat::RGB(200, 200, 200));
    canvas.FillRect({0, 434, StartMenuPack::kMainWidth, StartMenuPack::kMainHeight}, kFooter);
    canvas.FrameRect(panel.Bounds(), kBorder);
    return panel;
}

Bitmap SubPanel(int width, int height) {
    Bitmap panel(width, height, kSubFace);
    Canvas canvas(panel);
    canvas.FillRect({0, 0, 3, height}, kXpBlue);
    canvas.FrameRect(panel.Bounds(), plat::RGB(160, 160, 160));
    return panel;
}

Bitmap StartButton(bool hot) {
    Bitmap button(100, 30, hot ? kGreenHot : kGreen);
    Canvas canvas(button);
    canvas.FillRect({8, 8, 22, 22}, plat::RGB(255, 255, 255));
    canvas.FillRect({8, 8, 14, 14}, plat::RGB(230, 60, 30));
    canvas.FillRect({16, 8, 22, 14}, plat::RGB(80, 170, 40));
    canvas.FillRect({8, 16, 14, 22}, plat::RGB(40, 110, 220));
    canvas.FillRect({16, 16, 22, 22}, plat::RGB(250, 200, 0));
    Label(canvas, "开始", {30, 0, 100, 30}, plat::RGB(255, 255, 255), true);
    return button;
}

// The main panel's items: size and face by column.
struct MainItemLook {
    int width;
    int height;
    plat::Color face;
    bool icon;
    bool bold;
};

MainItemLook MainLook(int k) {
    if (k <= 6) {
        return {184, 40, kLeftFace, true, k <= 2};
    }
    if (k == 7) {
        return {184, 24, kLeftFace, false, true};
    }
    if (k <= 18) {
        return {178, 26, kRightFace, true, k <= 12};
    }
    return k == 19 ? MainItemLook{75, 26, kFooter, true, false}
                   : MainItemLook{110, 26, kFooter, true, false};
}

}  // namespace

int StartMenuPack::PanelWidth(std::string_view id) {
    if (id == "prog") {
        return 190;
    }
    if (id == "prog_06") {
        return 166;
    }
    if (id == "prog_16") {
        return 100;
    }
    return 170;
}

PackWriter StartMenuPack::Build() {
    PackWriter pack;
    pack.AddFile("btn_start_in.jpg", MenuPainter::Jpeg(StartButton(true)));
    pack.AddFile("btn_start_out.jpg", MenuPainter::Jpeg(StartButton(false)));
    pack.AddFile("bk_smenu.jpg", MenuPainter::Jpeg(MainPanel()));
    for (int k = 1; k <= static_cast<int>(kMainLabels.size()); ++k) {
        const MainItemLook look = MainLook(k);
        const bool opener =
            k == simshell::kStartMainOpenerProg || k == simshell::kStartMainOpenerSmenu09;
        const std::string& text = kMainLabels[static_cast<std::size_t>(k - 1)];
        for (bool hot : {true, false}) {
            plat::Color face = look.face;
            Bitmap item =
                Item(look.width, look.height, text, face, hot, opener, look.bold, look.icon);
            if (k >= 19 && !hot) {
                // The footer buttons keep white text on the blue footer.
                item = Bitmap(look.width, look.height, kFooter);
                Canvas canvas(item);
                canvas.FillRect({4, 4, 22, 22},
                                k == 19 ? plat::RGB(242, 186, 60) : plat::RGB(220, 60, 40));
                Label(canvas, text, {26, 0, look.width, look.height}, plat::RGB(255, 255, 255));
            }
            pack.AddFile("btn_smenu_" + TwoDigits(k) + (hot ? "_in.jpg" : "_out.jpg"),
                         MenuPainter::Jpeg(item));
        }
    }
    for (int slot = 1; slot < simshell::kStartPanels; ++slot) {
        const simshell::StartPanelSpec& spec =
            simshell::kStartPanelTable[static_cast<std::size_t>(slot)];
        const std::string id(spec.id);
        const int width = PanelWidth(id);
        const int items = spec.Items();
        const int item_height = 22;
        const int height = spec.item_y[static_cast<std::size_t>(items - 1)] + item_height + 2;
        if (id != "prog_16_01") {
            pack.AddFile(simshell::StartPanelBackground(id),
                         MenuPainter::Jpeg(SubPanel(width, height)));
        }
        const std::vector<std::string>& labels = SubLabels().at(id);
        for (int k = 1; k <= items; ++k) {
            const std::string& text = labels.at(static_cast<std::size_t>(k - 1));
            for (bool hot : {true, false}) {
                pack.AddFile("btn_" + id + "_" + TwoDigits(k) + (hot ? "_in.jpg" : "_out.jpg"),
                             MenuPainter::Jpeg(Item(width - 10, item_height, text, kSubFace, hot,
                                                    spec.IsOpener(k), false, true)));
            }
        }
    }
    return pack;
}

std::string StartMenuPack::Write(const std::filesystem::path& program_folder) {
    const std::filesystem::path share = program_folder / "db" / "share";
    std::error_code ec;
    std::filesystem::create_directories(share, ec);
    const std::filesystem::path file = share / "menu_smenu.dll";
    if (!Build().Write(file)) {
        return "cannot write " + file.string();
    }
    return {};
}

}  // namespace content
