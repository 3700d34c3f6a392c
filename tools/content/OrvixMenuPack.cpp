#include "tools/content/OrvixMenuPack.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "simshell/MenuPanelTable.h"
#include "tools/content/MenuPainter.h"
#include "tools/content/OrvixMenuLabels.h"

namespace content {

namespace {

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

MenuItemLook Look(const std::string& label, bool opener) {
    MenuItemLook look;
    const std::size_t tab = label.find('\t');
    look.text = label.substr(0, tab);
    if (tab != std::string::npos) {
        look.shortcut = label.substr(tab + 1);
    }
    look.opener = opener;
    return look;
}

// A panel's background: border, stripe and its separators.
plat::gfx::Bitmap PanelBackground(const simshell::MenuPanelSpec& panel) {
    const int width = OrvixMenuPack::PanelWidth(panel.id);
    const int height = panel.ItemTop(panel.items) + OrvixMenuPack::kItemHeight + panel.first_y;
    std::vector<int> separators;
    for (const simshell::MenuGap& gap : panel.gaps) {
        if (gap.before >= 2) {
            separators.push_back(panel.ItemTop(gap.before) - (gap.extra + 1) / 2);
        }
    }
    return MenuPainter::Panel(width, height, separators);
}

// Item k (1-based) of a panel `width` wide.
plat::gfx::Bitmap ItemPicture(const simshell::MenuPanelSpec& panel, int width, int k, bool hot) {
    const std::vector<std::string>& labels = OrvixMenuLabels(panel.id);
    const std::string label =
        k <= static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(k - 1)] : "";
    return MenuPainter::Item(width - 2 * panel.item_x, OrvixMenuPack::kItemHeight, panel.item_x,
                             Look(label, panel.IsOpener(k)), hot);
}

}  // namespace

int OrvixMenuPack::TitleWidth(int n) {
    return simshell::MenuTitleWidth(n);
}

int OrvixMenuPack::TitleLeft(int n) {
    return simshell::MenuTitleLeft(n);
}

std::pair<int, int> OrvixMenuPack::TitleInk(int n) {
    const plat::gfx::Bitmap title =
        MenuPainter::Title(TitleWidth(n), kTitleHeight, OrvixMenuTitle(n), false);
    int first = title.Width();
    int end = 0;
    for (int x = 0; x < title.Width(); ++x) {
        for (int y = 0; y < title.Height(); ++y) {
            const plat::Color c = title.GetPixelColor(x, y);
            if (plat::GetRValue(c) + plat::GetGValue(c) + plat::GetBValue(c) < 3 * 128) {
                first = std::min(first, x);
                end = x + 1;
            }
        }
    }
    return {first, end};
}

plat::gfx::Bitmap OrvixMenuPack::OpenMenu(int n) {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(TwoDigits(n));
    if (panel == nullptr) {
        return {};
    }
    plat::gfx::Bitmap picture = PanelBackground(*panel);
    plat::gfx::Canvas canvas(picture);
    const int width = PanelWidth(panel->id);
    for (int k = 1; k <= panel->items; ++k) {
        canvas.BitBlt({panel->item_x, panel->ItemTop(k)}, ItemPicture(*panel, width, k, false));
    }
    return picture;
}

plat::Point OrvixMenuPack::OpenMenuAt(int n) {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(TwoDigits(n));
    return panel == nullptr ? plat::Point{} : plat::Point{panel->dx, panel->dy};
}

int OrvixMenuPack::PanelWidth(std::string_view id) {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel(id);
    if (panel == nullptr) {
        return 0;
    }
    // A panel with openers ends where its sub-panels begin.
    for (const simshell::MenuPanelSpec& sub : simshell::kMenuPanels) {
        if (sub.ParentId() == id) {
            return sub.dx - panel->dx;
        }
    }
    if (id == "10_02") {
        return 104;  // the last panel at the right edge of the frame
    }
    return panel->Level() == 1 ? 176 : 168;
}

PackWriter OrvixMenuPack::Build() {
    PackWriter pack;
    pack.AddFile("bk_main.jpg", MenuPainter::Jpeg(MenuPainter::Bar(kBarWidth, kBarHeight)));
    for (int n = 1; n <= simshell::kMenuTitles; ++n) {
        const std::string nn = TwoDigits(n);
        for (bool hot : {true, false}) {
            pack.AddFile("btn_" + nn + (hot ? "_in.jpg" : "_out.jpg"),
                         MenuPainter::Jpeg(MenuPainter::Title(TitleWidth(n), kTitleHeight,
                                                              OrvixMenuTitle(n), hot)));
        }
    }
    for (const simshell::MenuPanelSpec& panel : simshell::kMenuPanels) {
        const std::string id(panel.id);
        const int width = PanelWidth(id);
        pack.AddFile("bk_" + id + ".jpg", MenuPainter::Jpeg(PanelBackground(panel)));
        for (int k = 1; k <= panel.items; ++k) {
            for (bool hot : {true, false}) {
                pack.AddFile("btn_" + id + "_" + TwoDigits(k) + (hot ? "_in.jpg" : "_out.jpg"),
                             MenuPainter::Jpeg(ItemPicture(panel, width, k, hot)));
            }
        }
    }
    return pack;
}

std::string OrvixMenuPack::Write(const std::filesystem::path& program_folder) {
    const std::filesystem::path share = program_folder / "db" / "share";
    std::error_code ec;
    std::filesystem::create_directories(share, ec);
    const std::filesystem::path file = share / "menu_orvixofficemain.dll";
    if (!Build().Write(file)) {
        return "cannot write " + file.string();
    }
    return {};
}

}  // namespace content
