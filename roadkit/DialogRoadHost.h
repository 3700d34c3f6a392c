#pragma once
// What the practice pages beside the main window (the player page and its control panel) reach
// of the main window: its saved place, its home page, the banners and the list pages the
// practice returns to. The main window implements it.

#include "platform/gfx/Geometry.h"
#include "platform/ui/Window.h"

class CExerCtrlDlg;
class CExerPlayDlg;

namespace roadkit {

// The list page a practice returns to.
enum Origin {
    ORIGIN_UNITSTUDY = 0,
    ORIGIN_EXAMHALL = 1,
    ORIGIN_ERRORBOOK = 2,
    ORIGIN_FAVORITES = 3,
    ORIGIN_EXAMHISTORY = 4,
};

class DialogRoadHost {
public:
    virtual ~DialogRoadHost() = default;

    // The main window's rectangle saved before the practice took the screen.
    virtual plat::Rect SavedRect() const = 0;
    // The main window shows its home page again at the saved rectangle.
    virtual void RestoreHomePage() = 0;
    // The banners around a practice starting are placed (and made when missing), by the banner
    // service's layout of the practice starts; the banners around the practice go.
    virtual void PlaceBanners() = 0;
    virtual void RemoveBanners() = 0;
    // Shows the list page of `origin` (written anew).
    virtual void ReturnToOrigin(int origin) = 0;
    // Shows the practice's control panel again, when there is one.
    virtual void ShowExerCtrl() = 0;
    // The player page, or null when the main window has none.
    virtual CExerPlayDlg* ExerPlayPage() = 0;
    // The control panel `panel` ended: the main window forgets it (it frees itself).
    virtual void ExerCtrlGone(CExerCtrlDlg* panel) = 0;
    // The panel's question chooser: a small page over `panel` with a way back.
    virtual void ShowQuestionChooser(plat::ui::Window& panel) = 0;

    // ---- For the starters of a practice ----
    // The window the control panel belongs to (the main window).
    virtual plat::ui::Window& MainWindow() = 0;
    // The main window saves its rectangle and takes its 800 x 600 practice size.
    virtual void ResizeTo800x600() = 0;
    // The main window saves its rectangle and takes the whole screen.
    virtual void FullScreen() = 0;
    // Of the page windows beside the main window only `page` is shown (null: none).
    virtual void ShowOnly(plat::ui::Window* page) = 0;
    virtual void ShowLeftPage(bool show) = 0;
    // The new practice's control panel; an earlier one still there goes.
    virtual void SetExerCtrl(CExerCtrlDlg* panel) = 0;
};

}  // namespace roadkit
