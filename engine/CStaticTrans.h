#pragma once
// A static text with its own text colour and a see-through or solid background. With the
// background -1 nothing is painted behind the text and the parent's picture shows through.
// It is an ordinary member of the window that holds it and dies with that window.

#include <cstdint>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Static.h"

class CStaticTrans : public plat::ui::Static {
public:
    static constexpr std::int32_t kTransparent = -1;

    plat::Color m_crText = plat::RGB(0, 0, 0);
    std::int32_t m_crBk = kTransparent;
    plat::gfx::Brush m_brush;  // handed out at the colour request

    // Store the colour and repaint the parent's area under the static.
    void SetTextColor(plat::Color color);
    void SetBkColor(std::int32_t color);  // kTransparent for a see-through background
    // Repaints the parent's picture under the static, less its 2-pixel border, without erasing.
    void RefreshParentArea();

    const char* ClassName() const override { return "CStaticTrans"; }

protected:
    bool OnChildNotify(plat::ui::Message& msg, plat::ui::LRESULT* result) override;
};
