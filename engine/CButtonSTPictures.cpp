// The pictures and icons of the picture button: copies prepared once when they are set.

#include <new>
#include <stdexcept>

#include "engine/CButtonST.h"

using plat::gfx::Bitmap;

namespace {

// The caller's picture copied, and the copy to draw with its transparent colour cut out.
bool PreparePicture(const Bitmap& picture, plat::Color transparent, CButtonST::Image* out) {
    try {
        out->source = picture;
        out->drawn = picture;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const plat::Rgba p = picture.GetPixel(x, y);
            if (p.a == 255 && p.ToColor() == transparent) {
                out->drawn.SetPixel(x, y, plat::Rgba{});
            }
        }
    }
    out->width = picture.Width();
    out->height = picture.Height();
    out->transparent = transparent;
    return true;
}

// Every pixel that is not black becomes the grey of its luminance; alpha is kept.
Bitmap GreyedCopy(const Bitmap& icon) {
    Bitmap grey = icon;
    for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
            plat::Rgba p = icon.GetPixel(x, y);
            if (p.r != 0 || p.g != 0 || p.b != 0) {
                const auto l = static_cast<std::uint8_t>(0.299 * p.r + 0.587 * p.g + 0.114 * p.b);
                p.r = p.g = p.b = l;
                grey.SetPixel(x, y, p);
            }
        }
    }
    return grey;
}

void SetIconImage(const Bitmap& icon, CButtonST::Image* out) {
    out->source = icon;
    out->drawn = icon;
    out->width = icon.Width();
    out->height = icon.Height();
}

}  // namespace

void CButtonST::FreeResources() {
    for (Image& image : m_icons) {
        image = Image{};
    }
    for (Image& image : m_bitmaps) {
        image = Image{};
    }
}

int CButtonST::SetBitmaps(const Bitmap* in, Color in_transparent, const Bitmap* out,
                          Color out_transparent) {
    // The pack pictures' colour, whatever the caller names.
    const Color transparent = plat::kPackTransparentColor;
    FreeResources();
    if (in == nullptr) {
        Invalidate();
        return BTNST_OK;
    }
    const Bitmap* pictures[2] = {in, out};
    for (int i = 0; i < 2; ++i) {
        if (pictures[i] == nullptr) {
            break;
        }
        if (pictures[i]->IsEmpty()) {
            FreeResources();
            return BTNST_INVALIDRESOURCE;
        }
        if (!PreparePicture(*pictures[i], transparent, &m_bitmaps[i])) {
            FreeResources();
            return BTNST_FAILEDMASK;
        }
    }
    Invalidate();
    return BTNST_OK;
}

int CButtonST::SetIcon(const Bitmap* in, const Bitmap* out) {
    FreeResources();
    if (in != nullptr) {
        if (in->IsEmpty()) {
            FreeResources();
            return BTNST_INVALIDRESOURCE;
        }
        SetIconImage(*in, &m_icons[0]);
    }
    if (out != nullptr) {
        if (out->IsEmpty()) {
            FreeResources();
            return BTNST_INVALIDRESOURCE;
        }
        SetIconImage(*out, &m_icons[1]);
    }
    Invalidate();
    return BTNST_OK;
}

int CButtonST::SetIcon(const Bitmap* in, SecondIcon out) {
    const int result = SetIcon(in, nullptr);
    if (result == BTNST_OK && out == SecondIcon::Greyed && m_icons[0].IsSet()) {
        SetIconImage(GreyedCopy(m_icons[0].source), &m_icons[1]);
    }
    return result;
}

void CButtonST::SizeToContent() {
    const Image& image = m_icons[0].IsSet() ? m_icons[0] : m_bitmaps[0];
    // No window to insert after: the button also comes to the top of its siblings.
    SetWindowPos(plat::ui::ZOrder::Top, 0, 0, image.width, image.height, plat::ui::SWP_NOMOVE);
}
