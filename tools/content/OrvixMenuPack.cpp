#include "tools/content/OrvixMenuPack.h"

#include <array>
#include <cstdio>
#include <system_error>

#include "simshell/MenuPanelTable.h"
#include "tools/content/MenuPainter.h"
#include "tools/content/OrvixMenuLabels.h"

namespace content {

namespace {

// Title n starts where top panel n starts (one pixel to its right), so the widths follow from
// the panels' offsets and the bar's placing rule.
constexpr std::array<int, simshell::kMenuTitles> kTitleWidths = {46, 47, 46, 42, 49,
                                                                 46, 44, 72, 43, 46};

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

}  // namespace

int OrvixMenuPack::TitleWidth(int n) {
    return n >= 1 && n <= simshell::kMenuTitles ? kTitleWidths[static_cast<std::size_t>(n - 1)] : 0;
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
        const int height = panel.ItemTop(panel.items) + kItemHeight + panel.first_y;
        std::vector<int> separators;
        for (const simshell::MenuGap& gap : panel.gaps) {
            if (gap.before >= 2) {
                separators.push_back(panel.ItemTop(gap.before) - (gap.extra + 1) / 2);
            }
        }
        pack.AddFile("bk_" + id + ".jpg",
                     MenuPainter::Jpeg(MenuPainter::Panel(width, height, separators)));
        const std::vector<std::string>& labels = OrvixMenuLabels(id);
        for (int k = 1; k <= panel.items; ++k) {
            const std::string label = k <= static_cast<int>(labels.size())
                                          ? labels[static_cast<std::size_t>(k - 1)]
                                          : std::string();
            const MenuItemLook look = Look(label, panel.IsOpener(k));
            const int item_width = width - 2 * panel.item_x;
            for (bool hot : {true, false}) {
                pack.AddFile("btn_" + id + "_" + TwoDigits(k) + (hot ? "_in.jpg" : "_out.jpg"),
                             MenuPainter::Jpeg(MenuPainter::Item(item_width, kItemHeight,
                                                                 panel.item_x, look, hot)));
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
