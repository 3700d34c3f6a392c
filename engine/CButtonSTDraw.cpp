// Painting of the picture button: background, border, picture or icon, caption, focus and the
// highlight of the blinking hints.

#include "engine/CButtonST.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/DrawItem.h"
#include "platform/ui/Messages.h"

using plat::Rect;
using plat::gfx::Bitmap;
using plat::gfx::Canvas;

namespace {

// The desktop's 3D colours.
constexpr plat::Color kBtnShadow = plat::RGB(172, 168, 153);
constexpr plat::Color kBtnHighlight = plat::RGB(255, 255, 255);
constexpr plat::Color k3dLight = plat::RGB(241, 239, 226);
constexpr plat::Color k3dDkShadow = plat::RGB(113, 111, 100);
constexpr plat::Color kBlack = plat::RGB(0, 0, 0);
constexpr plat::Color kWhite = plat::RGB(255, 255, 255);

// Measuring and drawing the caption must use the same flags, or the lines would break differently
// from the measured rectangle.
constexpr unsigned kCaptionFormat = plat::DT_WORDBREAK | plat::DT_CENTER;

// The disabled look: the image composed over white, then drawn embossed grey.
void DrawGreyed(Canvas& canvas, plat::Point at, const Bitmap& image) {
    Bitmap white(image.Width(), image.Height(), kWhite);
    Canvas(white).AlphaBlend({0, 0}, image, image.Bounds());
    canvas.GreyedBlt(at, white, white.Bounds(), kWhite);
}

}  // namespace

int CButtonST::OnDrawBackground(Canvas& canvas, const Rect& rect) {
    // Hovering or pressing wins over focus: a focused button under the mouse takes the "in"
    // colour, and the focus colour shows only at rest.
    const Color fill = m_bMouseOver || m_bPressed ? m_crColors[BTNST_COLOR_BK_IN]
                       : m_bFocused               ? m_crColors[BTNST_COLOR_BK_FOCUS]
                                                  : m_crColors[BTNST_COLOR_BK_OUT];
    canvas.FillRect(rect, fill);
    return BTNST_OK;
}

int CButtonST::OnDrawBorder(Canvas& canvas, const Rect& rect) {
    // Swapping the light and dark edges makes the pressed button look sunken.
    if (m_bPressed) {
        canvas.Draw3dRect(rect, kBtnShadow, kBtnHighlight);
    } else {
        canvas.Draw3dRect(rect, kBtnHighlight, kBtnShadow);
    }
    return BTNST_OK;
}

void CButtonST::TakeParentPixels(const Rect& item) {
    // The pixels are taken once and reused until m_bmpBk is reset, as DrawTransparent and
    // WM_SYSCOLORCHANGE do.
    if (m_bmpBk) {
        return;
    }
    Window* parent = GetParent();
    if (parent == nullptr) {
        // DrawItem dereferences m_bmpBk right after this call, so it must hold a bitmap even
        // without a parent.
        m_bmpBk = Bitmap(item.Width(), item.Height());
        return;
    }
    m_bmpBk = parent->Surface().Crop(GetRect());
}

