#include "tools/content/RecentFiles.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "simshell/MenuPanelTable.h"
#include "tools/content/MenuPainter.h"
#include "tools/content/OrvixMenuLabels.h"
#include "tools/content/OrvixMenuPack.h"
#include "tools/content/WriterPicture.h"

namespace content {

namespace {

constexpr int kFileMenu = 1;
constexpr const char* kItem = "最近使用的文件(R)";
// The documents the sample's questions open and save, the latest first.
constexpr std::array<const char*, 4> kFiles = {"1 培训通知.orvix", "2 购销合同.orvix",
                                               "3 工作总结.orvix", "4 会议纪要.orvix"};
constexpr int kListWidth = 200;

// The item's number in the 文件 menu (1-based); 0 where the menu has none.
int ItemNumber() {
    const std::vector<std::string>& labels = OrvixMenuLabels("01");
    const auto at = std::find(labels.begin(), labels.end(), kItem);
    return at == labels.end() ? 0 : static_cast<int>(at - labels.begin()) + 1;
}

}  // namespace

plat::Rect RecentFilesBox() {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel("01");
    const plat::Rect menu = WriterPicture::OpenMenuBox(kFileMenu);
    const int top = menu.top + (panel == nullptr ? 0 : panel->ItemTop(ItemNumber())) - 2;
    const int height = static_cast<int>(kFiles.size()) * OrvixMenuPack::kItemHeight + 4;
    return {menu.right - 2, top, menu.right - 2 + kListWidth, top + height};
}

void DrawRecentFiles(plat::gfx::Canvas& canvas) {
    const simshell::MenuPanelSpec* panel = simshell::FindMenuPanel("01");
    const int item = ItemNumber();
    if (panel == nullptr || item == 0) {
        return;
    }
    WriterPicture::OpenMenu(canvas, kFileMenu);
    const plat::Rect menu = WriterPicture::OpenMenuBox(kFileMenu);
    const int width = OrvixMenuPack::PanelWidth("01");
    canvas.BitBlt({menu.left + panel->item_x, menu.top + panel->ItemTop(item)},
                  MenuPainter::Item(width - 2 * panel->item_x, OrvixMenuPack::kItemHeight,
                                    panel->item_x, {kItem, "", true}, true));
    const plat::Rect box = RecentFilesBox();
    canvas.BitBlt({box.left, box.top}, MenuPainter::Panel(box.Width(), box.Height(), {}));
    for (std::size_t k = 0; k < kFiles.size(); ++k) {
        const int top = box.top + 2 + static_cast<int>(k) * OrvixMenuPack::kItemHeight;
        canvas.BitBlt({box.left + panel->item_x, top},
                      MenuPainter::Item(box.Width() - 2 * panel->item_x, OrvixMenuPack::kItemHeight,
                                        panel->item_x, {kFiles[k], ""}, false));
    }
}

}  // namespace content
