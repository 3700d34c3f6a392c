#pragma once
// The picture button of the simulated screens: an owner-drawn, flat push button that shows its
// "in" picture while the mouse is over it or while it is pressed and its "out" picture
// otherwise, and reports the learner's mouse events to the question through callback slots.
// While the hints of its frame blink it draws a red highlight rectangle on itself.
//
// Each slot runs first, with the button as its argument, and the button's own handling of the
// message follows. The left button-down is the click of the question scripts and the menus; a
// double click calls only the double-click slot, although the button presses as for a click.
// The hover slot runs once per entry, the first moment the mouse rests over the button; the
// leave slot once when it leaves. A mouse that enters with the left button held does not hover.
//
// Pictures are copied when they are set: the button prepares its own copies (the transparent
// colour RGB(255, 238, 255) cut out once) and never changes the caller's picture, so one picture
// may serve several buttons.
//
// Ownership: a question script makes the button with NewQuestionWnd<CButtonST>(), which hands it
// to the current question; a window that holds one as a member, or code running without a
// question, makes it directly and keeps it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Menu.h"

namespace plat::gfx {
class Canvas;
}

class CButtonST : public plat::ui::Button {
public:
    using UINT = plat::ui::UINT;
    using LRESULT = plat::ui::LRESULT;
    using Color = plat::Color;
    using Bitmap = plat::gfx::Bitmap;
    // A callback slot: called with the button, result ignored; empty = no callback.
    using Callback = std::function<void(CButtonST*)>;

    // Return codes of the operations.
    static constexpr int BTNST_OK = 0;
    static constexpr int BTNST_INVALIDRESOURCE = 1;
    static constexpr int BTNST_FAILEDMASK = 2;
    static constexpr int BTNST_INVALIDINDEX = 3;
    static constexpr int BTNST_INVALIDALIGN = 4;
    static constexpr int BTNST_BADPARAM = 5;

    // Colour indices of SetColor / GetColor / OffsetColor.
    static constexpr int BTNST_COLOR_BK_IN = 0;
    static constexpr int BTNST_COLOR_FG_IN = 1;
    static constexpr int BTNST_COLOR_BK_OUT = 2;
    static constexpr int BTNST_COLOR_FG_OUT = 3;
    static constexpr int BTNST_COLOR_BK_FOCUS = 4;
    static constexpr int BTNST_COLOR_FG_FOCUS = 5;
    static constexpr int BTNST_MAX_COLORS = 6;

    // Picture placement beside a caption.
    static constexpr std::uint8_t ST_ALIGN_HORIZ = 0;        // picture left of the text
    static constexpr std::uint8_t ST_ALIGN_VERT = 1;         // picture above the text
    static constexpr std::uint8_t ST_ALIGN_HORIZ_RIGHT = 2;  // picture right of the text

    static constexpr std::size_t kMaxUrlBytes = 259;  // GBK bytes kept of a link
    static constexpr int kTooltipMaxWidth = 400;

    // The second icon of SetIcon: none, or a greyed copy of the first.
    enum class SecondIcon { None, Greyed };

    // One picture or icon: the caller's picture copied, and the copy drawn (transparent colour
    // cut out for pictures; as given for icons).
    struct Image {
        Bitmap source;
        Bitmap drawn;
        int width = 0;
        int height = 0;
        Color transparent = plat::kPackTransparentColor;
        bool IsSet() const { return width > 0 || height > 0; }
    };

    // The tooltip of the button. There is no tooltip window on this platform's desktop: the
    // record keeps what the tooltip would show and whether it is active.
    struct Tooltip {
        bool created = false;
        bool active = false;
        int max_width = 0;
        bool has_tool = false;
        int tool_id = 0;
        plat::Rect tool_rect;
        std::string text;
        int relayed = 0;  // mouse and key messages handed to it
    };

    CButtonST();
    ~CButtonST() override;

    // ---- Slots ----
    Callback m_pfnOnHover;
    Callback m_pfnOnLButtonDown;
    Callback m_pfnOnLButtonDblClk;
    Callback m_pfnOnRButtonDown;
    Callback m_pfnOnRButtonUp;
    Callback m_pfnOnLButtonUp;
    Callback m_pfnOnMouseLeave;

    // ---- State ----
    std::int32_t m_bHighlight = 0;  // written by the frame's blink timer
    Color m_crHighlight = plat::RGB(255, 0, 0);
    std::int32_t m_bDrawDisabled = 1;
    std::int32_t m_bFlat = 1;
    std::int32_t m_bMouseOver = 0;
    std::int32_t m_bTransparent = 0;
    std::int32_t m_bPressed = 0;
    std::int32_t m_bFocused = 0;
    std::int32_t m_bDisabled = 0;
    std::int32_t m_bDefault = 0;
    std::int32_t m_bCheckBox = 0;
    std::uint8_t m_nAlign = ST_ALIGN_HORIZ;
    std::int32_t m_bDrawBorder = 1;
    std::int32_t m_bFlatFocus = 0;
    Color m_crColors[BTNST_MAX_COLORS] = {};
    plat::ui::Hwnd m_hMenuParent = plat::ui::kNoWindow;
    std::int32_t m_bMenuShown = 0;
    std::optional<plat::ui::Menu> m_hMenu;
    std::optional<plat::ui::CursorShape> m_hCursor;
    Tooltip m_tooltip;
    std::optional<Bitmap> m_bmpBk;  // the parent's pixels under the button (see-through mode)
    std::int32_t m_bAlwaysTrack = 1;
    int m_nCheck = 0;
    int m_nTypeStyle = 0x1F;
    std::string m_szURL;
    Image m_icons[2];
    Image m_bitmaps[2];