// Paints from back to front: background, border, icon, picture, caption, focus, highlight. The
// state members are set first because the background, border and image helpers read them.
void CButtonST::DrawItem(plat::ui::DRAWITEMSTRUCT& item) {
    using namespace plat::ui;
    Canvas& canvas = *item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    // A checked box stays pressed between clicks; a menu button stays pressed while its menu is
    // open.
    if (m_bCheckBox) {
        m_bPressed = selected || m_nCheck != 0;
    } else {
        m_bPressed = selected || (m_hMenu && m_bMenuShown);
    }
    m_bFocused = (item.itemState & ODS_FOCUS) != 0;
    m_bDisabled = (item.itemState & ODS_DISABLED) != 0;

    Rect itemRect = item.rcItem;
    canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
    if (!m_bFlat && (m_bFocused || m_bDefault)) {
        canvas.FrameRect(itemRect, kBlack);
        // Later edges, focus and highlight move inside the black frame: an item of 0, 0, 80, 24
        // becomes 1, 1, 79, 23. Images and caption still use the full item.
        itemRect.DeflateRect(1, 1);
    }

    if (m_bTransparent) {
        TakeParentPixels(item.rcItem);
        // Source and target use the same rectangle, so the parent's pixels stay aligned even when
        // the frame above has shrunk it.
        canvas.BitBlt(itemRect.TopLeft(), *m_bmpBk,
                      Rect{itemRect.left, itemRect.top, itemRect.right, itemRect.bottom});
    } else {
        OnDrawBackground(canvas, itemRect);
    }

    if (m_bPressed) {
        if (m_bFlat) {
            if (m_bDrawBorder) {
                OnDrawBorder(canvas, itemRect);
            }
        } else {
            canvas.FrameRect(itemRect, kBtnShadow);
        }
    } else if (m_bFlat) {
        // At rest a flat button has no border; it appears only under the mouse or when pressed,
        // and only with m_bDrawBorder set.
        if (m_bMouseOver && m_bDrawBorder) {
            OnDrawBorder(canvas, itemRect);
        }
    } else {
        Rect outer = itemRect;
        canvas.Draw3dRect(outer, kBtnHighlight, k3dDkShadow);
        Rect inner = outer;
        inner.DeflateRect(1, 1);
        canvas.Draw3dRect(inner, k3dLight, kBtnShadow);
    }

    const std::string title = GetWindowText();
    const bool has_title = !title.empty();
    // The image helpers cut their space out of this rectangle, so they must run before the caption
    // is placed. An icon and a picture set together are both drawn, and each takes its share.
    Rect captionRect = item.rcItem;
    if (m_icons[0].IsSet()) {
        DrawTheIcon(canvas, has_title, item.rcItem, &captionRect, m_bPressed, m_bDisabled);
    }
    if (m_bitmaps[0].IsSet()) {
        canvas.SetBkColor(kWhite);
        DrawTheBitmap(canvas, has_title, item.rcItem, &captionRect, m_bPressed, m_bDisabled);
    }

    if (has_title) {
        // The caption moves with the image when pressed. A check box is exempt, or its caption
        // would sit shifted for as long as it is checked.
        if (m_bPressed && !m_bCheckBox) {
            captionRect.OffsetRect(1, 1);
        }
        const Rect centre = captionRect;
        Rect text = canvas.CalcTextRect(title, captionRect, kCaptionFormat);
        // Centres the wrapped text as a block: 50 by 14 text in an 80 by 24 area moves by 15 and
        // 5.
        text.OffsetRect((centre.Width() - text.Width()) / 2, (centre.Height() - text.Height()) / 2);
        if (m_bDisabled) {
            // The light copy goes one pixel down and right, then the grey copy on top of it; this
            // order gives the engraved look.
            text.OffsetRect(1, 1);
            canvas.SetTextColor(kBtnHighlight);
            canvas.DrawText(title, text, kCaptionFormat);
            text.OffsetRect(-1, -1);
            canvas.SetTextColor(kBtnShadow);
            canvas.DrawText(title, text, kCaptionFormat);
        } else {
            const bool in = m_bMouseOver || m_bPressed;
            canvas.SetTextColor(m_crColors[in ? BTNST_COLOR_FG_IN : BTNST_COLOR_FG_OUT]);
            canvas.SetBkColor(m_crColors[in ? BTNST_COLOR_BK_IN : BTNST_COLOR_BK_OUT]);
            canvas.DrawText(title, text, kCaptionFormat);
        }
    }

    // A flat button shows the focus rectangle only when DrawFlatFocus has enabled it.
    if (m_bFocused && (!m_bFlat || m_bFlatFocus)) {
        Rect focus = itemRect;
        focus.DeflateRect(3, 3);
        canvas.DrawFocusRect(focus);
    }

    // Drawn last so that no picture or caption covers it. The null brush leaves the inside
    // untouched, and the caller's pen and brush are put back afterwards.
    if (m_bHighlight) {
        const plat::gfx::Pen old_pen = canvas.GetPen();
        const plat::gfx::Brush old_brush = canvas.GetBrush();
        canvas.SelectPen(plat::gfx::Pen::Solid(m_crHighlight, 3));
        canvas.SelectBrush(plat::gfx::Brush::Null());
        canvas.Rectangle(itemRect);
        canvas.SelectPen(old_pen);
        canvas.SelectBrush(old_brush);
    }
}

