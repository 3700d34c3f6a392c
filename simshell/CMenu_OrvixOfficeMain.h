#pragma once
// The main menu of the simulated suite's word processor, made of pictures: a bar with ten title
// buttons and 46 drop-down panels whose items are picture buttons (the panel table in
// simshell/MenuPanelTable.h). It opens, switches and closes panels the way a menu bar does and
// judges nothing: a question script hooks the one item that counts and scores in its handler.
//
// Using it from a question script, when the handlers of the menu's frame are installed:
//   auto* menu = CMenu_OrvixOfficeMain::Create(frame, 27, 29);
//   Globals::s_pfnGetCurrentMenu = <finder answering the menu while its frame is current>;
//   menu->BuildPath("05_15_07");                       // the panels on the way, top first
//   menu->Item("05_15_07", 7)->m_pfnOnLButtonDown = handler;
//   menu->AddBlinkChain(frame, "05_15_07", 7);         // title, openers and item blink
// and the handler, and every other action of the frame, closes the menu first:
//   menu->m_bOpen = 0; menu->CloseAll();
//
// Every callback of the menu and every hide operation reaches the menu through the finder each
// time it runs, and does nothing while the finder is unset or answers null.
//
// Ownership: the menu belongs to the current question (Create hands it over); its bar, panels
// and buttons are the question's windows. Panels are built on first need, afterwards only shown
// and hidden, and die with the question.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/CObject.h"
#include "simshell/MenuPanelTable.h"

class CBkDialog;
class CButtonST;
class CFrame;

class CMenu_OrvixOfficeMain : public CObject {
public:
    // Makes the menu on `frame` with the bar's top-left corner at (x, y) of the frame's client
    // area, as an object of the current question. Null when no question is current.
    static CMenu_OrvixOfficeMain* Create(CFrame* frame, int x, int y);
    // Use Create; the question's object list needs the constructor to be public.
    CMenu_OrvixOfficeMain(CFrame* frame, int x, int y);
    ~CMenu_OrvixOfficeMain() override;

    // The current question's menu for its current frame (the finder's answer), or null.
    static CMenu_OrvixOfficeMain* Current();

    // ---- Builders ----
    // Builds panel `id` ("01" .. "10", "05_15", "05_15_07", ...) unconditionally, into its slot;
    // null for an id the table does not have.
    CBkDialog* BuildPanel(std::string_view id);
    // Builds every panel on the way to panel `id` that does not exist yet, top panel first; false
    // for an id the table does not have.
    bool BuildPath(std::string_view id);

    // ---- Closing ----
    // Hides every panel. Does not touch m_bOpen: the caller clears it.
    void CloseAll();
    void HideTopPanels();
    void HideLevel2Panels();
    void HideLevel3Panels();

    // ---- Finding windows ----
    CBkDialog* Panel(std::string_view id) const;              // null until built
    CButtonST* Item(std::string_view panel, int item) const;  // null until its panel is built
    CButtonST* Title(int n) const;                            // bar title 1 .. 10
    // Appends to `frame`'s blink list the title of the item's top panel, the opener of each panel
    // below it on the way, and the item itself; the panels on the way must be built.
    void AddBlinkChain(CBkDialog* frame, std::string_view panel, int item) const;

    // ---- Callbacks, as the buttons call them; each acts on the finder's menu ----
    static void OnTitleClick(int n);
    static void OnTitleHover(int n);
    static void OnItemClick();
    static void OnItemHover(int level);  // plain items of a panel of this level
    static void OnSubmenuItem(const std::string& id);
    // Two callbacks that no button keeps, kept for scripts that want them.
    static void OnHoverCloseAll();
    static void ToggleSubmenu(const std::string& id);

    std::string m_strFolder;
    std::int32_t m_bOpen = 0;
    int m_nX = 0;
    int m_nY = 0;
    CFrame* m_pParent = nullptr;
    CBkDialog* m_pBar = nullptr;
    std::array<CBkDialog*, simshell::kMenuPanelSlots> m_pPanels{};
    std::array<CButtonST*, simshell::kMenuItemSlots> m_pItems{};

private:
    void CreateBar();
    void HideLevel(int level);
    void ShowPanel(std::string_view id);
    // Shows panel `id`, building it first when its slot is empty.
    void OpenPanel(std::string_view id);
    std::string ItemPictureKey(std::string_view panel, int item, bool in) const;
};
