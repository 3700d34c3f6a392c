#pragma once
// The skinned dialog: the base of every window that shows a simulated screen (frame windows,
// the finish picture, the hint bubble, simulated menu panels and start menus). Its face is a
// background picture with an optional overlay; it carries callback slots for mouse and key
// events, keeps other windows attached at fixed places, and draws hint figures that blink with
// a list of highlighted controls.
//
// Every skinned dialog belongs to the current question (made with NewQuestionWnd or
// CFrameMgr::NewWnd). Its lists hold plain references: the question owns what they point to.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/BlinkCtrl.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageList.h"

class CFigure;
class CPopupInfo;

class CBkDialog : public plat::ui::Dialog {
public:
    using UINT = plat::ui::UINT;
    // A callback slot: called with the window, result ignored; empty = no callback.
    using Callback = std::function<void(CBkDialog*)>;

    // Template 129 (child, no controls); the parent is given when the window is created.
    explicit CBkDialog(plat::ui::Window* parent = nullptr);
    CBkDialog(const plat::ui::DialogTemplate& tpl, plat::ui::Window* parent);
    ~CBkDialog() override;

    // ---- Slots, in the order of the base's interface ----
    Callback m_pfnOnRButtonDown;
    Callback m_pfnOnRButtonUp;
    Callback m_pfnOnLButtonDown;
    Callback m_pfnOnLButtonUp;
    Callback m_pfnOnLButtonDblClk;
    Callback m_pfnOnMouseMove;
    Callback m_pfnOnHScroll;
    Callback m_pfnOnVScroll;
    Callback m_pfnOnKeyDown;

    // ---- Pictures ----
    // A picture owned by someone else (a picture store): it must outlive this dialog's use.
    // The position is accepted and not used: the background is drawn at the client origin.
    void SetBackground(const plat::gfx::Bitmap* bitmap, bool redraw = true, int x = 0, int y = 0);
    // A picture this dialog owns from now on; freed when replaced or with the dialog.
    void SetBackground(std::unique_ptr<plat::gfx::Bitmap> bitmap, bool redraw = true, int x = 0,
                       int y = 0);
    void SetOverlay(const plat::gfx::Bitmap* bitmap, int x, int y, bool redraw = true);
    // Resizes the window to its background, without moving it; raises it among its siblings.
    void SizeToBackground();

    // ---- Attached windows ----
    void AttachChild(plat::ui::Window* wnd, int x, int y);
    void AttachPopup(plat::ui::Window* wnd, int dx, int dy);
    void AttachWindow(bool popup, plat::ui::Window* wnd, int x, int y);
    // Popups go to this dialog's screen origin plus their offset, fixed windows to their place
    // in its client area; neither is resized or moved in the z-order.
    void PlaceAttached();

    // A masked image list of the rectangle's size holding one fully transparent image (pure
    // green, added with green as its mask colour); the caller owns it. Null for a rectangle no
    // picture can have. Nothing calls it.
    static std::unique_ptr<plat::ui::ImageList> CreateMaskedImageList(const plat::Rect& rect);

    // ---- Figures and blinking ----
    virtual void DrawFigures(plat::gfx::Canvas& canvas);
    // Timer IDT_FRAME_BLINK flips the blink state; also called directly to blink at once.
    void OnTimer(UINT id) override;

    bool PreTranslateMessage(plat::ui::Message& msg) override;

    const plat::gfx::Bitmap* m_hBkBitmap = nullptr;
    plat::Size m_sizeBk;
    plat::Point m_ptBk;              // always (0, 0)
    std::int32_t m_bOwnBitmaps = 0;  // the current background is owned by this dialog
    std::int32_t m_bBlinkOn = 0;
    const plat::gfx::Bitmap* m_hViceBitmap = nullptr;
    plat::Size m_sizeVice;
    plat::Point m_ptVice;

    std::vector<plat::ui::Window*> m_arrChildren;  // a record only
    std::vector<CPopupInfo*> m_arrFixedWnds;
    std::vector<CPopupInfo*> m_arrPopupWnds;
    std::vector<CFigure*> m_arrFigures;
    std::vector<BlinkCtrl> m_arrBlinkCtrls;

protected:
    // The skinned dialog's key filter; Enter and Esc never reach the dialog manager.
    bool FilterKeys(plat::ui::Message& msg, bool eat_enter_esc);
    // Turns off the hints of this dialog: blink state, figures and highlighted controls.
    void ClearBlink();

    int OnCreate() override;
    bool OnEraseBkgnd(plat::gfx::Canvas& canvas) override;
    void OnMouseMove(UINT flags, plat::Point pt) override;
    void OnLButtonDown(UINT flags, plat::Point pt) override;
    void OnLButtonDblClk(UINT flags, plat::Point pt) override;
    void OnRButtonDown(UINT flags, plat::Point pt) override;
    void OnLButtonUp(UINT flags, plat::Point pt) override;
    void OnRButtonUp(UINT flags, plat::Point pt) override;
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override;
    void OnHScroll(int code, int pos, plat::ui::Window* bar) override;
    void OnVScroll(int code, int pos, plat::ui::Window* bar) override;

    friend class CFrameMgr;

private:
    void Redraw();
    static void Call(const Callback& slot, CBkDialog* self) {
        if (slot) {
            slot(self);
        }
    }

    std::unique_ptr<plat::gfx::Bitmap> m_ownedBk;
};