int CButtonST::ChooseImage(bool pressed) const {
    // A check box ignores the mouse here; otherwise hovering over an unchecked box would show its
    // checked picture.
    const bool in = m_bCheckBox ? pressed : (pressed || m_bMouseOver);
    if (in) {
        return 0;
    }
    return -1;  // the "out" image when it is set, else the "in" one
}

void CButtonST::PrepareImageRect(bool has_title, const Rect& item, Rect* caption, bool pressed,
                                 int width, int height, Rect* image) const {
    *image = item;
    // Only the top-left corner of the image rectangle is placed; right and bottom stay those of
    // the item, and the drawing helpers use just that corner. With an item 80 wide and a picture
    // 20 wide, left is 30 without a title; with one it is 3, and the caption starts at 23.
    switch (m_nAlign) {
        case ST_ALIGN_HORIZ:
            if (!has_title) {
                image->left += (image->Width() - width) / 2;
            } else {
                image->left += 3;
                caption->left += width + 3;
            }
            image->top += (image->Height() - height) / 2;
            break;
        case ST_ALIGN_HORIZ_RIGHT: {
            const Rect client = GetClientRect();
            if (!has_title) {
                image->left += (image->Width() - width) / 2;
            } else {
                // The right edge must be set before the left, since Width() depends on both. A
                // caption 80 wide beside a picture 20 wide ends at 57, where the picture begins.
                caption->right = caption->Width() - width - 3;
                caption->left = 3;
                image->left = client.Width() - width - 3;
            }
            image->top += (image->Height() - height) / 2;
            break;
        }
        case ST_ALIGN_VERT:
            image->left += (image->Width() - width) / 2;
            if (!has_title) {
                image->top += (image->Height() - height) / 2;
            } else {
                image->top = 3;
                caption->top += height;
            }
            break;
        default:
            break;
    }
    // Must match the caption's shift in DrawItem, so that image and text move together.
    if (pressed && !m_bCheckBox) {
        image->OffsetRect(1, 1);
    }
}

void CButtonST::DrawTheIcon(Canvas& canvas, bool has_title, const Rect& item, Rect* caption,
                            bool pressed, bool disabled) {
    int index = ChooseImage(pressed);
    if (index < 0) {
        // Without a second icon the first serves for both states.
        index = m_icons[1].IsSet() ? 1 : 0;
    }
    const Image& icon = m_icons[index];
    Rect at;
    PrepareImageRect(has_title, item, caption, pressed, icon.width, icon.height, &at);
    if (disabled) {
        DrawGreyed(canvas, at.TopLeft(), icon.drawn);
    } else {
        canvas.AlphaBlend(at.TopLeft(), icon.drawn, icon.drawn.Bounds());
    }
}

void CButtonST::DrawTheBitmap(Canvas& canvas, bool has_title, const Rect& item, Rect* caption,
                              bool pressed, bool disabled) {
    int index = ChooseImage(pressed);
    if (index < 0) {
        index = m_bitmaps[1].IsSet() ? 1 : 0;
    }
    const Image& picture = m_bitmaps[index];
    Rect at;
    PrepareImageRect(has_title, item, caption, pressed, picture.width, picture.height, &at);
    // Unlike icons, which are always greyed when disabled, pictures keep their colours if
    // m_bDrawDisabled is 0.
    if (disabled && m_bDrawDisabled) {
        DrawGreyed(canvas, at.TopLeft(), picture.drawn);
    } else {
        canvas.AlphaBlend(at.TopLeft(), picture.drawn, picture.drawn.Bounds());
    }
}
