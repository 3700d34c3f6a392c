#include "questions/text/ContextPopupMenu.h"

namespace {

void AppendItems(plat::ui::Menu& menu, const std::vector<questions::ContextMenuItem>& items) {
    using Kind = questions::ContextMenuItem::Kind;
    for (const questions::ContextMenuItem& item : items) {
        switch (item.kind) {
            case Kind::Item:
                menu.AppendMenu(plat::ui::MF_STRING, static_cast<plat::ui::UINT>(item.id),
                                item.text);
                break;
            case Kind::Separator:
                menu.AppendMenu(plat::ui::MF_SEPARATOR, 0, {});
                break;
            case Kind::Popup: {
                plat::ui::Menu sub;
                AppendItems(sub, item.children);
                menu.AppendPopup(item.text, sub);
                break;
            }
        }
    }
}

}  // namespace

plat::ui::Menu ContextPopupMenu(const questions::ContextMenuResource& resource) {
    plat::ui::Menu menu;
    AppendItems(menu, resource.items);
    return menu;
}
