/*
 * Builds a picture menu bar inside a question frame and drives its drop-down panels. The
 * constructor makes the bar and its titles; a panel is built when a title or opener first needs
 * it, or ahead of time by BuildPath, and its pointers stay in fixed slots given by the panel
 * table. The button callbacks are static: each asks Current() for the menu, then hides or shows
 * panels by level. m_bOpen carries the state between them: it decides whether hovering a title
 * shows its panel and whether a click opens or closes.
 */
#include "simshell/CMenu_OrvixOfficeMain.h"

#include <algorithm>
#include <cstdio>

#include "app/Globals.h"
#include "engine/BlinkCtrl.h"
#include "engine/CBkDialog.h"
#include "engine/CButtonST.h"
#include "engine/CFrame.h"
#include "engine/CurrentQuestion.h"
#include "platform/ui/Styles.h"
#include "simshell/StorePicture.h"

using simshell::FindMenuPanel;
using simshell::MenuPanelSpec;

namespace {

constexpr std::uint32_t kButtonStyle =
    plat::ui::WS_CHILD | plat::ui::WS_VISIBLE | plat::ui::WS_CLIPSIBLINGS;
constexpr plat::ui::UINT kPlaceFlags =
    plat::ui::SWP_NOSIZE | plat::ui::SWP_NOZORDER | plat::ui::SWP_NOACTIVATE;

// A menu whose pictures are missing (its shared pack is damaged) stays inert and covers nothing
// but its own bar: the bar keeps a menu bar's height across the rest of the frame, a panel takes
// no room at all. Without this they would keep their template's size and hide the frame's hot
// spots under a grey block.
constexpr int kBarHeightWithoutPicture = 19;

// Must run after SetBackground, because the bitmap decides which size applies. The position is
// left alone, so the caller places the window separately.
void SizeToPicture(CBkDialog* wnd, plat::Size without_picture) {
    if (wnd->m_hBkBitmap != nullptr) {
        wnd->SizeToBackground();
        return;
    }
    wnd->SetWindowPos(plat::ui::ZOrder::Top, 0, 0, std::max(0, without_picture.cx),
                      std::max(0, without_picture.cy),
                      plat::ui::SWP_NOMOVE | plat::ui::SWP_NOZORDER | plat::ui::SWP_NOACTIVATE);
}

// Accepts null, so callers can walk the slots of panels that have not been built.
void Hide(CBkDialog* panel) {
    if (panel != nullptr) {
        panel->ShowWindow(plat::ui::SW_HIDE);
    }
}

// Pads to the form used in picture names: 7 gives "07", 12 gives "12".
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

CMenu_OrvixOfficeMain* CMenu_OrvixOfficeMain::Create(CFrame* frame, int x, int y) {
    if (Globals::s_pFrameMgr == nullptr || frame == nullptr) {
        return nullptr;
    }
    return NewQuestionObject<CMenu_OrvixOfficeMain>(frame, x, y);
}

// CreateBar reads the folder, position and parent, so it runs only after the initializers have set
// them.
CMenu_OrvixOfficeMain::CMenu_OrvixOfficeMain(CFrame* frame, int x, int y)
    : m_strFolder("menu_orvixofficemain"), m_nX(x), m_nY(y), m_pParent(frame) {
    CreateBar();
}

CMenu_OrvixOfficeMain::~CMenu_OrvixOfficeMain() {
    // The menu dies only with its question; the finder the question stored must not outlive it.
    Globals::s_pfnGetCurrentMenu = nullptr;
}

CMenu_OrvixOfficeMain* CMenu_OrvixOfficeMain::Current() {
    return Globals::s_pfnGetCurrentMenu ? Globals::s_pfnGetCurrentMenu() : nullptr;
}

// If the bar cannot be created, the title slots stay null and Title() answers null for them.
void CMenu_OrvixOfficeMain::CreateBar() {
    m_pBar = NewQuestionWnd<CBkDialog>(m_pParent);
    if (m_pBar == nullptr || m_pParent == nullptr || !m_pBar->CreateDialog(m_pParent)) {
        return;
    }
    m_pBar->ShowWindow(plat::ui::SW_SHOW);
    m_pBar->SetBackground(simshell::OwnStorePicture(m_strFolder + "\\bk_main.jpg"), true);
    // The fallback reaches from m_nX to the frame's right edge: a client width of 800 with m_nX 27
    // gives a bar of 773 by 19.
    SizeToPicture(m_pBar, {m_pParent->GetClientRect().Width() - m_nX, kBarHeightWithoutPicture});
    m_pBar->SetWindowPos(plat::ui::ZOrder::Top, m_nX, m_nY, 0, 0, kPlaceFlags);

    // The extra step before even titles makes the gaps alternate between two pixels and one. With
    // pictures 40 wide, the titles start at 1, 43 and 84.
    int left = 1;
    for (int n = 1; n <= simshell::kMenuTitles; ++n) {
        if (n % 2 == 0) {
            ++left;
        }
        auto* title = NewQuestionWnd<CButtonST>();
        m_pItems[static_cast<std::size_t>(n - 1)] = title;
        if (title == nullptr || !title->Create(m_pBar, kButtonStyle, {left, 1, 5, 5}, "",
                                               simshell::kMenuTitleControlId)) {
            continue;
        }
        const std::string nn = TwoDigits(n);
        simshell::SetStorePictures(title, m_strFolder + "\\btn_" + nn + "_in.jpg",
                                   m_strFolder + "\\btn_" + nn + "_out.jpg");
        // The handlers capture the title number and no menu pointer, so they hold nothing that
        // could dangle once the menu is gone.
        title->m_pfnOnLButtonDown = [n](CButtonST*) { OnTitleClick(n); };
        title->m_pfnOnHover = [n](CButtonST*) { OnTitleHover(n); };
        // The width comes from the title's first picture, so this has to follow SetStorePictures.
        left += title->m_bitmaps[0].width + 1;
    }
}

// For panel "05_15", item 7 and in set, the key is the folder followed by "\btn_05_15_07_in.jpg".
std::string CMenu_OrvixOfficeMain::ItemPictureKey(std::string_view panel, int item, bool in) const {
    return m_strFolder + "\\btn_" + std::string(panel) + "_" + TwoDigits(item) +
           (in ? "_in.jpg" : "_out.jpg");
}

// Makes the panel hidden, fills it with plain items, then rewires those that open a further panel.
// A second call for the same id replaces the pointers in the slots, which is why callers check
// Panel() first.
CBkDialog* CMenu_OrvixOfficeMain::BuildPanel(std::string_view id) {
    const MenuPanelSpec* spec = FindMenuPanel(id);
    if (spec == nullptr || m_pParent == nullptr) {
        return nullptr;
    }
    auto* panel = NewQuestionWnd<CBkDialog>(m_pParent);
    if (panel == nullptr) {
        return nullptr;
    }
    // Stored before CreateDialog, so a panel whose window failed still fills its slot and is not
    // tried again by OpenPanel or BuildPath.
    m_pPanels[static_cast<std::size_t>(spec->panel_slot)] = panel;
    if (!panel->CreateDialog(m_pParent)) {
        return panel;
    }
    panel->ShowWindow(plat::ui::SW_HIDE);
    panel->SetBackground(
        simshell::OwnStorePicture(m_strFolder + "\\bk_" + std::string(spec->id) + ".jpg"), true);
    SizeToPicture(panel, {0, 0});
    // The table's offsets count from the bar's corner, so the panels follow wherever the menu was
    // placed.
    m_pParent->AttachChild(panel, m_nX + spec->dx, m_nY + spec->dy);
    m_pParent->PlaceAttached();

    const int level = spec->Level();
    for (int k = 1; k <= spec->items; ++k) {
        auto* item = NewQuestionWnd<CButtonST>();
        // Items count from 1 and slots from 0: with a first_item_slot of 30, item 3 lands in slot
        // 32. Titles and the items of all panels share this one array.
        m_pItems[static_cast<std::size_t>(spec->first_item_slot + k - 1)] = item;
        if (item == nullptr ||
            !item->Create(panel, kButtonStyle, {spec->item_x, spec->ItemTop(k), 5, 5}, "",
                          spec->first_id + k - 1)) {
            continue;
        }
        simshell::SetStorePictures(item, ItemPictureKey(spec->id, k, true),
                                   ItemPictureKey(spec->id, k, false));
        panel->m_arrChildren.push_back(item);
        item->m_pfnOnLButtonDown = [](CButtonST*) { OnItemClick(); };
        item->m_pfnOnHover = [level](CButtonST*) { OnItemHover(level); };
    }
    // Runs after the item loop because it overwrites the plain click and hover handlers. A 0 entry
    // names no item and is skipped.
    for (int opener : spec->openers) {
        if (opener == 0) {
            continue;
        }
        CButtonST* item = m_pItems[static_cast<std::size_t>(spec->first_item_slot + opener - 1)];
        if (item == nullptr) {
            continue;
        }
        // The handlers keep their own string, since they run long after the view passed in as id
        // may have ended.
        std::string sub = simshell::SubPanelId(spec->id, opener);
        item->m_pfnOnLButtonDown = [sub](CButtonST*) { OnSubmenuItem(sub); };
        item->m_pfnOnHover = [sub](CButtonST*) { OnSubmenuItem(sub); };
    }
    return panel;
}

// True means that the table knows the id, not that every window on the way could be created.
bool CMenu_OrvixOfficeMain::BuildPath(std::string_view id) {
    if (FindMenuPanel(id) == nullptr) {
        return false;
    }
    // Cuts the id at each underscore: "05_15_07" builds "05", then "05_15", then the whole id. An
    // id without an underscore is handled in one pass.
    for (std::size_t end = id.find('_');; end = id.find('_', end + 1)) {
        std::string_view step = id.substr(0, end);
        if (Panel(step) == nullptr) {
            BuildPanel(step);
        }
        if (end == std::string_view::npos) {
            return true;
        }
    }
}

CBkDialog* CMenu_OrvixOfficeMain::Panel(std::string_view id) const {
    const MenuPanelSpec* spec = FindMenuPanel(id);
    return spec != nullptr ? m_pPanels[static_cast<std::size_t>(spec->panel_slot)] : nullptr;
}

// Null also covers an unknown panel and an item outside 1 to the panel's item count, so a caller
// must check before hooking a handler.
CButtonST* CMenu_OrvixOfficeMain::Item(std::string_view panel, int item) const {
    const MenuPanelSpec* spec = FindMenuPanel(panel);
    if (spec == nullptr || item < 1 || item > spec->items) {
        return nullptr;
    }
    return m_pItems[static_cast<std::size_t>(spec->first_item_slot + item - 1)];
}

CButtonST* CMenu_OrvixOfficeMain::Title(int n) const {
    if (n < 1 || n > simshell::kMenuTitles) {
        return nullptr;
    }
    return m_pItems[static_cast<std::size_t>(n - 1)];
}

// Adds nothing for an unknown panel, and skips buttons that are still null. The list keeps raw
// pointers to each button and its highlight flag, so the buttons must outlive the entries.
void CMenu_OrvixOfficeMain::AddBlinkChain(CBkDialog* frame, std::string_view panel,
                                          int item) const {
    if (frame == nullptr || FindMenuPanel(panel) == nullptr) {
        return;
    }
    auto add = [frame](CButtonST* button) {
        if (button != nullptr) {
            frame->m_arrBlinkCtrls.push_back({button, &button->m_bHighlight});
        }
    };
    std::string_view top = panel.substr(0, 2);
    add(Title(FindMenuPanel(top)->OpenerNumber()));
    // Each pass takes one more part of the id. For "05_15_07", below is "05_15" and then
    // "05_15_07", and each adds the item in its parent that opens it.
    for (std::size_t end = panel.find('_'); end != std::string_view::npos;
         end = panel.find('_', end + 1)) {
        std::string_view below = panel.substr(0, panel.find('_', end + 1));
        const MenuPanelSpec* spec = FindMenuPanel(below);
        add(Item(spec->ParentId(), spec->OpenerNumber()));
    }
    add(Item(panel, item));
}

// ---- Closing ----

void CMenu_OrvixOfficeMain::HideLevel(int level) {
    // Goes through the table and not the slots, because only the table knows a panel's level.
    for (const MenuPanelSpec& spec : simshell::kMenuPanels) {
        if (spec.Level() == level) {
            Hide(m_pPanels[static_cast<std::size_t>(spec.panel_slot)]);
        }
    }
}

void CMenu_OrvixOfficeMain::HideLevel3Panels() {
    if (CMenu_OrvixOfficeMain* menu = Current()) {
        menu->HideLevel(3);
    }
}

void CMenu_OrvixOfficeMain::HideLevel2Panels() {
    if (CMenu_OrvixOfficeMain* menu = Current()) {
        menu->HideLevel(2);
    }
}

// Takes the deeper levels down too, since they would otherwise stay on screen without the panel
// they hang from.
void CMenu_OrvixOfficeMain::HideTopPanels() {
    if (Current() == nullptr) {
        return;
    }
    HideLevel3Panels();
    HideLevel2Panels();
    HideLevel(1);
}

void CMenu_OrvixOfficeMain::CloseAll() {
    HideLevel3Panels();
    HideLevel2Panels();
    HideTopPanels();
}

// ---- Showing ----

void CMenu_OrvixOfficeMain::ShowPanel(std::string_view id) {
    if (CBkDialog* panel = Panel(id)) {
        panel->ShowWindow(plat::ui::SW_SHOW);
    }
}

// Builds this panel alone, not its parents; BuildPath is the one that fills in the way.
void CMenu_OrvixOfficeMain::OpenPanel(std::string_view id) {
    if (Panel(id) == nullptr) {
        BuildPanel(id);
    }
    ShowPanel(id);
}

// ---- Callbacks ----

void CMenu_OrvixOfficeMain::OnTitleClick(int n) {
    CMenu_OrvixOfficeMain* menu = Current();
    if (menu == nullptr) {
        return;
    }
    // One flag serves all titles: while any menu is open, a click on a different title closes
    // everything and does not switch to it. Switching is left to hovering.
    if (!menu->m_bOpen) {
        menu->m_bOpen = 1;
        menu->OpenPanel(simshell::TopPanelId(n));
    } else {
        menu->m_bOpen = 0;
        menu->CloseAll();
    }
}

void CMenu_OrvixOfficeMain::OnTitleHover(int n) {
    CMenu_OrvixOfficeMain* menu = Current();
    if (menu == nullptr) {
        return;
    }
    // Runs even while the menu is closed. The panel is then built but stays hidden, so the next
    // click only has to show it.
    menu->HideTopPanels();
    const std::string id = simshell::TopPanelId(n);
    if (menu->Panel(id) == nullptr) {
        menu->BuildPanel(id);
    }
    if (menu->m_bOpen) {
        menu->ShowPanel(id);
    }
}

void CMenu_OrvixOfficeMain::OnItemClick() {
    CMenu_OrvixOfficeMain* menu = Current();
    if (menu == nullptr) {
        return;
    }
    // CloseAll leaves m_bOpen alone; if it stayed set, hovering a title would drop a panel again.
    menu->CloseAll();
    menu->m_bOpen = 0;
}

void CMenu_OrvixOfficeMain::OnItemHover(int level) {
    CMenu_OrvixOfficeMain* menu = Current();
    if (menu == nullptr) {
        return;
    }
    // Closes whatever lies deeper than the hovered item: level 1 hides levels 3 and 2, level 2
    // hides level 3, and level 3 hides nothing.
    if (level <= 2) {
        menu->HideLevel3Panels();
    }
    if (level == 1) {
        menu->HideLevel2Panels();
    }
}

void CMenu_OrvixOfficeMain::OnSubmenuItem(const std::string& id) {
    CMenu_OrvixOfficeMain* menu = Current();
    const MenuPanelSpec* spec = FindMenuPanel(id);
    if (menu == nullptr || spec == nullptr) {
        return;
    }
    // Clears the new panel's own level first, so that a sibling opened earlier does not stay up
    // beside it. m_bOpen is untouched, as this serves both hover and click.
    if (spec->Level() == 2) {
        menu->HideLevel2Panels();
    } else {
        menu->HideLevel3Panels();
    }
    menu->OpenPanel(id);
}

void CMenu_OrvixOfficeMain::OnHoverCloseAll() {
    if (CMenu_OrvixOfficeMain* menu = Current()) {
        menu->CloseAll();
    }
}

void CMenu_OrvixOfficeMain::ToggleSubmenu(const std::string& id) {
    CMenu_OrvixOfficeMain* menu = Current();
    if (menu == nullptr || FindMenuPanel(id) == nullptr) {
        return;
    }
    // Same toggle as a title click, but for a panel at any level.
    if (!menu->m_bOpen) {
        menu->m_bOpen = 1;
        menu->OpenPanel(id);
    } else {
        menu->m_bOpen = 0;
        menu->CloseAll();
    }
}
