/*
 * Builds the simulated start button and the cascading panels behind it, and opens and closes them
 * as the mouse clicks and hovers. The constructor makes the button and the hidden main panel; a
 * sub-panel is built the first time OnOpen needs it, then only shown or hidden. Button callbacks
 * are static and hold no menu pointer: they ask Current() each time, so they work only after the
 * question has stored its finder. Panels and items sit in fixed slots given by kStartPanelTable,
 * which also decides positions, control ids and which items open further panels.
 */
#include "simshell/CTbXPSMenu.h"

#include <algorithm>
#include <cstdio>

#include "app/Globals.h"
#include "engine/CBkDialog.h"
#include "engine/CButtonST.h"
#include "engine/CFrame.h"
#include "engine/CurrentQuestion.h"
#include "engine/EngineTemplates.h"
#include "platform/ui/Styles.h"
#include "simshell/ShellTemplates.h"
#include "simshell/StorePicture.h"

using simshell::kStartPanelTable;
using simshell::StartPanelSpec;

namespace {

constexpr std::uint32_t kButtonStyle =
    plat::ui::WS_CHILD | plat::ui::WS_VISIBLE | plat::ui::WS_CLIPSIBLINGS;
const std::string kFolder = "menu_smenu";

// The item number is padded to two digits to match the store's keys: panel "prog_06", item 3,
// pressed gives "menu_smenu\btn_prog_06_03_in.jpg".
std::string ItemKey(std::string_view panel, int item, bool in) {
    char nn[16];
    std::snprintf(nn, sizeof nn, "%02d", item);
    return kFolder + "\\btn_" + std::string(panel) + "_" + nn + (in ? "_in.jpg" : "_out.jpg");
}

// The panel takes its size from the picture, so this has to run before anything reads the panel's
// height, as BuildMainPanel does to place it.
void SetBackground(CBkDialog* panel, std::string_view id) {
    panel->SetBackground(
        simshell::OwnStorePicture(kFolder + "\\" + simshell::StartPanelBackground(id)), true);
    panel->SizeToBackground();
}

bool DemoRunning() {
    return Globals::s_bDemoRunning.load() != 0;
}

}  // namespace

CTbXPSMenu* CTbXPSMenu::Create(CFrame* frame, int x, int y) {
    if (Globals::s_pFrameMgr == nullptr || frame == nullptr) {
        return nullptr;
    }
    return NewQuestionObject<CTbXPSMenu>(frame, x, y);
}

// Any finder left from before is cleared first, so the new buttons do nothing until the question
// stores a finder for this menu; storing it before Create would lose it. The main panel is built
// here without regard to a running demo, so its hover callbacks are set in any case.
CTbXPSMenu::CTbXPSMenu(CFrame* frame, int, int) : m_pParent(frame) {
    Globals::s_pfnGetStartMenu = nullptr;
    m_pStartButton = NewQuestionWnd<CButtonST>();
    if (m_pStartButton != nullptr && m_pParent != nullptr &&
        m_pStartButton->Create(m_pParent, kButtonStyle, {0, 570, 100, 600}, "",
                               simshell::kStartControlId)) {
        simshell::SetStorePictures(m_pStartButton, kFolder + "\\btn_start_in.jpg",
                                   kFolder + "\\btn_start_out.jpg");
        m_pStartButton->SetTooltipText("单击这里开始", true);
        m_pStartButton->m_pfnOnLButtonDown = [](CButtonST*) { OnStartClick(); };
    }
    BuildMainPanel(false);
    if (m_pParent != nullptr) {
        m_pParent->PlaceAttached();
    }
}

CTbXPSMenu::~CTbXPSMenu() {
    // The menu dies only with its question; the finder the question stored must not outlive it.
    Globals::s_pfnGetStartMenu = nullptr;
}

CTbXPSMenu* CTbXPSMenu::Current() {
    return Globals::s_pfnGetStartMenu ? Globals::s_pfnGetStartMenu() : nullptr;
}