    // ---- Pictures ----
    // Picture 0 shows while the mouse is over the button or it is pressed, picture 1 otherwise.
    // The colour arguments are accepted and not used: the transparent colour is always
    // RGB(255, 238, 255). Null hover picture: no picture. 1 for an empty picture, 2 when the
    // prepared copy cannot be made (the button is then left without pictures).
    int SetBitmaps(const Bitmap* in, Color in_transparent, const Bitmap* out,
                   Color out_transparent);
    // Icons keep their own alpha; a greyed second icon is made from the first.
    int SetIcon(const Bitmap* in, const Bitmap* out = nullptr);
    int SetIcon(const Bitmap* in, SecondIcon out);
    // Resizes the button to picture 0 without moving it; raises it among its siblings.
    void SizeToContent();

    // ---- Tooltip ----
    void SetTooltipText(const char* text, bool activate = true);
    void SetTooltipText(const std::string& text, bool activate = true) {
        SetTooltipText(text.c_str(), activate);
    }
    void ActivateTooltip(bool activate = true);

    // ---- Check box mode ----
    int SetCheck(int check, bool repaint = true);
    int GetCheck() const { return m_nCheck; }

    // ---- Looks ----
    int SetFlat(bool flat = true, bool repaint = true);
    int SetAlign(std::uint8_t align, bool repaint = true);
    int SetDefaultColors(bool repaint = true);
    int SetColor(int index, Color color, bool repaint = true);
    int GetColor(int index, Color* color) const;
    int OffsetColor(int index, std::int16_t offset, bool repaint = true);
    int SetAlwaysTrack(bool always = true);
    // Cursor ids: 0 = none, else a standard cursor id (IDC_ARROW 32512, IDC_IBEAM 32513,
    // IDC_WAIT 32514, IDC_CROSS 32515, IDC_SIZEALL 32646, IDC_HAND 32649); 1 for any other id.
    int SetBtnCursor(int cursor_id, bool repaint = true);
    int DrawBorder(bool enable = true, bool repaint = true);
    int DrawFlatFocus(bool enable, bool repaint = true);
    int GetDefault() const { return m_bDefault; }
    void DrawTransparent(bool repaint = false);
    int SetURL(const char* url);
    // A drop-down menu: its first sub-menu opens at a click; the chosen command goes to
    // `receiver` as WM_COMMAND. Null removes the menu.
    int SetMenu(const plat::ui::Menu* menu, plat::ui::Hwnd receiver, bool repaint = true);

    // ---- Drawing ----
    virtual int OnDrawBackground(plat::gfx::Canvas& canvas, const plat::Rect& rect);
    virtual int OnDrawBorder(plat::gfx::Canvas& canvas, const plat::Rect& rect);

    LRESULT WindowProc(plat::ui::Message& msg) override;
    bool PreTranslateMessage(plat::ui::Message& msg) override;
    const char* ClassName() const override { return "CButtonST"; }

protected:
    int OnCreate() override;
    void DrawItem(plat::ui::DRAWITEMSTRUCT& item) override;
    bool OnChildNotify(plat::ui::Message& msg, LRESULT* result) override;
    // Opens the button's link. Only web and mail links are opened; the answer says whether one
    // was handed on. The desktop has no shell here: a derived class or a test takes it.
    virtual bool OpenURL(const std::string& url);

private:
    static void Call(const Callback& slot, CButtonST* self) {
        if (slot) {
            slot(self);
        }
    }
    void ButtonSubclassed();
    void OnClicked();
    void ShowDropDownMenu();
    void TrackHover(UINT flags, plat::Point pt);
    void CancelHover();
    void FocusNextTabItem();
    void FreeResources();
    void EnsureTooltip();
    void Repaint(bool repaint);
    void DrawTheIcon(plat::gfx::Canvas& canvas, bool has_title, const plat::Rect& item,
                     plat::Rect* caption, bool pressed, bool disabled);
    void DrawTheBitmap(plat::gfx::Canvas& canvas, bool has_title, const plat::Rect& item,
                       plat::Rect* caption, bool pressed, bool disabled);
    void PrepareImageRect(bool has_title, const plat::Rect& item, plat::Rect* caption, bool pressed,
                          int width, int height, plat::Rect* image) const;
    int ChooseImage(bool pressed) const;
    void TakeParentPixels(const plat::Rect& item);
};
