#pragma once
// The simulated Windows XP start button and its cascading start menu, made of pictures from the
// current subject's picture store under "menu_smenu" (the panel table in
// simshell/StartMenuTable.h). Clicking the start button opens the main panel; resting on an
// opener opens its sub-panel beside it; clicking an ordinary item closes everything.
//
// A question that places it makes it on its frame and then stores a finder answering it in
// Globals::s_pfnGetStartMenu (g_pfnGetStartMenu); every callback reaches the menu through that
// finder and does nothing while it is unset or answers null.
//
// Ownership: the menu belongs to the current question (Create hands it over); the start button,
// the panels and the items are the question's windows. Panels are built on first need,
// afterwards only shown and hidden.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CObject.h"
#include "simshell/StartMenuTable.h"

class CBkDialog;
class CButtonST;
class CFrame;

class CTbXPSMenu : public CObject {
public:
    // Makes the start menu on `frame` as an object of the current question; the layout is fixed,
    // x and y have no effect. Null when no question is current. Clears the finder.
    static CTbXPSMenu* Create(CFrame* frame, int x = 0, int y = 0);
    // Use Create; the question's object list needs the constructor to be public.
    CTbXPSMenu(CFrame* frame, int x, int y);
    ~CTbXPSMenu() override;

    // The current question's start menu (the finder's answer), or null.
    static CTbXPSMenu* Current();

    // Builds panel `id` ("smenu", "smenu_09", "prog", "prog_06_01", ...) and its items into its
    // slot; null for an id the table does not have.
    CBkDialog* BuildPanel(std::string_view id);

    CBkDialog* Panel(std::string_view id) const;  // null until built
    CButtonST* Item(std::string_view panel, int item) const;

    // ---- Callbacks, as the buttons call them; each acts on the finder's menu ----
    static void OnStartClick();
    static void OnShowMain();
    static void OnHideAll();
    // Shows the chain of panel `id` (building what is missing) and hides every other sub-panel.
    static void OnOpen(const std::string& id);

    CFrame* m_pParent = nullptr;
    std::array<CBkDialog*, simshell::kStartPanels> m_pPanels{};
    CButtonST* m_pStartButton = nullptr;
    std::array<CButtonST*, simshell::kStartItemSlots> m_pItems{};

private:
    CBkDialog* BuildMainPanel(bool demo_aware);
    CBkDialog* BuildSubPanel(int slot);
    void HideSubPanels(const std::vector<std::string>& keep);
    static std::vector<std::string> Chain(std::string_view id);
};