// Makes the main panel and its items in slot 0, hidden. With demo_aware set and a demo running,
// ordinary items get no hover callback, while the two openers keep theirs. The choice is made
// once, at building time; showing the panel later does not revisit it.
CBkDialog* CTbXPSMenu::BuildMainPanel(bool demo_aware) {
    if (m_pParent == nullptr) {
        return nullptr;
    }
    auto* panel = NewQuestionWnd<CBkDialog>(m_pParent);
    m_pPanels[0] = panel;
    if (panel == nullptr || !panel->CreateDialog(m_pParent)) {
        return panel;
    }
    panel->ShowWindow(plat::ui::SW_HIDE);
    SetBackground(panel, "smenu");
    const int height = panel->GetRect().Height();
    // The panel is anchored by its bottom edge so that it stands on the start button's top at y
    // 570: a background 480 pixels high puts its top at 90.
    panel->SetWindowPos(plat::ui::ZOrder::Top, 0, simshell::kStartMenuBottom - height, 0, 0,
                        plat::ui::SWP_NOSIZE | plat::ui::SWP_NOZORDER | plat::ui::SWP_NOACTIVATE);
    const bool hover = !(demo_aware && DemoRunning());
    for (int k = 1; k <= static_cast<int>(simshell::kStartMainItems.size()); ++k) {
        const simshell::StartItemSpec& at =
            simshell::kStartMainItems[static_cast<std::size_t>(k - 1)];
        auto* item = NewQuestionWnd<CButtonST>();
        m_pItems[static_cast<std::size_t>(k - 1)] = item;
        // The 5 by 5 rectangle only fixes the top-left corner; SetStorePictures gives the item its
        // real size.
        if (item == nullptr || !item->Create(panel, kButtonStyle, {at.x, at.y, at.x + 5, at.y + 5},
                                             "", simshell::kStartControlId)) {
            continue;
        }
        simshell::SetStorePictures(item, ItemKey("smenu", k, true), ItemKey("smenu", k, false));
        panel->m_arrChildren.push_back(item);
        // Item 7 opens "prog" and item 9 "smenu_09". The target is captured by value because the
        // callback runs long after this loop's string is gone.
        if (k == simshell::kStartMainOpenerProg || k == simshell::kStartMainOpenerSmenu09) {
            const std::string target = k == simshell::kStartMainOpenerProg ? "prog" : "smenu_09";
            item->m_pfnOnLButtonDown = [target](CButtonST*) { OnOpen(target); };
            item->m_pfnOnHover = [target](CButtonST*) { OnOpen(target); };
        } else {
            item->m_pfnOnLButtonDown = [](CButtonST*) { OnHideAll(); };
            if (hover) {
                item->m_pfnOnHover = [](CButtonST*) { OnShowMain(); };
            }
        }
    }
    return panel;
}

// Makes the panel of one table row with its items, hidden, and attaches it to the frame. It does
// not look whether the slot is already filled: a second call would make new windows and replace
// the pointers, so callers check Panel() first, as OnOpen does.
CBkDialog* CTbXPSMenu::BuildSubPanel(int slot) {
    const StartPanelSpec& spec = kStartPanelTable[static_cast<std::size_t>(slot)];
    if (m_pParent == nullptr) {
        return nullptr;
    }
    CBkDialog* panel = spec.popup ? NewQuestionWnd<CBkDialog>(PopupPanelTemplate(), m_pParent)
                                  : NewQuestionWnd<CBkDialog>(m_pParent);
    m_pPanels[static_cast<std::size_t>(slot)] = panel;
    if (panel == nullptr || !panel->CreateDialog(m_pParent)) {
        return panel;
    }
    panel->ShowWindow(plat::ui::SW_HIDE);
    SetBackground(panel, spec.id);
    // The popup flag chose the window template above and must choose the matching way of attaching
    // here, since x and y are an offset for a popup but a client position for a child.
    if (spec.popup) {
        m_pParent->AttachPopup(panel, spec.x, spec.y);
    } else {
        m_pParent->AttachChild(panel, spec.x, spec.y);
    }
    const bool hover = !DemoRunning();
    const std::string own(spec.id);
    for (int k = 1; k <= spec.Items(); ++k) {
        const int y = spec.item_y[static_cast<std::size_t>(k - 1)];
        auto* item = NewQuestionWnd<CButtonST>();
        m_pItems[static_cast<std::size_t>(spec.first_item_slot + k - 1)] = item;
        // Ids count up from the row's first_id and overlap between panels: item 4 of "prog_06_01"
        // is 1006 + 3 = 1009, also the id of item 1 in "smenu_09". An id alone therefore does not
        // identify an item.
        if (item == nullptr ||
            !item->Create(panel, kButtonStyle,
                          {simshell::kStartSubItemX, y, simshell::kStartSubItemX + 5, y + 5}, "",
                          spec.first_id + k - 1)) {
            continue;
        }
        simshell::SetStorePictures(item, ItemKey(spec.id, k, true), ItemKey(spec.id, k, false));
        // An opener's target is its panel's id plus its own number, so item 6 of "prog" opens
        // "prog_06". The table needs a row of that name, or OnOpen returns without doing anything.
        if (spec.IsOpener(k)) {
            char nn[16];
            std::snprintf(nn, sizeof nn, "_%02d", k);
            const std::string target = own + nn;
            item->m_pfnOnLButtonDown = [target](CButtonST*) { OnOpen(target); };
            if (hover) {
                item->m_pfnOnHover = [target](CButtonST*) { OnOpen(target); };
            }
        } else {
            item->m_pfnOnLButtonDown = [](CButtonST*) { OnHideAll(); };
            if (hover) {
                // Hovering an ordinary item reopens its own panel's chain, which closes deeper
                // panels left open by a neighbour: in "prog_06", moving from item 1 to item 5
                // hides "prog_06_01".
                item->m_pfnOnHover = [own](CButtonST*) { OnOpen(own); };
            }
        }
        panel->m_arrChildren.push_back(item);
    }
    m_pParent->PlaceAttached();
    return panel;
}

CBkDialog* CTbXPSMenu::BuildPanel(std::string_view id) {
    const int slot = simshell::FindStartPanel(id);
    if (slot < 0) {
        return nullptr;
    }
    return slot == 0 ? BuildMainPanel(true) : BuildSubPanel(slot);
}

CBkDialog* CTbXPSMenu::Panel(std::string_view id) const {
    const int slot = simshell::FindStartPanel(id);
    return slot >= 0 ? m_pPanels[static_cast<std::size_t>(slot)] : nullptr;
}

CButtonST* CTbXPSMenu::Item(std::string_view panel, int item) const {
    const int slot = simshell::FindStartPanel(panel);
    if (slot < 0) {
        return nullptr;
    }
    // The main panel's row has an empty item_y list, so its count comes from kStartMainItems.
    // Items are numbered from 1: item 5 of "prog" is in slot 24 + 5 - 1 = 28.
    const StartPanelSpec& spec = kStartPanelTable[static_cast<std::size_t>(slot)];
    const int count = slot == 0 ? static_cast<int>(simshell::kStartMainItems.size()) : spec.Items();
    if (item < 1 || item > count) {
        return nullptr;
    }
    return m_pItems[static_cast<std::size_t>(spec.first_item_slot + item - 1)];
}

// Lists the panels that must be open together, outermost first: "prog_06_01" gives "prog",
// "prog_06", "prog_06_01". "smenu_09" hangs directly on the main panel, so it is its own whole
// chain and must not be cut at the underscore.
std::vector<std::string> CTbXPSMenu::Chain(std::string_view id) {
    std::vector<std::string> chain;
    if (id.substr(0, 4) != "prog") {
        chain.emplace_back(id);
        return chain;
    }
    for (std::size_t end = id.find('_');; end = id.find('_', end + 1)) {
        chain.emplace_back(id.substr(0, end));
        if (end == std::string_view::npos) {
            return chain;
        }
    }
}

// Starts at slot 1, so the main panel is left as it is; an empty keep list hides every sub-panel
// built so far.
void CTbXPSMenu::HideSubPanels(const std::vector<std::string>& keep) {
    for (int slot = 1; slot < simshell::kStartPanels; ++slot) {
        CBkDialog* panel = m_pPanels[static_cast<std::size_t>(slot)];
        const std::string id(kStartPanelTable[static_cast<std::size_t>(slot)].id);
        if (panel != nullptr && std::find(keep.begin(), keep.end(), id) == keep.end()) {
            panel->ShowWindow(plat::ui::SW_HIDE);
        }
    }
}

// ---- Callbacks ----

void CTbXPSMenu::OnStartClick() {
    CTbXPSMenu* menu = Current();
    if (menu == nullptr) {
        return;
    }
    if (menu->m_pPanels[0] == nullptr) {
        menu->BuildPanel("smenu");
    }
    CBkDialog* main = menu->m_pPanels[0];
    if (main == nullptr) {
        return;
    }
    // The start button toggles: closing takes the sub-panels along, as they are separate windows
    // attached to the frame and not children of the main panel.
    if (main->IsVisibleFlag()) {
        main->ShowWindow(plat::ui::SW_HIDE);
        menu->HideSubPanels({});
    } else {
        main->ShowWindow(plat::ui::SW_SHOW);
    }
}

void CTbXPSMenu::OnShowMain() {
    CTbXPSMenu* menu = Current();
    if (menu == nullptr) {
        return;
    }
    if (menu->m_pPanels[0] != nullptr) {
        menu->m_pPanels[0]->ShowWindow(plat::ui::SW_SHOW);
    }
    menu->HideSubPanels({});
}

void CTbXPSMenu::OnHideAll() {
    CTbXPSMenu* menu = Current();
    if (menu == nullptr) {
        return;
    }
    if (menu->m_pPanels[0] != nullptr) {
        menu->m_pPanels[0]->ShowWindow(plat::ui::SW_HIDE);
    }
    menu->HideSubPanels({});
}

void CTbXPSMenu::OnOpen(const std::string& id) {
    CTbXPSMenu* menu = Current();
    // Slot 0 is refused along with unknown ids (-1), because the main panel is opened by
    // OnStartClick and OnShowMain.
    if (menu == nullptr || simshell::FindStartPanel(id) <= 0) {
        return;
    }
    const std::vector<std::string> chain = Chain(id);
    for (const std::string& step : chain) {
        if (menu->Panel(step) == nullptr) {
            menu->BuildPanel(step);
            if (menu->m_pParent != nullptr) {
                menu->m_pParent->PlaceAttached();
            }
        }
        if (CBkDialog* panel = menu->Panel(step)) {
            panel->ShowWindow(plat::ui::SW_SHOW);
        }
    }
    // Hiding comes after the whole chain is shown, and the chain itself is kept, so panels already
    // open on the way to the target stay up.
    menu->HideSubPanels(chain);
}
